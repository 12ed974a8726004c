// The live view's window commands: the button bar's codes on a playing and an empty window, the
// close button, the stream-type menu, electronic zoom and the menu outliving its area.
#include "tst_liveview.h"

#include "LiveViewFixture.h"

#include <VarnelConfig.h>
#include <playctrl/PlayCallLog.h>

#include <SystemCommon/PlayWndInfo.h>
#include <SystemCommon/QRealPlayCtrl.h>

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QtTest>

using namespace Fixture;
using SystemCommon::Standin::PlayCallLog;

namespace {

constexpr int kPlayingWnd = 1;
constexpr int kEmptyWnd = 2;

// The calls of these operations the area made since the log was cleared.
QStringList callsOf(LiveViewFixture &view, const QStringList &ops)
{
    QStringList lines;
    for (const PlayCallLog::Call &call : PlayCallLog::Of(&view.Ctrl())->Calls()) {
        if (ops.contains(call.op))
            lines << call.ToString();
    }
    return lines;
}

Play_Wnd_Info record(LiveViewFixture &view, int wnd)
{
    Play_Wnd_Info info;
    view.Ctrl().GetWndInfoByIndex(wnd, info);
    return info;
}

// The gate entry plays in window 1; window 2 is empty.
void playGateEntry(LiveViewFixture &view)
{
    view.Build();
    view.Area().OpenVideoInWnd(kGateEntryCamera.toStdString(), kPlayingWnd, 2, true);
    QCOMPARE(view.Playing(kPlayingWnd), kGateEntryCamera);
}

} // namespace

void tst_LiveView::buttonCodesReachThePlayControl_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("wnd");
    QTest::addColumn<QStringList>("calls");

    const QStringList none;
    QTest::newRow("audio of a playing window")
        << 3 << kPlayingWnd << QStringList{"OpenAudioByIndex(1, 1, 0, false)"};
    QTest::newRow("audio of an empty window") << 3 << kEmptyWnd << none;
    QTest::newRow("instant replay")
        << 5 << kPlayingWnd << QStringList{"OpenInstantReplay(1, true)"};
    QTest::newRow("two-way talk") << 29 << kPlayingWnd
                                  << QStringList{"OpenSoundTalk(1, true, true, false, 0)"};
    QTest::newRow("map") << 42 << kPlayingWnd << QStringList{"MapGotoParent(1)"};
    QTest::newRow("close an empty window")
        << 6 << kEmptyWnd << QStringList{"CloseVideoByWnd(2, true)"};
    QTest::newRow("a code of no command") << 2 << kPlayingWnd << none;
}

void tst_LiveView::buttonCodesReachThePlayControl()
{
    QFETCH(int, code);
    QFETCH(int, wnd);
    QFETCH(QStringList, calls);

    LiveViewFixture view;
    playGateEntry(view);
    view.Select(wnd);
    PlayCallLog::Of(&view.Ctrl())->Clear();

    QCOMPARE(view.Area().OnBtnClick(wnd, code, &view.Ctrl()), 0);
    QCOMPARE(callsOf(view, {"OpenAudioByIndex", "OpenInstantReplay", "OpenSoundTalk",
                            "MapGotoParent", "CloseVideoByWnd", "UpdateLocalRecState"}),
             calls);
}

void tst_LiveView::theCloseButtonClosesAndUnbindsItsWindow()
{
    LiveViewFixture view({kGateExitCamera + "@3"});
    playGateEntry(view);
    view.Area().OnBtnClick(kPlayingWnd, 6, &view.Ctrl());
    QCOMPARE(view.Playing(kPlayingWnd), QString());
    QCOMPARE(view.Bindings(), QStringList{kGateExitCamera + "@3/2"});
}

void tst_LiveView::menuCodesSwitchTheStreamType_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("streamType");

    QTest::newRow("main stream") << 7 << 1;
    QTest::newRow("assist stream 1") << 8 << 2;
    QTest::newRow("assist stream 2") << 9 << 3;
    QTest::newRow("the submenu's entry") << 0 << 2;
    QTest::newRow("no stream code") << 10 << 2;
}

void tst_LiveView::menuCodesSwitchTheStreamType()
{
    QFETCH(int, code);
    QFETCH(int, streamType);

    LiveViewFixture view;
    playGateEntry(view);
    view.Area().DealMenuAction(kPlayingWnd, code);
    QCOMPARE(record(view, kPlayingWnd).iStreamType, streamType);
    QCOMPARE(view.Playing(kPlayingWnd), kGateEntryCamera);
}

void tst_LiveView::electronicZoomSwitchesOnAndOff()
{
    LiveViewFixture view;
    playGateEntry(view);
    view.Select(kPlayingWnd);
    const QStringList ops{"UpdateLocalRecState", "setDisplayRegionByMouseWheel"};

    PlayCallLog::Of(&view.Ctrl())->Clear();
    view.Area().OnBtnClick(kPlayingWnd, 4, &view.Ctrl());
    QCOMPARE(callsOf(view, ops), QStringList{"UpdateLocalRecState(1, 17)"});
    QCOMPARE(record(view, kPlayingWnd).iEZoom, 1);

    // An empty rectangle does not zoom; a region does, and only from the play control's own
    // callback (a user pointer).
    int user = 0;
    QCOMPARE(view.Area().ZoomToRegion(kPlayingWnd, 10, 10, 10, 40), -1);
    QCOMPARE(view.Area().ZoomToRegion(kPlayingWnd, 10, 10, 40, 10), -1);
    QCOMPARE(view.Area().OnMouseSelected(kPlayingWnd, 10, 10, 60, 40, nullptr), -1);
    PlayCallLog::Of(&view.Ctrl())->Clear();
    QCOMPARE(view.Area().OnMouseSelected(kPlayingWnd, 10, 10, 60, 40, &user), 0);
    QCOMPARE(callsOf(view, ops).size(), 1);
    QVERIFY(callsOf(view, ops).first().startsWith(
        "setDisplayRegionByMouseWheel(1, 10, 10, 60, 40, true"));

    // Off: the whole picture again only while no zoom region is kept.
    PlayCallLog::Of(&view.Ctrl())->Clear();
    const int region = record(view, kPlayingWnd).iZoomRegion;
    view.Area().OnBtnEZoom(kPlayingWnd);
    QStringList expected;
    if (region == -1)
        expected << "setDisplayRegionByMouseWheel(1, 1, 1, 1, 1, false, 1, true)";
    expected << "UpdateLocalRecState(1, 16)";
    QCOMPARE(callsOf(view, ops), expected);
    QCOMPARE(record(view, kPlayingWnd).iEZoom, 0);
    QCOMPARE(view.Area().OnMouseSelected(kPlayingWnd, 10, 10, 60, 40, &user), 0);
    QCOMPARE(record(view, kPlayingWnd).iEZoom, 0);
}

void tst_LiveView::theAreaMayGoWhileItsContextMenuRuns()
{
    LiveViewFixture view;
    playGateEntry(view);
    view.Select(kPlayingWnd);
    QPointer<QMenu> shown;
    QTimer::singleShot(50, [&] {
        shown = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        view.Drop();
    });
    // Should the menu not run at all, nothing waits for it.
    QTimer::singleShot(3000, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    view.Area().OnRClick(kPlayingWnd, 5, 5, nullptr);
    QVERIFY(shown);
    QTRY_VERIFY(!shown);
}

void tst_LiveView::theSettingsButtonTogglesItsPopup()
{
    LiveViewFixture view;
    view.Build();
    view.Area().resize(800, 600);
    view.Area().show();
    auto *popup = view.Area().findChild<VarnelUI::VarnelConfig *>();
    QVERIFY(popup);
    QVERIFY(popup->isHidden());

    view.Area().OnBtnConfig();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->pos(), view.Area().mapToGlobal(QPoint(view.Area().rect().right() - 145, 40)));
    view.Area().OnBtnConfig();
    QVERIFY(popup->isHidden());
}
