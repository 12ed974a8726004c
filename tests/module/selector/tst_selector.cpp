/*
 * Tests a combo box whose drop-down is a tree of devices and channels with an OK and a Cancel
 * button. Each test builds a SelectorHost, which loads the devices above into a device manager,
 * and then a combo box initialised with the host's resource list. Steps written as text change
 * check marks or device states, and the selection comes back as a set of (device, channel) pairs.
 * Device changes reach the tree through the event loop, so tests wait for the manager first and
 * then let events run.
 */
#include "CTreeComboBox.h"
#include "ResourceManagerList.h"

#include <DeviceManager.h>
#include <devices/HostDevices.h>
#include <KelvoComponent/GroupTreeCtrl.h>
#include <KelvoModel/GroupTreeModel.h>
#include <RanzPluginManager.h>
#include <TqGui/TqComboBoxPopupContainer.h>

#include <QPushButton>
#include <QStandardItem>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QtTest>

using Selection = QSet<QPair<int64_t, int>>;
using VarnelUI::CTreeComboBox;

namespace {

// Device types: 3 NVR, 12 platform, 20 IP camera (checked by default while online), 16 and 0
// (hidden in the selector). Unit types: 1 video, 2 alarm input (hidden), 6 platform video.
const char kDevices[] = R"({ "devices": [
  { "id": 101, "name": "Gate NVR", "type": 3, "channels": [
      { "id": 10101, "number": 1, "name": "Gate Entry" },
      { "id": 10102, "number": 2, "name": "Gate Exit" },
      { "id": 10103, "number": 3, "name": "Gate Fence" },
      { "id": 10111, "number": 1, "name": "Gate Contact", "unitType": 2 } ] },
  { "id": 102, "name": "Control Platform", "type": 12, "channels": [
      { "id": 10201, "number": 1, "name": "Platform Camera", "unitType": 6 } ] },
  { "id": 103, "name": "Lobby Camera", "type": 20, "channels": [
      { "id": 10301, "number": 1, "name": "Lobby" } ] },
  { "id": 104, "name": "Yard Camera", "type": 20, "online": false, "channels": [
      { "id": 10401, "number": 1, "name": "Yard" } ] },
  { "id": 105, "name": "Storage Box", "type": 16, "channels": [
      { "id": 10501, "number": 1, "name": "Storage" } ] },
  { "id": 106, "name": "Unknown Box", "type": 0, "channels": [
      { "id": 10601, "number": 1, "name": "Mystery" } ] }
] })";

// The host side of one test: the device manager behind the plug-in manager, in the list the
// selector is given.
struct SelectorHost
{
    SelectorHost()
    {
        // The folder is removed when the constructor returns, so the devices must be loaded before
        // that.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("devices.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(kDevices) < 0)
            qFatal("cannot write the device fixture");
        // Closing writes out the buffered text; the loader opens the file by its path and would
        // otherwise find it incomplete.
        file.close();
        QString error;
        if (!devices.LoadFixture(path, &error))
            qFatal("%s", qPrintable(error));
        ranz.SetModule(9, &devices);
        // The selector is not given the device manager itself: it gets this list and reaches the
        // manager through the plug-in manager in it.
        context.AddResourceManager(&ranz);
        HostDevices::SetManager(&devices);
    }
    // The manager is registered process-wide, so the pointer is withdrawn before the member behind
    // it is destroyed.
    ~SelectorHost() { HostDevices::SetManager(nullptr); }

    // Declared first and so destroyed last, after the two members that lead to it.
    KelvoLogic::DeviceManager devices;
    TqPluginAPI::RanzPluginManager ranz;
    VarnelUI::ResourceManagerList context;
};

// A QSet has no fixed order, so both sides of a comparison are sorted as text; "102:-1" comes
// before "102:1".
QStringList sortedList(QStringList list)
{
    list.sort();
    return list;
}

// "device:channel" for each pair, sorted, so that a failure reads well.
QStringList pairs(const Selection &selection)
{
    QStringList texts;
    for (const QPair<int64_t, int> &pair : selection)
        texts.append(QStringLiteral("%1:%2").arg(pair.first).arg(pair.second));
    return sortedList(texts);
}

QStringList splitSorted(const QString &text)
{
    // Splitting an empty text would give a list with one empty entry, which would not equal the
    // empty list that the tests expect. The names are split at commas, so a device or channel name
    // in the fixture must not contain one.
    return text.isEmpty() ? QStringList() : sortedList(text.split(QLatin1Char(',')));
}

KelvoComponent::GroupTreeCtrl *treeOf(CTreeComboBox &combo)
{
    // The tree lives in the drop-down but is still a descendant of the combo box, so it is found
    // while the drop-down is closed.
    return combo.findChild<KelvoComponent::GroupTreeCtrl *>();
}

// Null when the tree has no such node; treeFollowsDeviceManager() uses that to see a node
// disappear.
QStandardItem *nodeOf(CTreeComboBox &combo, int nodeType, int64_t id)
{
    auto *model = qobject_cast<KelvoModel::GroupTreeModel *>(treeOf(combo)->model());
    return model ? model->GetItem(nodeType, id) : nullptr;
}

void press(CTreeComboBox &combo, const char *button)
{
    // click() works on a button that is not visible, so a test may press OK or Cancel without
    // opening the drop-down.
    combo.findChild<QPushButton *>(QLatin1String(button))->click();
}

Selection selected(const CTreeComboBox &combo)
{
    Selection selection;
    combo.GetSelected(selection);
    return selection;
}

// Steps as the operator and the host take them: "check 3:10101" and "uncheck 2:103" click a
// node's box, "online 104" and "offline 103" change a device's state, "lost 3:10102" makes a
// channel node's id one the device manager no longer knows.
void apply(SelectorHost &host, CTreeComboBox &combo, const QStringList &steps)
{
    // "check 3:10101" gives node type 3 and id 10101; the types are 1 for the group, 2 for a
    // device and 3 for a channel. A failed check in here returns from apply() only, but the
    // running test is still recorded as failed.
    for (const QString &step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        const QStringList node = words.value(1).split(QLatin1Char(':'));
        if (words.first() == QLatin1String("online") || words.first() == QLatin1String("offline")) {
            QVERIFY(host.devices.SetDeviceOnline(words.value(1).toLongLong(),
                                                 words.first() == QLatin1String("online")));
            // Waits until the manager has told its listeners about the change, so that a Refresh()
            // after the steps works on the new state.
            QVERIFY(host.devices.WaitForNotifications());
            continue;
        }
        QStandardItem *item = nodeOf(combo, node.value(0).toInt(), node.value(1).toLongLong());
        QVERIFY2(item, qPrintable(step));
        // The node stays in the tree with its check mark, but 999999 is no id of the fixture. It
        // cannot be addressed by its old id afterwards, so "lost" has to follow "check" for the
        // same node.
        if (words.first() == QLatin1String("lost"))
            item->setData(QVariant::fromValue<qlonglong>(999999), KelvoModel::kRoleNodeId);
        else
            item->setCheckState(words.first() == QLatin1String("check") ? Qt::Checked
                                                                        : Qt::Unchecked);
    }
}

} // namespace

// Takes the selection across a queued connection made by signature, as a listener in another
// thread would.
class SelectionReceiver : public QObject
{
    Q_OBJECT

public:
    // One entry for each signal received, so the size also shows a signal delivered twice.
    QList<Selection> received;

public slots:
    void OnSelection(const QSet<QPair<int64_t, int>> &selection) { received.append(selection); }
};

// This class and SelectionReceiver are defined in a source file, so the moc file included at the
// very end has to stay there: it holds their meta-object code.
class tst_Selector : public QObject
{
    Q_OBJECT

private slots:
    void defaultCheck_data();
    void defaultCheck();
    void okReportsCheckedNodes_data();
    void okReportsCheckedNodes();
    void cancelEmptiesSelection();
    void selectionTravelsQueuedBySignature();
    void treeShowsOnlySelectableDevices();
    void treeFollowsDeviceManager();
    void destroyedTreeHearsNoMore();
    void dropDownWideEnoughForNames_data();
    void dropDownWideEnoughForNames();
    void boxTextElidedWithWholeTooltip();
};

// A checked device counts as a pair of its own with channel 0, next to one pair for each channel:
// the lobby camera gives 103:0 and 103:1. In the names the device's own entry has nothing after
// the colon. "All Devices" is partly checked as long as some but not all devices below it are.
void tst_Selector::defaultCheck_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("group"); // the check state of "All Devices" above the devices
    const QStringList lobby{"103:0", "103:1"};
    const QStringList lobbyNames{"Lobby Camera:", "Lobby Camera:Lobby"};
    QTest::newRow("online camera checked at start, offline one not")
        << QStringList() << lobby << lobbyNames << int(Qt::PartiallyChecked);
    QTest::newRow("another device type keeps its check")
        << QStringList{"check 3:10101"} << sortedList(lobby + QStringList{"101:1"})
        << sortedList(lobbyNames + QStringList{"Gate NVR:Gate Entry"}) << int(Qt::PartiallyChecked);
    // Refresh() applies the default again, so it overrides the operator's uncheck for an online
    // camera of type 20.
    QTest::newRow("an unchecked online camera is checked again")
        << QStringList{"uncheck 2:103"} << lobby << lobbyNames << int(Qt::PartiallyChecked);
    QTest::newRow("a camera that came online")
        << QStringList{"online 104"} << sortedList(lobby + QStringList{"104:0", "104:1"})
        << sortedList(lobbyNames + QStringList{"Yard Camera:", "Yard Camera:Yard"})
        << int(Qt::PartiallyChecked);
    // The default works both ways: a camera that went offline loses its check, which leaves
    // nothing selected and the group unchecked.
    QTest::newRow("a camera that went offline")
        << QStringList{"offline 103"} << QStringList() << QStringList() << int(Qt::Unchecked);
}

void tst_Selector::defaultCheck()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, names);
    QFETCH(int, group);

    SelectorHost host;
    CTreeComboBox combo;
    combo.Init(&host.context);
    // Without steps Refresh() is not called, so the first row tests what Init() does alone.
    if (!steps.isEmpty()) {
        apply(host, combo, steps);
        combo.Refresh();
    }
    QCOMPARE(pairs(selected(combo)), expected);
    // The names share one item, and it is there even in the offline row, where its text is empty.
    QCOMPARE(combo.count(), 1);
    QCOMPARE(splitSorted(combo.itemText(0)), names);
    QCOMPARE(int(nodeOf(combo, KelvoModel::kNodeGroup, 0)->checkState()), group);
}

void tst_Selector::okReportsCheckedNodes_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("nothing checked") << QStringList() << QStringList() << QStringList();
    // The device above a single checked channel is only partly checked and is not reported, so
    // there is no 101:0.
    QTest::newRow("one channel of a device") << QStringList{"check 3:10101"} << QStringList{"101:1"}
                                             << QStringList{"Gate NVR:Gate Entry"};
    // Checking the device checks its shown channels as well. The hidden alarm input 10111 also has
    // number 1 but adds nothing.
    QTest::newRow("a device and its channels")
        << QStringList{"check 2:101"} << QStringList{"101:0", "101:1", "101:2", "101:3"}
        << QStringList{"Gate NVR:", "Gate NVR:Gate Entry", "Gate NVR:Gate Exit",
                       "Gate NVR:Gate Fence"};
    // For a device of type 12 the device's own pair carries -1 where other devices have 0.
    QTest::newRow("a platform device is channel -1")
        << QStringList{"check 2:102"} << QStringList{"102:-1", "102:1"}
        << QStringList{"Control Platform:", "Control Platform:Platform Camera"};
    // Being offline only keeps a camera from the default check; the operator can still choose it.
    QTest::newRow("an offline camera")
        << QStringList{"check 2:104"} << QStringList{"104:0", "104:1"}
        << QStringList{"Yard Camera:", "Yard Camera:Yard"};
    // Channel 2 is checked before its id is changed, so the selector meets a checked node that it
    // cannot resolve and must skip it while keeping channel 3.
    QTest::newRow("a channel the manager no longer knows is left out")
        << QStringList{"check 3:10102", "lost 3:10102", "check 3:10103"} << QStringList{"101:3"}
        << QStringList{"Gate NVR:Gate Fence"};
}

void tst_Selector::okReportsCheckedNodes()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, names);

    SelectorHost host;
    CTreeComboBox combo;
    combo.Init(&host.context);
    // Clears the default check of the lobby camera that Init() made, so that the expected lists
    // hold only what the steps check.
    press(combo, "btnCancel");
    QSignalSpy ok(&combo, &CTreeComboBox::SignalOkClicked);
    apply(host, combo, steps);
    // The drop-down is opened so that the last check can show that OK closes it.
    combo.showPopup();
    press(combo, "btnOK");

    QCOMPARE(ok.count(), 1);
    // The set carried by the signal and the one GetSelected() returns afterwards must be the same.
    QCOMPARE(pairs(ok.first().first().value<Selection>()), expected);
    QCOMPARE(pairs(selected(combo)), expected);
    QCOMPARE(combo.count(), 1); // one item, empty when nothing was chosen
    QCOMPARE(splitSorted(combo.itemText(0)), names);
    QCOMPARE(combo.toolTip(), combo.itemText(0));
    QVERIFY(!combo.PopupContainer()->isVisible());
}

void tst_Selector::cancelEmptiesSelection()
{
    SelectorHost host;
    CTreeComboBox combo;
    combo.Init(&host.context);
    QVERIFY(!selected(combo).isEmpty());
    apply(host, combo, {"check 3:10101"}); // leaves its device partly checked
    // Starts with a pair that no device has. If the signal never came, the set would not be empty,
    // so the check below proves both that the listener ran and that the selection was already
    // empty by then.
    Selection seenByListener{qMakePair(int64_t(-5), -5)};
    connect(&combo, &CTreeComboBox::SignalCancelClicked, this,
            [&] { seenByListener = selected(combo); });
    combo.showPopup();
    press(combo, "btnCancel");

    QVERIFY(seenByListener.isEmpty());
    // Cancel leaves no item at all, unlike OK with nothing checked, which leaves one empty item.
    QCOMPARE(combo.count(), 0);
    QVERIFY(!combo.PopupContainer()->isVisible());
    // The box of the gate recorder was partly checked and must be fully cleared too, not only the
    // fully checked ones.
    for (QStandardItem *item : treeOf(combo)->GetAllVisibleItem())
        QCOMPARE(item->checkState(), Qt::Unchecked);
    // OK reads the check marks again, so an empty result shows that Cancel cleared the tree and
    // not just the stored selection.
    press(combo, "btnOK");
    QVERIFY(selected(combo).isEmpty());
}

void tst_Selector::selectionTravelsQueuedBySignature()
{
    SelectorHost host;
    CTreeComboBox combo;
    combo.Init(&host.context);
    // A queued connection has to copy the argument and looks its type up by name. The name spelled
    // with int64_t must therefore lead to the same type id as the C++ type.
    QCOMPARE(QMetaType::type("QSet<QPair<int64_t,int>>"), qMetaTypeId<Selection>());
    SelectionReceiver receiver;
    // By signature on purpose: the queued selection is found by the name it is registered under.
    QVERIFY(connect(&combo, SIGNAL(SignalOkClicked(QSet<QPair<int64_t, int>>)), &receiver,
                    SLOT(OnSelection(QSet<QPair<int64_t, int>>)), Qt::QueuedConnection));
    press(combo, "btnOK");
    // The slot runs only when control returns to the event loop, which this macro keeps running
    // while it waits.
    QTRY_COMPARE(receiver.received.size(), 1);
    QCOMPARE(pairs(receiver.received.first()), (QStringList{"103:0", "103:1"}));
}

void tst_Selector::treeShowsOnlySelectableDevices()
{
    SelectorHost host;
    CTreeComboBox combo;
    combo.Init(&host.context);
    QStringList shown;
    for (QStandardItem *item : treeOf(combo)->GetAllVisibleItem()) {
        shown.append(QStringLiteral("%1:%2")
                         .arg(item->data(KelvoModel::kRoleNodeType).toInt())
                         .arg(item->data(KelvoModel::kRoleNodeId).toLongLong()));
    }
    // The order counts as well: the group, then each device followed by its channels. Devices 105
    // and 106 and the alarm input 10111 are missing because their types are hidden.
    QCOMPARE(shown, (QStringList{"1:0", "2:101", "3:10101", "3:10102", "3:10103", "2:102",
                                 "3:10201", "2:103", "3:10301", "2:104", "3:10401"}));
}

void tst_Selector::treeFollowsDeviceManager()
{
    SelectorHost host;
    CTreeComboBox combo;
    combo.Init(&host.context);
    QVERIFY(host.devices.SetDeviceOnline(104, true));
    QVERIFY(host.devices.DeleteDevice(103));
    // After this the manager has told its listeners, but the tree takes the changes over from the
    // event loop, so the first check below has to retry.
    QVERIFY(host.devices.WaitForNotifications());

    QTRY_VERIFY(!nodeOf(combo, KelvoModel::kNodeDevice, 103));
    QVERIFY(!nodeOf(combo, KelvoModel::kNodeChannel, 10301));
    // Only the node's online role changes on its own; the default check is not applied here, as
    // the empty list of checked items below shows for camera 104.
    QTRY_VERIFY(nodeOf(combo, KelvoModel::kNodeDevice, 104)->data(KelvoModel::kRoleOnline).toBool());
    // The deleted camera was the whole selection: nothing of it may stay checked.
    QVERIFY(treeOf(combo)->GetAllCheckedItem().isEmpty());
    // OK collects the selection anew from the tree, so the pairs 103:0 and 103:1 stored by Init()
    // must be gone.
    press(combo, "btnOK");
    QVERIFY(selected(combo).isEmpty());
}

void tst_Selector::destroyedTreeHearsNoMore()
{
    SelectorHost host;
    {
        // The inner scope destroys the combo box while the device manager lives on.
        CTreeComboBox combo;
        combo.Init(&host.context);
        // Events are not run after this change, so a hand-over to the tree may still be queued
        // when the tree is destroyed.
        QVERIFY(host.devices.SetDeviceOnline(103, false));
    }
    // A model still registered would be called here after its death, and its queued
    // hand-over would land on a deleted object.
    QVERIFY(host.devices.SetDeviceOnline(103, true));
    QVERIFY(host.devices.DeleteDevice(104));
    QVERIFY(host.devices.WaitForNotifications());
    // Delivers whatever is still queued. Nothing is compared afterwards: the test passes when none
    // of these calls reaches a destroyed object.
    QCoreApplication::processEvents();
}

// The drop-down is as wide as the longest name or the box, whichever is wider, but no wider than
// the window: with a 120 px box in a 180 px window the names would need more, and it stops at 180.
void tst_Selector::dropDownWideEnoughForNames_data()
{
    QTest::addColumn<int>("boxWidth");
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("expected"); // -1: wider than the box, every name whole
    QTest::newRow("narrow box: as wide as the names") << 120 << 600 << -1;
    QTest::newRow("wide box: as wide as the box") << 400 << 600 << 400;
    QTest::newRow("narrow window: as wide as the window") << 120 << 180 << 180;
}

void tst_Selector::dropDownWideEnoughForNames()
{
    QFETCH(int, boxWidth);
    QFETCH(int, windowWidth);
    QFETCH(int, expected);

    SelectorHost host;
    QWidget window;
    // The window owns the combo box and is declared after the host, so both are gone before the
    // device manager is.
    auto *combo = new CTreeComboBox(&window);
    combo->Init(&host.context);
    combo->setGeometry(20, 30, boxWidth, 26);
    window.resize(windowWidth, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    combo->showPopup();

    QWidget *dropDown = combo->PopupContainer();
    QTRY_VERIFY(dropDown->isVisible());
    // The height does not depend on the window, which is only 200 px high here.
    QCOMPARE(dropDown->height(), 300);
    // The drop-down starts right below the box: with the box at (20, 30) and 26 px high, that is
    // (20, 56) in the window.
    QCOMPARE(dropDown->geometry().topLeft(), combo->mapToGlobal(QPoint(0, combo->height())));
    if (expected > 0) {
        QCOMPARE(dropDown->width(), expected);
        return;
    }
    QVERIFY(dropDown->width() > boxWidth);
    QVERIFY(dropDown->width() <= windowWidth);
    const QAbstractItemView *tree = treeOf(*combo);
    // The viewport excludes the frame and the scroll bar, so this width is what the names really
    // have. It is retried because the layout may settle only after the drop-down is visible.
    QTRY_VERIFY(tree->viewport()->width() >= tree->sizeHintForColumn(0));
}

void tst_Selector::boxTextElidedWithWholeTooltip()
{
    SelectorHost host;
    CTreeComboBox combo;
    combo.Init(&host.context);
    combo.resize(180, 26);
    apply(host, combo, {"check 3:10101", "check 3:10102", "check 3:10103"});
    press(combo, "btnOK");
    const QString whole = combo.itemText(0);
    // Makes sure that the text is too long for the box, without which the checks below would prove
    // nothing.
    QVERIFY(combo.fontMetrics().horizontalAdvance(whole) > combo.width());
    QCOMPARE(combo.toolTip(), whole);

    // The box paints what a plain box paints for the text elided, not the whole text cut off.
    const auto paint = [&combo](const QString &text) {
        // Paints a plain combo box of the same font and size as a reference, so that whole
        // pictures can be compared and no text has to be read from pixels.
        QComboBox plain;
        plain.setFont(combo.font());
        plain.resize(combo.size());
        plain.addItem(text);
        return plain.grab().toImage();
    };
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    // The text has the style's edit field less 2 px to fit into, not the full width of the box,
    // because the arrow takes its share.
    const QString elided = combo.fontMetrics().elidedText(whole, Qt::ElideRight, field.width() - 2);
    // If both texts were equal, the two picture checks below would contradict each other.
    QVERIFY(elided != whole);
    const QImage shown = combo.grab().toImage();
    QVERIFY(shown != paint(whole));
    QCOMPARE(shown, paint(elided));
}

QTEST_MAIN(tst_Selector)
#include "tst_selector.moc"
