/*
 * Drives the alarm handling dialog through its own widgets and signals, then checks what it
 * displays, plays and emits. A case builds a HandlingFixture, prepares an event, opens the dialog
 * and acts on it. The outcome is read from the play control's call log, the form, or the arguments
 * of SignalHandleFinish: the event, a bool that is true after a confirm, and a bool that is true
 * after a removal. The fixture is declared before the dialog, so the dialog is destroyed first.
 * Host settings and logs are changed or cleared at fixed points around Open, and that order
 * matters.
 */
#include "tst_handling.h"

#include "HandlingFixture.h"
#include "devices/QSystemStandin.h"
#include "playctrl/PlayCallLog.h"
#include "TqMessageBoxStandin.h"

#include <HandleAlarmEventDlg.h>
#include <ModuleTable.h>
#include <QAlarmPicture.h>

#include <SystemCommon/AlarmInfoText.h>
#include <SystemCommon/QRealPlayCtrl.h>
#include <SystemCommon/QVideoPlayDlg.h>
#include <TqGui/TqLineEdit.h>
#include <TqGui/TqPushButton.h>
#include <TqGui/TqRadioButton.h>

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using namespace VarnelTest;
using VarnelUI::HandleAlarmEventDlg;

namespace {

// The stamp holds the moment of handling, so it can be matched by shape only. The leading space
// belongs to the stamp, which lets two patterns in a row match a remark that was stamped twice.
QString suffixPattern()
{
    return QStringLiteral(" Handling Time:\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d");
}

// Receives what the dialog hands to the desktop.
class DesktopRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by the name "open" given to setUrlHandler, so it has to stay a
    // slot that takes one QUrl.
    void open(const QUrl &url) { opened << url; }
};

} // namespace

void tst_Handling::textsShowTheEvent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("detail");
    QTest::newRow("object kind") << 302 << "vehicle"
                                 << "Vehicle";
    // The info text is split at the "$" for this type: "AB123$80" gives "AB123" and the speed 80,
    // shown as "AB123;Car Speed:80".
    QTest::newRow("speeding: the extra information") << 562 << "AB123$80"
                                                     << "AB123;Car Speed:80";
}

void tst_Handling::textsShowTheEvent()
{
    QFETCH(int, type);
    QFETCH(QString, info);
    QFETCH(QString, detail);
    HandlingFixture fixture;
    AlarmEventHandleInfo_t event = MakeAlarmEvent(kGateNvr, 1, type, kAlarmTime);
    SetAlarmInfoText(event, info);
    const auto dialog = fixture.Open(event);
    // kAlarmTime is made from 8:30 local time, so the expected text holds in whatever time zone
    // the test runs.
    QCOMPARE(FormWidget<QLabel>(*dialog, "lbTime")->text(), QStringLiteral("2026-12-30 08:30:00"));
    QCOMPARE(FormWidget<QLabel>(*dialog, "lbDetail")->text(), detail);
    QCOMPARE(FormWidget<QLabel>(*dialog, "lbDetail")->toolTip(), detail);
    QVERIFY(!FormWidget<QLabel>(*dialog, "lbAlarmName")->text().isEmpty());
    QCOMPARE(dialog->GetTitle(), QStringLiteral("Handle"));
    QCOMPARE(dialog->GetButton(QDialogButtonBox::Ok)->text(), QStringLiteral("Confirm"));
}

// An id is a list of parts joined by "$", with the device first and the channel last. The source
// id counts if it has exactly four parts, otherwise the key if that has four, otherwise nothing
// opens. For example, "5000000001$1$3" has three parts, so the key "5000000001$1$0$4" decides and
// channel 4 opens.
void tst_Handling::videoOpensTheRightCamera_data()
{
    QTest::addColumn<QString>("sourceId");
    QTest::addColumn<QString>("sourceKey");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("camera"); // empty: nothing opens
    const QString gate = QString::number(kGateNvr);
    QTest::newRow("the source's channel")
        << gate + "$1$0$2" << gate + "$1$0$2" << 302 << gate + "$1$0$2";
    QTest::newRow("-1 channel opens channel 0")
        << gate + "$1$0$-1" << gate + "$1$0$-1" << 302 << gate + "$1$0$0";
    // For types 201 and 202 the channel in the id is overruled: the id says 3, yet channel 0 must
    // open.
    QTest::newRow("type 201 opens channel 0")
        << gate + "$1$0$3" << gate + "$1$0$3" << 201 << gate + "$1$0$0";
    QTest::newRow("type 202 opens channel 0")
        << gate + "$1$0$3" << gate + "$1$0$3" << 202 << gate + "$1$0$0";
    QTest::newRow("three-part id: the key")
        << gate + "$1$3" << gate + "$1$0$4" << 302 << gate + "$1$0$4";
    QTest::newRow("five-part id: the key")
        << gate + "$1$0$3$9" << gate + "$1$0$4" << 302 << gate + "$1$0$4";
    QTest::newRow("neither has four parts") << gate + "$1$3" << gate + "$3" << 302 << QString();
    // The id names the door device, but the expected camera belongs to the gate: the dialog has to
    // follow the link instead of opening the door's own id.
    QTest::newRow("a door opens its linked camera")
        << QString::number(kDoors) + "$1$0$1" << QString::number(kDoors) + "$1$0$1" << 24
        << gate + "$1$0$1";
}

void tst_Handling::videoOpensTheRightCamera()
{
    QFETCH(QString, sourceId);
    QFETCH(QString, sourceKey);
    QFETCH(int, type);
    QFETCH(QString, camera);
    HandlingFixture fixture;
    AlarmEventHandleInfo_t event = MakeAlarmEvent(kGateNvr, 1, type, kAlarmTime);
    event.strSourceId = sourceId;
    event.strSourceKey = sourceKey;
    const auto dialog = fixture.Open(event);
    const QStringList opened = camera.isEmpty() ? QStringList() : QStringList{camera};
    QCOMPARE(HandlingFixture::OpenedCameras(*dialog), opened);
    // first() must not be called on an empty list. The comparison above returns from the test on a
    // mismatch, so at this point exactly one OpenVideo call is known to exist.
    if (!camera.isEmpty())
        QCOMPARE(HandlingFixture::PlayLog(*dialog).Calls("OpenVideo").first().args.value(2).toInt(),
                 2);
}

void tst_Handling::ivsOverlayFollowsTheHostSetting_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void tst_Handling::ivsOverlayFollowsTheHostSetting()
{
    QFETCH(bool, enabled);
    HandlingFixture fixture;
    // The setting belongs to the host, not to the dialog, so it is made before Open, during which
    // the dialog applies it. It is switched off again right after Open and ahead of the checks,
    // because a failed check returns at once and would leave it on for later cases.
    SystemCommon::Standin::QSystemStandin::SetIVSShowEnabled(enabled);
    const auto dialog = fixture.Open(MakeAlarmEvent(kGateNvr, 1, 302, kAlarmTime));
    SystemCommon::Standin::QSystemStandin::SetIVSShowEnabled(false);
    const QStringList lines = HandlingFixture::PlayLog(*dialog).Lines();
    QCOMPARE(lines.contains("SetIVSShowEnable(0, 1)"), enabled);
    // After the video opened, in the window it opened in.
    if (enabled)
        QVERIFY(lines.indexOf("SetIVSShowEnable(0, 1)")
                > lines.indexOf(QRegularExpression("^OpenVideo.*")));
}

// Also the offline device: a text in the window instead of video.
void tst_Handling::handledEventLoadsReadOnlyAndConfirmStampsAgain()
{
    HandlingFixture fixture;
    AlarmEventHandleInfo_t event = MakeAlarmEvent(kWarehouse, 1, 302, kAlarmTime, 2);
    event.strHandler = QStringLiteral("Ann");
    // The remark already ends in a stamp. Confirming appends a second one and does not replace the
    // first, so the result is "checked", the old stamp, then the new one.
    event.strRemark = QStringLiteral("checked Handling Time:2026-12-30 08:31:00");
    event.dtHandleTime = QDateTime::fromSecsSinceEpoch(kAlarmTime + 60);
    const auto dialog = fixture.Open(event);
    QCOMPARE(HandlingFixture::OpenedCameras(*dialog), QStringList());
    // The offline text is written by the play dialog inside the control, which has a call log
    // apart from the one where OpenVideo is recorded.
    const auto texts = SystemCommon::Standin::PlayCallLog::Of(
                           HandlingFixture::PlayControl(*dialog)->m_pVideoPlayDlg)
                           ->Calls("OutPutWndText");
    QVERIFY(!texts.isEmpty() && texts.last().args.value(1).toString() == "Device Offline");

    auto *handler = FormWidget<QLineEdit>(*dialog, "edtHandlePerson");
    QCOMPARE(handler->text(), QStringLiteral("Ann"));
    QVERIFY(!handler->isEnabled());
    QVERIFY(!FormWidget<QLineEdit>(*dialog, "edtRemark")->isEnabled());
    QVERIFY(!FormWidget<QWidget>(*dialog, "wgtRadio")->isEnabled());
    QVERIFY(FormWidget<QRadioButton>(*dialog, "radioHandled")->isChecked());

    QSignalSpy finished(dialog.get(), &HandleAlarmEventDlg::SignalHandleFinish);
    // Emitting the button's signal runs the confirm path directly. The disabled fields do not stop
    // a handled event from being confirmed again.
    emit dialog->SignalOkButtonClicked();
    QCOMPARE(finished.count(), 1);
    const auto info = finished.first().at(0).value<AlarmEventHandleInfo_t>();
    QCOMPARE(finished.first().at(1).toBool(), true);
    QCOMPARE(info.iHandleState, 2);
    QVERIFY(info.dtHandleTime > event.dtHandleTime);
    QVERIFY(QRegularExpression("^checked" + suffixPattern() + suffixPattern() + "$")
                .match(info.strRemark)
                .hasMatch());
}

// The limit of 256 applies to what is typed, not to the remark that is emitted. Of 257 typed
// characters 256 stay, and the stamp adds 34 (15 for " Handling Time:" and 19 for date and time),
// so strRemark ends up with 290. Cutting the joined text to 256 would lose the stamp.
void tst_Handling::longRemarkKeepsItsSuffix()
{
    HandlingFixture fixture;
    const auto dialog = fixture.Open(MakeAlarmEvent(kGateNvr, 1, 302, kAlarmTime));
    auto *remark = FormWidget<QLineEdit>(*dialog, "edtRemark");
    remark->setFocus();
    QTest::keyClicks(remark, QString(257, QLatin1Char('r')));
    QCOMPARE(remark->text().size(), 256);
    FormWidget<QRadioButton>(*dialog, "radioHandled")->setChecked(true);
    QSignalSpy finished(dialog.get(), &HandleAlarmEventDlg::SignalHandleFinish);
    emit dialog->SignalOkButtonClicked();
    QCOMPARE(finished.count(), 1);
    const auto info = finished.first().at(0).value<AlarmEventHandleInfo_t>();
    QCOMPARE(info.iHandleState, 2);
    QCOMPARE(info.strHandler, QStringLiteral("night-shift"));
    QVERIFY(QRegularExpression("^r{256}" + suffixPattern() + "$").match(info.strRemark).hasMatch());
}

void tst_Handling::updateActsOnlyForTheSameEvent_data()
{
    QTest::addColumn<bool>("sameId");
    QTest::newRow("same event: reloads") << true;
    QTest::newRow("another event: untouched") << false;
}

// An update counts only when its iEventId equals that of the loaded event, here 41. With 41 the
// dialog returns to page 0, opens the new camera and takes over the new operator; with 42 page,
// camera and operator stay as they were.
void tst_Handling::updateActsOnlyForTheSameEvent()
{
    QFETCH(bool, sameId);
    HandlingFixture fixture;
    AlarmEventHandleInfo_t event = MakeAlarmEvent(kGateNvr, 1, 302, kAlarmTime);
    event.iEventId = 41;
    const auto dialog = fixture.Open(event);
    auto *pages = FormWidget<QStackedWidget>(*dialog, "stackedWidget");
    // Leaves page 0 on purpose. A reload goes back to page 0, so the page index later tells a
    // reload from an ignored update.
    QTest::mouseClick(FormWidget<QLabel>(*dialog, "labEventCapture"), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 1);

    // Channel 2 instead of 1 makes a reload visible as a second OpenVideo call with another camera
    // id.
    AlarmEventHandleInfo_t update = MakeAlarmEvent(kGateNvr, 2, 302, kAlarmTime + 5);
    update.iEventId = sameId ? 41 : 42;
    // The slot is looked up at run time by its name and the names of its argument types. Renaming
    // it still compiles, and the row that expects a reload is the one that then fails.
    QMetaObject::invokeMethod(dialog.get(), "OnUpdateAlarmInfo",
                              Q_ARG(AlarmEventHandleInfo_t, update),
                              Q_ARG(QString, QStringLiteral("day-shift")));
    const QString gate = QString::number(kGateNvr);
    QCOMPARE(pages->currentIndex(), sameId ? 0 : 1);
    // The log is not cleared after Open, so the first camera is in the list for both rows.
    const QStringList opened = sameId ? QStringList{gate + "$1$0$1", gate + "$1$0$2"}
                                      : QStringList{gate + "$1$0$1"};
    QCOMPARE(HandlingFixture::OpenedCameras(*dialog), opened);
    QCOMPARE(FormWidget<QLineEdit>(*dialog, "edtHandlePerson")->text(),
             sameId ? QStringLiteral("day-shift") : QStringLiteral("night-shift"));
}

void tst_Handling::lateSnapshotReplacesTheDefaults()
{
    HandlingFixture fixture;
    AlarmEventHandleInfo_t event = MakeAlarmEvent(kGateNvr, 1, 302, kAlarmTime);
    // The path is set while no such file exists, so the dialog has to start with the default image
    // and wait for the real one.
    event.strPicPath = fixture.FilePath("late.jpg");
    const auto dialog = fixture.Open(event);
    auto *capture = FormWidget<QLabel>(*dialog, "labEventCapture");
    // The pixmap's size tells which image is shown: 210x175 for the default, 100x75 once the
    // snapshot is loaded.
    QCOMPARE(capture->pixmap(Qt::ReturnByValue).size(), QSize(210, 175)); // the default image
    auto *timer = dialog->findChild<QTimer *>();
    QVERIFY(timer && timer->isActive());

    // The dialog has to go on looking while the file is missing for three seconds, and then pick
    // it up within 2.5 seconds of its being written.
    QTest::qWait(3000);
    fixture.WriteSnapshot("late.jpg");
    // WriteSnapshot makes a 320x180 picture by default, and the label must show it at 100x75. A
    // match can therefore come neither from the default image nor from an unscaled snapshot.
    QTRY_COMPARE_WITH_TIMEOUT(capture->pixmap(Qt::ReturnByValue).size(), QSize(100, 75), 2500);
    QCOMPARE(FormWidget<QLabel>(*dialog, "labRealPaly")->pixmap(Qt::ReturnByValue).size(),
             QSize(100, 75));
    // Once the picture is loaded the timer must stop, or the dialog would go on polling for a file
    // it already has.
    QVERIFY(!timer->isActive());
}

void tst_Handling::everyExitEmitsOnceAndHides_data()
{
    QTest::addColumn<QString>("exit");
    QTest::addColumn<bool>("removed");
    QTest::newRow("Cancel") << "cancel" << false;
    QTest::newRow("title bar close") << "close" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("Confirm") << "confirm" << false;
    QTest::newRow("Return in the handler") << "returnHandler" << false;
    QTest::newRow("Return in the remark") << "returnRemark" << false;
    QTest::newRow("Remove alarm") << "remove" << true;
}

// Whichever way the dialog is left, it must emit SignalHandleFinish once, close its video and
// hide. It must not delete itself, since the test's unique_ptr owns it.
void tst_Handling::everyExitEmitsOnceAndHides()
{
    QFETCH(QString, exit);
    QFETCH(bool, removed);
    HandlingFixture fixture;
    const auto dialog = fixture.Open(MakeAlarmEvent(kGateNvr, 1, 302, kAlarmTime));
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QSignalSpy finished(dialog.get(), &HandleAlarmEventDlg::SignalHandleFinish);
    // Cleared after Open so that the closing calls checked at the end can come only from the exit
    // itself.
    HandlingFixture::PlayLog(*dialog).Clear();
    // Becomes null if the dialog is destroyed, which is how the test notices an exit that deletes
    // instead of hiding.
    QPointer<HandleAlarmEventDlg> alive(dialog.get());

    if (exit == "cancel") {
        QTest::mouseClick(dialog->GetButton(QDialogButtonBox::Cancel), Qt::LeftButton);
    } else if (exit == "close") {
        QTest::mouseClick(FormWidget<QPushButton>(*dialog, "btnTqDialogClose"), Qt::LeftButton);
    } else if (exit == "escape") {
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
    } else if (exit == "confirm") {
        QTest::mouseClick(dialog->GetButton(QDialogButtonBox::Ok), Qt::LeftButton);
    } else if (exit == "returnHandler") {
        FormWidget<QLineEdit>(*dialog, "edtHandlePerson")->setFocus();
        // Return in a line edit can take effect twice: through the edit's own signal, and as a key
        // press passed on to the dialog, which may press its default button. The count of 1 below
        // proves that it finishes the event once.
        QTest::keyClick(FormWidget<QLineEdit>(*dialog, "edtHandlePerson"), Qt::Key_Return);
    } else if (exit == "returnRemark") {
        FormWidget<QLineEdit>(*dialog, "edtRemark")->setFocus();
        QTest::keyClick(FormWidget<QLineEdit>(*dialog, "edtRemark"), Qt::Key_Return);
    } else {
        FormWidget<QPushButton>(*dialog, "btnRemoveAlarm")->click();
    }
    // Lets queued work run before counting, so that a second signal arriving late is caught too.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(2).toBool(), removed);
    QVERIFY(dialog->isHidden());
    QVERIFY(alive);
    QVERIFY(HandlingFixture::PlayLog(*dialog).Lines().contains("CloseAllWnd()"));
    QVERIFY(HandlingFixture::PlayLog(*dialog).Lines().contains("SetIVSShowEnable(0, 0)"));
}

// Both ways that need a handler, confirming and removing, are tried with the field empty. Each
// must show its own box, emit nothing and leave the dialog open.
void tst_Handling::emptyHandlerIsRefused()
{
    HandlingFixture fixture;
    AlarmEventHandleInfo_t event = MakeAlarmEvent(kGateNvr, 1, 302, kAlarmTime);
    const auto dialog = fixture.Open(event);
    FormWidget<QLineEdit>(*dialog, "edtHandlePerson")->clear();
    QSignalSpy finished(dialog.get(), &HandleAlarmEventDlg::SignalHandleFinish);
    emit dialog->SignalOkButtonClicked();
    FormWidget<QPushButton>(*dialog, "btnRemoveAlarm")->click();
    QCOMPARE(finished.count(), 0);
    QVERIFY(dialog->isVisible());
    // The fixture has told message boxes to answer themselves, so both attempts have already
    // returned here without anyone pressing a button.
    const auto boxes = TqGUI::Standin::MessageBoxes::ShownBoxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.first().title, QStringLiteral("Prompt"));
    QCOMPARE(boxes.first().text, QStringLiteral("The handler cannot be empty."));
    // The refusal has to come before anything is written to the event: it has not become state 2,
    // and the remark holds no stamp.
    QCOMPARE(dialog->AlarmInfo().iHandleState, 16);
    QVERIFY(dialog->AlarmInfo().strRemark.isEmpty());
}

// A removal stamps the alarm's info text, unlike a confirm, which stamps the remark. The pattern
// is anchored at both ends, so the stamp must replace "vehicle", not follow it.
void tst_Handling::manualRemoveStampsTheInfoText()
{
    HandlingFixture fixture;
    AlarmEventHandleInfo_t event = MakeAlarmEvent(kGateNvr, 1, 302, kAlarmTime);
    SetAlarmInfoText(event, QStringLiteral("vehicle"));
    const auto dialog = fixture.Open(event);
    QSignalSpy finished(dialog.get(), &HandleAlarmEventDlg::SignalHandleFinish);
    FormWidget<QPushButton>(*dialog, "btnRemoveAlarm")->click();
    QCOMPARE(finished.count(), 1);
    const auto info = finished.first().at(0).value<AlarmEventHandleInfo_t>();
    QCOMPARE(info.iHandleState, 2); // whatever the radio buttons say
    QVERIFY2(QRegularExpression("^Manual remove:\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")
                 .match(AlarmInfoText(info))
                 .hasMatch(),
             qPrintable(AlarmInfoText(info)));
}

// Mode 3 goes by iTalkState2 and mode 0 by iTalkState. Each row gives the two states opposite
// values, so reading the wrong one would swap opening and closing. With mode 3 and states 1 and 0,
// the second talk is closed, so the call must open it: the second argument is true, and so is the
// fourth, which marks mode 3.
void tst_Handling::talkButtonFollowsTheTalkMode_data()
{
    QTest::addColumn<int>("talkMode");
    QTest::addColumn<int>("talkState");
    QTest::addColumn<int>("talkState2");
    QTest::addColumn<QString>("call");
    QTest::newRow("talk closed: opens") << 0 << 0 << 1 << "OpenSoundTalk(0, true, true, false, 0)";
    QTest::newRow("talk open: closes") << 0 << 1 << 0 << "OpenSoundTalk(0, false, true, false, 0)";
    QTest::newRow("mode 3, second closed: opens it")
        << 3 << 1 << 0 << "OpenSoundTalk(0, true, true, true, 0)";
    QTest::newRow("mode 3, second open: closes it")
        << 3 << 0 << 1 << "OpenSoundTalk(0, false, true, true, 0)";
}

void tst_Handling::talkButtonFollowsTheTalkMode()
{
    QFETCH(int, talkMode);
    QFETCH(int, talkState);
    QFETCH(int, talkState2);
    QFETCH(QString, call);
    HandlingFixture fixture;
    const auto dialog = fixture.Open(MakeAlarmEvent(kGateNvr, 1, 302, kAlarmTime));
    QRealPlayCtrl *play = HandlingFixture::PlayControl(*dialog);
    Play_Wnd_Info info;
    // The window's current info is read first and written back with three fields changed, so the
    // rest stays as opening the video left it.
    QCOMPARE(play->GetWndInfoByIndex(0, info), 0);
    info.iTalkMode = talkMode;
    info.iTalkState = talkState;
    info.iTalkState2 = talkState2;
    play->SetWndInfoMapByhWndIndex(0, info);
    HandlingFixture::PlayLog(*dialog).Clear();

    QCOMPARE(dialog->OnBtnClick(0, PlayCtrlBtn_Talk, play), 0);
    QCOMPARE(HandlingFixture::PlayLog(*dialog).Calls("OpenSoundTalk").size(), 1);
    QVERIFY(HandlingFixture::PlayLog(*dialog).Lines().contains(call));

    QRealPlayCtrl other; // another control's button is not the dialog's
    HandlingFixture::PlayLog(*dialog).Clear();
    dialog->OnBtnClick(0, PlayCtrlBtn_Talk, &other);
    dialog->OnBtnClick(0, PlayCtrlBtn_Close, &other);
    QVERIFY(HandlingFixture::PlayLog(*dialog).Calls().isEmpty());
    // The same button on the dialog's own control does act, which shows that the silence above was
    // due to the foreign control and not to the button.
    dialog->OnBtnClick(0, PlayCtrlBtn_Close, play);
    QVERIFY(HandlingFixture::PlayLog(*dialog).Lines().contains("CloseAllWnd()"));
}

void tst_Handling::pictureOpensOnlyARealLocalPicture_data()
{
    QTest::addColumn<QString>("file"); // written into the fixture's folder; "" none
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("notification");
    QTest::newRow("a snapshot") << "shot.jpg" << true << "";
    QTest::newRow("no snapshot: the default") << "" << false << "Alarm event captrue is not found.";
    // This file exists and is named like a picture but holds a line of shell script. It must be
    // refused for its content, as neither its name nor its presence gives it away.
    QTest::newRow("not a picture") << "notes.jpg" << false << "Alarm event captrue is not found.";
}

void tst_Handling::pictureOpensOnlyARealLocalPicture()
{
    QFETCH(QString, file);
    QFETCH(bool, opened);
    QFETCH(QString, notification);
    HandlingFixture fixture;
    AlarmEventHandleInfo_t event = MakeAlarmEvent(kGateNvr, 1, 302, kAlarmTime);
    if (file == "shot.jpg") {
        event.strPicPath = fixture.WriteSnapshot(file);
    } else if (!file.isEmpty()) {
        event.strPicPath = fixture.FilePath(file);
        QFile text(event.strPicPath);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("#!/bin/sh\n");
    }
    DesktopRecorder desktop;
    // Sends file URLs to the recorder, so no real viewer starts. The handler applies to the whole
    // process and is removed before the checks, because a failing check returns early and would
    // leave it registered for a recorder that is gone.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    const auto dialog = fixture.Open(event);
    // The click on the capture brings the picture page forward; the double click is then emitted
    // straight from the picture widget.
    QTest::mouseClick(FormWidget<QLabel>(*dialog, "labEventCapture"), Qt::LeftButton);
    emit FormWidget<VarnelUI::QAlarmPicture>(*dialog, "wgtPicInfo")->SignalMouseDBClicked();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(desktop.opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(desktop.opened.first(), QUrl::fromLocalFile(event.strPicPath));
    const QStringList shown = notification.isEmpty() ? QStringList() : QStringList{notification};
    // The whole list is compared, so a refused picture must give exactly one notification and an
    // opened one none.
    QCOMPARE(HandlingFixture::NotificationTexts(), shown);
}

void tst_Handling::overlayKeepsTheBaseAndLaysTheButton()
{
    QImage base(100, 75, QImage::Format_RGB32);
    base.fill(QColor(100, 100, 100));
    QImage button(49, 49, QImage::Format_ARGB32);
    button.fill(Qt::white);
    const QImage overlaid = HandleAlarmEventDlg::OverlayImage(base, button);
    QCOMPARE(overlaid.size(), base.size());
    QCOMPARE(overlaid.format(), QImage::Format_ARGB32_Premultiplied);
    // A centred 49x49 button on a 100x75 base covers about x 25 to 73 and y 13 to 61. So (5, 5)
    // must keep the base colour, while (40, 30) lies under the button.
    QCOMPARE(overlaid.pixelColor(5, 5), QColor(100, 100, 100)); // outside the button
    // Overlay doubles the product for a dark base: 2 * 100 * 255 / 255 = 200 for white on 100,
    // well above the limit of 150.
    QVERIFY(overlaid.pixelColor(40, 30).red() > 150);           // Overlay lightens
    // Without a base there is nothing to lay the button on, so the result is a null image and not
    // the button alone.
    QVERIFY(HandleAlarmEventDlg::OverlayImage(QImage(), button).isNull());
}

// An empty module table (no device manager, no user data, no local records, no media modules).
void tst_Handling::worksWithoutAnyHostModule()
{
    HandlingFixture fixture;
    // Emptied after the fixture's setup and before Open, so the dialog finds no module from the
    // moment it is created.
    VarnelUI::FillModuleTable(nullptr, &VarnelUI::ModuleTable::Global());
    const auto dialog = fixture.Open(MakeAlarmEvent(kGateNvr, 1, 24, kAlarmTime));
    QCOMPARE(HandlingFixture::OpenedCameras(*dialog), QStringList());
    FormWidget<QPushButton>(*dialog, "btnPlayBack")->click();
    // Playback without a record module has to end in the same kind of message a user gets for an
    // empty search, and confirming must still work afterwards.
    QCOMPARE(HandlingFixture::NotificationTexts(), QStringList{"No records were found."});
    QSignalSpy finished(dialog.get(), &HandleAlarmEventDlg::SignalHandleFinish);
    emit dialog->SignalOkButtonClicked();
    QCOMPARE(finished.count(), 1);
}

// The cases show widgets and so need a GUI application. The moc file is included below because
// DesktopRecorder declares Q_OBJECT in this source file and not in a header.
QTEST_MAIN(tst_Handling)
#include "tst_handling.moc"
