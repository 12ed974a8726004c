#include "tst_recordplayer.h"

#include "PaneRig.h"

#include <QAlarmDevRecord.h>
#include <QAlarmEventPlayer.h>
#include <QAlarmLocalRecord.h>

#include <devices/QCommonStandin.h>
#include <devices/QSystemStandin.h>
#include <playback/PlaybackComponent.h>
#include <playctrl/PlayCallLog.h>

#include <KelvoLogic/IDeviceManager.h>
#include <SystemCommon/QRealPlayCtrl.h>
#include <SystemCommon/QTaskPlanPlayCtrlListener.h>
#include <SystemCommon/QVideoPlayDlg.h>

#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <memory>

using SystemCommon::Standin::PlayCallLog;
using SystemCommon::Standin::QCommonStandin;
using SystemCommon::Standin::QSystemStandin;
using VarnelUI::QAlarmDevRecord;
using VarnelUI::QAlarmEventPlayer;
using VarnelUI::QAlarmLocalRecord;

namespace {

// Fixed in UTC, so it is the same instant whatever the time zone of the machine.
const QDateTime kAlarmTime = QDateTime(QDate(2026, 12, 1), QTime(10, 0, 30), Qt::UTC);

struct Player
{
    explicit Player(PaneRig &rig, const QString &camera = PaneRig::kCamera)
    {
        // 200 frames at 25 fps are 8 s of recording, so at normal speed the local pane is still
        // playing when a test looks at it.
        dialog.SetAlarmInfo(camera, rig.Recording(200), kAlarmTime, QStringLiteral("Gate Entry"));
    }
    // The children are looked up by object name, so these names are part of what the tests rely
    // on: findChild gives null once a child is renamed.
    QPushButton *Button(const char *name) { return dialog.findChild<QPushButton *>(name); }
    QAlarmLocalRecord *Local() { return dialog.findChild<QAlarmLocalRecord *>("wndRecord"); }
    QAlarmDevRecord *Device() { return dialog.findChild<QAlarmDevRecord *>("wndRemote"); }
    QRealPlayCtrl *Real() { return dialog.findChild<QRealPlayCtrl *>("wndReal"); }
    PlayCallLog *RealLog() { return PlayCallLog::Of(Real()); }
    void Show()
    {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qFatal("the player did not show");
    }
    // Which of the three panes play.
    QString Playing()
    {
        // Panes that overlap give a joined text such as "local,device", so comparing with a single
        // name also proves that the other two are silent.
        QStringList playing;
        if (Local()->IsPlaying())
            playing << "local";
        if (Device()->IsPlaying())
            playing << "device";
        // This tells that the live pane was opened since its log was last cleared; closing the
        // pane does not take the call out of the log.
        if (!RealLog()->Calls(QStringLiteral("OpenVideo")).isEmpty())
            playing << "real";
        return playing.join(',');
    }

    // Tests declare the rig before the Player, so the dialog and its panes are destroyed while the
    // services they use still exist.
    QAlarmEventPlayer dialog;
};

} // namespace

void tst_RecordPlayer::execNeedsThePlaybackMenuRight()
{
    PaneRig rig;
    Player player(rig);
    QCommonStandin::SetMenuRight(2, false);
    // The refusal has to come before any event loop starts: nothing here would end the loop, so a
    // dialog that opened would block the test.
    QCOMPARE(player.dialog.exec(), -1);
    QVERIFY(!player.dialog.isVisible());
    QCOMPARE(PaneRig::LastNotification(), QStringLiteral("You do not have playback menu right."));

    QCommonStandin::SetMenuRight(2, true);
    // exec() blocks in its own loop, so the checks run from a timer inside it; 300 ms leaves the
    // first show time to start the local pane.
    QTimer::singleShot(300, &player.dialog, [&] {
        QCOMPARE(player.dialog.GetTitle(), QStringLiteral("Gate Entry"));
        QVERIFY(player.Local()->IsPlaying());
        // 7 is neither Accepted (1) nor Rejected (0), which proves that exec() hands back the very
        // value given to done().
        player.dialog.done(7);
    });
    QCOMPARE(player.dialog.exec(), 7);
    QVERIFY(!player.Local()->IsPlaying());
}

// The caller may delete the player from inside its loop; exec then returns without touching it.
void tst_RecordPlayer::execReturnsWhenThePlayerIsDeletedInItsLoop()
{
    PaneRig rig;
    // On the heap because the timer's lambda deletes it; nothing after exec() may use the pointer.
    auto *player = new QAlarmEventPlayer;
    player->SetAlarmInfo(PaneRig::kCamera, rig.Recording(50), kAlarmTime, QStringLiteral("x"));
    QTimer::singleShot(200, [player] { delete player; });
    QCOMPARE(player->exec(), int(QDialog::Rejected));
    // Deleting the dialog in the middle of playback must also close the render port, not just take
    // the window away.
    QCOMPARE(rig.Render().PortCount(), 0);
}

// The first show after SetAlarmInfo() picks the local tab and starts it. A later show keeps the
// tab the operator chose, until a new SetAlarmInfo() makes the next show a first one again.
void tst_RecordPlayer::firstShowStartsTheLocalTabOnce()
{
    PaneRig rig;
    Player player(rig);
    player.Show();
    QCOMPARE(player.dialog.GetTitle(), QStringLiteral("Gate Entry"));
    QVERIFY(player.Button("btnLocal")->isChecked());
    QCOMPARE(player.Playing(), QStringLiteral("local"));

    QTest::mouseClick(player.Button("btnDev"), Qt::LeftButton);
    QCOMPARE(player.Playing(), QStringLiteral("device"));
    player.dialog.hide();
    player.Show();
    QVERIFY(player.Button("btnDev")->isChecked());
    QCOMPARE(player.Playing(), QStringLiteral("device"));

    player.dialog.hide();
    // The new alarm arrives while the dialog is hidden and the device tab is still the chosen one,
    // so the checks below can tell a reset to the local tab from a tab merely kept.
    player.dialog.SetAlarmInfo(PaneRig::kCamera, rig.Recording(50, "b.vrec"), kAlarmTime, "B");
    player.Show();
    QVERIFY(player.Button("btnLocal")->isChecked());
    QCOMPARE(player.Playing(), QStringLiteral("local"));
    QCOMPARE(player.dialog.GetTitle(), QStringLiteral("B"));
}

void tst_RecordPlayer::firstShowWithoutTheRightStartsNothing()
{
    PaneRig rig;
    Player player(rig);
    QCommonStandin::SetMenuRight(2, false);
    player.Show();
    QCOMPARE(PaneRig::LastNotification(), QStringLiteral("You do not have playback menu right."));
    QCOMPARE(player.Playing(), QString());
    // SetAlarmInfo() was given a title, yet none is set: the title appears with the start that was
    // refused here.
    QCOMPARE(player.dialog.GetTitle(), QString());
}

// The device tab plays from 5 s before to 15 s after the alarm; at most one pane plays.
void tst_RecordPlayer::switchingTabsStopsTheOthers()
{
    PaneRig rig;
    Player player(rig);
    player.Show();
    QCOMPARE(player.Playing(), QStringLiteral("local"));
    QTest::mouseClick(player.Button("btnDev"), Qt::LeftButton);
    QCOMPARE(player.Playing(), QStringLiteral("device"));
    const auto calls = rig.Playback().OpenCalls();
    // The alarm is at 10:00:30, so the device is asked for video from 10:00:25.
    QCOMPARE(calls.back().startSec, kAlarmTime.toSecsSinceEpoch() - 5);
    // The window ends at 10:00:45, and the pane opens the record with a tail of 10 s more, to
    // 10:00:55.
    QCOMPARE(calls.back().endSec, kAlarmTime.toSecsSinceEpoch() + 15 + 10);
    QVERIFY(player.Device()->isVisible());
    QVERIFY(!player.Local()->isVisible());

    QTest::mouseClick(player.Button("btnReal"), Qt::LeftButton);
    QCOMPARE(player.Playing(), QStringLiteral("real"));
    QVERIFY(player.Real()->isVisible());
    QVERIFY(!player.Device()->isVisible());
    // Leaving the device tab closes its playback record; a record that was only paused would still
    // be counted.
    QCOMPARE(rig.Playback().OpenRecordCount(), 0);

    QTest::mouseClick(player.Button("btnLocal"), Qt::LeftButton);
    // Playing() would still name "real" here because of the logged OpenVideo call, so the local
    // pane is asked directly and the closing of the live one is read from its CloseAllWnd call.
    QVERIFY(player.Local()->IsPlaying());
    QVERIFY(!player.RealLog()->Calls(QStringLiteral("CloseAllWnd")).isEmpty());
}

// "calls" holds the lines expected from the live control and "windowCalls" the texts expected on
// the window inside it. A camera is four fields split by "$".
void tst_RecordPlayer::realTabOpensTheCameraOrSaysOffline_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<bool>("ivs");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("windowCalls");
    const QString online = PaneRig::kCamera;
    const QString open = QStringLiteral(
        "OpenVideo(0, \"%1\", 1, 0, false, false, true, -1, -1, true)");
    QTest::newRow("online") << online << false
                            << QStringList{open.arg(online), "SwitchWndScale(0, 1, 0, 0)"}
                            << QStringList();
    QTest::newRow("online with IVS")
        << online << true
        << QStringList{open.arg(online), "SwitchWndScale(0, 1, 0, 0)", "SetIVSShowEnable(0, 1)"}
        << QStringList();
    // An offline device is not opened at all, and the IVS call is left out too although the
    // setting is on; the window only shows a text.
    QTest::newRow("offline") << "5000000004$1$0$1" << true << QStringList()
                             << QStringList{"OutPutWndText(0, \"Device Offline\", true)"};
    // With three fields nothing is opened and no text appears, so a malformed camera is not
    // reported as an offline one.
    QTest::newRow("fewer than four fields")
        << "5000000001$1$0" << true << QStringList() << QStringList();
}

void tst_RecordPlayer::realTabOpensTheCameraOrSaysOffline()
{
    QFETCH(QString, camera);
    QFETCH(bool, ivs);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, windowCalls);
    PaneRig rig;
    // It must follow the rig, whose constructor switches the overlay off.
    QSystemStandin::SetIVSShowEnabled(ivs);
    Player player(rig, camera);
    player.Show();
    PlayCallLog *log = player.RealLog();
    PlayCallLog *windowLog = PlayCallLog::Of(player.Real()->m_pVideoPlayDlg);
    // Both logs are emptied right before the click, so that what the first show did is not
    // compared.
    log->Clear();
    windowLog->Clear();
    QTest::mouseClick(player.Button("btnReal"), Qt::LeftButton);
    QStringList made;
    // CloseAllWnd calls may come in any number and are skipped; the remaining lines must match in
    // content and order.
    for (const QString &line : log->Lines())
        if (!line.startsWith(QLatin1String("CloseAllWnd")))
            made << line;
    QCOMPARE(made, calls);
    QStringList texts;
    for (const QString &line : windowLog->Lines())
        if (line.startsWith(QLatin1String("OutPutWndText")))
            texts << line;
    QCOMPARE(texts, windowCalls);
}

// "xs" gives the left edge of the local, device and live buttons in that order, -1 for a hidden
// one. Places are 106 px apart while a button is 120 px wide, so neighbours overlap by 14 px.
// Without the device tab the live button moves from 212 to 106.
void tst_RecordPlayer::hiddenTabsArePackedFromTheLeft_data()
{
    QTest::addColumn<bool>("hideDev");
    QTest::addColumn<bool>("hideReal");
    QTest::addColumn<QList<int>>("xs");
    QTest::newRow("all three") << false << false << QList<int>{0, 106, 212};
    QTest::newRow("no device tab") << true << false << QList<int>{0, -1, 106};
    QTest::newRow("local only") << true << true << QList<int>{0, -1, -1};
}

void tst_RecordPlayer::hiddenTabsArePackedFromTheLeft()
{
    QFETCH(bool, hideDev);
    QFETCH(bool, hideReal);
    QFETCH(QList<int>, xs);
    PaneRig rig;
    Player player(rig);
    if (hideDev)
        player.dialog.HideDevRecordTab();
    if (hideReal)
        player.dialog.HideRealTab();
    PlayCallLog *localWindow = PlayCallLog::Of(player.Local()->PlayWnd());
    localWindow->Clear();
    // The Player constructor already handed over an alarm before any tab was hidden; this second
    // call is the one that sees the hidden tabs.
    player.dialog.SetAlarmInfo(PaneRig::kCamera, rig.Recording(50, "c.vrec"), kAlarmTime, "C");
    // Offering only the local recording takes the window's buttons away.
    QCOMPARE(localWindow->Lines().contains(QStringLiteral("Init([], 0)")), hideDev && hideReal);
    player.Show();
    const char *names[] = {"btnLocal", "btnDev", "btnReal"};
    for (int i = 0; i < 3; ++i) {
        QPushButton *button = player.Button(names[i]);
        if (xs[i] < 0)
            QVERIFY(button->isHidden());
        else
            QCOMPARE(button->geometry(), QRect(xs[i], 2, 120, 23));
    }
}

// Both sizes are fixed on the first call for the process; the panel's widget stays when handed
// over again, and one that leaves goes with deleteLater.
void tst_RecordPlayer::sidePanelKeepsItsWidgetAndTheFirstSizes()
{
    PaneRig rig;
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    // With 1920 x 1040 pixels available the dialog is 900 x 700, and 1215 x 700 with the panel.
    // With 800 x 600 available both sizes are 800 x 600.
    const QSize plain(std::min(available.width(), 900), std::min(available.height(), 700));
    const QSize withPanel(std::min(315 + 900, available.width()), plain.height());
    Player player(rig);
    QCOMPARE(player.dialog.size(), plain);
    QWidget *panel = player.dialog.findChild<QWidget *>("wndPerson");
    QVERIFY(panel->isHidden());

    // A QPointer turns null when its widget is deleted, which lets the test see the deletion
    // without touching freed memory.
    QPointer<QWidget> first = new QWidget;
    first->setMinimumWidth(400);
    player.dialog.SetPersonWidget(first);
    QCOMPARE(player.dialog.size(), withPanel);
    QCOMPARE(first->parentWidget(), panel);
    QVERIFY(!panel->isHidden());
    // A widget without a layout has a size hint of width -1, so the limit is 315 here; the minimum
    // width of 400 does not enter it.
    QCOMPARE(panel->maximumWidth(), std::max(first->sizeHint().width(), 315));

    player.dialog.SetPersonWidget(first);
    // deleteLater() only posts an event. Delivering it now would expose a deletion wrongly
    // scheduled for the widget that was handed over twice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first);
    // One entry shows that the second hand-over did not add the widget to the layout again.
    QCOMPARE(panel->layout()->count(), 1);

    QPointer<QWidget> second = new QWidget;
    player.dialog.SetPersonWidget(second);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QCOMPARE(panel->layout()->count(), 1);
    QCOMPARE(second->parentWidget(), panel);

    // Null empties the panel, hides it and takes the dialog back to its plain size.
    player.dialog.SetPersonWidget(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);
    QVERIFY(panel->isHidden());
    QCOMPARE(player.dialog.size(), plain);

    // A second player keeps the sizes of the first call.
    QAlarmEventPlayer other;
    QCOMPARE(other.size(), plain);
}

// Minimising is the one row in which playback must go on, since the dialog has not been left.
void tst_RecordPlayer::everyWayOutStopsThePanes_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("stops");
    QTest::newRow("reject") << "reject" << true;
    QTest::newRow("accept") << "accept" << true;
    QTest::newRow("Escape") << "escape" << true;
    QTest::newRow("close") << "close" << true;
    QTest::newRow("title bar close button") << "button" << true;
    QTest::newRow("minimised") << "minimise" << false;
}

void tst_RecordPlayer::everyWayOutStopsThePanes()
{
    QFETCH(QString, way);
    QFETCH(bool, stops);
    PaneRig rig;
    Player player(rig);
    player.Show();
    // The device pane is used because its open record can be counted as well as its playing state.
    QTest::mouseClick(player.Button("btnDev"), Qt::LeftButton);
    QVERIFY(player.Device()->IsPlaying());
    // A way without a branch of its own ends in showMinimized(), so a new row needs a new branch
    // here.
    if (way == QLatin1String("reject"))
        player.dialog.reject();
    else if (way == QLatin1String("accept"))
        player.dialog.accept();
    else if (way == QLatin1String("escape"))
        QTest::keyClick(&player.dialog, Qt::Key_Escape);
    else if (way == QLatin1String("close"))
        player.dialog.close();
    else if (way == QLatin1String("button"))
        player.dialog.OnCloseBtmClicked();
    else
        player.dialog.showMinimized();
    QCOMPARE(player.Device()->IsPlaying(), !stops);
    QCOMPARE(rig.Playback().OpenRecordCount(), stops ? 0 : 1);
}

void tst_RecordPlayer::closeButtonOfTheLiveWindowClosesIt()
{
    PaneRig rig;
    Player player(rig);
    player.Show();
    QTest::mouseClick(player.Button("btnReal"), Qt::LeftButton);
    PlayCallLog *log = player.RealLog();
    // Drops the OpenVideo lines of the click above, so that the log holds only what the listener
    // causes.
    log->Clear();
    auto *listener = player.dialog.findChild<QTaskPlanPlayCtrlListener *>();
    QVERIFY(listener);
    // Button 3 must leave the live window alone; button 6 closes it and then switches its IVS
    // overlay off, in that order.
    listener->OnBtnClick(0, 3, player.Real());
    QVERIFY(log->Lines().isEmpty());
    listener->OnBtnClick(0, 6, player.Real());
    QCOMPARE(log->Lines(), (QStringList{"CloseAllWnd()", "SetIVSShowEnable(0, 0)"}));
}
