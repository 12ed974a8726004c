// The live-view area: camera bindings by drop and double-click, their store and restore, the
// split, and the area's answers to device deletion, device state and door links.
#include "tst_liveview.h"

#include "LiveViewFixture.h"

#include <DeviceTree.h>
#include <ModuleTable.h>
#include <playctrl/PlayCallLog.h>
#include <userdata/UserDataManagerStandin.h>

#include <KelvoLogic/KelvoLogicDef.h>
#include <KelvoModel/GroupTreeModel.h>
#include <SystemCommon/QRealPlayCtrl.h>
#include <SystemCommon/QSystem.h>

#include <QElapsedTimer>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Fixture;
using KelvoModel::GroupTreeModel;
using SystemCommon::Standin::PlayCallLog;

namespace {

// Node types in the rows below are 1 for a group, 2 for a device and 3 for a channel. The bytes
// come from GroupTreeModel itself, so the tests depend on its format without spelling it out.
QByteArray node(int nodeType, int64_t nodeId)
{
    return GroupTreeModel::MakeMimeData(nodeType, nodeId);
}

// Builds the slide-in tree without running it: a click into a bound window makes it hidden.
void makePanel(LiveViewFixture &view)
{
    // Window 63 lies beyond those the tests bind, so the placeholder binding cannot collide with a
    // case's own. It has to be stored before the click, because the click must find the window
    // bound, and it is deleted afterwards so that it does not show up in Bindings().
    const QString placeholder = QStringLiteral("1$1$0$0");
    view.Users().AddVarnelWndInfo({placeholder, 63, 2});
    view.Area().OnSgnClick(63, 0, 0);
    view.Users().DeleteVarnelWndInfo(placeholder);
    QVERIFY(view.Area().DeviceTreePanel());
}

// The counts come in the order of the calls, so last() is the layout now in force and the whole
// list shows how it was reached. A call logged without an argument would read as 0.
QList<int> splitCounts(QRealPlayCtrl &ctrl)
{
    QList<int> counts;
    for (const PlayCallLog::Call &call :
         PlayCallLog::Of(&ctrl)->Calls(QStringLiteral("SetWndSplitInfo")))
        counts << call.args.value(0).toInt();
    return counts;
}

} // namespace

// Qt Test runs this after each test and each data row. The split count lives in the process-wide
// QSystem, so without the reset a row that saved 25 would decide the layout of the next view
// built.
void tst_LiveView::cleanup()
{
    QSystem::GetInstance()->SetVarnelSplitCount(4);
}

// A binding is written as camera@window/stream, so "@5/2" is window 5 with stream type 2. `before`
// is what the store holds at the start and `after` what it must hold once the drop is done. An
// empty `note` means that nothing may be reported.
void tst_LiveView::aDropBindsTheSelectedWindow_data()
{
    QTest::addColumn<int>("wnd");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("withTree");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("note");

    // Both texts are compared character for character with what the area reports, so a change of
    // wording there has to be made here too.
    const QString bound = QStringLiteral("This window bind wideo!");
    const QString opened = QStringLiteral("this video had opend");
    QTest::newRow("a channel plays in the window it was dropped on")
        << 5 << 1 << node(3, kGateExit) << QStringList() << false << 0
        << QStringList({kGateExitCamera + "@5/2"}) << "";
    // The drag kind decides how a node is read. Type 2 with kind 2 carries a channel's id and
    // opens that channel, while type 2 with kind 1 is a device of the tree, as in the next rows.
    QTest::newRow("a channel list's device node is a channel")
        << 1 << 2 << node(2, kGateEntry) << QStringList() << false << 0
        << QStringList({kGateEntryCamera + "@1/2"}) << "";
    QTest::newRow("a one-camera device from the tree")
        << 2 << 1 << node(2, kLobbyCamera) << QStringList() << true << 0
        << QStringList({kLobbyWhole + "@2/2"}) << "";
    // Same drop as in the row before, but without makePanel: the area then answers -1 instead of
    // opening the device's one camera.
    QTest::newRow("a device dropped before the tree exists is skipped")
        << 2 << 1 << node(2, kLobbyCamera) << QStringList() << false << -1 << QStringList() << "";
    QTest::newRow("a device of four cameras opens none")
        << 2 << 1 << node(2, kGateNvr) << QStringList() << true << 0 << QStringList() << "";
    // The dropped camera is bound nowhere, so only the check of the window can refuse it. The next
    // row turns this round: window 1 is free and the camera is already taken by window 0.
    QTest::newRow("the window is bound")
        << 0 << 1 << node(3, kGateExit) << QStringList({kLobbyWhole + "@0/2"}) << false << -1
        << QStringList({kLobbyWhole + "@0/2"}) << bound;
    QTest::newRow("the camera is bound elsewhere")
        << 1 << 1 << node(3, kGateExit) << QStringList({kGateExitCamera + "@0/2"}) << false << -1
        << QStringList({kGateExitCamera + "@0/2"}) << opened;
    QTest::newRow("a channel the host does not know")
        << 1 << 1 << node(3, 999) << QStringList() << false << -1 << QStringList() << "";
    QTest::newRow("data that is no tree node")
        << 1 << 1 << QByteArray("3:500000000102") << QStringList() << false << -1 << QStringList()
        << "";
    QTest::newRow("a node cut short") << 1 << 1 << node(3, kGateExit).left(12) << QStringList()
                                      << false << -1 << QStringList() << "";
    QTest::newRow("a group opens nothing")
        << 1 << 1 << node(1, 0) << QStringList() << true << 0 << QStringList() << "";
    // Result 0 does not mean that something was bound. A foreign drag kind, a group and a device
    // of four cameras also give 0 and leave the bindings as they were; -1 marks a drop that was
    // refused.
    QTest::newRow("another drag kind opens nothing")
        << 1 << 3 << node(3, kGateExit) << QStringList() << false << 0 << QStringList() << "";
}

void tst_LiveView::aDropBindsTheSelectedWindow()
{
    QFETCH(int, wnd);
    QFETCH(int, kind);
    QFETCH(QByteArray, data);
    QFETCH(QStringList, before);
    QFETCH(bool, withTree);
    QFETCH(int, result);
    QFETCH(QStringList, after);
    QFETCH(QString, note);
    LiveViewFixture view(before);
    view.Build();
    if (withTree)
        makePanel(view);
    // The selection comes after makePanel, whose click goes to window 63, so that the drop
    // directly follows the choice of the row's own window.
    view.Select(wnd);
    QCOMPARE(view.Area().OnAcceptDropEvent(&data, kind), result);
    QCOMPARE(view.Bindings(), after);
    QCOMPARE(view.Notes(), note.isEmpty() ? QStringList() : QStringList({note}));
    // Only a new binding starts a picture. With `after` = X@5/2 and an empty `before`, window 5
    // must play X, the part ahead of the '@'. Where the bindings did not change the window stays
    // empty, even if a stored binding names it, because Build() alone does not open stored
    // cameras.
    const QString played = after.isEmpty() || before == after ? QString()
                                                              : after.first().section('@', 0, 0);
    QCOMPARE(view.Playing(wnd), played);
}

// Unlike a drop, a double-click starts from an item of the tree, so each row names a node that the
// tree holds. The refusals for an offline device, a channel without video and a recorder of
// several cameras are silent: their note is empty and Notes() must be too.
void tst_LiveView::aDoubleClickBindsTheSelectedWindow_data()
{
    QTest::addColumn<int>("wnd");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<qint64>("nodeId");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("note");

    QTest::newRow("a one-camera device as the whole device, assist stream 1")
        << 1 << 2 << qint64(kLobbyCamera) << QStringList() << QStringList({kLobbyWhole + "@1/2"})
        << "";
    QTest::newRow("a channel") << 2 << 3 << qint64(kGateExit) << QStringList()
                               << QStringList({kGateExitCamera + "@2/2"}) << "";
    QTest::newRow("a recorder of three cameras opens none")
        << 1 << 2 << qint64(kParkingDvr) << QStringList() << QStringList() << "";
    QTest::newRow("an offline device")
        << 1 << 2 << qint64(kWarehouse) << QStringList() << QStringList() << "";
    QTest::newRow("a channel without video")
        << 1 << 3 << qint64(kParkingRamp) << QStringList() << QStringList() << "";
    QTest::newRow("a group") << 1 << 1 << qint64(0) << QStringList() << QStringList() << "";
    QTest::newRow("the camera is bound elsewhere")
        << 1 << 3 << qint64(kGateExit) << QStringList({kGateExitCamera + "@0/2"})
        << QStringList({kGateExitCamera + "@0/2"}) << "this video had opend";
    QTest::newRow("the window is bound")
        << 1 << 3 << qint64(kGateEntry) << QStringList({kLobbyWhole + "@1/2"})
        << QStringList({kLobbyWhole + "@1/2"}) << "This window bind wideo!";
}

void tst_LiveView::aDoubleClickBindsTheSelectedWindow()
{
    QFETCH(int, wnd);
    QFETCH(int, nodeType);
    QFETCH(qint64, nodeId);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, note);
    LiveViewFixture view(before);
    view.Build();
    makePanel(view);
    view.Select(wnd);
    // The click is handed over as a model index, so the tree must have been built first. The check
    // on the item stops a row whose node is not in the tree before item->index() is reached.
    QStandardItem *item = view.Area().DeviceTreePanel()->Model()->GetItem(nodeType, nodeId);
    QVERIFY(item);
    view.Area().OnGroupTreeDbClick(item->index());
    QCOMPARE(view.Bindings(), after);
    QCOMPARE(view.Notes(), note.isEmpty() ? QStringList() : QStringList({note}));
    // first() needs a list that is not empty. That holds because every row that changes the
    // bindings ends with one; a row that only removes a binding would need a check of its own.
    if (before != after)
        QCOMPARE(view.Playing(wnd), after.first().section('@', 0, 0));
}

// One drop is repeated while the state around it changes. It succeeds in window 0, is refused in
// window 1 because the camera is taken, and succeeds in window 1 once window 0 is unbound. Window
// 1 stays selected throughout the last two, so the unbinding alone makes the difference.
void tst_LiveView::aWindowAndACameraTakeOneBindingEach()
{
    LiveViewFixture view;
    view.Build();
    const QByteArray exit = node(3, kGateExit);
    view.Select(0);
    QCOMPARE(view.Area().OnAcceptDropEvent(&exit, 1), 0);
    view.Select(1);
    QCOMPARE(view.Area().OnAcceptDropEvent(&exit, 1), -1); // the camera has its window

    view.Area().RemoveBindByWnd(0); // the window's close button
    QCOMPARE(view.Area().OnAcceptDropEvent(&exit, 1), 0);
    QCOMPARE(view.Bindings(), QStringList({kGateExitCamera + "@1/2"}));

    // A change of stream must reach two places: the stored binding, which goes from "@1/2" to
    // "@1/1", and the play control's own record of the window. Checking just one would miss the
    // two drifting apart.
    view.Area().ChangeStreamType(1, 1);
    QCOMPARE(view.Bindings(), QStringList({kGateExitCamera + "@1/1"}));
    Play_Wnd_Info info;
    view.Ctrl().GetWndInfoByIndex(1, info);
    QCOMPARE(info.iStreamType, 1);

    // Removal by camera has to free the window as well, so both the store and the area's view of
    // window 1 are asked.
    view.Area().RemoveBindByCameraId(kGateExitCamera);
    QVERIFY(view.Bindings().isEmpty());
    QVERIFY(!view.Area().IsWndBound(1));
}

void tst_LiveView::aBindingTheHostCannotStoreIsReportedAndNotShown()
{
    // Declared ahead of the view, so the folder outlives it: locals are destroyed in reverse
    // order, and the store's file stays in place as long as the view exists.
    QTemporaryDir folder;
    LiveViewFixture view;
    QVERIFY(view.Users().OpenStore(folder.filePath(QStringLiteral("bindings.json"))));
    // A new store starts with four bindings, as bindingsSurviveARestartOfTheShell shows. They are
    // cleared here so that an empty list at the end can only mean that the drop was not kept.
    QVERIFY(view.Users().SetBindings({}));
    view.Build();
    // The failure is armed after the clearing save and after Build(), so that it is left for the
    // save made by the drop.
    view.Users().FailNextSaves(1);
    const QByteArray exit = node(3, kGateExit);
    view.Select(1);
    // The drop still answers 0 although nothing was stored; the failure shows in the note alone.
    // Windows are counted from 0 in the code and from 1 in the text, so window 1 is reported as
    // window 2.
    QCOMPARE(view.Area().OnAcceptDropEvent(&exit, 1), 0);
    QVERIFY(view.Bindings().isEmpty());
    QCOMPARE(view.Playing(1), QString());
    QCOMPARE(view.Notes(), QStringList({"The camera could not be bound to window 2."}));
}

// Devices and channels are looked up, and an unknown id such as 77 gives false. Groups and other
// node types are not checked by this call and give true, so true alone does not promise that a
// video will open.
void tst_LiveView::canOpenVideo_data()
{
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<qint64>("nodeId");
    QTest::addColumn<bool>("open");
    QTest::newRow("online device") << 2 << qint64(kGateNvr) << true;
    QTest::newRow("offline device") << 2 << qint64(kWarehouse) << false;
    QTest::newRow("unknown device") << 2 << qint64(77) << false;
    QTest::newRow("openable channel") << 3 << qint64(kGateExit) << true;
    QTest::newRow("channel without video") << 3 << qint64(kParkingRamp) << false;
    QTest::newRow("channel of an offline device") << 3 << qint64(500000000401) << false;
    QTest::newRow("unknown channel") << 3 << qint64(77) << false;
    QTest::newRow("group") << 1 << qint64(0) << true;
    QTest::newRow("other node") << 4 << qint64(kGateNvr) << true;
}

void tst_LiveView::canOpenVideo()
{
    QFETCH(int, nodeType);
    QFETCH(qint64, nodeId);
    QFETCH(bool, open);
    LiveViewFixture view;
    view.Build();
    // The id comes first and the type second, the other way round from node(). Both are integers,
    // so swapped arguments would still compile.
    QCOMPARE(view.Area().CanOpenVideo(nodeId, nodeType), open);
}

void tst_LiveView::bindingsComeBack1000msAfterTheFirstShow()
{
    LiveViewFixture view({kGateEntryCamera + "@0/2", kLobbyWhole + "@2/3"});
    view.Build();
    QElapsedTimer shown;
    view.Area().show();
    // The clock starts after show() and timers may fire slightly early, hence the lower bound of
    // 950 ms for a delay of 1000 ms. The upper limit of 5000 ms only keeps a slow machine from
    // failing.
    shown.start();
    QTRY_COMPARE_WITH_TIMEOUT(view.Playing(2), kLobbyWhole, 5000);
    QVERIFY2(shown.elapsed() >= 950, qPrintable(QString::number(shown.elapsed())));
    QCOMPARE(view.Playing(0), kGateEntryCamera);
    Play_Wnd_Info info;
    view.Ctrl().GetWndInfoByIndex(2, info);
    QCOMPARE(info.iStreamType, 3);

    // Showing the tab again reopens nothing.
    view.Ctrl().CloseVideoByWnd(0, true);
    view.Area().hide();
    view.Area().show();
    QTest::qWait(1300);
    QCOMPARE(view.Playing(0), QString());
}

// `kept` and `playing` are separate because a stored binding may be right and still have nothing
// to show. The camera of an offline device is kept and does not play, and a door is kept under its
// own id while its linked camera plays.
void tst_LiveView::storedBindingsAreCheckedAtStart_data()
{
    QTest::addColumn<QString>("binding");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("playing");
    QTest::newRow("three fields") << "5000000001$1$0@0" << false << "";
    QTest::newRow("an unknown device") << "77$1$0$1@0" << false << "";
    QTest::newRow("a channel the recorder lacks") << "5000000001$1$0$9@0" << false << "";
    QTest::newRow("a recorder's channel") << kGateEntryCamera + "@0" << true << kGateEntryCamera;
    // Channel 7 is accepted here, whereas channel 9 of the recorder above is dropped: the channel
    // is compared for a recorder and for a platform, but not for a one-camera device.
    QTest::newRow("a one-camera device, its channel unchecked")
        << "5000000003$1$0$7@0" << true << "5000000003$1$0$7";
    QTest::newRow("a platform camera") << "5000000005$1$0$2@0" << true << "5000000005$1$0$2";
    QTest::newRow("a platform camera it lacks") << "5000000005$1$0$4@0" << false << "";
    QTest::newRow("a door plays its camera") << kNorthDoor + "@0" << true << kGateEntryCamera;
    QTest::newRow("an offline device's camera waits") << "5000000004$1$0$1@0" << true << "";
}

void tst_LiveView::storedBindingsAreCheckedAtStart()
{
    QFETCH(QString, binding);
    QFETCH(bool, kept);
    QFETCH(QString, playing);
    // The second binding is a good one in window 1. It must play in every row, which shows that a
    // rejected first entry does not stop the entries after it.
    LiveViewFixture view({binding, kLobbyWhole + "@1"});
    view.Build();
    // Called directly, so the row does not have to wait for the delay that follows the first show.
    view.Area().OnInitOpenDevice();
    // A binding given without a stream is read as stream type 2. The input "5000000005$1$0$2@0" is
    // therefore looked for as "5000000005$1$0$2@0/2".
    QCOMPARE(view.Bindings().contains(LiveViewFixture::Binding(binding).cameraId + "@0/2"), kept);
    QCOMPARE(view.Playing(0), playing);
    QCOMPARE(view.Playing(1), kLobbyWhole);
}

// The block stands for the first run of the shell. Its view must be gone before the second one
// opens the same file, so that the second can know the bindings from the file alone.
void tst_LiveView::bindingsSurviveARestartOfTheShell()
{
    QTemporaryDir folder;
    const QString store = folder.filePath(QStringLiteral("varnel_bindings.json"));
    const QStringList firstFour = {kGateEntryCamera + "@0/2", kGateExitCamera + "@1/2",
                                   "5000000001$1$0$3@2/2", "5000000001$1$0$4@3/2"};
    {
        LiveViewFixture firstRun;
        QVERIFY(firstRun.Users().OpenStore(store)); // a new data folder
        QCOMPARE(firstRun.Bindings(), firstFour);
        firstRun.Build();
        firstRun.Area().OnInitOpenDevice();
        QCOMPARE(firstRun.Playing(3), QStringLiteral("5000000001$1$0$4"));
        // The binding is removed at the area and the video closed at the control, two separate
        // steps. Window 2 is then free for the drop below.
        firstRun.Area().RemoveBindByWnd(2);
        firstRun.Ctrl().CloseVideoByWnd(2, true);
        firstRun.Select(2);
        // Node id 500000000301 is channel 1 of device 5000000003, so the drop is stored as camera
        // "5000000003$1$0$1".
        const QByteArray lobby = node(3, 500000000301);
        QCOMPARE(firstRun.Area().OnAcceptDropEvent(&lobby, 1), 0);
    }
    LiveViewFixture nextRun;
    QVERIFY(nextRun.Users().OpenStore(store));
    // Window 2 now comes after window 3: the list is not in window order, and the comparison
    // depends on the order.
    const QStringList expected = {kGateEntryCamera + "@0/2", kGateExitCamera + "@1/2",
                                  "5000000001$1$0$4@3/2", "5000000003$1$0$1@2/2"};
    QCOMPARE(nextRun.Bindings(), expected);
    nextRun.Build();
    nextRun.Area().show();
    QTRY_COMPARE_WITH_TIMEOUT(nextRun.Playing(2), QStringLiteral("5000000003$1$0$1"), 5000);
    QCOMPARE(nextRun.Playing(3), QStringLiteral("5000000001$1$0$4"));
}

// One, four and nine windows have a layout. Any other count in these rows falls back to a single
// window, 0 included.
void tst_LiveView::splitCountsSelectTheirLayout_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("windows");
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("four") << 4 << 4;
    QTest::newRow("nine") << 9 << 9;
    QTest::newRow("none saved") << 0 << 1;
    QTest::newRow("sixteen is not offered") << 16 << 1;
    QTest::newRow("twenty-five") << 25 << 1;
}

void tst_LiveView::splitCountsSelectTheirLayout()
{
    QFETCH(int, count);
    QFETCH(int, windows);
    {
        LiveViewFixture view;
        view.Build();
        view.Area().OnNormalSplit(count);
        // The count is saved as it was asked for, even where the layout falls back. Asking for 16
        // saves 16 and shows one window.
        QCOMPARE(QSystem::GetInstance()->GetVarnelSplitCount(), count);
        QCOMPARE(splitCounts(view.Ctrl()).last(), windows);
    }
    // The next start restores it, after the four windows the control is given first.
    LiveViewFixture restarted;
    restarted.Build();
    const QStringList calls = PlayCallLog::Of(&restarted.Ctrl())->Lines();
    // indexOf gives -1 for a call that was not made, so a missing SplitVideoClient fails here, and
    // a missing first split fails in the next check. With 9 saved the counts must be {4, 9}, with
    // 16 saved {4, 1}.
    QVERIFY(calls.indexOf("SetWndSplitInfo(4)") < calls.indexOf("SplitVideoClient(4)"));
    QCOMPARE(splitCounts(restarted.Ctrl()), QList<int>({4, windows}));
}

// The words in `change` choose the steps taken by the test: "offline online" runs both, one after
// the other, while "unknown offline" goes by its first word and sends a message about device 77.
// Windows 0 and 1 belong to the recorder; window 2 belongs to another device and must stay
// untouched in every row.
void tst_LiveView::deviceChangesReachTheBoundWindows_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("playing"); // windows 0, 1 and 2 afterwards
    QTest::addColumn<int>("bindings");
    QTest::newRow("a deleted recorder's windows close and unbind")
        << "delete" << QStringList({"", "", kLobbyWhole}) << 1;
    QTest::newRow("a refused delete changes nothing")
        << "refused delete" << QStringList({kGateEntryCamera, kGateExitCamera, kLobbyWhole}) << 3;
    QTest::newRow("offline closes the windows and keeps their bindings")
        << "offline" << QStringList({"", "", kLobbyWhole}) << 3;
    QTest::newRow("back online they play again")
        << "offline online" << QStringList({kGateEntryCamera, kGateExitCamera, kLobbyWhole}) << 3;
    QTest::newRow("a device of no known type is ignored")
        << "unknown offline" << QStringList({kGateEntryCamera, kGateExitCamera, kLobbyWhole}) << 3;
}

void tst_LiveView::deviceChangesReachTheBoundWindows()
{
    QFETCH(QString, change);
    QFETCH(QStringList, playing);
    QFETCH(int, bindings);
    LiveViewFixture view({kGateEntryCamera + "@0", kGateExitCamera + "@1", kLobbyWhole + "@2"});
    view.Build();
    view.Area().OnInitOpenDevice();
    if (change == "delete")
        QVERIFY(view.Devices().DeleteDevice(kGateNvr));
    // The same message as for a deletion, but with -1 as its result. Just a result of 0 may unbind
    // the windows.
    if (change == "refused delete")
        view.Area().OnLogicResponse({KelvoLogic::kLogicMsgDeviceDeleted, -1, kGateNvr, false});
    if (change.startsWith("offline"))
        QVERIFY(view.Devices().SetDeviceOnline(kGateNvr, false));
    if (change.endsWith("online") && change != "offline")
        QVERIFY(view.Devices().SetDeviceOnline(kGateNvr, true));
    if (change == "unknown offline")
        view.Area().OnLogicNotify({KelvoLogic::kLogicMsgDeviceOnlineChanged, 0, 77, false});
    // The messages are queued for the GUI thread, so the windows may be compared only after this
    // call.
    view.DeliverDeviceMessages();
    // The extra parentheses keep the commas of the braced list from being taken as separate
    // arguments of the macro.
    QCOMPARE((QStringList{view.Playing(0), view.Playing(1), view.Playing(2)}), playing);
    QCOMPARE(view.Bindings().size(), bindings);
    if (change == "offline")
        QCOMPARE(view.Kept(0), kGateEntryCamera); // waiting for the device
}

void tst_LiveView::deviceMessagesFromAnotherThreadArriveQueued()
{
    LiveViewFixture view({kGateEntryCamera + "@0", kLobbyWhole + "@1"});
    view.Build();
    view.Area().OnInitOpenDevice();
    // The messages are temporaries that are gone when the host's thread ends, and join() waits for
    // that end. Whatever the area does later can rest only on its own copies.
    std::thread host([&view] {
        view.Area().OnLogicNotify({KelvoLogic::kLogicMsgDeviceOnlineChanged, 0, kGateNvr, false});
        view.Area().OnLogicResponse({KelvoLogic::kLogicMsgDeviceDeleted, 0, kLobbyCamera, false});
    });
    host.join();
    // Nothing happened on the host's thread; the messages' copies wait for the GUI thread.
    QCOMPARE(view.Playing(0), kGateEntryCamera);
    QCOMPARE(view.Bindings().size(), 2);
    QCoreApplication::processEvents();
    // The two messages differ in effect: the offline recorder's window closes but stays bound,
    // while the deleted lobby camera also loses its binding, which leaves one of two.
    QCOMPARE(view.Playing(0), QString());
    QCOMPARE(view.Bindings(), QStringList({kGateEntryCamera + "@0/2"}));
}

// The host flips the recorder and the lobby camera a thousand times in a second, from its own
// thread, while the GUI thread works the messages off.
void tst_LiveView::afterADeviceStormEachWindowIsAsItsDevice()
{
    LiveViewFixture view({kGateEntryCamera + "@0", kGateExitCamera + "@1", kLobbyWhole + "@2"});
    view.Build();
    view.Area().OnInitOpenDevice();
    // `done` is polled while the thread runs and must be atomic. The two plain flags are written
    // by the host's thread and read here only after join(), which orders the accesses.
    std::atomic<bool> done{false};
    bool gateOnline = true;
    bool lobbyOnline = true;
    std::thread host([&] {
        for (int i = 0; i < 1000; ++i) {
            // Two of three rounds flip the recorder and the third flips the lobby camera, so that
            // is 667 and 333 flips. Both numbers are odd, so both devices end offline: the three
            // windows must be empty and the three bindings still there.
            const bool gate = i % 3 != 2;
            bool &online = gate ? gateOnline : lobbyOnline;
            online = !online;
            view.Devices().SetDeviceOnline(gate ? kGateNvr : kLobbyCamera, online);
            // A pause of 10 ms in every tenth round makes 100 pauses, about a second in all. The
            // rounds between them follow each other without a break, so messages can pile up.
            if (i % 10 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        view.Devices().WaitForNotifications();
        done = true;
    });
    // The wait runs the event loop, so the GUI thread handles messages while the host is still
    // sending more.
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 20000);
    host.join();
    view.DeliverDeviceMessages();
    const QString gate = gateOnline ? kGateEntryCamera : QString();
    QCOMPARE((QStringList{view.Playing(0), view.Playing(2)}),
             (QStringList{gate, lobbyOnline ? kLobbyWhole : QString()}));
    QCOMPARE(view.Playing(1), gateOnline ? kGateExitCamera : QString());
    QCOMPARE(view.Bindings().size(), 3);
}

void tst_LiveView::aDoorPlaysItsLinkedCameraAndFollowsIt()
{
    LiveViewFixture view;
    view.Build();
    // The binding stores the door's own id and not the camera behind it; the camera is looked up
    // through the door link and remembered in DoorLinks(). The steps below depend on this split.
    view.Area().OpenVideoInWnd(kNorthDoor.toStdString(), 3, 2, true);
    QCOMPARE(view.Bindings(), QStringList({kNorthDoor + "@3/2"}));
    QCOMPARE(view.Playing(3), kGateEntryCamera);
    QCOMPARE(view.Area().DoorLinks().value(kNorthDoor), kGateEntryCamera);

    // The camera's device goes: the door opens again from its binding, linked anew.
    view.Users().SetDoorLink(kNorthDoor, kLobbyWhole);
    QVERIFY(view.Devices().DeleteDevice(kGateNvr));
    view.DeliverDeviceMessages();
    QCOMPARE(view.Playing(3), kLobbyWhole);
    QCOMPARE(view.Bindings(), QStringList({kNorthDoor + "@3/2"}));
    QCOMPARE(view.Area().DoorLinks().value(kNorthDoor), kLobbyWhole);

    view.Area().RemoveBindByWnd(3);
    QVERIFY(view.Area().DoorLinks().isEmpty());
}

void tst_LiveView::missingHostModulesLeaveTheWorkUndone_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("split table") << int(VarnelUI::ModuleTable::SplitInfoTableIndex);
    QTest::newRow("real-stream component") << int(VarnelUI::ModuleTable::RealStreamModuleIndex);
    QTest::newRow("device manager") << int(VarnelUI::ModuleTable::DeviceManagerIndex);
    QTest::newRow("user-data manager") << int(VarnelUI::ModuleTable::ACSUserDataManagerIndex);
    QTest::newRow("render component") << int(VarnelUI::ModuleTable::RenderModuleIndex);
    QTest::newRow("local-record module") << int(VarnelUI::ModuleTable::LocalRecordModuleIndex);
    QTest::newRow("record-prepare module") << int(VarnelUI::ModuleTable::RecordPrepareModuleIndex);
    QTest::newRow("snapshot controller") << int(VarnelUI::ModuleTable::PicAccessCtrlIndex);
}

// One module of the host is taken away per row and the area is then led through its main actions.
// Most results are not compared: getting through all the calls without a crash is the test.
void tst_LiveView::missingHostModulesLeaveTheWorkUndone()
{
    QFETCH(int, index);
    LiveViewFixture view({kGateEntryCamera + "@0", "77$1$0$1@1"});
    // The entry is emptied before Build(), so the area has to do without the module from its
    // construction on.
    VarnelUI::ModuleTable::Global().SetEntry(index, nullptr);
    view.Build();
    view.Area().OnInitOpenDevice();
    view.Area().OnBtnClick(0, 0, &view.Ctrl()); // record
    view.Area().OnBtnClick(0, 1, &view.Ctrl()); // snapshot
    view.Area().OnNormalSplit(9);
    view.Select(4);
    const QByteArray exit = node(3, kGateExit);
    view.Area().OnAcceptDropEvent(&exit, 1);
    view.Area().OnDeviceStatusChanged(kGateNvr, false);
    view.Area().OnDealWithDelDevResponse(0, kGateNvr);
    view.Area().CanOpenVideo(kGateNvr, 2);
    // The count stays at two. With a device manager present, the binding of the unknown device 77
    // would have been dropped by the check at the start.
    if (index == VarnelUI::ModuleTable::DeviceManagerIndex) // no binding judged without it
        QCOMPARE(view.Bindings().size(), 2);
    // Without the table not even the first split into four windows reaches the control.
    if (index == VarnelUI::ModuleTable::SplitInfoTableIndex)
        QVERIFY(splitCounts(view.Ctrl()).isEmpty());
    view.Drop();
}

// Runs every private slot of the class, including those defined in the other source files that the
// header names.
QTEST_MAIN(tst_LiveView)
