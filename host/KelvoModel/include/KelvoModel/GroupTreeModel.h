#pragma once
#include <KelvoLogic/IKelvoLogicObserver.h>
#include <KelvoModel/KelvoModelGlobal.h>

#include <QStandardItemModel>

#include <cstdint>

namespace KelvoLogic {
class IDeviceManager;
}

namespace KelvoModel {

// Item data of the tree's nodes.
constexpr int kRoleNodeId
    = 1057; // qlonglong: the device id of a device node, the channel id of a channel node
constexpr int kRoleNodeType = 1058; // int: one of NodeType
constexpr int kRoleOnline = 1059;   // bool, device nodes: the device is online

// The drag format of the tree's nodes (the play control's windows take it as drag kind 1): the
// bytes of MakeMimeData.
inline constexpr char kGroupTreeMimeFormat[] = "application/x-kelvo-grouptree-node";

enum NodeType {
    kNodeGroup = 1, // id 0: the tree's root group
    kNodeDevice = 2,
    kNodeChannel = 3,
};

// The host's device tree: one root group holding a node per device (in ascending id order),
// each holding a node per channel (in the device's order). It follows the device manager: a
// deleted device's node goes, and an online change updates kRoleOnline and the device's look.
// The manager's messages reach the model on the GUI thread. GUI thread only.
class KELVOMODEL_EXPORT GroupTreeModel : public QStandardItemModel,
                                         public KelvoLogic::IKelvoLogicObserver
{
    Q_OBJECT

public:
    // The device manager is borrowed and must outlive the model; without one the tree is
    // empty. treeType 1 is the device tree, the only kind this host builds.
    GroupTreeModel(KelvoLogic::IDeviceManager *deviceManager, int treeType,
                   QObject *parent = nullptr);
    // Returns once the device manager no longer calls the model.
    ~GroupTreeModel() override;

    // The node of that type and id, or null.
    QStandardItem *GetItem(int nodeType, int64_t nodeId) const;

    // A drag carries the node of its first index; the tree takes no drops of its own.
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

    // A node as a drag carries it: 16 bytes, "KGTN", the node type (32 bits) and the node id
    // (64 bits), both big-endian.
    static QByteArray MakeMimeData(int nodeType, int64_t nodeId);
    // Reads what MakeMimeData made, never past the data's end; false (nothing set) for
    // anything else.
    static bool ParserMimeData(const QByteArray &data, int64_t &nodeId, int &nodeType);

    // Called by the device manager on its own thread: hand the message to the GUI thread.
    int OnLogicResponse(const KelvoLogic::LogicMessage &message) override;
    int OnLogicNotify(const KelvoLogic::LogicMessage &message) override;

signals:
    // Hand-overs from the manager's thread to the model's own, queued.
    void SignalDeviceDeleted(qint64 deviceId, QPrivateSignal);
    void SignalDeviceOnlineChanged(qint64 deviceId, bool online, QPrivateSignal);

private:
    void Populate();
    QStandardItem *MakeDeviceItem(int64_t deviceId) const;
    void OnDeviceDeleted(qint64 deviceId);
    void OnDeviceOnlineChanged(qint64 deviceId, bool online);

    KelvoLogic::IDeviceManager *m_deviceManager; // borrowed from the host
};

} // namespace KelvoModel
