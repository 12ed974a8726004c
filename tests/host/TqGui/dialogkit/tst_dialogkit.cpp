/*
 * Shows real dialogs and sends them clicks and key presses to check that closing them stays the
 * owner's decision, then runs jobs behind a wait dialog and reads back recorded message boxes.
 * RunWithWaitDialog runs a Worker job on a pool thread while a nested event loop serves the GUI,
 * so a test that has to act during the call sets up a timer before it. The job reports back
 * through atomics. Calls that might never return are paired with a timer that closes the dialog,
 * or with a time limit, so that a failure shows instead of a hang.
 */
#include "TqMessageBoxStandin.h"

#include <TqGui/TqCustomDialog.h>
#include <TqGui/TqLineEdit.h>
#include <TqGui/TqMessageBox.h>
#include <TqGui/TqPushButton.h>
#include <TqGui/TqWaitDialog.h>
#include <TqGui/TqWaitDialogWatcher.h>
#include <UICommonModule/TqLineEditEx.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <atomic>

using TqGUI::TqCustomDialog;
using TqGUI::TqWaitDialog;
using TqGUI::TqWaitDialogWatcher;

namespace {

// Counts the operator's ways out of the dialog.
class CountingDialog : public TqCustomDialog
{
public:
    CountingDialog()
        : TqCustomDialog(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, nullptr,
                         TqGUI::TqDialog::kFrameless)
    {
    }
    // Does not call the base, so the dialog stays open and the count alone tells that the request
    // arrived.
    void OnCloseBtmClicked() override { ++closes; }
    int closes = 0;
};

// A job object: the jobs sleep on the pool thread and record what they saw.
class Worker : public QObject
{
    Q_OBJECT

public:
    // sleepMs is a plain int read on the pool thread, so it is set before the job starts.
    void Sleep()
    {
        QThread::msleep(sleepMs);
        done = true;
    }
    void Sum(QList<int> values)
    {
        QThread::msleep(sleepMs);
        int total = 0;
        for (int value : values)
            total += value;
        // Stored before done, so a reader that finds done true also finds the final sum.
        sum = total;
        done = true;
    }

    int sleepMs = 0;
    std::atomic<bool> done{false};
    std::atomic<int> sum{0};
    int cancels = 0;

public slots:
    // Looked up by name through SLOT(OnCancel()), so it must remain a slot with exactly this
    // signature.
    void OnCancel() { ++cancels; }
};

TqWaitDialogWatcher &watcher()
{
    return *TqGUI::TqSingleton<TqWaitDialogWatcher>::Instance();
}

// Runs fn on the GUI thread once the wait dialog's loop shows the dialog.
void whenWaitDialogShows(std::function<void(QWidget *)> fn)
{
    // Has no parent and frees itself once the dialog is found.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, fn] {
        // The cast gives null while no modal widget is up or another kind is, and the next timeout
        // tries again.
        if (auto *wait = qobject_cast<TqWaitDialog *>(QApplication::activeModalWidget())) {
            // The timer is stopped before fn so that an event loop run inside fn cannot call it
            // twice. Deletion is deferred because the lambda being executed belongs to this
            // timer's connection.
            poll->deleteLater();
            poll->stop();
            fn(wait);
        }
    });
    poll->start(5);
}

} // namespace

class tst_DialogKit : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and data row, so boxes recorded earlier don't add to the count that a
    // test expects.
    void init() { TqGUI::Standin::MessageBoxes::ClearShown(); }

    void standardButtonsOnlySignal_data();
    void standardButtonsOnlySignal();
    void returnInAFieldPressesNoButton_data();
    void returnInAFieldPressesNoButton();
    void operatorClosesReachTheVirtual_data();
    void operatorClosesReachTheVirtual();
    void errorHintShowsAndHides();

    void waitDialogStoppedBeforeItsLoopReturnsAtOnce();
    void waitDialogEscapeOnlyAsksToCancel();
    void runnerKeepsTheGuiServedAndCopiesTheArgument();
    void runnerWithAJobDoneAtOnceReturns();
    void runnerWaitsForTheJobWhenItsDialogIsDeleted();

    void messageBoxRecordsAndAnswers();
    void messageBoxSurvivesItsParentGoing();
};

void tst_DialogKit::standardButtonsOnlySignal_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("Ok") << int(QDialogButtonBox::Ok);
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel);
}

void tst_DialogKit::standardButtonsOnlySignal()
{
    QFETCH(int, which);
    TqCustomDialog dialog(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QSignalSpy ok(&dialog, &TqCustomDialog::SignalOkButtonClicked);
    QSignalSpy cancel(&dialog, &TqCustomDialog::SignalCancelButtonClicked);
    dialog.show();
    QPushButton *button = dialog.GetButton(QDialogButtonBox::StandardButton(which));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // The row's own button signals once and the other stays silent: for Ok the counts are 1 and 0,
    // for Cancel 0 and 1.
    QCOMPARE(ok.count(), which == QDialogButtonBox::Ok ? 1 : 0);
    QCOMPARE(cancel.count(), which == QDialogButtonBox::Cancel ? 1 : 0);
    QVERIFY(dialog.isVisible()); // the owner decides what the button does
    // Rejected is also the result of a dialog that has not finished, so this catches an accept; a
    // reject would have hidden the dialog and failed the check above.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void tst_DialogKit::returnInAFieldPressesNoButton_data()
{
    QTest::addColumn<bool>("plainEdit");
    QTest::newRow("TqLineEdit") << true;
    QTest::newRow("TqLineEditEx") << false;
}

void tst_DialogKit::returnInAFieldPressesNoButton()
{
    QFETCH(bool, plainEdit);
    TqCustomDialog dialog(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto *layout = new QVBoxLayout(dialog.GetCentralWidget());
    // An ordinary button in the form, which a dialog could pick as its default and press on
    // Return, just like Ok.
    auto *formButton = new TqGUI::TqPushButton(QStringLiteral("View"), dialog.GetCentralWidget());
    layout->addWidget(formButton);
    QLineEdit *edit = plainEdit ? new TqGUI::TqLineEdit(dialog.GetCentralWidget())
                                : new UICommonMdl::TqLineEditEx(dialog.GetCentralWidget());
    layout->addWidget(edit);
    QSignalSpy ok(&dialog, &TqCustomDialog::SignalOkButtonClicked);
    QSignalSpy cancel(&dialog, &TqCustomDialog::SignalCancelButtonClicked);
    QSignalSpy view(formButton, &QPushButton::clicked);
    QSignalSpy returns(edit, &QLineEdit::returnPressed);
    dialog.show();
    // Focus and key events need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    formButton->setFocus(); // a focused auto-default button would become the default
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    // Proves that the key reached the field; without this, a lost key press would also give zero
    // clicks below.
    QCOMPARE(returns.count(), 1);
    // Counts cannot be negative, so a sum of zero means that none of the three buttons was
    // pressed.
    QCOMPARE(ok.count() + cancel.count() + view.count(), 0);
    QVERIFY(dialog.isVisible());
}

void tst_DialogKit::operatorClosesReachTheVirtual_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("title bar button") << false;
    QTest::newRow("Escape") << true;
}

void tst_DialogKit::operatorClosesReachTheVirtual()
{
    QFETCH(bool, byEscape);
    CountingDialog dialog;
    dialog.SetTitle(QStringLiteral("Handle"));
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Handle"));
    if (byEscape) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
        // The title bar button is found by its object name, so renaming it in the dialog breaks
        // this lookup.
        auto *close = dialog.findChild<QPushButton *>(QStringLiteral("btnTqDialogClose"));
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
    }
    // Exactly one call for either way out: a close handled twice, once by the key and once by the
    // dialog, would give 2.
    QCOMPARE(dialog.closes, 1);
    QVERIFY(dialog.isVisible()); // the override chose to stay
}

void tst_DialogKit::errorHintShowsAndHides()
{
    QWidget window;
    auto *edit = new TqGUI::TqLineEdit(&window);
    window.show();
    QVERIFY(!edit->IsErrorHintShown());
    edit->showErrorHint(true, QStringLiteral("Too long"), TqGUI::TqLineEdit::HintRight);
    QVERIFY(edit->IsErrorHintShown());
    QCOMPARE(edit->ErrorHintText(), QStringLiteral("Too long"));
    auto *hint = window.findChild<QLabel *>(QStringLiteral("labTqLineEditErrorHint"));
    QVERIFY(hint && hint->isVisible());
    // Both positions are in the window's coordinates: with HintRight the label begins at or beyond
    // the field's right edge, x plus width.
    QVERIFY(hint->x() >= edit->x() + edit->width());
    edit->showErrorHint(false, QString(), TqGUI::TqLineEdit::HintRight);
    QVERIFY(!edit->IsErrorHintShown());
    // Asks the same label again: hiding keeps the object, and it goes only when the field is
    // deleted.
    QVERIFY(!hint->isVisible());
    delete edit; // takes its hint out of the window
    QVERIFY(!window.findChild<QLabel *>(QStringLiteral("labTqLineEditErrorHint")));
}

void tst_DialogKit::waitDialogStoppedBeforeItsLoopReturnsAtOnce()
{
    TqWaitDialog dialog;
    QVERIFY(dialog.isModal() || dialog.windowModality() == Qt::ApplicationModal);
    // Comes before exec, as when a job ends before the dialog's loop has started; the dialog must
    // remember it and not wait for a second call.
    dialog.OnStopWaitImmediately();
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(2000, &dialog, &QDialog::reject); // a hung exec would end here
    // The fallback timer rejects, so a hung loop would return Rejected after 2 s and fail here as
    // well as on the 1 s limit.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(clock.elapsed() < 1000);
}

void tst_DialogKit::waitDialogEscapeOnlyAsksToCancel()
{
    Worker worker;
    // Long enough for the 5 ms poll to find the dialog and press Escape while the job still runs.
    worker.sleepMs = 300;
    whenWaitDialogShows([](QWidget *wait) { QTest::keyClick(wait, Qt::Key_Escape); });
    watcher().RunWithWaitDialog(&worker, &Worker::Sum, QList<int>{1}, SLOT(OnCancel()), nullptr);
    // Escape calls the slot once. The job ignores it and sleeps on, so done can be true below only
    // if the runner kept waiting.
    QCOMPARE(worker.cancels, 1);
    QVERIFY(worker.done); // the dialog stayed until the job ended
}

void tst_DialogKit::runnerKeepsTheGuiServedAndCopiesTheArgument()
{
    Worker worker;
    worker.sleepMs = 300;
    QList<int> values{1, 2, 3};
    int ticks = 0;
    QTimer probe;
    // Fires inside the runner's nested loop, so it both counts how often the GUI was served and
    // alters the list that was passed in.
    connect(&probe, &QTimer::timeout, this, [&] {
        ++ticks;
        values.append(100); // the caller's list changes while the job runs
    });
    probe.start(10);
    watcher().RunWithWaitDialog(&worker, &Worker::Sum, values, nullptr, nullptr);
    probe.stop();
    QVERIFY(worker.done);
    // 1 + 2 + 3 from the list as it was at the call; a job that saw the caller's list would add
    // 100 for each timeout before it summed.
    QCOMPARE(worker.sum.load(), 6);
    // A 300 ms job leaves room for about 30 timeouts of 10 ms; a third of them is enough to show
    // that the loop ran.
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_DialogKit::runnerWithAJobDoneAtOnceReturns()
{
    // With sleepMs at 0 the job may be done before the wait dialog enters its loop.
    Worker worker;
    QTimer guard; // a wait dialog left open would hang the test
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    guard.start(3000);
    QElapsedTimer clock;
    clock.start();
    watcher().RunWithWaitDialog(&worker, &Worker::Sleep, nullptr);
    QVERIFY(worker.done);
    // The guard acts only after 3 s, so a run that it had to end fails this limit.
    QVERIFY(clock.elapsed() < 1000);
}

void tst_DialogKit::runnerWaitsForTheJobWhenItsDialogIsDeleted()
{
    Worker worker;
    worker.sleepMs = 300;
    // Ends the dialog's loop while the job still sleeps. The worker lives on this stack frame, so
    // a runner that returned now would let it be destroyed under the job.
    whenWaitDialogShows([](QWidget *wait) { delete wait; });
    watcher().RunWithWaitDialog(&worker, &Worker::Sleep, nullptr);
    QVERIFY(worker.done);
}

void tst_DialogKit::messageBoxRecordsAndAnswers()
{
    TqGUI::Standin::MessageBoxes::SetAnswerAtOnce(true);
    const int answer = TqGUI::TqMessageBox::ShowInformation(nullptr, QStringLiteral("Prompt"),
                                                            QStringLiteral("<b>not markup</b>"),
                                                            QMessageBox::Ok);
    // Reset before the checks, because a failing QCOMPARE leaves the function at once and the
    // setting would carry over to later tests.
    TqGUI::Standin::MessageBoxes::SetAnswerAtOnce(false);
    QCOMPARE(answer, int(QMessageBox::Ok));
    const auto shown = TqGUI::Standin::MessageBoxes::ShownBoxes();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, QStringLiteral("Prompt"));
    // The text is recorded with its tags as passed in, neither stripped nor escaped.
    QCOMPARE(shown.first().text, QStringLiteral("<b>not markup</b>"));
}

void tst_DialogKit::messageBoxSurvivesItsParentGoing()
{
    QPointer<QWidget> parent = new QWidget;
    parent->show();
    // Fires in the message box's own loop, so the parent is deleted while ShowInformation is still
    // on the stack.
    QTimer::singleShot(50, this, [&parent] { delete parent.data(); });
    TqGUI::TqMessageBox::ShowInformation(parent, QStringLiteral("Prompt"), QStringLiteral("gone"));
    // The QPointer clears itself on deletion; had the call returned before the timer fired, it
    // would still be set.
    QVERIFY(parent.isNull());
}

QTEST_MAIN(tst_DialogKit)
#include "tst_dialogkit.moc"
