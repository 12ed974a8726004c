/*
 * Shows the device tree, hides rows by rule and keeps check states in step between a node and its
 * relatives. Rule setters mark m_rulesStale, and EnsureRules runs a single pass over the tree
 * before rows are next walked, tested or shown. An operator's toggle comes back as the model's
 * dataChanged, is carried down and up, and is then reported by SignalChecked; m_changingChecks
 * keeps the control's own writes out of that path. While the control is hidden its writes block
 * the model's signals, and the next show makes up for them with one layout.
 */
#include <KelvoComponent/GroupTreeCtrl.h>

#include <KelvoLogic/IDeviceManager.h>
#include <KelvoModel/GroupTreeModel.h>

#include "CheckBoxDelegate.h"

#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStandardItem>

namespace KelvoComponent {

namespace {

int nodeTypeOf(const QStandardItem *item)
{
    return item->data(KelvoModel::kRoleNodeType).toInt();
}

int64_t nodeIdOf(const QStandardItem *item)
{
    return item->data(KelvoModel::kRoleNodeId).toLongLong();
}

bool isOnline(const QStandardItem *device)
{
    return device && device->data(KelvoModel::kRoleOnline).toBool();
}

} // namespace

// Visits a node before its children. Needs a model, and Walk::Shown relies on the view's row
// flags, so callers run EnsureRules first. The row count is read again at each step, but visit
// should not add or remove rows, or nodes are skipped or met twice.
template <typename Visit>
void GroupTreeCtrl::ForEachBelow(Walk walk, QStandardItem *parent, const QModelIndex &parentIndex,
                                 const Visit &visit) const
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *item = parent->child(row);
        if (!item || (walk == Walk::Shown && isRowHidden(row, parentIndex)))
            continue;
        visit(item, row, parentIndex);
        if (item->hasChildren())
            ForEachBelow(walk, item, m_model->index(row, 0, parentIndex), visit);
    }
}

GroupTreeCtrl::GroupTreeCtrl(QWidget *parent)
    : QTreeView(parent)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    using Standin::CheckBoxDelegate;
    // The delegate asks at each drawing or click, so a change of the online state or of a setting
    // needs no update stored per node.
    setItemDelegate(new CheckBoxDelegate(
        [this](const QModelIndex &index) {
            if (!m_checkBoxes)
                return CheckBoxDelegate::Box::None;
            QStandardItem *item = GetItem(index);
            return item && IsCheckable(item) ? CheckBoxDelegate::Box::Toggles
                                             : CheckBoxDelegate::Box::Shown;
        },
        this));
    connect(this, &QAbstractItemView::doubleClicked, this, &GroupTreeCtrl::SignalDblClicked);
}

GroupTreeCtrl::~GroupTreeCtrl() = default;

void GroupTreeCtrl::SetDeviceManager(KelvoLogic::IDeviceManager *deviceManager)
{
    m_deviceManager = deviceManager;
    RulesChanged();
}

void GroupTreeCtrl::SetModel(KelvoModel::GroupTreeModel *model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    setModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::dataChanged, this, &GroupTreeCtrl::OnModelDataChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &parent) { OnRowsRemoved(parent); });
    // Row hiding belongs to the view and not to the model, so a new model needs the rules applied
    // from the start.
    RulesChanged();
    // The top level opens. expandToDepth would lay out every row now, while a new model's rows
    // are laid out anyway once the control is shown.
    for (int row = 0; row < model->rowCount(); ++row)
        expand(model->index(row, 0));
}

void GroupTreeCtrl::SetDragDropMode(int mode)
{
    // Clamped to the enum's range: -1 becomes 0 (none) and 9 becomes 4 (InternalMove).
    const auto dragDrop = static_cast<QAbstractItemView::DragDropMode>(qBound(0, mode, 4));
    setDragEnabled(dragDrop == QAbstractItemView::DragOnly
                   || dragDrop == QAbstractItemView::DragDrop);
    setDragDropMode(dragDrop);
}

void GroupTreeCtrl::AddDeviceBlackList(int deviceType)
{
    m_deviceBlackList.insert(deviceType);
    RulesChanged();
}

void GroupTreeCtrl::DelChannelWhiteList(int unitType)
{
    m_channelWhiteList.remove(unitType);
    RulesChanged();
}

void GroupTreeCtrl::HideNodeEmap(bool)
{
}

void GroupTreeCtrl::ClearTextContent()
{
}

void GroupTreeCtrl::SetFilterUnknownDevice(bool filter)
{
    m_filterUnknown = filter;
    RulesChanged();
}

void GroupTreeCtrl::EnableCheckBox(bool enable)
{
    m_checkBoxes = enable;
    RulesChanged();
}

void GroupTreeCtrl::SetOfflineChannelCheck(bool allow)
{
    m_offlineChannelCheck = allow;
    RulesChanged();
}

QStandardItem *GroupTreeCtrl::GetItem(const QModelIndex &index) const
{
    // An invalid index has no model, so it ends here too, as does an index from another model.
    if (!m_model || index.model() != m_model)
        return nullptr;
    return m_model->itemFromIndex(index);
}

QList<QStandardItem *> GroupTreeCtrl::GetAllVisibleItem() const
{
    return Collect(Walk::Shown);
}

QList<QStandardItem *> GroupTreeCtrl::GetVisibleItem(QStandardItem *item) const
{
    if (!item || !m_model || item->model() != m_model)
        return {};
    // A row's hidden flag says nothing about its ancestors, so each one up to the top level is
    // tested; a single hidden one makes the result empty.
    for (QStandardItem *above = item; above; above = above->parent()) {
        if (!IsRowShown(above))
            return {};
    }
    return Collect(Walk::Shown, item);
}

QList<QStandardItem *> GroupTreeCtrl::GetAllCheckedItem() const
{
    QList<QStandardItem *> checked;
    if (!m_model)
        return checked;
    EnsureRules();
    // Walks hidden nodes too: a node that was checked before a rule hid it is still reported.
    ForEachBelow(Walk::All, m_model->invisibleRootItem(), QModelIndex(),
                 [&checked](QStandardItem *item, int, const QModelIndex &) {
                     if (item->data(Qt::CheckStateRole).toInt() == Qt::Checked)
                         checked.append(item);
                 });
    return checked;
}

// Changes this one box; neither descendants nor ancestors follow.
void GroupTreeCtrl::CheckItem(QStandardItem *item, bool check)
{
    if (item && IsCheckable(item))
        SetState(item, check ? Qt::Checked : Qt::Unchecked);
}

void GroupTreeCtrl::UpdateSelectedState(QStandardItem *item, bool check)
{
    if (!item)
        return;
    // The item's own box is not written here. It must already hold the new state, because
    // SetParentCheckState counts it among its parent's children.
    CarryDown(item, check);
    SetParentCheckState(2, item);
}

void GroupTreeCtrl::SetParentCheckState(int mode, QStandardItem *item)
{
    if (!m_model)
        return;
    EnsureRules();
    // Goes from the bottom up, so each parent is settled before its own parent counts it. The
    // climb ends at the first ancestor that cannot be checked.
    for (QStandardItem *parent = item ? item->parent() : nullptr; parent && IsCheckable(parent);
         parent = parent->parent()) {
        const QModelIndex parentIndex = m_model->indexFromItem(parent);
        int counted = 0;
        int checked = 0;
        bool mixed = false;
        for (int row = 0; row < parent->rowCount(); ++row) {
            QStandardItem *child = parent->child(row);
            if (isRowHidden(row, parentIndex) || !IsCheckable(child))
                continue;
            ++counted;
            const Qt::CheckState childState = child->checkState();
            if (childState == Qt::Checked)
                ++checked;
            else if (childState == Qt::PartiallyChecked)
                mixed = true;
        }
        // With no child to count, the parent and all above it keep their states. Without this
        // return, 0 checked of 0 counted would pass as all checked.
        if (counted == 0)
            return;
        // With four children, one of them hidden and one of the other three checked, counted is 3
        // and checked is 1: mode 2 gives partly checked, other modes unchecked. A partly checked
        // child alone also makes the parent partly checked in mode 2.
        Qt::CheckState state = Qt::Unchecked;
        if (checked == counted)
            state = Qt::Checked;
        else if ((mixed || checked > 0) && mode == 2)
            state = Qt::PartiallyChecked;
        SetState(parent, state);
    }
}

void GroupTreeCtrl::CarryDown(QStandardItem *item, bool check)
{
    if (!m_model)
        return;
    EnsureRules();
    // CheckItem skips a child that cannot be checked, but the walk still goes on below it.
    ForEachBelow(Walk::Shown, item, m_model->indexFromItem(item),
                 [this, check](QStandardItem *child, int, const QModelIndex &) {
                     CheckItem(child, check);
                 });
}

QList<QStandardItem *> GroupTreeCtrl::Collect(Walk walk, QStandardItem *from) const
{
    QList<QStandardItem *> items;
    if (!m_model)
        return items;
    // Saves a second walk. The list is the same as a walk after the pass would give, since
    // ApplyRulesBelow reports nothing below a hidden node.
    if (m_rulesStale && walk == Walk::Shown && !from) {
        // The rule pass goes over every node anyway: it hands the shown ones over as it goes.
        const_cast<GroupTreeCtrl *>(this)->ApplyRules(&items);
        return items;
    }
    EnsureRules();
    QModelIndex fromIndex;
    if (from) {
        // Added without a test of its own; GetVisibleItem has already made sure that it is shown.
        items.append(from);
        fromIndex = m_model->indexFromItem(from);
    }
    ForEachBelow(walk, from ? from : m_model->invisibleRootItem(), fromIndex,
                 [&items](QStandardItem *item, int, const QModelIndex &) { items.append(item); });
    return items;
}

bool GroupTreeCtrl::IsShown(QStandardItem *item) const
{
    switch (nodeTypeOf(item)) {
    case KelvoModel::kNodeDevice: {
        if (!m_deviceManager)
            return true;
        const int type = m_deviceManager->GetDeviceType(nodeIdOf(item));
        // Type 0 is hidden when the filter is on, or when it was put on the black list like any
        // other type.
        return !m_deviceBlackList.contains(type) && !(m_filterUnknown && type == 0);
    }
    case KelvoModel::kNodeChannel:
        // The test for a manager must come first, because UnitTypeOf uses the pointer unchecked. A
        // failed lookup gives -1, which is not on the white list, so such a channel is hidden.
        return !m_deviceManager || m_channelWhiteList.contains(UnitTypeOf(item));
    default: return true;
    }
}

bool GroupTreeCtrl::IsCheckable(QStandardItem *item) const
{
    if (!m_checkBoxes)
        return false;
    // Unless offline checking is allowed, a channel follows its parent's online state: below an
    // offline device its box is drawn but does not toggle. Devices and other nodes stay checkable
    // whatever their state.
    return m_offlineChannelCheck || nodeTypeOf(item) != KelvoModel::kNodeChannel
           || isOnline(item->parent());
}

int GroupTreeCtrl::UnitTypeOf(QStandardItem *channel) const
{
    KelvoLogic::ChannelInfo info;
    if (m_deviceManager->GetChannelInfo(nodeIdOf(channel), info) != 0)
        return -1;
    return info.iUnitType;
}

bool GroupTreeCtrl::IsRowShown(QStandardItem *item) const
{
    EnsureRules();
    return !isRowHidden(item->row(), m_model->indexFromItem(item->parent()));
}

void GroupTreeCtrl::showEvent(QShowEvent *event)
{
    EnsureRules();
    if (m_changedWhileHidden) {
        m_changedWhileHidden = false;
        scheduleDelayedItemsLayout();
    }
    QTreeView::showEvent(event);
}

void GroupTreeCtrl::RulesChanged()
{
    m_rulesStale = true;
    if (!isVisible())
        return;
    EnsureRules();
    // Boxes come and go with the rules, and with them the rows' widths.
    scheduleDelayedItemsLayout();
}

void GroupTreeCtrl::EnsureRules() const
{
    // Applying them changes nothing a caller has read: every walk of the tree and every test of
    // a row comes through here first.
    if (m_rulesStale)
        const_cast<GroupTreeCtrl *>(this)->ApplyRules();
}

void GroupTreeCtrl::ApplyRules(QList<QStandardItem *> *shown)
{
    // Cleared before the pass, so that a call to EnsureRules from within it does not start another
    // one. Without a model nothing is left to do, as SetModel marks the rules stale again.
    m_rulesStale = false;
    if (!m_model)
        return;
    QScopedValueRollback<bool> own(m_changingChecks, true);
    // A null object, given while the control is visible, makes the blocker do nothing.
    const QSignalBlocker quiet(QuietModel());
    ApplyRulesBelow(m_model->invisibleRootItem(), QModelIndex(), shown);
}

void GroupTreeCtrl::ApplyRulesBelow(QStandardItem *parent, const QModelIndex &parentIndex,
                                    QList<QStandardItem *> *shown)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *item = parent->child(row);
        if (!item)
            continue;
        const bool itemShown = ApplyRulesTo(item, row, parentIndex);
        if (shown && itemShown)
            shown->append(item);
        // Nodes below a hidden one still get their own rules applied, but the null list keeps them
        // from being reported as shown.
        if (item->hasChildren())
            ApplyRulesBelow(item, m_model->index(row, 0, parentIndex), itemShown ? shown : nullptr);
    }
}

// Touches a row only if its hidden flag has to change. With boxes off it also removes stored check
// states, so that enabling them again starts with every node unchecked.
bool GroupTreeCtrl::ApplyRulesTo(QStandardItem *item, int row, const QModelIndex &parentIndex)
{
    const bool hide = !IsShown(item);
    if (isRowHidden(row, parentIndex) != hide)
        setRowHidden(row, parentIndex, hide);
    // The boxes are the delegate's: with them on, a node needs no write to show one.
    if (!m_checkBoxes && item->data(Qt::CheckStateRole).isValid())
        item->setData(QVariant(), Qt::CheckStateRole);
    return !hide;
}

// CheckItem and SetParentCheckState both write through here. Without the guard, a visible control
// would take its own write for the operator's, carry it on and emit SignalChecked for it.
void GroupTreeCtrl::SetState(QStandardItem *item, Qt::CheckState state)
{
    QScopedValueRollback<bool> own(m_changingChecks, true);
    const QSignalBlocker quiet(QuietModel());
    item->setCheckState(state);
}

// Also records that a layout is owed at the next show, so it is to be called only where a change
// follows.
QObject *GroupTreeCtrl::QuietModel()
{
    if (isVisible())
        return nullptr;
    m_changedWhileHidden = true;
    return m_model;
}

void GroupTreeCtrl::OnModelDataChanged(const QModelIndex &topLeft, const QModelIndex &,
                                       const QVector<int> &roles)
{
    // An online change needs nothing of the control: the delegate asks whether a box toggles
    // when it is drawn or clicked.
    if (m_changingChecks || !roles.contains(Qt::CheckStateRole))
        return;
    // A partly checked state is a result of counting children and not a choice to pass on, so it
    // is left alone. The relatives are updated before the signal goes out, so a listener already
    // finds the whole tree in its new state.
    QStandardItem *item = GetItem(topLeft);
    if (!item || item->checkState() == Qt::PartiallyChecked)
        return;
    const bool checked = item->checkState() == Qt::Checked;
    UpdateSelectedState(item, checked);
    emit SignalChecked(topLeft, checked);
}

void GroupTreeCtrl::OnRowsRemoved(const QModelIndex &parent)
{
    // The rows are already gone here, so the first remaining child only serves to name the parent.
    // If the unchecked one of two children is removed and the other is checked, the parent turns
    // from partly checked to checked. A parent left without children keeps its state, and a
    // removal at the top level has no parent to update.
    QStandardItem *node = GetItem(parent);
    if (node && node->rowCount() > 0)
        SetParentCheckState(2, node->child(0));
}

} // namespace KelvoComponent
