/*
 * Builds a tree of items in which one group holds the devices and each device holds its channels,
 * then keeps it in step with the device manager. The constructor fills the tree once; after that,
 * the manager's callbacks only emit signals, and queued slots look up the device's item and change
 * it in the model's thread. Every item carries its node type and id in data roles, which both the
 * lookup and the drag payload read. The payload is a fixed block of 16 bytes that the static pair
 * MakeMimeData and ParserMimeData writes and reads.
 */
#include <KelvoModel/GroupTreeModel.h>

#include <KelvoLogic/IDeviceManager.h>
#include <KelvoLogic/IDeviceObject.h>

#include "DeviceObject.h"

#include <QBrush>
#include <QMimeData>
#include <QtEndian>

#include <cstring>
#include <vector>

namespace KelvoModel {

namespace {

// The caller owns the returned item until appendRow hands it to a parent. The id is stored as
// qlonglong, to match the toLongLong with which GetItem and mimeData read it back.
QStandardItem *makeNode(const QString &text, int nodeType, int64_t nodeId)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(QVariant::fromValue<qlonglong>(nodeId), kRoleNodeId);
    item->setData(nodeType, kRoleNodeType);
    return item;
}

constexpr char kMimeMagic[4] = {'K', 'G', 'T', 'N'};
constexpr int kMimeSize = 16;

// An empty QVariant clears the foreground role, so an online device gets the view's own text
// colour back instead of a fixed one.
void showOnline(QStandardItem *device, bool online)
{
    device->setData(online, kRoleOnline);
    device->setData(online ? QVariant() : QVariant(QBrush(Qt::gray)), Qt::ForegroundRole);
}

} // namespace

GroupTreeModel::GroupTreeModel(KelvoLogic::IDeviceManager *deviceManager, int treeType,
                               QObject *parent)
    : QStandardItemModel(parent)
    , m_deviceManager(deviceManager)
{
    Q_UNUSED(treeType)
    connect(this, &GroupTreeModel::SignalDeviceDeleted, this, &GroupTreeModel::OnDeviceDeleted,
            Qt::QueuedConnection);
    // Both connections are queued, so the slots touch the items in the model's thread, whichever
    // thread the manager calls the observer on. They are made before AddObserver, or a signal
    // emitted straight away would reach no slot.
    connect(this, &GroupTreeModel::SignalDeviceOnlineChanged, this,
            &GroupTreeModel::OnDeviceOnlineChanged, Qt::QueuedConnection);
    // Without a manager the model stays empty, and the destructor then has no observer to remove.
    if (!m_deviceManager)
        return;
    // Observe before reading, so that no change falls between the two: a message about a
    // state already read is applied again, harmlessly.
    m_deviceManager->AddObserver(this);
    Populate();
}

GroupTreeModel::~GroupTreeModel()
{
    if (m_deviceManager)
        m_deviceManager->RemoveObserver(this);
}

// Walks the tree with its own stack and returns null when nothing matches. Type and id must both
// match, since a device and a channel may bear the same number. Only children are compared, so the
// invisible root is never returned.
QStandardItem *GroupTreeModel::GetItem(int nodeType, int64_t nodeId) const
{
    std::vector<QStandardItem *> pending{invisibleRootItem()};
    while (!pending.empty()) {
        QStandardItem *item = pending.back();
        pending.pop_back();
        for (int row = item->rowCount() - 1; row >= 0; --row) {
            QStandardItem *child = item->child(row);
            if (child->data(kRoleNodeType).toInt() == nodeType
                && child->data(kRoleNodeId).toLongLong() == nodeId)
                return child;
            pending.push_back(child);
        }
    }
    return nullptr;
}

QStringList GroupTreeModel::mimeTypes() const
{
    return {QString::fromLatin1(kGroupTreeMimeFormat)};
}

QMimeData *GroupTreeModel::mimeData(const QModelIndexList &indexes) const
{
    // Only the first index goes into the payload, which has room for a single node.
    const QStandardItem *item = indexes.isEmpty() ? nullptr : itemFromIndex(indexes.first());
    if (!item)
        return nullptr;
    auto *data = new QMimeData; // the drag takes it over
    data->setData(QString::fromLatin1(kGroupTreeMimeFormat),
                  MakeMimeData(item->data(kRoleNodeType).toInt(),
                               item->data(kRoleNodeId).toLongLong()));
    return data;
}

// Refuses every drop: items can be dragged out of this tree but not into it.
bool GroupTreeModel::dropMimeData(const QMimeData *, Qt::DropAction, int, int, const QModelIndex &)
{
    return false;
}

QByteArray GroupTreeModel::MakeMimeData(int nodeType, int64_t nodeId)
{
    // Layout: bytes 0 to 3 the magic, 4 to 7 the type, 8 to 15 the id, the numbers big-endian
    // whatever the machine. An id of 258 ends in the bytes 01 02.
    QByteArray data(kMimeSize, '\0');
    memcpy(data.data(), kMimeMagic, sizeof kMimeMagic);
    qToBigEndian<qint32>(nodeType, data.data() + 4);
    qToBigEndian<qint64>(nodeId, data.data() + 8);
    return data;
}

bool GroupTreeModel::ParserMimeData(const QByteArray &data, int64_t &nodeId, int &nodeType)
{
    // The size is tested first, so that memcmp and the reads below stay inside the data. On false,
    // nodeId and nodeType keep the caller's values.
    if (data.size() != kMimeSize || memcmp(data.constData(), kMimeMagic, sizeof kMimeMagic) != 0)
        return false;
    nodeType = qFromBigEndian<qint32>(data.constData() + 4);
    nodeId = qFromBigEndian<qint64>(data.constData() + 8);
    return true;
}

int GroupTreeModel::OnLogicResponse(const KelvoLogic::LogicMessage &message)
{
    // A response with another result means the deletion did not succeed, so the device stays in
    // the tree.
    if (message.iMsgType == KelvoLogic::kLogicMsgDeviceDeleted && message.iResult == 0)
        emit SignalDeviceDeleted(message.iDeviceId, QPrivateSignal());
    return 0;
}

int GroupTreeModel::OnLogicNotify(const KelvoLogic::LogicMessage &message)
{
    if (message.iMsgType == KelvoLogic::kLogicMsgDeviceOnlineChanged)
        emit SignalDeviceOnlineChanged(message.iDeviceId, message.bOnline, QPrivateSignal());
    return 0;
}

void GroupTreeModel::Populate()
{
    QStandardItem *group = makeNode(QStringLiteral("All Devices"), kNodeGroup, 0);
    std::vector<int64_t> ids;
    m_deviceManager->GetAllDeviceIds(ids);
    for (int64_t id : ids) {
        if (QStandardItem *device = MakeDeviceItem(id))
            group->appendRow(device);
    }
    // The group is attached once it is full, so views hear of one inserted row instead of one for
    // each device.
    appendRow(group);
}

QStandardItem *GroupTreeModel::MakeDeviceItem(int64_t deviceId) const
{
    KelvoLogic::DeviceInfo info;
    if (m_deviceManager->GetDeviceInfo(deviceId, info) != 0)
        return nullptr; // deleted since the id list was taken
    QStandardItem *device = makeNode(QString::fromStdString(info.Name()), kNodeDevice, deviceId);
    showOnline(device, info.bOnline);
    KelvoLogic::IDeviceObject *object = m_deviceManager->GetDeviceObject(deviceId);
    if (!object)
        return device;
    // The manager's interface finds channels by id only; its own device objects list them.
    if (const auto *known = dynamic_cast<const KelvoLogic::DeviceObject *>(object)) {
        for (const KelvoLogic::ChannelSpec &channel : known->Spec().channels)
            device->appendRow(
                makeNode(QString::fromStdString(channel.name), kNodeChannel, channel.id));
    }
    // Ends the access begun by GetDeviceObject, and comes after the last use of the channel list.
    // The items hold their own copies of the names.
    object->EndAccess();
    return device;
}

void GroupTreeModel::OnDeviceDeleted(qint64 deviceId)
{
    // A device that is not in the tree, such as one already gone when Populate read it, is passed
    // over. Removing the row also deletes the device's channel items.
    if (QStandardItem *device = GetItem(kNodeDevice, deviceId))
        removeRow(device->row(), indexFromItem(device->parent()));
}

void GroupTreeModel::OnDeviceOnlineChanged(qint64 deviceId, bool online)
{
    if (QStandardItem *device = GetItem(kNodeDevice, deviceId))
        showOnline(device, online);
}

} // namespace KelvoModel
