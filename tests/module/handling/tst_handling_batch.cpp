/*
 * Drives the batch handling dialog through its widgets and checks what it hands back through
 * SignalHandleFinish. Each test builds a fixture, gives the dialog an operator name and three
 * events with SetHandleInfo, and watches the signal with a QSignalSpy. Confirming as handled
 * returns the events stamped, while confirming as unhandled returns an empty list. An empty
 * handler or Cancel emits nothing.
 */
#include "tst_handling.h"

#include "HandlingFixture.h"
#include "TqMessageBoxStandin.h"

#include <BatchHandleAlarmEventDlg.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using VarnelTest::FormWidget;
using VarnelTest::HandlingFixture;
using VarnelTest::MakeAlarmEvent;
using VarnelUI::BatchHandleAlarmEventDlg;

namespace {

// The events differ in channel (1 to 3), second and id (100 to 102), so a result that is reordered
// or repeats an event does not pass for the right one.
QList<AlarmEventHandleInfo_t> threeEvents()
{
    QList<AlarmEventHandleInfo_t> events;
    for (int i = 0; i < 3; ++i) {
        AlarmEventHandleInfo_t event = MakeAlarmEvent(5000000001, i + 1, 302, 1767080000 + i);
        event.iEventId = 100 + i;
        events << event;
    }
    return events;
}

} // namespace

void tst_Handling::batchResult_data()
{
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("byReturn");
    QTest::newRow("Handled, Confirm") << true << false;
    QTest::newRow("Handled, Return in the remark") << true << true;
    QTest::newRow("Unhandled, Confirm") << false << false;
}

void tst_Handling::batchResult()
{
    QFETCH(bool, handled);
    QFETCH(bool, byReturn);
    HandlingFixture fixture;
    BatchHandleAlarmEventDlg dialog;
    dialog.SetHandleInfo(QStringLiteral("night-shift"), threeEvents());
    // The dialog starts as unhandled, so only the handled rows change the choice.
    QVERIFY(FormWidget<QRadioButton>(dialog, "radioUnhandled")->isChecked());
    FormWidget<QRadioButton>(dialog, handled ? "radioHandled" : "radioUnhandled")->setChecked(true);
    auto *remark = FormWidget<QLineEdit>(dialog, "edtRemark");
    remark->setText(QStringLiteral("gate test"));
    QSignalSpy finished(&dialog, &BatchHandleAlarmEventDlg::SignalHandleFinish);
    dialog.show();
    if (byReturn) {
        remark->setFocus();
        QTest::keyClick(remark, Qt::Key_Return);
    } else {
        QTest::mouseClick(dialog.GetButton(QDialogButtonBox::Ok), Qt::LeftButton);
    }
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const auto list = finished.first().at(0).value<QList<AlarmEventHandleInfo_t>>();
    // Confirming as unhandled still emits the signal and accepts the dialog; only the list is
    // empty.
    if (!handled) {
        QVERIFY(list.isEmpty());
        return;
    }
    QCOMPARE(list.size(), 3);
    // The time is matched by shape because it depends on the moment of confirming, as in "gate
    // test Handling Time:2026-03-14 12:00:00". The anchors also refuse a remark that got the
    // suffix twice.
    const QRegularExpression stamped(
        "^gate test Handling Time:\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$");
    for (int i = 0; i < list.size(); ++i) {
        QCOMPARE(list.at(i).iEventId, 100 + i); // in the list's order
        QCOMPARE(list.at(i).iHandleState, 2);
        QCOMPARE(list.at(i).strHandler, QStringLiteral("night-shift"));
        QVERIFY(stamped.match(list.at(i).strRemark).hasMatch());
        QVERIFY(list.at(i).dtHandleTime.isValid());
    }
}

void tst_Handling::batchEmptyHandlerStaysOpen()
{
    HandlingFixture fixture;
    BatchHandleAlarmEventDlg dialog;
    dialog.SetHandleInfo(QString(), threeEvents());
    dialog.show();
    QSignalSpy finished(&dialog, &BatchHandleAlarmEventDlg::SignalHandleFinish);
    emit dialog.SignalOkButtonClicked();
    QCOMPARE(finished.count(), 0);
    QVERIFY(dialog.isVisible());
    const auto boxes = TqGUI::Standin::MessageBoxes::ShownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Prompt"));
    QCOMPARE(boxes.first().text, QStringLiteral("The handler cannot be empty."));

    // The refused dialog stays usable: with a name filled in, the next confirmation goes through,
    // and a total of 1 shows that the refused one added nothing.
    FormWidget<QLineEdit>(dialog, "edtPerson")->setText(QStringLiteral("day-shift"));
    emit dialog.SignalOkButtonClicked();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void tst_Handling::batchCancelEmitsNothing()
{
    HandlingFixture fixture;
    BatchHandleAlarmEventDlg dialog;
    dialog.SetHandleInfo(QStringLiteral("night-shift"), threeEvents());
    QSignalSpy finished(&dialog, &BatchHandleAlarmEventDlg::SignalHandleFinish);
    // exec() blocks in its own event loop, so the click is queued beforehand and delivered once
    // that loop runs.
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::mouseClick(dialog.GetButton(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(finished.count(), 0);
}
