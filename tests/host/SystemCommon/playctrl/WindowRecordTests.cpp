/*
 * Follows a window's record through opening, closing, reopening and the switches for recording,
 * zoom, audio and talk. A test calls the control and then reads the record back, since that is
 * where the outcome shows. Results of an opening reach the listener later, from the event loop, so
 * tests wait for them before they compare or clear the list. Tests that need the offline device to
 * come online change it through m_devices before they open or reopen its windows.
 */
#include "tst_playctrl.h"

#include "PlayCtrlTestKit.h"

#include "DeviceManager.h"

#include "playctrl/PlayCallLog.h"

#include <QtTest>

using SystemCommon::Standin::PlayCallLog;

using namespace PlayCtrlTest;

// Records after open and close.

void tst_PlayCtrl::openFillsWindowRecord()
{
    Grid grid(4);
    // Calls OpenVideo itself because Grid::Open asks for stream type 2. The picture size of 1920 x
    // 1080 checked below belongs to type 1.
    QCOMPARE(grid.ctrl.OpenVideo(2, kOnlineCamera, 1, 1, false, false, true, -1, -1, true), 0);
    Play_Wnd_Info info;
    QCOMPARE(grid.ctrl.GetWndInfo(2, info), 0);
    QCOMPARE(info.strCameraId, kOnlineCamera);
    QCOMPARE(info.iStreamType, 1);
    QCOMPARE(info.iPlaying, 1);
    QCOMPARE(info.iWndIndex, 2);
    QCOMPARE(info.iHost52, 1);
    QCOMPARE(QSize(info.iPicWidth, info.iPicHeight), QSize(1920, 1080));
    QVERIFY(info.iPort > 0);
    // The handle in the record must lead back to the very widget of window 2.
    QCOMPARE(QWidget::find(info.hVideoWnd), grid.Pane(2));

    Play_Wnd_Info selected;
    QCOMPARE(grid.ctrl.GetSelectedWndInfo(selected), 0);
    QCOMPARE(selected.iWndIndex, 2);
    // Window 1 exists but has no camera, which GetWndInfo reports as -1. GetWndInfoByIndex answers
    // for such a window too.
    QCOMPARE(grid.ctrl.GetWndInfo(1, info), -1);
}

void tst_PlayCtrl::closeForgetsOrKeepsCamera_data()
{
    QTest::addColumn<bool>("forget");
    QTest::newRow("forget") << true;
    QTest::newRow("keep for reopening") << false;
}

void tst_PlayCtrl::closeForgetsOrKeepsCamera()
{
    QFETCH(bool, forget);
    Grid grid(4);
    grid.Open(1, kOnlineCamera);
    // Switched on first, so that the 0 checked after closing is a real change.
    grid.ctrl.UpdateLocalRecState(1, 1);
    QCOMPARE(grid.ctrl.CloseVideoByWnd(1, forget), 0);

    const Play_Wnd_Info info = grid.Record(1);
    QCOMPARE(info.iPlaying, 0);
    QCOMPARE(info.iRecording, 0);
    // Closing clears the record's state but not the window's own number.
    QCOMPARE(info.iWndIndex, 1);
    QCOMPARE(info.strCameraId, forget ? std::string() : kOnlineCamera);
    Play_Wnd_Info withCamera;
    // A closed window still counts as having a camera if it kept one, so GetWndInfo tells the two
    // ways of closing apart.
    QCOMPARE(grid.ctrl.GetWndInfo(1, withCamera), forget ? -1 : 0);

    // Reopening finds its windows by the camera id in their records, so a forgotten camera stays
    // closed although its device is online.
    grid.ctrl.ReOpenByDevId("1001");
    QCOMPARE(grid.Record(1).iPlaying, forget ? 0 : 1);
}

void tst_PlayCtrl::recordAndZoomStateKeptInRecord_data()
{
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<int>("recording");
    QTest::addColumn<int>("eZoom");
    QTest::newRow("recording on") << QList<int>{1} << 1 << 0;
    // The states come in pairs: 1 and 0 switch recording on and off, 17 and 16 the zoom. Neither
    // pair touches the other's field.
    QTest::newRow("recording off again") << QList<int>{1, 0} << 0 << 0;
    QTest::newRow("zoom on") << QList<int>{17} << 0 << 1;
    QTest::newRow("zoom off again") << QList<int>{17, 16} << 0 << 0;
    QTest::newRow("both on") << QList<int>{1, 17} << 1 << 1;
    // 1 switches recording on, then 5 and 2 are refused with -1 and must leave that 1 in place.
    QTest::newRow("unknown state changes nothing") << QList<int>{1, 5, 2} << 1 << 0;
}

void tst_PlayCtrl::recordAndZoomStateKeptInRecord()
{
    QFETCH(QList<int>, states);
    QFETCH(int, recording);
    QFETCH(int, eZoom);
    Grid grid(4);
    grid.Open(3, kOnlineCamera);
    for (int state : states) {
        const bool known = state == 0 || state == 1 || state == 16 || state == 17;
        QCOMPARE(grid.ctrl.UpdateLocalRecState(3, state), known ? 0 : -1);
    }
    Play_Wnd_Info info;
    // Opening selected window 3, so its record can be read here without naming the window.
    QCOMPARE(grid.ctrl.GetSelectedWndInfo(info), 0);
    QCOMPARE(info.iRecording, recording);
    QCOMPARE(info.iEZoom, eZoom);
}

void tst_PlayCtrl::audioAndTalkSwitchesSetTheirStates_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<int>>("expected"); // audio, audio 2, talk, talk 2, talk mode
    QTest::addColumn<QList<int>>("otherWnd");
    using L = QList<int>;
    // Window 0 starts as 1, 0, 1, 0, 0 from the two calls in the test. A row whose last list
    // equals that expects window 0 to be left alone.
    QTest::newRow("audio mode 0") << QStringLiteral("audio0") << L{1, 0, 0, 0, 0}
                                  << L{1, 0, 1, 0, 0};
    QTest::newRow("audio mode 1") << QStringLiteral("audio1") << L{0, 1, 0, 0, 0}
                                  << L{1, 0, 1, 0, 0};
    // Closing the others' audio clears the first value of window 0 but not its talk. The talk row
    // below does the reverse.
    QTest::newRow("audio closing others")
        << QStringLiteral("audio0-exclusive") << L{1, 0, 0, 0, 0} << L{0, 0, 1, 0, 0};
    QTest::newRow("talk") << QStringLiteral("talk") << L{0, 0, 1, 0, 0} << L{1, 0, 1, 0, 0};
    // The second talk sets a state of its own and not the first one, and it alone changes the talk
    // mode, to 3.
    QTest::newRow("second talk") << QStringLiteral("talk2") << L{0, 0, 0, 1, 3} << L{1, 0, 1, 0, 0};
    QTest::newRow("talk closing others")
        << QStringLiteral("talk-exclusive") << L{0, 0, 1, 0, 0} << L{1, 0, 0, 0, 0};
}

void tst_PlayCtrl::audioAndTalkSwitchesSetTheirStates()
{
    QFETCH(QString, command);
    QFETCH(QList<int>, expected);
    QFETCH(QList<int>, otherWnd);
    Grid grid(4);
    grid.Open(0, kOnlineCamera);
    // Both windows show the same camera, so a switch that went by camera instead of window would
    // change both and fail.
    grid.Open(1, kOnlineCamera);
    // Window 0 has its audio and talk open already.
    QCOMPARE(grid.ctrl.OpenAudioByIndex(0, 1, 0, false), 0);
    QCOMPARE(grid.ctrl.OpenSoundTalk(0, true, false, false, 0), 0);

    // The command's name holds the arguments: audio0-exclusive begins with audio, is not audio1
    // and so means mode 0, and its ending asks to close the others.
    const bool exclusive = command.endsWith(QLatin1String("-exclusive"));
    if (command.startsWith(QLatin1String("audio")))
        QCOMPARE(grid.ctrl.OpenAudioByIndex(1, 1, command == "audio1" ? 1 : 0, exclusive), 0);
    else
        QCOMPARE(grid.ctrl.OpenSoundTalk(1, true, exclusive, command == "talk2", 0), 0);

    auto states = [](const Play_Wnd_Info &r) {
        return QList<int>{r.iAudioState, r.iAudioState2, r.iTalkState, r.iTalkState2, r.iTalkMode};
    };
    QCOMPARE(states(grid.Record(1)), expected);
    QCOMPARE(states(grid.Record(0)), otherWnd);
    // Switches need a playing window.
    QCOMPARE(grid.ctrl.OpenAudioByIndex(2, 1, 0, false), -1);
    QCOMPARE(grid.ctrl.OpenSoundTalk(2, true, false, false, 0), -1);
}

void tst_PlayCtrl::recordQueriesNeedAnExistingWindow()
{
    Grid grid(4);
    Play_Wnd_Info info;
    // A split into four shows four windows, yet records exist for 0 to 63. So 63 is the last valid
    // index, and 64 and -1 are refused.
    QCOMPARE(grid.ctrl.GetWndInfoByIndex(63, info), 0);
    QCOMPARE(info.iWndIndex, 63);
    QCOMPARE(grid.ctrl.GetWndInfoByIndex(64, info), -1);
    QCOMPARE(grid.ctrl.GetWndInfoByIndex(-1, info), -1);
    QCOMPARE(grid.ctrl.UpdateLocalRecState(64, 1), -1);
    QCOMPARE(grid.ctrl.OpenVideo(64, kOnlineCamera, 1, 1, false, false, true, -1, -1, true), -1);
    QVERIFY(!grid.ctrl.GetExtraMessageInfoWidget(-1));

    QRealPlayCtrl unsplit;
    // Both start with values other than those expected, which proves that the failing call still
    // writes them: -1 for the window and 0 for the handle.
    int wnd = 0;
    WId native = 1;
    QCOMPARE(unsplit.GetPlayCtrlSelWnd(wnd, native, false), -1);
    QCOMPARE(wnd, -1);
    QCOMPARE(native, WId(0));
    QCOMPARE(unsplit.GetSelectedWndInfo(info), -1);
}

// Offline cameras.

void tst_PlayCtrl::offlineCameraDoesNotPlay_data()
{
    QTest::addColumn<bool>("reconnect");
    QTest::newRow("kept for reopening") << true;
    QTest::newRow("forgotten") << false;
}

void tst_PlayCtrl::offlineCameraDoesNotPlay()
{
    QFETCH(bool, reconnect);
    Grid grid(4);
    // Opening fails in both rows. reconnect decides just whether the window keeps the camera to
    // wait with.
    QCOMPARE(grid.Open(1, kOfflineCamera, reconnect), -1);
    const Play_Wnd_Info info = grid.Record(1);
    QCOMPARE(info.iPlaying, 0);
    QCOMPARE(info.strCameraId, reconnect ? kOfflineCamera : std::string());
    // The outcome reaches the listener after OpenVideo has returned.
    QVERIFY(grid.listener.CallsOf(QStringLiteral("OnRealStreamResult")).isEmpty());
    // Runs the event loop until the result arrives. The check before it found none, so a caller
    // has the return value before its listener is told.
    QTRY_COMPARE(grid.listener.CallsOf(QStringLiteral("OnRealStreamResult")),
                 QStringList{QStringLiteral("OnRealStreamResult(1, -1)")});
    QVERIFY(QTest::qWaitForWindowExposed(&grid.ctrl));
    QCOMPARE(PatternColoursIn(grid.ctrl.grab().toImage(), grid.Pane(1)->geometry()), 0);
}

void tst_PlayCtrl::reopenPlaysWaitingWindowsOfOnlineDevice()
{
    Grid grid(4);
    grid.Open(0, kOfflineCamera);
    grid.Open(2, kOfflineCamera);
    grid.Open(3, kOnlineCamera);
    grid.ctrl.ReOpenByDevId("1002");
    // Asking to reopen is not enough while the device is offline: the window goes on waiting.
    QCOMPARE(grid.Record(0).iPlaying, 0);
    // Waits for the three openings' results, so that they do not arrive after the list is cleared
    // below and mix with those of the reopening.
    QTRY_COMPARE(grid.listener.CallsOf(QStringLiteral("OnRealStreamResult")).size(), 3);

    m_devices->SetDeviceOnline(kOfflineDevice, true);
    grid.listener.calls.clear();
    QCOMPARE(grid.ctrl.ReOpenByDevId("1002"), 0);
    QCOMPARE(grid.Record(0).iPlaying, 1);
    QCOMPARE(grid.Record(2).iPlaying, 1);
    // Windows 0 and 2 report success in order. Window 3 plays another device and must not report
    // again.
    QTRY_COMPARE(grid.listener.CallsOf(QStringLiteral("OnRealStreamResult")),
                 (QStringList{QStringLiteral("OnRealStreamResult(0, 0)"),
                              QStringLiteral("OnRealStreamResult(2, 0)")}));
    // A bare device id is required. The beginning of a camera id is refused, even for a device
    // that is online.
    QCOMPARE(grid.ctrl.ReOpenByDevId("1002$1"), -1);
}

void tst_PlayCtrl::closeByDeviceTouchesOnlyThatDevice_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("keepsCamera");
    QTest::newRow("forget") << int(Video_Reopen_Mode_None) << false;
    QTest::newRow("wait for the device") << int(Video_Reopen_Mode_Online) << true;
}

void tst_PlayCtrl::closeByDeviceTouchesOnlyThatDevice()
{
    QFETCH(int, mode);
    QFETCH(bool, keepsCamera);
    // The device is put online first, so window 2 really plays and can show that the closing
    // passed it by.
    m_devices->SetDeviceOnline(kOfflineDevice, true);
    Grid grid(4);
    grid.Open(0, kOnlineCamera);
    grid.Open(1, "1001$1$0$2");
    grid.Open(2, kOfflineCamera);
    // A device id that only starts like the closed one.
    grid.Open(3, "10010$1$0$1");

    QCOMPARE(grid.ctrl.CloseVideoByDevID("1001", Video_Reopen_Mode_e(mode)), 0);
    // Windows 0 and 1 have different channels of device 1001, and closing the device stops both.
    QCOMPARE(grid.Record(0).iPlaying, 0);
    QCOMPARE(grid.Record(1).iPlaying, 0);
    QCOMPARE(grid.Record(0).strCameraId, keepsCamera ? kOnlineCamera : std::string());
    QCOMPARE(grid.Record(2).iPlaying, 1);
    // Its id 10010 begins with 1001, so it would have been closed by a comparison of the beginning
    // alone.
    QCOMPARE(grid.Record(3).iPlaying, 1);
}

void tst_PlayCtrl::callLogKeepsCallsFromOutsideInOrder()
{
    Grid grid(4);
    PlayCallLog *ctrlLog = PlayCallLog::Of(&grid.ctrl);
    PlayCallLog *wndLog = PlayCallLog::Of(grid.ctrl.m_pVideoPlayDlg);
    // The control and the widget inside it each have a log, and the two must not be the same
    // object.
    QVERIFY(ctrlLog && wndLog && ctrlLog != wndLog);
    // Grid has already called the control while setting it up, so both logs are emptied before the
    // calls under test.
    ctrlLog->Clear();
    wndLog->Clear();

    grid.ctrl.OpenVideo(1, kOnlineCamera, 2, 1, false, false, true, -1, -1, true);
    grid.ctrl.m_pVideoPlayDlg->SetHasAlarmEventInfo(1, true);
    // Closing everything makes the control work on its windows, but the log of the inner widget
    // must not show that.
    grid.ctrl.CloseAllWnd();
    const QString open = QStringLiteral(
        "OpenVideo(1, \"1001$1$0$1\", 2, 1, false, false, true, -1, -1, true)");
    // Each call is in the log of the object it was made on, with its arguments written as in
    // source code, quotes around text included.
    QCOMPARE(ctrlLog->Lines(), (QStringList{open, QStringLiteral("CloseAllWnd()")}));
    // What the control does to its own windows is no call from outside.
    QCOMPARE(wndLog->Lines(), QStringList{QStringLiteral("SetHasAlarmEventInfo(1, true)")});

    // A night of alarms makes a call or more for each: only the latest are kept.
    ctrlLog->Clear();
    // Five calls more than are kept: those with i from 0 to 4 fall out, so the oldest left has i =
    // 5 and the argument 5 % 4 = 1. The newest has i = kKeptCalls + 4.
    for (int i = 0; i < PlayCallLog::kKeptCalls + 5; ++i)
        grid.ctrl.GetExtraMessageInfoWidget(i % 4);
    QCOMPARE(ctrlLog->Calls().size(), PlayCallLog::kKeptCalls);
    QCOMPARE(ctrlLog->Calls().first().ToString(),
             QStringLiteral("GetExtraMessageInfoWidget(%1)").arg(5 % 4));
    QCOMPARE(ctrlLog->Calls().last().ToString(),
             QStringLiteral("GetExtraMessageInfoWidget(%1)").arg((PlayCallLog::kKeptCalls + 4) % 4));
}
