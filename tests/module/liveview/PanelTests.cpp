// The slide-in device tree: when a window click shows it, what ends its modal loop, and what
// happens to it when its parent changes or the area goes while it runs.
#include "tst_liveview.h"

#include "LiveViewFixture.h"

#include <DeviceTree.h>

#include <KelvoComponent/GroupTreeCtrl.h>
#include <SystemCommon/QRealPlayCtrl.h>
#include <SystemCommon/QVideoPlayDlg.h>
#include <UICommonModule/CFloatDialog.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QtTest>

using namespace Fixture;
using VarnelUI::DeviceTree;

namespace {

constexpr int kSlidInMs = 400; // the panel's slide takes 200 ms
constexpr int kGiveUpMs = 5000;

// Runs the area's click on window wnd; while the tree runs modally, during() is called once it
// has slid in. A tree still open after kGiveUpMs is slid out so the test cannot hang.
bool clickWhileRunning(LiveViewFixture &view, int wnd, const std::function<void()> &during)
{
    bool ran = false;
    // Both timers go with this call, whatever ends the loop.
    QTimer slidIn;
    slidIn.setSingleShot(true);
    QObject::connect(&slidIn, &QTimer::timeout, [&] {
        ran = true;
        during();
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&view] {
        if (DeviceTree *tree = view.Area().DeviceTreePanel())
            tree->HideTree();
    });
    slidIn.start(kSlidInMs);
    giveUp.start(kGiveUpMs);
    view.Area().OnSgnClick(wnd, 0, 0);
    return ran;
}

// The area as the host shows it: its window active before the operator clicks into it (an
// activation arriving later would slide the tree out again).
void showActive(LiveViewFixture &view)
{
    view.Area().show();
    QVERIFY(QTest::qWaitForWindowActive(&view.Area()));
}

} // namespace

void tst_LiveView::aClickSlidesTheTreeInOnAnEmptyWindowOnly()
{
    LiveViewFixture view({kLobbyWhole + "@0"});
    view.Build();
    showActive(view);
    // The play control's click reaches the area one event-loop turn later.
    emit view.Ctrl().m_pVideoPlayDlg->sgnClick(0, 5, 5);
    QVERIFY(!view.Area().DeviceTreePanel());
    QCoreApplication::processEvents();
    DeviceTree *tree = view.Area().DeviceTreePanel();
    QVERIFY(tree);
    QCOMPARE(tree->GroupTree()->dragDropMode(), QAbstractItemView::DragDrop);
    QVERIFY(!tree->FloatDialog()->isVisible()); // a bound window slides nothing in

    bool shownDuring = false;
    QVERIFY(clickWhileRunning(view, 1, [&] {
        shownDuring = tree->FloatDialog()->isVisible() && tree->IsExecRunning();
        tree->HideTree();
    }));
    QVERIFY(shownDuring);
    QVERIFY(!tree->IsExecRunning());
    QTRY_VERIFY(!tree->FloatDialog()->isVisible());
    QCOMPARE(view.Area().DeviceTreePanel(), tree); // made once
}

void tst_LiveView::hidingTheAreaEndsTheTreesModalLoop()
{
    LiveViewFixture view;
    view.Build();
    showActive(view);
    QElapsedTimer running;
    running.start();
    QVERIFY(clickWhileRunning(view, 1, [&] { view.Area().hide(); }));
    QVERIFY(running.elapsed() < kGiveUpMs);

    showActive(view);
    QTest::qWait(200); // the window system's own activation comes first
    running.restart();
    QVERIFY(clickWhileRunning(view, 1, [&] {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&view.Area(), &activate);
    }));
    QVERIFY(running.elapsed() < kGiveUpMs);
    QTRY_VERIFY(!view.Area().DeviceTreePanel()->FloatDialog()->isVisible());
}

void tst_LiveView::aParentChangeDropsTheTreeAndTheNextClickBuildsAnother()
{
    LiveViewFixture view({kLobbyWhole + "@0"});
    view.Build();
    showActive(view);
    view.Area().OnSgnClick(0, 0, 0);
    QPointer<DeviceTree> first = view.Area().DeviceTreePanel();
    QWidget elsewhere;
    QPointer<UICommonMdl::CFloatDialog> firstPanel = first->FloatDialog();
    firstPanel->setParent(&elsewhere, firstPanel->windowFlags());
    QVERIFY(!view.Area().DeviceTreePanel());
    QVERIFY(first); // not inside its own signal
    QTRY_VERIFY(!first);

    // While it runs modally: its loop ends, and it goes once the loop has returned.
    view.Area().OnSgnClick(0, 0, 0);
    QPointer<DeviceTree> second = view.Area().DeviceTreePanel();
    QVERIFY(second && second != first);
    QWidget another;
    QVERIFY(clickWhileRunning(view, 1, [&] {
        second->FloatDialog()->setParent(&another, second->FloatDialog()->windowFlags());
    }));
    QTRY_VERIFY(!second);
}

void tst_LiveView::theAreaMayGoWhileTheTreeRunsModally()
{
    LiveViewFixture view;
    view.Build();
    showActive(view);
    QPointer<DeviceTree> tree;
    QVERIFY(clickWhileRunning(view, 1, [&] {
        tree = view.Area().DeviceTreePanel();
        view.Drop();
    }));
    QTRY_VERIFY(!tree);
}

void tst_LiveView::theTreeFollowsTheAreasHeight()
{
    LiveViewFixture view({kLobbyWhole + "@0"});
    view.Build();
    view.Area().resize(600, 500);
    showActive(view);
    view.Area().OnSgnClick(0, 0, 0);
    DeviceTree *tree = view.Area().DeviceTreePanel();
    QCOMPARE(tree->GroupTree()->geometry(), QRect(8, 0, 180, 449));
    view.Area().resize(600, 700);
    QCOMPARE(tree->GroupTree()->geometry(), QRect(8, 0, 180, 649));
}
