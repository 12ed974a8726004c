// The live view's side of the slide-in device tree: the window click that shows it, and the
// double-click and drop that bind a camera from it.
#include "QRealPlayEventInfo.h"

#include "DeviceTree.h"
#include "ModuleTable.h"
#include "QRealPlayCtrlWithEventInfo.h"

#include <KelvoComponent/GroupTreeCtrl.h>
#include <KelvoLogic/IDeviceManager.h>
#include <KelvoModel/ACSUserDataManager.h>
#include <KelvoModel/GroupTreeModel.h>
#include <Rkm/IRenderComponent.h>
#include <libtql/VkStr.h>

#include <QStandardItem>

namespace VarnelUI {

namespace {

constexpr int kTextNotification = 1;
constexpr int kTreeStreamType = 2; // a camera bound from the tree plays assist stream 1
constexpr int kNodeDevice = 2;
constexpr int kNodeChannel = 3;
constexpr int kUnitVideo = 1;
// Room for the longest id: 20 characters for the device, 5 for "$1$0$", 11 for the channel and the
// terminator make 37.
constexpr size_t kCameraIdSize = 64;

// "%lld$1$0$0" for a whole device, "%lld$1$0$%d" for a channel of it.
std::string deviceCameraId(int64_t deviceId)
{
    char id[kCameraIdSize] = {};
    tql::VkStr::sprintf_x(id, sizeof id, "%lld$1$0$0", static_cast<long long>(deviceId));
    return id;
}

// Built from the device id and the channel's number, not from its tree node id: channel 2 of
// device 1001 becomes "1001$1$0$2".
std::string channelCameraId(const KelvoLogic::ChannelInfo &channel)
{
    char id[kCameraIdSize] = {};
    tql::VkStr::sprintf_x(id, sizeof id, "%lld$1$0$%d", static_cast<long long>(channel.iDeviceId),
                          channel.iChannelNo);
    return id;
}

// What a drop opens: 3 a device, 4 a channel; the other categories open nothing (0: none).
int dropCategory(intptr_t dragKind, int nodeType)
{
    // Rows are dragKind 1 and 2, columns node types 1 to 4. Node type 2 therefore gives 3 (a
    // device) under dragKind 1, but 4 (a channel) under dragKind 2.
    static const int kCategories[2][4] = {{1, 3, 4, 5}, {2, 4, 5, 0}};
    // Keeps both table indices in range; anything else counts as "opens nothing".
    if ((dragKind != 1 && dragKind != 2) || nodeType < 1 || nodeType > 4)
        return 0;
    return kCategories[dragKind - 1][nodeType - 1];
}

} // namespace

// The panel doesn't exist before the first window click, nor after OnDeleteFloatDlg until the next
// one.
void QRealPlayEventInfo::resizeEvent(QResizeEvent *event)
{
    if (m_deviceTree)
        m_deviceTree->AdjustGeometry();
    QWidget::resizeEvent(event);
}

// Gives -1 when there is no play control, or when the control leaves the index untouched. Callers
// treat a negative index as "no window selected".
int QRealPlayEventInfo::SelectedWnd()
{
    int wndIndex = -1;
    WId hWnd = 0;
    if (m_realPlayCtrl)
        m_realPlayCtrl->GetPlayCtrlSelWnd(wndIndex, hWnd, false);
    return wndIndex;
}

// Shared by double-click and drop. A camera may be in one window at a time and a bound window is
// not replaced; each refusal tells the operator why and returns false. True means the opening was
// requested, not that video is playing.
bool QRealPlayEventInfo::BindFromTree(const std::string &cameraId, int wndIndex)
{
    KelvoModel::ACSUserDataManager *users = ModuleTable::ACSUserDataManager();
    if (users && users->ExcistVarnelWndInfo(QString::fromStdString(cameraId))) {
        ModuleTable::NotifyMessage(QString(), tr("this video had opend"), kTextNotification);
        return false;
    }
    if (IsWndBound(wndIndex)) {
        ModuleTable::NotifyMessage(QString(), tr("This window bind wideo!"), kTextNotification);
        return false;
    }
    if (m_deviceTree)
        m_deviceTree->HideTree();
    OpenVideoInWnd(cameraId, wndIndex, kTreeStreamType, true);
    return true;
}

// The picture size comes from the selected window, while the scale goes to wndIndex, so callers
// pass the index they got from SelectedWnd().
void QRealPlayEventInfo::SwitchSelectedScale(int wndIndex)
{
    Play_Wnd_Info info;
    if (!m_realPlayCtrl || m_realPlayCtrl->GetSelectedWndInfo(info) != 0)
        return;
    // The size from the window info serves as the fallback when there is no render component to
    // ask.
    int width = info.iPicWidth;
    int height = info.iPicHeight;
    if (Rkm::IRenderComponent *render = ModuleTable::RenderModule())
        render->GetPictureSize(info.iPort, width, height);
    m_realPlayCtrl->SwitchWndScale(wndIndex, 0, width, height);
}

void QRealPlayEventInfo::OnGroupTreeDbClick(const QModelIndex &index)
{
    QStandardItem *item = m_deviceTree ? m_deviceTree->GetItem(index) : nullptr;
    if (!item)
        return;
    const int64_t nodeId = item->data(KelvoModel::kRoleNodeId).toLongLong();
    const int nodeType = item->data(KelvoModel::kRoleNodeType).toInt();
    const int wndIndex = SelectedWnd();
    if ((nodeType != kNodeDevice && nodeType != kNodeChannel) || !CanOpenVideo(nodeId, nodeType))
        return;
    // Checked after CanOpenVideo, so the hint to select a window appears just for a node that may
    // be opened.
    if (wndIndex < 0) {
        ModuleTable::NotifyMessage(QString(), tr("Select a window for the video first."),
                                   kTextNotification);
        return;
    }
    KelvoLogic::IDeviceManager *devices = ModuleTable::DeviceManager();
    std::string cameraId;
    if (nodeType == kNodeDevice) {
        const int type = devices->GetDeviceType(nodeId);
        // A device opens as a whole only with at most one video channel. For others cameraId stays
        // empty, nothing is bound, and the code goes on to the scaling below.
        if ((type == 1 || type == 20) && devices->GetChannelCount(nodeId, kUnitVideo) <= 1)
            cameraId = deviceCameraId(nodeId);
    } else {
        KelvoLogic::ChannelInfo channel;
        if (devices->GetChannelInfo(nodeId, channel) == 0)
            cameraId = channelCameraId(channel);
    }
    if (!cameraId.empty() && !BindFromTree(cameraId, wndIndex))
        return;
    SwitchSelectedScale(wndIndex);
}

// Returns -1 when the drop is refused and 0 otherwise, which includes categories that open
// nothing. The window is checked before the data is parsed, so a bound window refuses whatever is
// dropped.
int QRealPlayEventInfo::OnAcceptDropEvent(const QByteArray *mimeData, intptr_t dragKind)
{
    const int wndIndex = SelectedWnd();
    if (wndIndex < 0)
        return -1;
    if (IsWndBound(wndIndex)) {
        ModuleTable::NotifyMessage(QString(), tr("This window bind wideo!"), kTextNotification);
        return -1;
    }
    int64_t nodeId = 0;
    int nodeType = 0;
    if (!mimeData || !KelvoModel::GroupTreeModel::ParserMimeData(*mimeData, nodeId, nodeType))
        return -1;
    KelvoLogic::IDeviceManager *devices = ModuleTable::DeviceManager();
    switch (dropCategory(dragKind, nodeType)) {
    case 3: {
        // The device's node comes from the slide-in tree, which a drag from elsewhere precedes.
        if (!m_deviceTree || !devices)
            return -1;
        QStandardItem *device = m_deviceTree->Model()->GetItem(kNodeDevice, nodeId);
        const QList<QStandardItem *> shown = m_deviceTree->GroupTree()->GetVisibleItem(device);
        for (QStandardItem *item : shown) {
            // The list can hold rows other than devices, and these are passed over. A device with
            // several video channels is skipped as well: the drop binds nothing but still returns
            // 0.
            if (item->data(KelvoModel::kRoleNodeType).toInt() != kNodeDevice
                || devices->GetChannelCount(nodeId, kUnitVideo) > 1)
                continue;
            if (!BindFromTree(deviceCameraId(nodeId), wndIndex))
                return -1;
        }
        break;
    }
    case 4: {
        KelvoLogic::ChannelInfo channel;
        if (!devices || devices->GetChannelInfo(nodeId, channel) != 0)
            return -1;
        if (!BindFromTree(channelCameraId(channel), wndIndex))
            return -1;
        break;
    }
    // Categories 0, 1, 2 and 5 end here without opening a video.
    default: break;
    }
    SwitchSelectedScale(wndIndex);
    return 0;
}

int QRealPlayEventInfo::OnSgnClick(int nWndNum, int x, int y)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    if (!m_deviceTree) {
        // Created on the first click and kept for later ones, so the connections are made once per
        // panel.
        m_deviceTree = new DeviceTree(this);
        m_deviceTree->GroupTree()->SetDragDropMode(3);
        connect(m_deviceTree->GroupTree(), &KelvoComponent::GroupTreeCtrl::SignalDblClicked, this,
                &QRealPlayEventInfo::OnGroupTreeDbClick);
        connect(m_deviceTree, &DeviceTree::SignalParentChange, this,
                &QRealPlayEventInfo::OnDeleteFloatDlg);
    }
    // A window that already has a camera needs no tree: the click puts the panel away instead of
    // opening it.
    if (IsWndBound(nWndNum)) {
        m_deviceTree->HideTree();
        return 0;
    }
    // The panel runs modally; the area or the panel may be gone when it returns, so nothing
    // after it touches either.
    m_deviceTree->exec();
    return 0;
}

void QRealPlayEventInfo::OnDeleteFloatDlg()
{
    if (!m_deviceTree)
        return;
    // Both connections go first, so hiding the panel can't call back into this object.
    disconnect(m_deviceTree, nullptr, this, nullptr);
    disconnect(m_deviceTree->GroupTree(), nullptr, this, nullptr);
    DeviceTree *panel = m_deviceTree;
    // Cleared before HideTree, so code that runs during the hiding finds no panel. The next window
    // click builds a new one.
    m_deviceTree = nullptr;
    panel->HideTree();
    // This slot can be running inside the panel's own SignalParentChange; deleting the panel at
    // once would destroy the sender in the middle of its emission.
    panel->deleteLater();
}

} // namespace VarnelUI
