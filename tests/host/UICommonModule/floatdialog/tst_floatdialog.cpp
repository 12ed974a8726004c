/*
 * Slides a panel in and out over a real parent window and checks its final place, the signals it
 * emits and the end of a modal run. Each test gets a new parent and panel from init, and cleanup
 * deletes the pair through the parent. IsShown and isVisible are different questions here: IsShown
 * turns true only when the slide in has ended and false as soon as a slide out is asked for, while
 * the widget may stay visible until that slide is over.
 */
#include <UICommonModule/CFloatDialog.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>
#include <QtTest>

using UICommonMdl::CFloatDialog;

// The slide-in panel: its end-of-animation signal is what ends its owner's modal run, so every
// way of hiding it must end with the signal, and a run must end once the panel has slid out.
class tst_FloatDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void slidingInEndsShownOverTheParentsRightEdge();
    void slidingOutAlwaysEndsWithTheSignal_data();
    void slidingOutAlwaysEndsWithTheSignal();
    void modalRunEndsAfterSlidingOutWithoutAReject();
    void closeButtonOnlyReports();
    void directShowNeedsNoAnimation();
    void aNewParentIsReported();

private:
    QWidget *m_parent = nullptr;
    CFloatDialog *m_panel = nullptr;
};

void tst_FloatDialog::init()
{
    m_parent = new QWidget;
    m_parent->resize(1000, 700);
    m_parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_parent));
    m_panel = new CFloatDialog(m_parent);
    m_panel->SetFixWidth(620);
}

void tst_FloatDialog::cleanup()
{
    delete m_parent; // the panel goes with it
    m_parent = nullptr;
    m_panel = nullptr;
}

void tst_FloatDialog::slidingInEndsShownOverTheParentsRightEdge()
{
    QSignalSpy finished(m_panel, &CFloatDialog::SignalAnimationFinished);
    m_panel->AnimaShow(true);
    // Still false right after the call, as the panel counts as shown only once it has arrived.
    QVERIFY(!m_panel->IsShown());
    QVERIFY(finished.wait(2000));
    QVERIFY(m_panel->IsShown());
    QCOMPARE(m_panel->width(), 620);
    QCOMPARE(m_panel->height(), m_parent->height());
    const QPoint parentRight = m_parent->mapToGlobal(QPoint(m_parent->width(), 0));
    // The panel is a window of its own, so pos is in screen coordinates and the parent's corner is
    // mapped to them. With a parent 1000 wide, the panel's left edge lies 380 to the right of the
    // parent's.
    QCOMPARE(m_panel->pos(), QPoint(parentRight.x() - 620, parentRight.y()));
}

void tst_FloatDialog::slidingOutAlwaysEndsWithTheSignal_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("shown") << "shown";
    QTest::newRow("still sliding in") << "sliding";
    QTest::newRow("never shown") << "hidden";
    QTest::newRow("already sliding out") << "out";
}

void tst_FloatDialog::slidingOutAlwaysEndsWithTheSignal()
{
    QFETCH(QString, before);
    QSignalSpy finished(m_panel, &CFloatDialog::SignalAnimationFinished);
    // Brings the panel into the row's state: "hidden" does nothing, "sliding" leaves the slide in
    // unfinished, and "out" also begins a slide out that the call under test then repeats.
    if (before != QLatin1String("hidden")) {
        m_panel->AnimaShow(true);
        if (before != QLatin1String("sliding"))
            QVERIFY(finished.wait(2000));
    }
    if (before == QLatin1String("out"))
        m_panel->AnimaShow(false);
    // Drops the signal of the slide in, so the count below belongs to sliding out; two requests in
    // the "out" row still give one signal.
    finished.clear();
    m_panel->AnimaShow(false);
    QVERIFY(!m_panel->IsShown());
    QVERIFY(finished.wait(2000));
    QCOMPARE(finished.count(), 1);
    // Polls, since the widget may be hidden only after the signal has been delivered.
    QTRY_VERIFY(!m_panel->isVisible());
}

void tst_FloatDialog::modalRunEndsAfterSlidingOutWithoutAReject()
{
    // Fires inside exec, whose loop also drives the slide.
    QTimer::singleShot(50, m_panel, [this] { m_panel->AnimaShow(false); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, m_panel, &QDialog::reject);
    watchdog.start(5000);
    m_panel->AnimaShow(true);
    m_panel->exec();
    // A single-shot timer turns inactive once it fires, so being active still means that the run
    // ended by itself.
    QVERIFY2(watchdog.isActive(), "the run ended only by the watchdog");
    QVERIFY(!m_panel->isVisible());
}

void tst_FloatDialog::closeButtonOnlyReports()
{
    m_panel->DirectShow(true);
    QSignalSpy closed(m_panel, &CFloatDialog::SignalBtnCloseClicked);
    QPushButton *close = m_panel->findChild<QPushButton *>(QStringLiteral("btnTqDialogClose"));
    QVERIFY(close);
    close->click();
    QTest::keyClick(m_panel, Qt::Key_Escape);
    // One report from the click and one from Escape, and neither hides the panel.
    QCOMPARE(closed.count(), 2);
    QVERIFY(m_panel->isVisible());
    QVERIFY(m_panel->IsShown());
}

void tst_FloatDialog::directShowNeedsNoAnimation()
{
    QSignalSpy finished(m_panel, &CFloatDialog::SignalAnimationFinished);
    m_panel->DirectShow(true);
    QVERIFY(m_panel->isVisible());
    QVERIFY(m_panel->IsShown());
    m_panel->DirectShow(false);
    QVERIFY(!m_panel->isVisible());
    QVERIFY(!m_panel->IsShown());
    // Runs the event loop for a while, so a signal from an animation started by mistake would
    // still be counted.
    QTest::qWait(300);
    QCOMPARE(finished.count(), 0);
}

void tst_FloatDialog::aNewParentIsReported()
{
    QSignalSpy parentChange(m_panel, &CFloatDialog::SignalParentChange);
    m_panel->SetTitle(QStringLiteral("same parent"));
    QCOMPARE(parentChange.size(), 0);
    // Destroyed at the end of the test together with any child it still has.
    QWidget other;
    // The flags are passed along because setParent with the parent alone resets them and would
    // turn the window into a plain child.
    m_panel->setParent(&other, m_panel->windowFlags());
    QCOMPARE(parentChange.size(), 1);
    m_panel->setParent(m_parent, m_panel->windowFlags()); // back, so cleanup frees it
    QCOMPARE(parentChange.size(), 2);
}

QTEST_MAIN(tst_FloatDialog)
#include "tst_floatdialog.moc"
