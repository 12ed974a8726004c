/*
 * Checks a video play control with Qt Test: first the bytes of a default window record, then how
 * the control splits into windows. One device manager, loaded from a fixture file, serves the
 * whole run and is lent to QCommonStandin, which has to let go of it before it is destroyed. Each
 * split test builds its own Grid, drives its ctrl and measures the panes that ShownPanes returns,
 * so no split carries over from one data row to the next.
 */
#include "tst_playctrl.h"

#include "PlayCtrlTestKit.h"

#include "DeviceManager.h"
#include "devices/QCommonStandin.h"
#include "playctrl/SplitLayouts.h"

#include <SystemCommon/QRealPlayFunction.h>
#include <SystemCommon/SplitInfo.h>

#include <QSet>
#include <QtTest>

#include <algorithm>

using SystemCommon::Standin::QCommonStandin;

using namespace PlayCtrlTest;

// Both are defined here rather than in the header, because the unique_ptr member needs the
// complete DeviceManager type and the header only declares its name.
tst_PlayCtrl::tst_PlayCtrl() = default;
tst_PlayCtrl::~tst_PlayCtrl() = default;

void tst_PlayCtrl::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("devices.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kDeviceFixture);
    // Closing flushes the buffered bytes; LoadFixture opens the file by its path and could
    // otherwise find it short.
    file.close();
    m_devices = std::make_unique<KelvoLogic::DeviceManager>();
    QString error;
    QVERIFY2(m_devices->LoadFixture(path, &error), qPrintable(error));
    // Lends a raw pointer; m_devices keeps ownership.
    QCommonStandin::SetDeviceManager(m_devices.get());
}

void tst_PlayCtrl::cleanupTestCase()
{
    // Withdrawn before the reset, so that QCommonStandin is not left with a pointer to a destroyed
    // manager.
    QCommonStandin::SetDeviceManager(nullptr);
    m_devices.reset();
}

// Runs before each test and each data row, so a device switched by one test is back in its
// expected state for the next.
void tst_PlayCtrl::init()
{
    m_devices->SetDeviceOnline(kOnlineDevice, true);
    m_devices->SetDeviceOnline(kOfflineDevice, false);
}

// The window record.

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
    // The seven bytes put 1 at offset 137 and 0 around it. The row ends at 138 and the next starts
    // at 140, so byte 139 is not compared.
    QTest::newRow("host 132 to 138") << 132 << QByteArray::fromHex("00000000000100");
    QTest::newRow("host 140") << 140 << QByteArray(4, 0);
    // Read as little-endian this is 0xC3888000: sign set, exponent 135 for a factor of 256,
    // fraction 1.06640625, which gives -273.
    QTest::newRow("host float 144 is -273.0") << 144 << QByteArray::fromHex("008088c3");
    QTest::newRow("talk mode, host 152") << 148 << QByteArray(8, 0);
    QTest::newRow("host 156 to 159") << 156 << QByteArray::fromHex("01010100");
    QTest::newRow("host int64 160, 168")
        << 160 << QByteArray::fromHex("ffffffffffffffff") + QByteArray(8, 0);
    QTest::newRow("zoom region, host 180") << 176 << minusOne32 + minusOne32;
    // Three 32-bit values in one row: 0 at 184, 0 at 188 and 3 at 192.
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
    // The length of the expected bytes decides how much of the record is compared; hex text makes
    // a mismatch readable.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&info) + offset, bytes.size()).toHex(),
             bytes.toHex());
    // These two are asked through their own methods, as the raw bytes of such members may hold
    // addresses that differ from run to run.
    QVERIFY(info.strCameraId.empty());
    QVERIFY(info.vecHost208.empty());
}

// Splits.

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
    // Starting from nine windows makes the rows cover shrinking (1 and 4), repeating (9) and
    // growing (16).
    Grid grid(9);
    QCOMPARE(grid.ctrl.SplitVideoClient(wndCount), 0);
    const QList<VideoPane *> shown = ShownPanes(grid.ctrl);
    QCOMPARE(shown.size(), wndCount);
    QSet<int> wnds;
    int area = 0;
    const QRect whole = grid.ctrl.m_pVideoPlayDlg->rect();
    for (VideoPane *pane : shown) {
        wnds.insert(pane->Wnd());
        QVERIFY(whole.contains(pane->geometry()));
        // Tiling is proved in three parts: each pane lies inside the control, no two panes
        // overlap, and their summed area nearly fills it.
        for (VideoPane *other : shown)
            QVERIFY(pane == other || !pane->geometry().intersects(other->geometry()));
        area += pane->width() * pane->height();
    }
    // Window numbers count from zero, so sixteen windows end at 15. The size check above ensures
    // that the set is not empty here.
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
    // Passing a copy means the layout has to be taken from its contents, not recognised by its
    // address in the table.
    const tagSplitInfo copy = SplitLayouts::HostTable()[entry];
    QCOMPARE(grid.ctrl.SetWndSplitInfo(&copy), 0);
    QCOMPARE(ShownPanes(grid.ctrl).size(), wndCount);
}

void tst_PlayCtrl::splitUsesReadLayoutsOnlyAfterReading()
{
    Grid grid(1);
    // With a control 900 wide a third is 300: window 0 must measure about 300 before the layouts
    // are read and about 600 after. One pixel either way allows for rounding and gaps.
    const int third = grid.ctrl.m_pVideoPlayDlg->width() / 3;
    grid.ctrl.SplitVideoClient(6);
    QCOMPARE(ShownPanes(grid.ctrl).size(), 6);
    QVERIFY(qAbs(grid.Pane(0)->width() - third) <= 1);

    QCOMPARE(grid.ctrl.m_pRealPlayFunction->ReadSplitInfoFromXML(), kSplitInfoTableSize);
    // The split is asked for again, since the first one was made before the layouts were read.
    grid.ctrl.SplitVideoClient(6);
    QCOMPARE(ShownPanes(grid.ctrl).size(), 6);
    // The read layout for six windows: one window over two by two of the nine cells.
    QVERIFY(qAbs(grid.Pane(0)->width() - 2 * third) <= 1);
    QVERIFY(qAbs(grid.Pane(5)->width() - third) <= 1);
}

void tst_PlayCtrl::unshowableLayoutIsRefused_data()
{
    QTest::addColumn<int>("wndCount");
    QTest::addColumn<int>("gridSize");
    QTest::addColumn<int>("lastCol");
    // Rows start from the even layout for four windows and spoil one thing at a time where they
    // can; here grid 2 and column 1 stay valid.
    QTest::newRow("no window") << 0 << 2 << 1;
    QTest::newRow("65 windows") << 65 << 8 << 0;
    QTest::newRow("no grid") << 1 << 0 << 0;
    QTest::newRow("grid of 9") << 4 << 9 << 1;
    // A grid of 2 has columns 0 and 1, so column 2 is the first one outside it.
    QTest::newRow("cell outside grid") << 4 << 2 << 2;
}

void tst_PlayCtrl::unshowableLayoutIsRefused()
{
    QFETCH(int, wndCount);
    QFETCH(int, gridSize);
    QFETCH(int, lastCol);
    Grid grid(4);
    tagSplitInfo info = SplitLayouts::Even(4);
    info.iWndCount = wndCount;
    info.iGridSize = gridSize;
    info.cells[3].col = uint8_t(lastCol);
    QCOMPARE(grid.ctrl.SetWndSplitInfo(&info), -1);
    // A refused layout leaves the previous split of four windows in place.
    QCOMPARE(ShownPanes(grid.ctrl).size(), 4);
    QCOMPARE(grid.ctrl.SetWndSplitInfo(nullptr), -1);
}

void tst_PlayCtrl::shrinkingSplitMovesSelectionIntoIt()
{
    Grid grid(9);
    // Index 7 exists among nine windows but not among four, whose indexes run from 0 to 3.
    QCOMPARE(grid.ctrl.SetSelectWndByIndex(7), 0);
    grid.ctrl.SplitVideoClient(4);
    // Starts at -1, so the 0 expected below must have been written by the call.
    int wnd = -1;
    WId native = 0;
    QCOMPARE(grid.ctrl.GetPlayCtrlSelWnd(wnd, native, false), 0);
    QCOMPARE(wnd, 0);
    QCOMPARE(grid.ctrl.SetSelectWndByIndex(7), -1);
    // The split's own reselection is no operator's choice.
    QVERIFY(grid.listener.CallsOf(QStringLiteral("OnWndSwitched")).isEmpty());
}

QTEST_MAIN(tst_PlayCtrl)
