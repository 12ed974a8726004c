#include <DeviceManager.h>
#include <KelvoComponent/GroupTreeCtrl.h>
#include <KelvoModel/GroupTreeModel.h>
#include <SystemCommon/QVideoPlayDlg.h>

#include <QMimeData>
#include <QStandardItem>
#include <QtTest>

#include <memory>

using KelvoModel::GroupTreeModel;

namespace {

constexpr int64_t kGateNvr = 5000000001;
constexpr int64_t kLobbyCamera = 5000000003;
constexpr int64_t kGateExit = 500000000102;
constexpr int64_t kWarehouseDock = 500000000401; // a channel of an offline device

QStringList names(const QList<QStandardItem *> &items)
{
    QStringList texts;
    for (const QStandardItem *item : items)
        texts << item->text();
    return texts;
}

} // namespace

class tst_GroupTree : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aDragCarriesTheNodeInThePlayControlsFormat();
    void parserTakesOnlyWhatTheModelMade_data();
    void parserTakesOnlyWhatTheModelMade();
    void visibleItemsOfANode_data();
    void visibleItemsOfANode();
    void theTopLevelIsOpenWhenShown();
    void theOperatorTogglesWhatTheRulesAllow_data();
    void theOperatorTogglesWhatTheRulesAllow();

private:
    // The control over the fixture's device manager and model.
    void attach(KelvoComponent::GroupTreeCtrl &tree)
    {
        tree.SetDeviceManager(m_devices.get());
        tree.SetModel(m_model.get());
    }

    std::unique_ptr<KelvoLogic::DeviceManager> m_devices;
    std::unique_ptr<GroupTreeModel> m_model;
};

void tst_GroupTree::init()
{
    m_devices = std::make_unique<KelvoLogic::DeviceManager>();
    QVERIFY(m_devices->LoadDefaultFixture());
    m_model = std::make_unique<GroupTreeModel>(m_devices.get(), 1);
}

void tst_GroupTree::cleanup()
{
    m_model.reset();
    m_devices.reset();
}

void tst_GroupTree::aDragCarriesTheNodeInThePlayControlsFormat()
{
    QCOMPARE(QByteArray(KelvoModel::kGroupTreeMimeFormat), QByteArray(kPlayCtrlDragGroupTree));
    QStandardItem *channel = m_model->GetItem(KelvoModel::kNodeChannel, kGateExit);
    QVERIFY(channel);
    const std::unique_ptr<QMimeData> drag(m_model->mimeData({channel->index()}));
    QVERIFY(drag);
    int64_t nodeId = 0;
    int nodeType = 0;
    QVERIFY(GroupTreeModel::ParserMimeData(drag->data(KelvoModel::kGroupTreeMimeFormat), nodeId,
                                           nodeType));
    QCOMPARE(nodeId, kGateExit);
    QCOMPARE(nodeType, int(KelvoModel::kNodeChannel));
    // The tree rearranges nothing on a drop.
    QVERIFY(!m_model->dropMimeData(drag.get(), Qt::MoveAction, 0, 0, QModelIndex()));
}

void tst_GroupTree::parserTakesOnlyWhatTheModelMade_data()
{
    const QByteArray made = GroupTreeModel::MakeMimeData(2, kLobbyCamera);
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("taken");
    QTest::newRow("as made") << made << true;
    QTest::newRow("a negative id") << GroupTreeModel::MakeMimeData(3, -5) << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("one byte short") << made.left(15) << false;
    QTest::newRow("one byte more") << made + 'x' << false;
    QTest::newRow("another tag") << QByteArray("KGTX") + made.mid(4) << false;
    QTest::newRow("the model's text form") << QByteArray("2:5000000003") << false;
}

void tst_GroupTree::parserTakesOnlyWhatTheModelMade()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, taken);
    int64_t nodeId = 77;
    int nodeType = 77;
    QCOMPARE(GroupTreeModel::ParserMimeData(data, nodeId, nodeType), taken);
    if (!taken) {
        QCOMPARE(nodeId, int64_t(77)); // nothing set
        QCOMPARE(nodeType, 77);
    }
}

void tst_GroupTree::visibleItemsOfANode_data()
{
    QTest::addColumn<qint64>("deviceId"); // 0: no node
    QTest::addColumn<int>("hiddenType");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("a device and its channels")
        << qint64(kGateNvr) << 16
        << QStringList({"Main Gate NVR", "Gate Entry", "Gate Exit", "Gate Fence", "Gate Kiosk"});
    QTest::newRow("an alarm input is no video channel")
        << qint64(kLobbyCamera) << 16 << QStringList({"Lobby Camera", "Lobby"});
    QTest::newRow("a device of a hidden type") << qint64(kLobbyCamera) << 20 << QStringList();
    QTest::newRow("no node") << qint64(0) << 16 << QStringList();
}

void tst_GroupTree::visibleItemsOfANode()
{
    QFETCH(qint64, deviceId);
    QFETCH(int, hiddenType);
    QFETCH(QStringList, visible);
    KelvoComponent::GroupTreeCtrl tree;
    attach(tree);
    tree.AddDeviceBlackList(hiddenType);
    QStandardItem *device = deviceId ? m_model->GetItem(KelvoModel::kNodeDevice, deviceId)
                                     : nullptr;
    QCOMPARE(names(tree.GetVisibleItem(device)), visible);
}

// Set up while hidden, as a drop-down's tree is: once shown, the root group stands open with
// its devices laid out, and the devices stay closed.
void tst_GroupTree::theTopLevelIsOpenWhenShown()
{
    KelvoComponent::GroupTreeCtrl tree;
    attach(tree);
    tree.EnableCheckBox(true);
    tree.resize(300, 400);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    const QModelIndex root = m_model->index(0, 0);
    QVERIFY(tree.isExpanded(root));
    QStandardItem *device = m_model->GetItem(KelvoModel::kNodeDevice, kGateNvr);
    QVERIFY(device);
    QVERIFY(tree.visualRect(device->index()).isValid());
    QVERIFY(!tree.isExpanded(device->index()));
    QVERIFY(!tree.visualRect(device->child(0)->index()).isValid());
}

void tst_GroupTree::theOperatorTogglesWhatTheRulesAllow_data()
{
    QTest::addColumn<bool>("boxes");
    QTest::addColumn<bool>("offlineChannels");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<qint64>("nodeId");
    QTest::addColumn<bool>("byKey"); // the space key, else a click on the box
    QTest::addColumn<bool>("toggles");
    const int device = KelvoModel::kNodeDevice;
    const int channel = KelvoModel::kNodeChannel;
    for (const bool byKey : {false, true}) {
        const QByteArray by = byKey ? " by key" : " by click";
        QTest::newRow("a device" + by)
            << true << false << device << qint64(kGateNvr) << byKey << true;
        QTest::newRow("a channel of an online device" + by)
            << true << false << channel << qint64(kGateExit) << byKey << true;
        QTest::newRow("a channel of an offline device" + by)
            << true << false << channel << qint64(kWarehouseDock) << byKey << false;
        QTest::newRow("offline channels allowed" + by)
            << true << true << channel << qint64(kWarehouseDock) << byKey << true;
        QTest::newRow("no boxes" + by)
            << false << false << device << qint64(kGateNvr) << byKey << false;
    }
}

// The nodes carry no check-box flags: what the operator can toggle is the control's rules.
void tst_GroupTree::theOperatorTogglesWhatTheRulesAllow()
{
    QFETCH(bool, boxes);
    QFETCH(bool, offlineChannels);
    QFETCH(int, nodeType);
    QFETCH(qint64, nodeId);
    QFETCH(bool, byKey);
    QFETCH(bool, toggles);
    KelvoComponent::GroupTreeCtrl tree;
    attach(tree);
    tree.EnableCheckBox(boxes);
    tree.SetOfflineChannelCheck(offlineChannels);
    tree.resize(300, 600);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QStandardItem *node = m_model->GetItem(nodeType, nodeId);
    QVERIFY(node);
    tree.expand(node->parent()->index());
    tree.scrollTo(node->index());
    QSignalSpy checked(&tree, &KelvoComponent::GroupTreeCtrl::SignalChecked);

    if (byKey) {
        tree.setCurrentIndex(node->index());
        QTest::keyClick(&tree, Qt::Key_Space);
    } else {
        QStyleOptionViewItem option;
        option.initFrom(tree.viewport());
        option.rect = tree.visualRect(node->index());
        option.features = QStyleOptionViewItem::HasCheckIndicator
                          | QStyleOptionViewItem::HasDisplay;
        option.text = node->text();
        const QRect box = tree.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator,
                                                       &option, &tree);
        QVERIFY(box.isValid());
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, box.center());
    }

    QCOMPARE(node->checkState(), toggles ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(checked.count(), toggles ? 1 : 0);
    if (toggles)
        QCOMPARE(checked.first().at(1).toBool(), true);
}

QTEST_MAIN(tst_GroupTree)
#include "tst_grouptree.moc"
