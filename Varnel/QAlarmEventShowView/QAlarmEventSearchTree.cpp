#include "QAlarmEventSearchTree.h"

#include "ResourceManagerList.h"
#include "SkinStyle.h"
#include "ui_QAlarmEventSearchTree.h"

#include <KelvoComponent/GroupTreeCtrl.h>
#include <KelvoLogic/IDeviceManager.h>
#include <KelvoModel/GroupTreeModel.h>

#include <QEvent>
#include <QScrollBar>
#include <QSet>
#include <QStandardItem>
#include <QVector>

#include <algorithm>

namespace VarnelUI {

namespace {

// Device types the selector treats apart (the host's numbering).
constexpr int kDeviceTypePlatform = 12; // a whole device is carried as channel -1
constexpr int kDeviceTypeDefaultChecked = 20;

// The tree control's place inside the form's treeWidget: 8 from the left, 11 from the right
// (160 wide in a form 180 wide, whose layout keeps 1 more on the left), 257 high.
constexpr int kTreeLeft = 8;
constexpr int kTreeRightGap = 11;
constexpr int kFormLeftMargin = 1;
constexpr int kTreeHeight = 257;

int nodeKindOf(const QStandardItem *item)
{
    return item->data(KelvoModel::kRoleNodeType).toInt();
}

// The device a node of that kind belongs to: a device node's own id, a channel node's device;
// -1 otherwise.
int64_t deviceOf(const QStandardItem *item, int kind)
{
    switch (kind) {
    case KelvoModel::kNodeDevice: return item->data(KelvoModel::kRoleNodeId).toLongLong();
    case KelvoModel::kNodeChannel:
        return item->parent() ? item->parent()->data(KelvoModel::kRoleNodeId).toLongLong() : -1;
    default: return -1;
    }
}

KelvoLogic::IDeviceManager *deviceManagerOf(const ResourceManagerList *context)
{
    return context ? context->GetDeviceManager() : nullptr;
}

} // namespace

QAlarmEventSearchTree::QAlarmEventSearchTree(ResourceManagerList *context, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_QAlarmEventSearchTree)
{
    m_ui->setupUi(this);
    ApplySkinStyleSheet(this);
    m_deviceManager = deviceManagerOf(context);
    m_model = new KelvoModel::GroupTreeModel(m_deviceManager, 1, this);
    InitTree(context);
    resize(180, 300);
}

QAlarmEventSearchTree::~QAlarmEventSearchTree()
{
    delete m_model;
}

void QAlarmEventSearchTree::InitTree(ResourceManagerList *context)
{
    m_treeCtrl = new KelvoComponent::GroupTreeCtrl(m_ui->treeWidget);
    m_treeCtrl->SetDeviceManager(deviceManagerOf(context));
    m_treeCtrl->SetModel(m_model);
    m_treeCtrl->SetDragDropMode(1);
    for (int hiddenType : {16, 7, 14})
        m_treeCtrl->AddDeviceBlackList(hiddenType);
    m_treeCtrl->DelChannelWhiteList(5);
    m_treeCtrl->HideNodeEmap(true);
    m_treeCtrl->SetFilterUnknownDevice(true);
    m_treeCtrl->EnableCheckBox(true);
    m_treeCtrl->SetOfflineChannelCheck(true);
    m_treeCtrl->ClearTextContent();
    m_treeCtrl->setGeometry(kTreeLeft, 0, 160, kTreeHeight);
    m_ui->treeWidget->installEventFilter(this);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &QAlarmEventSearchTree::OnBtnCertain);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QAlarmEventSearchTree::OnBtnCancel);
    connect(m_treeCtrl, &KelvoComponent::GroupTreeCtrl::SignalChecked, this,
            &QAlarmEventSearchTree::OnGroupTreeItemChecked);
}

void QAlarmEventSearchTree::DefaultCheck()
{
    if (m_deviceManager) {
        // A checked device and its shown channels take the same state, so they agree already;
        // only the groups above the devices are worked out again, each once, after every check
        // is made. Working a parent out per node rescans all its children each time, which
        // grows with the square of the number of cameras.
        QVector<QStandardItem *> groupsChanged; // each by one device node of it
        QSet<QStandardItem *> groupsSeen;
        QStandardItem *lastGroup = nullptr;
        int64_t lastDevice = -1;
        bool lastDefaultChecked = false;
        bool lastOnline = false;
        const QList<QStandardItem *> items = m_treeCtrl->GetAllVisibleItem();
        for (QStandardItem *item : items) {
            const int kind = nodeKindOf(item);
            const int64_t deviceId = deviceOf(item, kind);
            if (deviceId != lastDevice) {
                // A device's channels follow their device node: it is asked once.
                lastDevice = deviceId;
                lastDefaultChecked = m_deviceManager->GetDeviceType(deviceId)
                                     == kDeviceTypeDefaultChecked;
                lastOnline = lastDefaultChecked && m_deviceManager->IsDeviceOnline(deviceId);
            }
            if (!lastDefaultChecked)
                continue;
            m_treeCtrl->CheckItem(item, lastOnline);
            if (kind != KelvoModel::kNodeDevice)
                continue;
            QStandardItem *group = item->parent();
            if (group && group != lastGroup && !groupsSeen.contains(group)) {
                groupsSeen.insert(group);
                groupsChanged.append(item);
            }
            lastGroup = group;
        }
        for (QStandardItem *device : qAsConst(groupsChanged))
            m_treeCtrl->SetParentCheckState(2, device);
    }
    OnBtnCertain();
}

int QAlarmEventSearchTree::WidthNeeded() const
{
    // The view's public entry point; the tree view adds each node's indentation.
    const QAbstractItemView *view = m_treeCtrl;
    const int tree = view->sizeHintForColumn(0) + 2 * m_treeCtrl->frameWidth()
                     + m_treeCtrl->verticalScrollBar()->sizeHint().width();
    return kFormLeftMargin + kTreeLeft + tree + kTreeRightGap;
}

bool QAlarmEventSearchTree::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->treeWidget && event->type() == QEvent::Resize) {
        const int width = m_ui->treeWidget->width() - kTreeLeft - kTreeRightGap;
        m_treeCtrl->setGeometry(kTreeLeft, 0, std::max(0, width), kTreeHeight);
    }
    return QWidget::eventFilter(watched, event);
}

void QAlarmEventSearchTree::OnBtnCertain()
{
    QSet<QPair<int64_t, int>> selected;
    const QList<QStandardItem *> items = m_treeCtrl->GetAllCheckedItem();
    selected.reserve(items.size());
    for (const QStandardItem *item : items) {
        if (!item || !m_deviceManager)
            continue;
        const int64_t id = item->data(KelvoModel::kRoleNodeId).toLongLong();
        switch (item->data(KelvoModel::kRoleNodeType).toInt()) {
        case KelvoModel::kNodeChannel: {
            KelvoLogic::ChannelInfo channel;
            if (m_deviceManager->GetChannelInfo(id, channel) == 0)
                selected.insert(qMakePair(channel.iDeviceId, int(channel.iChannelNo)));
            break;
        }
        case KelvoModel::kNodeDevice:
            selected.insert(
                qMakePair(id, m_deviceManager->GetDeviceType(id) == kDeviceTypePlatform ? -1 : 0));
            break;
        default: break;
        }
    }
    emit SignalGetDevChanl(selected);
}

void QAlarmEventSearchTree::OnBtnCancel()
{
    emit SignalBtnCancel();
    const QList<QStandardItem *> items = m_treeCtrl->GetAllCheckedItem();
    for (QStandardItem *item : items) {
        m_treeCtrl->CheckItem(item, false);
        m_treeCtrl->UpdateSelectedState(item, false);
    }
}

void QAlarmEventSearchTree::OnGroupTreeItemChecked(const QModelIndex &index, bool checked)
{
    if (QStandardItem *item = m_treeCtrl->GetItem(index))
        m_treeCtrl->UpdateSelectedState(item, checked);
}

} // namespace VarnelUI
