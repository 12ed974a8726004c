#pragma once
#include <KelvoComponent/KelvoComponentGlobal.h>

#include <QList>
#include <QPointer>
#include <QSet>
#include <QTreeView>

namespace KelvoLogic {
class IDeviceManager;
}

namespace KelvoModel {
class GroupTreeModel;
}

class QStandardItem;

namespace KelvoComponent {

// The host's device tree control: a tree view over a GroupTreeModel that hides devices by type
// (the black list) and channels by unit type (the white list), and, with check boxes enabled,
// lets the operator check nodes. A check the operator makes carries down to the node's shown
// descendants and up to its ancestors, then SignalChecked reports it; the calls below change
// checks without any signal. A node without a check state of its own counts as unchecked. The
// device manager gives the devices' types and the channels' unit types (without one nothing is
// hidden by type); the model gives the online states. GUI thread only.
class KELVOCOMPONENT_EXPORT GroupTreeCtrl : public QTreeView
{
    Q_OBJECT

public:
    explicit GroupTreeCtrl(QWidget *parent = nullptr);
    ~GroupTreeCtrl() override;

    // Both borrowed; they must outlive the control or be set again.
    void SetDeviceManager(KelvoLogic::IDeviceManager *deviceManager);
    void SetModel(KelvoModel::GroupTreeModel *model);

    // A QAbstractItemView::DragDropMode: 0 none, 1 drag out, 2 drop in, 3 both.
    void SetDragDropMode(int mode);
    // Devices of these types are hidden.
    void AddDeviceBlackList(int deviceType);
    // Channels show only with these unit types; the list starts as 1, 5 and 6 (the video units).
    void DelChannelWhiteList(int unitType);
    // This host's trees hold no e-map nodes and the control has no search field: both calls
    // are kept for the interface's sake and change nothing.
    void HideNodeEmap(bool hide);
    void ClearTextContent();
    // Hides devices of no known type (type 0).
    void SetFilterUnknownDevice(bool filter);
    // Shows check boxes on every node.
    void EnableCheckBox(bool enable);
    // Whether the channels of an offline device can be checked; they cannot at first.
    void SetOfflineChannelCheck(bool allow);

    // The model's item at index, or null.
    QStandardItem *GetItem(const QModelIndex &index) const;
    // Every node shown (itself and all its ancestors not hidden), in tree order.
    QList<QStandardItem *> GetAllVisibleItem() const;
    // The node and its descendants that are shown, in tree order; empty for null or a node
    // that is not shown.
    QList<QStandardItem *> GetVisibleItem(QStandardItem *item) const;
    // Every checked node (partly checked ones not), in tree order.
    QList<QStandardItem *> GetAllCheckedItem() const;

    // The node's own check box; a node that cannot be checked is left alone.
    void CheckItem(QStandardItem *item, bool check);
    // The node's shown, checkable descendants take the same check, and its ancestors follow
    // as SetParentCheckState with mode 2 has them.
    void UpdateSelectedState(QStandardItem *item, bool check);
    // The node's ancestors follow their shown, checkable children: all checked gives checked,
    // none unchecked, a mix partly checked with mode 2 and unchecked with any other mode.
    void SetParentCheckState(int mode, QStandardItem *item);

signals:
    // The operator checked (true) or unchecked (false) the node at index.
    void SignalChecked(const QModelIndex &index, bool checked);
    void SignalDblClicked(const QModelIndex &index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum class Walk { All, Shown };
    // Below from (the model's root when null), from itself included.
    QList<QStandardItem *> Collect(Walk walk, QStandardItem *from = nullptr) const;
    // Calls visit(node, row, parent's index) for each node below parent, in tree order; with
    // Walk::Shown a hidden node is left out with everything below it.
    template <typename Visit>
    void ForEachBelow(Walk walk, QStandardItem *parent, const QModelIndex &parentIndex,
                      const Visit &visit) const;
    void CarryDown(QStandardItem *item, bool check);
    // The node's own rules, whatever its ancestors.
    bool IsShown(QStandardItem *item) const;
    bool IsCheckable(QStandardItem *item) const;
    int UnitTypeOf(QStandardItem *channel) const;
    bool IsRowShown(QStandardItem *item) const;
    // The setters only mark the rules stale while the control is hidden: a tree being set up
    // takes them in one pass, at its first use or show, however many setters ran.
    void RulesChanged();
    void EnsureRules() const;
    // With shown, the nodes shown after the pass are appended to it in tree order.
    void ApplyRules(QList<QStandardItem *> *shown = nullptr);
    void ApplyRulesBelow(QStandardItem *parent, const QModelIndex &parentIndex,
                         QList<QStandardItem *> *shown);
    // Whether the node is shown by its own rules.
    bool ApplyRulesTo(QStandardItem *item, int row, const QModelIndex &parentIndex);
    void SetState(QStandardItem *item, Qt::CheckState state);
    // What the control changes in its model while hidden reaches no view, so it is changed
    // with the model's signals held back (a tree of thousands of nodes is set up without a
    // signal per node) and the control lays itself out again when it is shown. The model to
    // hold back, or null while the control is visible.
    QObject *QuietModel();
    void OnModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                            const QVector<int> &roles);
    void OnRowsRemoved(const QModelIndex &parent);

    KelvoLogic::IDeviceManager *m_deviceManager = nullptr; // borrowed from the host
    QPointer<KelvoModel::GroupTreeModel> m_model;          // borrowed
    QSet<int> m_deviceBlackList;
    QSet<int> m_channelWhiteList{1, 5, 6};
    bool m_filterUnknown = false;
    bool m_checkBoxes = false;
    bool m_offlineChannelCheck = false;
    bool m_changingChecks = false; // the control's own check changes are no operator's
    bool m_rulesStale = false;
    bool m_changedWhileHidden = false;
};

} // namespace KelvoComponent
