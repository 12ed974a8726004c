/*
 * Drives a play control through its public calls and through mouse, hover and drop events, then
 * checks window records, listener calls and painted pixels. Grid builds a control of a fixed size
 * with a recording listener, and most tests work through its helpers. Cameras belong to devices of
 * a fixture loaded once for the run; whether a device is online decides if a window plays, and it
 * is reset before each test. Stream results reach the listener only through the event loop, so
 * tests wait for them, while records can be read straight after a call.
 */
#include "RecordingListener.h"

#include "DeviceManager.h"
#include "PlayCallLog.h"
#include "QCommonStandin.h"
#include "SplitLayouts.h"
#include "VideoPane.h"
#include "VideoWndPainter.h"

#include <SystemCommon/QRealPlayCtrl.h>
#include <SystemCommon/QRealPlayFunction.h>
#include <SystemCommon/QVideoPlayDlg.h>
#include <SystemCommon/SplitInfo.h>

#include <QDialog>
#include <QMimeData>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

constexpr int64_t kOnlineDevice = 1001;
constexpr int64_t kOfflineDevice = 1002;
// The part before the first $ is the device id, the same text that ReOpenByDevId and
// CloseVideoByDevID take.
const std::string kOnlineCamera = "1001$1$0$1";
const std::string kOfflineCamera = "1002$1$0$1";

// Device 10010 begins with the digits of 1001, so code that compares only the start of an id would
// reach the wrong device and fail the test on closing by device.
const char kFixture[] = R"({"devices": [
    {"id": 1001, "name": "Gate", "type": 1, "online": true,
     "channels": [{"id": 100101, "number": 1, "name": "Gate 1"}]},
    {"id": 1002, "name": "Yard", "type": 1, "online": false,
     "channels": [{"id": 100201, "number": 1, "name": "Yard 1"}]},
    {"id": 10010, "name": "Dock", "type": 1, "online": true,
     "channels": [{"id": 1001001, "number": 1, "name": "Dock 1"}]}]})";

// A control of 400 x 300 pixels on screen with a listener, split into wndCount windows.
struct Grid
{
    // The split comes before SetListener, so calls caused by setting up the windows are not
    // recorded and a test starts with an empty list. The size is fixed because the pixel tests cut
    // the control into quadrants of 200 x 150.
    explicit Grid(int wndCount, bool extraMessage = false)
        : ctrl(nullptr, false, extraMessage)
    {
        ctrl.resize(400, 300);
        ctrl.SplitVideoClient(wndCount);
        ctrl.SetListener(&listener);
        ctrl.show();
    }
    // Returns what OpenVideo returns: 0 when the camera plays, -1 when its device is offline. With
    // reconnect on, a failed open leaves the camera in the window's record, waiting for
    // ReOpenByDevId.
    int Open(int wnd, const std::string &camera, bool reconnect = true, int streamType = 2)
    {
        return ctrl.OpenVideo(wnd, camera, streamType, 1, false, false, reconnect, -1, -1, true);
    }
    // Reads the record by index, which also works for a window without a camera, where GetWndInfo
    // returns -1. For an index outside the records the result of the call is dropped, so use it
    // with 0 to 63.
    Play_Wnd_Info Record(int wnd)
    {
        Play_Wnd_Info info;
        ctrl.GetWndInfoByIndex(wnd, info);
        return info;
    }
    // Looks a pane up by its own window number, so the order in which the children were created
    // does not matter. Null if no pane has that number.
    VideoPane *Pane(int wnd) const
    {
        const QList<VideoPane *> panes = ctrl.m_pVideoPlayDlg->findChildren<VideoPane *>();
        for (VideoPane *pane : panes) {
            if (pane->Wnd() == wnd)
                return pane;
        }
        return nullptr;
    }

    QRealPlayCtrl ctrl;
    RecordingListener listener;
};

QList<VideoPane *> ShownPanes(const QRealPlayCtrl &ctrl)
{
    QList<VideoPane *> shown;
    const QList<VideoPane *> panes = ctrl.m_pVideoPlayDlg->findChildren<VideoPane *>();
    for (VideoPane *pane : panes) {
        // isVisibleTo asks whether the pane would show if the dialog did, so the answer does not
        // depend on the window being on screen yet.
        if (pane->isVisibleTo(ctrl.m_pVideoPlayDlg))
            shown << pane;
    }
    return shown;
}

// The pattern's colours met along a line through the upper part of the area.
int PatternColoursIn(const QImage &image, const QRect &area)
{
    const QVector<QColor> &colours = VideoWndPainter::PatternColours();
    QSet<QRgb> seen;
    // The scan runs along one row a fifth of the way down and stays 4 pixels away from both sides,
    // so borders and neighbouring windows do not add colours. For an area 149 high from 0 the row
    // is 149 / 5 = 29.
    const int y = area.top() + area.height() / 5;
    for (int x = area.left() + 4; x < area.right() - 4; ++x) {
        // QColor::rgb() is opaque, so the alpha of the grabbed pixel is set to full before the two
        // are compared.
        const QRgb pixel = image.pixel(x, y) | 0xff000000u;
        for (const QColor &colour : colours) {
            if (colour.rgb() == pixel)
                seen.insert(pixel);
        }
    }
    // A set is counted, so a colour that fills many pixels still counts once. 0 means that no
    // pattern was painted there.
    return seen.size();
}

// Builds the event by hand so that a move can carry a held button, which QTest::mouseMove has no
// argument for. sendEvent delivers it at once, so the widget has handled it on return.
void SendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class tst_PlayCtrl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void defaultRecordHoldsHostDefaults_data();
    void defaultRecordHoldsHostDefaults();

    void splitShowsThatManyWindowsTilingTheControl_data();
    void splitShowsThatManyWindowsTilingTheControl();
    void hostTableEntriesGiveTheirWindowCounts_data();
    void hostTableEntriesGiveTheirWindowCounts();
    void splitUsesReadLayoutsOnlyAfterReading();
    void unshowableLayoutIsRefused_data();
    void unshowableLayoutIsRefused();
    void shrinkingSplitMovesSelectionIntoIt();

    void openFillsWindowRecord();
    void closeForgetsOrKeepsCamera_data();
    void closeForgetsOrKeepsCamera();
    void recordAndZoomStateKeptInRecord_data();
    void recordAndZoomStateKeptInRecord();
    void audioAndTalkSwitchesSetTheirStates_data();
    void audioAndTalkSwitchesSetTheirStates();
    void recordQueriesNeedAnExistingWindow();

    void offlineCameraDoesNotPlay_data();
    void offlineCameraDoesNotPlay();
    void reopenPlaysWaitingWindowsOfOnlineDevice();
    void closeByDeviceTouchesOnlyThatDevice_data();
    void closeByDeviceTouchesOnlyThatDevice();

    void leftClickReachesListenerAndSignal();
    void doubleClickIsOneClickAndOneDoubleClick();
    void rightClickSelectsThenReports();
    void dragReportsMovesAndRegion_data();
    void dragReportsMovesAndRegion();
    void buttonBarShowsForHoveredCamera_data();
    void buttonBarShowsForHoveredCamera();
    void buttonBarReportsButtonCodes_data();
    void buttonBarReportsButtonCodes();
    void closeButtonClosesBeforeListenerUnlessOwnerDoes_data();
    void closeButtonClosesBeforeListenerUnlessOwnerDoes();
    void dropGoesToListenerForWindowUnderIt_data();
    void dropGoesToListenerForWindowUnderIt();
    void extraMessageContainerOnlyWhenAskedFor_data();
    void extraMessageContainerOnlyWhenAskedFor();

    void gridShowsPatternOnlyInPlayingWindows();
    void patternMovesWithTime();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<KelvoLogic::DeviceManager> m_devices;
};

void tst_PlayCtrl::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("devices.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kFixture);
    // Closing writes out the buffered text; LoadFixture opens the same path by name and could
    // otherwise read an incomplete file.
    file.close();
    m_devices = std::make_unique<KelvoLogic::DeviceManager>();
    QString error;
    QVERIFY2(m_devices->LoadFixture(path, &error), qPrintable(error));
    // Only a plain pointer is handed over. The manager stays owned by this class and must live
    // until cleanupTestCase has taken the pointer back.
    QCommonStandin::SetDeviceManager(m_devices.get());
}

void tst_PlayCtrl::cleanupTestCase()
{
    // The pointer is withdrawn before the manager is destroyed, so no code can reach a deleted
    // manager through QCommonStandin.
    QCommonStandin::SetDeviceManager(nullptr);
    m_devices.reset();
}

// Runs before every test function and data row. Some tests bring the offline device online, and
// without this reset the tests after them would find it playing.
void tst_PlayCtrl::init()
{
    m_devices->SetDeviceOnline(kOnlineDevice, true);
    m_devices->SetDeviceOnline(kOfflineDevice, false);
}

// ---- the window record ------------------------------------------------------------------

void tst_PlayCtrl::defaultRecordHoldsHostDefaults_data()
{
    // Raw little-endian bytes, so that a field put at the wrong place fails too.
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray minusOne32 = QByteArray::fromHex("ffffffff");
    QTest::newRow("host int 32") << 32 << minusOne32;
    QTest::newRow("port, native window") << 36 << QByteArray(12, 0);
    QTest::newRow("states 48 to 127") << 48 << QByteArray(80, 0);
    QTest::newRow("window index") << 128 << minusOne32;
    // Seven bytes from 132, with the single 1 at offset 137. Writing them as one run checks the
    // neighbours too.
    QTest::newRow("host 132 to 138") << 132 << QByteArray::fromHex("00000000000100");
    QTest::newRow("host 140") << 140 << QByteArray(4, 0);
    // As a 32-bit float -273.0 is C3888000 in hex, stored here with its lowest byte first.
    QTest::newRow("host float 144 is -273.0") << 144 << QByteArray::fromHex("008088c3");
    QTest::newRow("talk mode, host 152") << 148 << QByteArray(8, 0);
    QTest::newRow("host 156 to 159") << 156 << QByteArray::fromHex("01010100");
    QTest::newRow("host int64 160, 168")
        << 160 << QByteArray::fromHex("ffffffffffffffff") + QByteArray(8, 0);
    QTest::newRow("zoom region, host 180") << 176 << minusOne32 + minusOne32;
    // Three 4-byte values from 184: the first two are 0 and the last, at offset 192, is 3.
    QTest::newRow("host 184, zoom step, zoom shape")
        << 184 << QByteArray::fromHex("000000000000000003000000");
    QTest::newRow("host 196, 200") << 196 << QByteArray(12, 0);
    QTest::newRow("host int64 232") << 232 << QByteArray(8, 0);
}

void tst_PlayCtrl::defaultRecordHoldsHostDefaults()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    const Play_Wnd_Info info;
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&info) + offset, bytes.size()).toHex(),
             bytes.toHex());
    // A string and a vector keep pointers and sizes whose bytes depend on the library, so these
    // two are checked as objects.
    QVERIFY(info.strCameraId.empty());
    QVERIFY(info.vecHost208.empty());
}

// ---- splits -----------------------------------------------------------------------------

void tst_PlayCtrl::splitShowsThatManyWindowsTilingTheControl_data()
{
    QTest::addColumn<int>("wndCount");
    QTest::newRow("1") << 1;
    QTest::newRow("4") << 4;
    QTest::newRow("9") << 9;
    QTest::newRow("16") << 16;
}

void tst_PlayCtrl::splitShowsThatManyWindowsTilingTheControl()
{
    QFETCH(int, wndCount);
    // Starting from nine windows makes the rows cover shrinking to 1 and 4, splitting to the same
    // count, and growing to 16.
    Grid grid(9);
    QCOMPARE(grid.ctrl.SplitVideoClient(wndCount), 0);
    const QList<VideoPane *> shown = ShownPanes(grid.ctrl);
    QCOMPARE(shown.size(), wndCount);
    QSet<int> wnds;
    // The panes lie inside the dialog and do not overlap, so their areas can be added up. A sum
    // close to the whole area then proves that there is no hole in the split.
    int area = 0;
    const QRect whole = grid.ctrl.m_pVideoPlayDlg->rect();
    for (VideoPane *pane : shown) {
        wnds.insert(pane->Wnd());
        QVERIFY(whole.contains(pane->geometry()));
        for (VideoPane *other : shown)
            QVERIFY(pane == other || !pane->geometry().intersects(other->geometry()));
        area += pane->width() * pane->height();
    }
    // Window numbers start at 0, so after a split into 4 the highest one shown is 3 and none from
    // the earlier nine may be left.
    QCOMPARE(*std::max_element(wnds.begin(), wnds.end()), wndCount - 1);
    // Only the one-pixel gaps between windows are not covered.
    QVERIFY(area > whole.width() * whole.height() * 9 / 10);
}

void tst_PlayCtrl::hostTableEntriesGiveTheirWindowCounts_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("wndCount");
    QTest::newRow("entry 0") << 0 << 1;
    QTest::newRow("entry 1") << 1 << 4;
    QTest::newRow("entry 4") << 4 << 9;
    QTest::newRow("entry 5") << 5 << 16;
}

void tst_PlayCtrl::hostTableEntriesGiveTheirWindowCounts()
{
    QFETCH(int, entry);
    QFETCH(int, wndCount);
    Grid grid(1);
    // The control gets a copy of the entry, so it has to go by the contents and cannot tell the
    // layout by its address in the table.
    const tagSplitInfo copy = SplitLayouts::HostTable()[entry];
    QCOMPARE(grid.ctrl.SetWndSplitInfo(&copy), 0);
    QCOMPARE(ShownPanes(grid.ctrl).size(), wndCount);
}

void tst_PlayCtrl::splitUsesReadLayoutsOnlyAfterReading()
{
    Grid grid(1);
    const int third = grid.ctrl.m_pVideoPlayDlg->width() / 3;
    grid.ctrl.SplitVideoClient(6);
    QCOMPARE(ShownPanes(grid.ctrl).size(), 6);
    // Before any layout is read, a split into six gives window 0 a single column out of three. One
    // pixel either way is allowed for rounding and gaps.
    QVERIFY(qAbs(grid.Pane(0)->width() - third) <= 1);

    // Reading must deliver every table entry. It does not change the windows on show by itself as
    // far as this test goes: the new layout is checked after the next split.
    QCOMPARE(grid.ctrl.m_pRealPlayFunction->ReadSplitInfoFromXML(), kSplitInfoTableSize);
    grid.ctrl.SplitVideoClient(6);
    QCOMPARE(ShownPanes(grid.ctrl).size(), 6);
    // The read layout for six windows: one window over two by two of the nine cells.
    QVERIFY(qAbs(grid.Pane(0)->width() - 2 * third) <= 1);
    // With a dialog 400 wide, a third is 133: window 0 should be about 266 wide and window 5 about
    // 133.
    QVERIFY(qAbs(grid.Pane(5)->width() - third) <= 1);
}

void tst_PlayCtrl::unshowableLayoutIsRefused_data()
{
    QTest::addColumn<int>("wndCount");
    QTest::addColumn<int>("gridSize");
    QTest::addColumn<int>("lastCol");
    QTest::newRow("no window") << 0 << 2 << 1;
    QTest::newRow("65 windows") << 65 << 8 << 0;
    QTest::newRow("no grid") << 1 << 0 << 0;
    QTest::newRow("grid of 9") << 4 << 9 << 1;
    // Columns count from 0, so a grid of 2 has columns 0 and 1 and a cell in column 2 falls
    // outside it.
    QTest::newRow("cell outside grid") << 4 << 2 << 2;
}

void tst_PlayCtrl::unshowableLayoutIsRefused()
{
    QFETCH(int, wndCount);
    QFETCH(int, gridSize);
    QFETCH(int, lastCol);
    Grid grid(4);
    // Starts from a valid layout for four windows and then overwrites the window count, the grid
    // size and the column of the last cell with the values of the row.
    tagSplitInfo info = SplitLayouts::Even(4);
    info.iWndCount = wndCount;
    info.iGridSize = gridSize;
    info.cells[3].col = uint8_t(lastCol);
    QCOMPARE(grid.ctrl.SetWndSplitInfo(&info), -1);
    // A refused layout must leave the earlier split as it was, with four windows still showing.
    QCOMPARE(ShownPanes(grid.ctrl).size(), 4);
    QCOMPARE(grid.ctrl.SetWndSplitInfo(nullptr), -1);
}

void tst_PlayCtrl::shrinkingSplitMovesSelectionIntoIt()
{
    Grid grid(9);
    // Window 7 exists among nine but not among four, so the split has to move the selection. It
    // goes to window 0, and asking for 7 again is then refused although its pane still exists.
    QCOMPARE(grid.ctrl.SetSelectWndByIndex(7), 0);
    grid.ctrl.SplitVideoClient(4);
    int wnd = -1;
    WId native = 0;
    QCOMPARE(grid.ctrl.GetPlayCtrlSelWnd(wnd, native, false), 0);
    QCOMPARE(wnd, 0);
    QCOMPARE(grid.ctrl.SetSelectWndByIndex(7), -1);
    // The split's own reselection is no operator's choice.
    QVERIFY(grid.listener.CallsOf(QStringLiteral("OnWndSwitched")).isEmpty());
}

// ---- records after open and close -------------------------------------------------------

void tst_PlayCtrl::openFillsWindowRecord()
{
    Grid grid(4);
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
    // The native handle in the record must lead back to the very pane that shows the window, since
    // callers use it to find the widget.
    QCOMPARE(QWidget::find(info.hVideoWnd), grid.Pane(2));

    // Nothing selected window 2 here except OpenVideo, so opening a camera also moves the
    // selection to its window.
    Play_Wnd_Info selected;
    QCOMPARE(grid.ctrl.GetSelectedWndInfo(selected), 0);
    QCOMPARE(selected.iWndIndex, 2);
    // Window 1 exists but holds no camera, and GetWndInfo answers -1 for that.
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
    // Recording is switched on first, so the check below shows that closing clears it and not just
    // that it was off all along.
    grid.ctrl.UpdateLocalRecState(1, 1);
    QCOMPARE(grid.ctrl.CloseVideoByWnd(1, forget), 0);

    const Play_Wnd_Info info = grid.Record(1);
    QCOMPARE(info.iPlaying, 0);
    QCOMPARE(info.iRecording, 0);
    QCOMPARE(info.iWndIndex, 1);
    QCOMPARE(info.strCameraId, forget ? std::string() : kOnlineCamera);
    Play_Wnd_Info withCamera;
    QCOMPARE(grid.ctrl.GetWndInfo(1, withCamera), forget ? -1 : 0);

    // Only a window that kept its camera can start again; a forgotten one stays empty although its
    // device is online.
    grid.ctrl.ReOpenByDevId("1001");
    QCOMPARE(grid.Record(1).iPlaying, forget ? 0 : 1);
}

void tst_PlayCtrl::recordAndZoomStateKeptInRecord_data()
{
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<int>("recording");
    // The second column is the recording flag expected at the end and the third the zoom flag.
    // States 1 and 0 switch recording, 17 and 16 switch zoom, and neither pair touches the other's
    // flag.
    QTest::addColumn<int>("eZoom");
    QTest::newRow("recording on") << QList<int>{1} << 1 << 0;
    QTest::newRow("recording off again") << QList<int>{1, 0} << 0 << 0;
    QTest::newRow("zoom on") << QList<int>{17} << 0 << 1;
    QTest::newRow("zoom off again") << QList<int>{17, 16} << 0 << 0;
    QTest::newRow("both on") << QList<int>{1, 17} << 1 << 1;
    // State 1 turns recording on; 5 and 2 are then answered with -1 and the record keeps recording
    // 1 and zoom 0.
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
    // Reads the selected window, which is 3 because Open has just selected it.
    QCOMPARE(grid.ctrl.GetSelectedWndInfo(info), 0);
    QCOMPARE(info.iRecording, recording);
    QCOMPARE(info.iEZoom, eZoom);
}

void tst_PlayCtrl::audioAndTalkSwitchesSetTheirStates_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<int>>("expected");  // audio, audio 2, talk, talk 2, talk mode
    QTest::addColumn<QList<int>>("otherWnd");
    using L = QList<int>;
    QTest::newRow("audio mode 0") << QStringLiteral("audio0") << L{1, 0, 0, 0, 0} << L{1, 0, 1, 0, 0};
    QTest::newRow("audio mode 1") << QStringLiteral("audio1") << L{0, 1, 0, 0, 0} << L{1, 0, 1, 0, 0};
    // Exclusive audio silences window 0 but leaves its talk open. Exclusive talk, below, does the
    // opposite: it ends the talk and leaves the audio.
    QTest::newRow("audio closing others") << QStringLiteral("audio0-exclusive") << L{1, 0, 0, 0, 0}
                                          << L{0, 0, 1, 0, 0};
    QTest::newRow("talk") << QStringLiteral("talk") << L{0, 0, 1, 0, 0} << L{1, 0, 1, 0, 0};
    // The second talk uses a state of its own and sets the talk mode to 3, where the ordinary talk
    // leaves the mode at 0.
    QTest::newRow("second talk") << QStringLiteral("talk2") << L{0, 0, 0, 1, 3} << L{1, 0, 1, 0, 0};
    QTest::newRow("talk closing others") << QStringLiteral("talk-exclusive") << L{0, 0, 1, 0, 0}
                                         << L{1, 0, 0, 0, 0};
}

void tst_PlayCtrl::audioAndTalkSwitchesSetTheirStates()
{
    QFETCH(QString, command);
    QFETCH(QList<int>, expected);
    QFETCH(QList<int>, otherWnd);
    Grid grid(4);
    grid.Open(0, kOnlineCamera);
    grid.Open(1, kOnlineCamera);
    // Window 0 has its audio and talk open already.
    QCOMPARE(grid.ctrl.OpenAudioByIndex(0, 1, 0, false), 0);
    // Window 0 starts as {1, 0, 1, 0, 0}; rows that expect just this for the other window check
    // that it was left alone.
    QCOMPARE(grid.ctrl.OpenSoundTalk(0, true, false, false, 0), 0);

    const bool exclusive = command.endsWith(QLatin1String("-exclusive"));
    // Only the command "audio1" asks for mode 1, which sets the second audio state. The other
    // audio commands use mode 0 and differ in whether they close the rest.
    if (command.startsWith(QLatin1String("audio")))
        QCOMPARE(grid.ctrl.OpenAudioByIndex(1, 1, command == "audio1" ? 1 : 0, exclusive), 0);
    else
        QCOMPARE(grid.ctrl.OpenSoundTalk(1, true, exclusive, command == "talk2", 0), 0);

    auto states = [](const Play_Wnd_Info &r) {
        return QList<int>{r.iAudioState, r.iAudioState2, r.iTalkState, r.iTalkState2,
                          r.iTalkMode};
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
    // Records exist for windows 0 to 63 whatever the split, so 63 can be read in a grid of four
    // while 64 and -1 are refused.
    QCOMPARE(grid.ctrl.GetWndInfoByIndex(63, info), 0);
    QCOMPARE(info.iWndIndex, 63);
    QCOMPARE(grid.ctrl.GetWndInfoByIndex(64, info), -1);
    QCOMPARE(grid.ctrl.GetWndInfoByIndex(-1, info), -1);
    QCOMPARE(grid.ctrl.UpdateLocalRecState(64, 1), -1);
    QCOMPARE(grid.ctrl.OpenVideo(64, kOnlineCamera, 1, 1, false, false, true, -1, -1, true), -1);
    QVERIFY(!grid.ctrl.GetExtraMessageInfoWidget(-1));

    QRealPlayCtrl unsplit;
    // The variables start with values that differ from the expected ones, which proves that the
    // failed call sets them to -1 and 0 and does not leave them untouched.
    int wnd = 0;
    WId native = 1;
    QCOMPARE(unsplit.GetPlayCtrlSelWnd(wnd, native, false), -1);
    QCOMPARE(wnd, -1);
    QCOMPARE(native, WId(0));
    QCOMPARE(unsplit.GetSelectedWndInfo(info), -1);
}

// ---- offline cameras --------------------------------------------------------------------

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
    // The online state alone makes this open fail. The row then decides whether the camera stays
    // in the record for a later reopening.
    QCOMPARE(grid.Open(1, kOfflineCamera, reconnect), -1);
    const Play_Wnd_Info info = grid.Record(1);
    QCOMPARE(info.iPlaying, 0);
    QCOMPARE(info.strCameraId, reconnect ? kOfflineCamera : std::string());
    // The outcome reaches the listener after OpenVideo has returned.
    QVERIFY(grid.listener.CallsOf(QStringLiteral("OnRealStreamResult")).isEmpty());
    QTRY_COMPARE(grid.listener.CallsOf(QStringLiteral("OnRealStreamResult")),
                 QStringList{QStringLiteral("OnRealStreamResult(1, -1)")});
    QVERIFY(QTest::qWaitForWindowExposed(&grid.ctrl));
    // The window must not only be marked as stopped but also paint no pattern, even when it still
    // remembers its camera.
    QCOMPARE(PatternColoursIn(grid.ctrl.grab().toImage(), grid.Pane(1)->geometry()), 0);
}

void tst_PlayCtrl::reopenPlaysWaitingWindowsOfOnlineDevice()
{
    Grid grid(4);
    grid.Open(0, kOfflineCamera);
    grid.Open(2, kOfflineCamera);
    grid.Open(3, kOnlineCamera);
    // With the device still offline, a reopen starts nothing and the windows go on waiting.
    grid.ctrl.ReOpenByDevId("1002");
    QCOMPARE(grid.Record(0).iPlaying, 0);
    // Waits for the results of the three opens. They have to arrive before the list is cleared, or
    // they would mix with the results of the reopen.
    QTRY_COMPARE(grid.listener.CallsOf(QStringLiteral("OnRealStreamResult")).size(), 3);

    m_devices->SetDeviceOnline(kOfflineDevice, true);
    grid.listener.calls.clear();
    QCOMPARE(grid.ctrl.ReOpenByDevId("1002"), 0);
    QCOMPARE(grid.Record(0).iPlaying, 1);
    QCOMPARE(grid.Record(2).iPlaying, 1);
    // Both waiting windows report success in window order. Window 3 belongs to the other device
    // and was playing already, so it does not appear.
    QTRY_COMPARE(grid.listener.CallsOf(QStringLiteral("OnRealStreamResult")),
                 (QStringList{QStringLiteral("OnRealStreamResult(0, 0)"),
                              QStringLiteral("OnRealStreamResult(2, 0)")}));
    // A longer id that names more than the device is refused and not cut back to the device part.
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
    // The second device has to be online so that window 2 really plays; otherwise the check that
    // closing leaves it playing could not hold.
    m_devices->SetDeviceOnline(kOfflineDevice, true);
    Grid grid(4);
    grid.Open(0, kOnlineCamera);
    grid.Open(1, "1001$1$0$2");
    grid.Open(2, kOfflineCamera);
    // A device id that only starts like the closed one.
    grid.Open(3, "10010$1$0$1");

    // Closes windows 0 and 1, two cameras of one device. The mode decides what their records keep:
    // None drops the camera and Online keeps it for reopening.
    QCOMPARE(grid.ctrl.CloseVideoByDevID("1001", Video_Reopen_Mode_e(mode)), 0);
    QCOMPARE(grid.Record(0).iPlaying, 0);
    QCOMPARE(grid.Record(1).iPlaying, 0);
    QCOMPARE(grid.Record(0).strCameraId, keepsCamera ? kOnlineCamera : std::string());
    QCOMPARE(grid.Record(2).iPlaying, 1);
    QCOMPARE(grid.Record(3).iPlaying, 1);
}

// ---- the listener -----------------------------------------------------------------------

void tst_PlayCtrl::leftClickReachesListenerAndSignal()
{
    Grid grid(4);
    QDialog parentDlg;
    grid.ctrl.SetParentDlg(&parentDlg);
    QSignalSpy clicks(grid.ctrl.m_pVideoPlayDlg, &QVideoPlayDlg::sgnClick);
    QTest::mouseClick(grid.Pane(1), Qt::LeftButton, {}, QPoint(30, 40));
    // The order matters to a listener: the switch from window 0 to 1 comes before the mouse calls,
    // so the new window is already selected when they arrive.
    QCOMPARE(grid.listener.calls,
             (QStringList{QStringLiteral("OnWndSwitched(0, 1)"),
                          QStringLiteral("OnMousePressed(1, 30, 40)"),
                          QStringLiteral("OnMouseReleased(1, 30, 40)"),
                          QStringLiteral("OnClick(1, 30, 40)")}));
    // The dialog given to SetParentDlg comes back as the user pointer of the listener calls, so an
    // owner can tell whose control is calling.
    QCOMPARE(grid.listener.lastUser, static_cast<void *>(&parentDlg));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.first(), (QVariantList{1, 30, 40}));
    int wnd = -1;
    WId native = 0;
    grid.ctrl.GetPlayCtrlSelWnd(wnd, native, false);
    QCOMPARE(wnd, 1);
    QCOMPARE(QWidget::find(native), grid.Pane(1));
}

void tst_PlayCtrl::doubleClickIsOneClickAndOneDoubleClick()
{
    Grid grid(4);
    QSignalSpy clicks(grid.ctrl.m_pVideoPlayDlg, &QVideoPlayDlg::sgnClick);
    // As the window system delivers it: press, release, double-click, release.
    QTest::mouseClick(grid.Pane(2), Qt::LeftButton, {}, QPoint(10, 12));
    QTest::mouseDClick(grid.Pane(2), Qt::LeftButton, {}, QPoint(10, 12));
    QTest::mouseRelease(grid.Pane(2), Qt::LeftButton, {}, QPoint(10, 12));
    QCOMPARE(grid.listener.CallsOf(QStringLiteral("OnDBClick")),
             QStringList{QStringLiteral("OnDBClick(2, 10, 12)")});
    // Two releases reach the pane, but only the first belongs to a click. Counting the second as
    // well would make a double-click look like two clicks plus a double-click.
    QCOMPARE(grid.listener.CallsOf(QStringLiteral("OnClick")).size(), 1);
    QCOMPARE(clicks.size(), 1);
}

void tst_PlayCtrl::rightClickSelectsThenReports()
{
    Grid grid(4);
    QTest::mouseClick(grid.Pane(3), Qt::RightButton, {}, QPoint(5, 6));
    // The right button selects the window like the left one does, but it brings no press, release
    // or ordinary click calls.
    QCOMPARE(grid.listener.calls, (QStringList{QStringLiteral("OnWndSwitched(0, 3)"),
                                               QStringLiteral("OnRClick(3, 5, 6)")}));
}

void tst_PlayCtrl::dragReportsMovesAndRegion_data()
{
    QTest::addColumn<bool>("paintRegion");
    QTest::newRow("region painting on") << true;
    QTest::newRow("region painting off") << false;
}

void tst_PlayCtrl::dragReportsMovesAndRegion()
{
    QFETCH(bool, paintRegion);
    Grid grid(4);
    grid.ctrl.SetPaintRegionEnable_NOPTZ(0, paintRegion);
    VideoPane *pane = grid.Pane(0);
    QTest::mousePress(pane, Qt::LeftButton, {}, QPoint(60, 50));
    SendMouse(pane, QEvent::MouseMove, QPoint(40, 45), Qt::LeftButton);
    SendMouse(pane, QEvent::MouseMove, QPoint(20, 30), Qt::LeftButton);
    QTest::mouseRelease(pane, Qt::LeftButton, {}, QPoint(20, 30));

    // Each move reports the point of the press first and the present point second, so (60, 50)
    // stays the same while the end moves to (20, 30).
    QCOMPARE(grid.listener.CallsOf(QStringLiteral("OnMouseMove")),
             (QStringList{QStringLiteral("OnMouseMove(0, 60, 50, 40, 45)"),
                          QStringLiteral("OnMouseMove(0, 60, 50, 20, 30)")}));
    // The region is reported once, at the release, and only with region painting on. It keeps the
    // direction of the drag, from the press to the release, and is not turned into a rectangle
    // with its smaller corner first.
    QCOMPARE(grid.listener.CallsOf(QStringLiteral("OnMouseSelected")),
             paintRegion ? QStringList{QStringLiteral("OnMouseSelected(0, 60, 50, 20, 30)")}
                         : QStringList());
    // A drag is no click.
    QVERIFY(grid.listener.CallsOf(QStringLiteral("OnClick")).isEmpty());
}

void tst_PlayCtrl::buttonBarShowsForHoveredCamera_data()
{
    QTest::addColumn<bool>("camera");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<bool>("shown");
    QTest::newRow("hovered camera") << true << true << false << true;
    QTest::newRow("camera, mouse elsewhere") << true << false << false << false;
    // Hovering alone is not enough: without a camera in the window the bar stays hidden. The
    // forced row, in contrast, needs neither camera nor mouse.
    QTest::newRow("hovered empty window") << false << true << false << false;
    QTest::newRow("kept shown without the mouse") << false << false << true << true;
}

void tst_PlayCtrl::buttonBarShowsForHoveredCamera()
{
    QFETCH(bool, camera);
    QFETCH(bool, hovered);
    QFETCH(bool, forced);
    QFETCH(bool, shown);
    Grid grid(4);
    if (camera)
        grid.Open(1, kOnlineCamera);
    if (forced)
        grid.ctrl.m_pVideoPlayDlg->ShowBtnDlg(true, 1);
    if (hovered) {
        // The enter event is sent by hand, so the result does not hang on where the real mouse
        // pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(grid.Pane(1), &enter);
    }
    QWidget *bar = grid.Pane(1)->findChild<QWidget *>(QStringLiteral("wgtBtnBar"));
    QVERIFY(bar);
    // Visibility is asked relative to the pane, so only the bar's own state counts and not whether
    // the control is on screen.
    QCOMPARE(bar->isVisibleTo(grid.Pane(1)), shown);
}

void tst_PlayCtrl::buttonBarReportsButtonCodes_data()
{
    QTest::addColumn<int>("code");
    for (int code : {0, 1, 3, 4, 5, 6, 29, 42})
        QTest::addRow("button %d", code) << code;
}

void tst_PlayCtrl::buttonBarReportsButtonCodes()
{
    QFETCH(int, code);
    Grid grid(4);
    grid.Open(2, kOnlineCamera);
    grid.ctrl.m_pVideoPlayDlg->ShowBtnDlg(true, 2);
    // Buttons are found by object name, which ends in the code they report: for 29 it is
    // btnPlayCtrl29. Renaming a button or changing its code has to be done in step with this.
    auto *button = grid.Pane(2)->findChild<QToolButton *>(QStringLiteral("btnPlayCtrl%1").arg(code));
    QVERIFY(button);
    // Drops the calls made while the camera was opened, such as the switch to window 2, so that
    // the click can be compared with the whole list.
    grid.listener.calls.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(grid.listener.calls, QStringList{QStringLiteral("OnBtnClick(2, %1)").arg(code)});
    QCOMPARE(grid.listener.lastPlayCtrl, static_cast<QWidget *>(&grid.ctrl));
}

void tst_PlayCtrl::closeButtonClosesBeforeListenerUnlessOwnerDoes_data()
{
    QTest::addColumn<bool>("closeOnButton");
    QTest::newRow("control closes first") << true;
    QTest::newRow("owner closes") << false;
}

void tst_PlayCtrl::closeButtonClosesBeforeListenerUnlessOwnerDoes()
{
    QFETCH(bool, closeOnButton);
    Grid grid(1);
    grid.ctrl.m_bCloseOnCloseBtn = closeOnButton;
    grid.ctrl.OnlyShowCloseBtn(true);
    grid.Open(0, kOnlineCamera);
    grid.ctrl.m_pVideoPlayDlg->ShowBtnDlg(true, 0);
    QToolButton *close = nullptr;
    const QList<QToolButton *> buttons = grid.Pane(0)->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (button->isVisibleTo(grid.Pane(0))) {
            // A second visible button ends the test here, so after the loop close is the one
            // button on show.
            QVERIFY2(!close, "only the close button is shown");
            close = button;
        }
    }
    QVERIFY(close);
    QCOMPARE(close->objectName(), QStringLiteral("btnPlayCtrl6"));
    int playingInCallback = -1;
    // Reads the record inside the callback, since the order of closing and reporting shows only at
    // that moment. A value still at -1 would mean that the listener was not called.
    grid.listener.onButton = [&](int wnd, int) { playingInCallback = grid.Record(wnd).iPlaying; };
    QTest::mouseClick(close, Qt::LeftButton);
    // With the flag on, the window has stopped before the listener hears of the button; with it
    // off, it still plays and closing is left to the owner.
    QCOMPARE(playingInCallback, closeOnButton ? 0 : 1);
}

void tst_PlayCtrl::dropGoesToListenerForWindowUnderIt_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("acceptDrop");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<bool>("accepted");
    const QString groupTree = QLatin1String(kPlayCtrlDragGroupTree);
    const QString channels = QLatin1String(kPlayCtrlDragChannelList);
    QTest::newRow("group tree node") << groupTree << true << 0
                                     << QStringLiteral("OnAcceptDropEvent(1)") << true;
    QTest::newRow("channel node") << channels << true << 0
                                  << QStringLiteral("OnAcceptDropEvent(2)") << true;
    // The listener is asked and answers -1, so the drop must end as not accepted. In the two rows
    // after this one the listener is not asked at all, which the empty text stands for.
    QTest::newRow("refused by the listener") << groupTree << true << -1
                                             << QStringLiteral("OnAcceptDropEvent(1)") << false;
    QTest::newRow("drops switched off") << groupTree << false << 0 << QString() << false;
    QTest::newRow("foreign format") << QStringLiteral("text/plain") << true << 0 << QString()
                                    << false;
}

void tst_PlayCtrl::dropGoesToListenerForWindowUnderIt()
{
    QFETCH(QString, format);
    QFETCH(bool, acceptDrop);
    QFETCH(int, answer);
    QFETCH(QString, heard);
    QFETCH(bool, accepted);
    Grid grid(4);
    grid.ctrl.m_bAcceptDrop = acceptDrop;
    grid.listener.dropAnswer = answer;
    QMimeData mime;
    mime.setData(format, QByteArrayLiteral("node 77"));
    // As a drag ends over the window: it enters, then drops.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.Pane(3), &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.Pane(3), &drop);

    QCOMPARE(grid.listener.CallsOf(QStringLiteral("OnAcceptDropEvent")),
             heard.isEmpty() ? QStringList() : QStringList{heard});
    // Acceptance is read from the drop itself, since that is what tells the source of the drag
    // whether its data was taken.
    QCOMPARE(drop.isAccepted(), accepted);
    // When the listener was asked, it must have got the data unchanged, and the window under the
    // drop must have become the selected one.
    if (!heard.isEmpty()) {
        QCOMPARE(grid.listener.lastDropData, QByteArrayLiteral("node 77"));
        Play_Wnd_Info selected;
        grid.ctrl.GetSelectedWndInfo(selected);
        QCOMPARE(selected.iWndIndex, 3);
    }
}

void tst_PlayCtrl::extraMessageContainerOnlyWhenAskedFor_data()
{
    QTest::addColumn<bool>("extraMessage");
    QTest::newRow("asked for") << true;
    QTest::newRow("not asked for") << false;
}

void tst_PlayCtrl::extraMessageContainerOnlyWhenAskedFor()
{
    QFETCH(bool, extraMessage);
    Grid grid(4, extraMessage);
    QWidget *container = grid.ctrl.GetExtraMessageInfoWidget(2);
    // The container is made only when the constructor was told to; otherwise the caller gets null
    // and has to check for it.
    QCOMPARE(container != nullptr, extraMessage);
    if (container) {
        QCOMPARE(container->parentWidget(), grid.Pane(2));
        // It starts hidden, so an owner has to show it after putting something in.
        QVERIFY(!container->isVisibleTo(grid.Pane(2)));
        // The windows beyond the split have theirs as well.
        QVERIFY(grid.ctrl.GetExtraMessageInfoWidget(63));
    }
}

// ---- what the windows show --------------------------------------------------------------

void tst_PlayCtrl::gridShowsPatternOnlyInPlayingWindows()
{
    Grid grid(4);
    QCOMPARE(grid.Open(1, kOnlineCamera), 0);
    QCOMPARE(grid.Open(2, "1001$1$0$2"), 0);
    grid.Open(3, kOfflineCamera);
    QVERIFY(QTest::qWaitForWindowExposed(&grid.ctrl));
    const QImage image = grid.ctrl.grab().toImage();
    QList<int> patternColours;
    // Window 3, for example, lies in column 3 % 2 = 1 and row 3 / 2 = 1, so its quadrant starts at
    // (200, 150). The size of 199 x 149 leaves out the gap between windows.
    for (int wnd = 0; wnd < 4; ++wnd) {
        // The four quadrants of the control, whatever the windows' own geometry says.
        const QRect quadrant((wnd % 2) * 200, (wnd / 2) * 150, 199, 149);
        patternColours << PatternColoursIn(image, quadrant);
    }
    const int all = VideoWndPainter::PatternColours().size();
    // Window 0 is empty and window 3 holds an offline camera, so both show no pattern colour. The
    // two playing windows must show all of them along one row, not just a few.
    QCOMPARE(patternColours, (QList<int>{0, all, all, 0}));
}

void tst_PlayCtrl::patternMovesWithTime()
{
    Grid grid(1);
    grid.Open(0, kOnlineCamera);
    QVERIFY(QTest::qWaitForWindowExposed(&grid.ctrl));
    const int y = grid.ctrl.height() / 5;
    // Grabs a strip one pixel high, a fifth of the way down, which is enough to notice movement
    // and keeps the repeated grabs small.
    const QImage before = grid.ctrl.grab(QRect(0, y, grid.ctrl.width(), 1)).toImage();
    // The macro grabs again and again while events run, until the row differs or its time limit
    // passes. A pattern that stands still therefore fails after a wait and not at once.
    QTRY_VERIFY(grid.ctrl.grab(QRect(0, y, grid.ctrl.width(), 1)).toImage() != before);
}

QTEST_MAIN(tst_PlayCtrl)
#include "tst_playctrl.moc"
