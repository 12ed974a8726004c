/*
 * Ties live video windows to saved camera bindings and follows the devices behind them.
 * InitRealPlay hands the host's modules to the play control and registers this widget for streams,
 * alarms and device messages; the destructor takes those registrations back before it frees what
 * they use. The bindings are kept by the ACS user data manager: after the first show they are read
 * back, invalid ones are deleted and the rest go through OpenVideoInWnd. A door can be shown
 * through a linked camera, which m_doorLinks records. Device messages only emit signals, and the
 * slots then close, reopen or unbind windows.
 */
#include "QRealPlayEventInfo.h"

#include "ui_QRealPlayEventInfo.h"

#include "DeviceTree.h"
#include "GuiTaskQueue.h"
#include "ModuleTable.h"
#include "SkinStyle.h"
#include "VarnelConfig.h"

#include <KelvoComponent/SplitToolBar.h>
#include <KelvoLogic/IChannelObject.h>
#include <KelvoLogic/IDeviceManager.h>
#include <KelvoLogic/IDeviceObject.h>
#include <KelvoModel/ACSUserDataManager.h>
#include <Rkm/IRealStreamComponent.h>
#include <SystemCommon/AlarmEventManager.h>
#include <SystemCommon/QCommon.h>
#include <SystemCommon/QSystem.h>
#include <SystemCommon/QVideoPlayDlg.h>
#include <SystemCommon/SplitInfo.h>
#include <SystemCommon/VideoOpenManager.h>

#include <QStringList>
#include <QTimer>

namespace VarnelUI {

namespace {

// The delays are in milliseconds. The message numbers select what OnLogicResponse and
// OnLogicNotify pass on; the node, channel and unit numbers serve CanOpenVideo and IsBindingValid.
constexpr int kTextNotification = 1;
constexpr int kSaveDelayMs = 1000;
constexpr int kReopenDelayMs = 1000;
constexpr int kOpenMode = 1;
constexpr int kMsgDeviceDeleted = 1020;
constexpr int kMsgDeviceOnlineChanged = 1040;
constexpr int kNodeDevice = 2;
constexpr int kNodeChannel = 3;
constexpr int kChannelOpenable = 2;
constexpr int kUnitVideo = 1;
constexpr int kUnitPlatformVideo = 6;

// The split-table entry of a saved window count.
int splitEntryOf(int splitCount)
{
    // The result is an index into the host's split table, not a window count: 4 windows use entry
    // 1 and 9 use entry 4. A count of 1, or one not listed here, uses entry 0.
    switch (splitCount) {
    case 4: return 1;
    case 9: return 4;
    default: return 0;
    }
}

} // namespace

QRealPlayEventInfo::QRealPlayEventInfo(QWidget *parent)
    : QWidget(parent, Qt::WindowFlags())
    , m_ui(new Ui_QRealPlayEventInfo)
{
    m_ui->setupUi(this);
    // InitRealPlay reads this index, so it has to be set first.
    m_initialSplitEntry = 1;
    InitRealPlay();
    // Queued: the device tree's modal loop then runs after the play control's click handling.
    if (m_realPlayCtrl)
        connect(m_realPlayCtrl->m_pVideoPlayDlg, &QVideoPlayDlg::sgnClick, this,
                &QRealPlayEventInfo::OnSgnClick, Qt::QueuedConnection);
    setObjectName(QStringLiteral("QRealPlayEventInfo"));
    ApplySkinStyleSheet(this);
}

QRealPlayEventInfo::~QRealPlayEventInfo()
{
    // No open result runs or follows once the listener is gone: every recording then closes.
    if (Rkm::IRealStreamComponent *streams = ModuleTable::RealStreamModule())
        streams->RemoveListener(this, this);
    StopAllLocalRecords();
    // The alarm manager and the device manager hold this object as a plain pointer, so it is taken
    // out of both before its members go.
    if (const QSharedPointer<AlarmEventManager> alarms = AlarmEventManager::Instance()) {
        alarms->RemoveAlarmEventListener(this);
        alarms->RemoveACSAlarmEventListener(this);
    }
    if (KelvoLogic::IDeviceManager *devices = ModuleTable::DeviceManager())
        devices->RemoveObserver(this);
    // The control is the form's RealPlayWin, so it is let go here and not deleted. Its windows are
    // closed while this object is still their listener.
    if (m_realPlayCtrl) {
        m_realPlayCtrl->CloseAllWnd();
        m_realPlayCtrl->RemoveListener(this);
        m_realPlayCtrl = nullptr;
    }
    delete m_videoOpenManager;
    if (m_deviceTree) {
        // Destroyed from inside its own modal loop (the host dropped the tab meanwhile): it
        // closes, and goes once that loop has returned.
        if (m_deviceTree->IsExecRunning()) {
            // Without a parent, the tree cannot be deleted together with this widget while its
            // exec is still on the stack.
            m_deviceTree->setParent(nullptr);
            m_deviceTree->HideTree();
            m_deviceTree->deleteLater();
        } else {
            delete m_deviceTree;
        }
        m_deviceTree = nullptr;
    }
    delete m_config;
    m_ui.reset();
}

void QRealPlayEventInfo::InitRealPlay()
{
    m_realPlayCtrl = m_ui->RealPlayWin;
    // This is only the starting layout; ApplySplitCount puts the saved one in its place at the end
    // of this method.
    if (tagSplitInfo *table = ModuleTable::SplitInfoTable()) {
        const tagSplitInfo initial = table[m_initialSplitEntry];
        m_realPlayCtrl->SetWndSplitInfo(&initial);
    }
    m_realPlayCtrl->SetIvsDrawModule(ModuleTable::IvsDrawModule());
    m_realPlayCtrl->SetBvSdk(ModuleTable::BvSdkEntity());
    m_realPlayCtrl->SetRenderModule(ModuleTable::RenderModule());
    m_realPlayCtrl->SetStreamModule(ModuleTable::RealStreamModule());
    m_realPlayCtrl->SetTalkStreamModule(ModuleTable::TalkStreamModule());
    m_realPlayCtrl->SetQueryModule(ModuleTable::QueryModule());
    m_realPlayCtrl->SetPlaybackModule(ModuleTable::PlaybackModule());
    m_realPlayCtrl->SetListener(this);
    m_realPlayCtrl->m_bAcceptDrop = true;
    m_realPlayCtrl->m_bCloseOnCloseBtn = false;
    m_realPlayCtrl->SplitVideoClient(4);
    m_realPlayCtrl->SetParentDlg(this);
    m_realPlayCtrl->m_pVideoPlayDlg->m_bShowWndNumber = false;
    // Every window gets its event widget now, whatever the current split, so a later change to a
    // larger split needs no further setup.
    for (int wnd = 0; wnd < kWndCount; ++wnd)
        InitEventInfoWidget(wnd);

    m_ui->wndSplitToolBar->ShowSplit({1, 4, 9});
    m_ui->wndSplitToolBar->HideCustom();
    connect(m_ui->wndSplitToolBar, &KelvoComponent::SplitToolBar::SignalSplit, this,
            &QRealPlayEventInfo::OnNormalSplit);
    connect(m_ui->btnSetting, &QPushButton::clicked, this, &QRealPlayEventInfo::OnBtnConfig);
    m_ui->btnSetting->setToolTip(QStringLiteral("Setting"));

    m_videoOpenManager = new VideoOpenManager(this);
    m_followUps = new GuiTaskQueue(this);
    m_picAccessCtrl = ModuleTable::PicAccessCtrl();
    if (Rkm::IRealStreamComponent *streams = ModuleTable::RealStreamModule())
        streams->AddListener(this, this);
    if (const QSharedPointer<AlarmEventManager> alarms = AlarmEventManager::Instance()) {
        alarms->AddAlarmEventListener(this);
        alarms->AddACSAlarmEventListener(this);
    }
    connect(this, &QRealPlayEventInfo::SignalStartRecord, this, &QRealPlayEventInfo::OnStartRecord);
    connect(this, &QRealPlayEventInfo::SignalStopRecord, this, &QRealPlayEventInfo::OnStopRecord);

    m_config = new VarnelConfig(this);
    m_config->RefreshState();

    // Queued even when emitted on the GUI thread, so the slot runs only after the emitting call
    // has returned to the event loop. The two device signals below use the default connection,
    // which is direct on this thread and queued from another.
    connect(this, &QRealPlayEventInfo::SignalEventOccur, this,
            &QRealPlayEventInfo::OnDealWithEventOccur, Qt::QueuedConnection);
    connect(this, &QRealPlayEventInfo::SignalDelDevResponse, this,
            &QRealPlayEventInfo::OnDealWithDelDevResponse);
    connect(this, &QRealPlayEventInfo::SignalDeviceStatusChanged, this,
            &QRealPlayEventInfo::OnDeviceStatusChanged);
    // Added after the device signals are connected, so that a message arriving at once already
    // finds its slots.
    if (KelvoLogic::IDeviceManager *devices = ModuleTable::DeviceManager())
        devices->AddObserver(this);

    ApplySplitCount(QSystem::GetInstance()->GetVarnelSplitCount());
    QTimer::singleShot(kSaveDelayMs, this, &QRealPlayEventInfo::OnSaveParam);
    m_firstShow = true;
}

void QRealPlayEventInfo::ApplySplitCount(int splitCount)
{
    // Without the host's table the current layout stays.
    if (tagSplitInfo *table = ModuleTable::SplitInfoTable())
        m_realPlayCtrl->SetWndSplitInfo(&table[splitEntryOf(splitCount)]);
}

void QRealPlayEventInfo::showEvent(QShowEvent *event)
{
    // The saved cameras are opened once, 1000 ms after the first show. Clearing the flag keeps
    // later shows, such as a return to this tab, from opening them again.
    if (m_firstShow) {
        QTimer::singleShot(kReopenDelayMs, this, &QRealPlayEventInfo::OnInitOpenDevice);
        m_firstShow = false;
    }
    QWidget::showEvent(event);
}

bool QRealPlayEventInfo::IsWndBound(int wndIndex)
{
    KelvoModel::ACSUserDataManager *users = ModuleTable::ACSUserDataManager();
    KelvoModel::tagVarnelWndInfo info;
    return users && users->GetVarnelWndInfoForWndIdx(wndIndex, info);
}

void QRealPlayEventInfo::OpenVideoInWnd(const std::string &cameraId, int wndIndex, int streamType,
                                        bool store)
{
    if (!m_realPlayCtrl)
        return;
    KelvoModel::ACSUserDataManager *users = ModuleTable::ACSUserDataManager();
    const QString id = QString::fromStdString(cameraId);
    // A new binding is saved before anything is opened, and if that fails the window stays as it
    // was. With store false the binding already exists and is only played. The message counts
    // windows from 1, so index 0 is named as window 1.
    if (store && (!users || !users->AddVarnelWndInfo({id, wndIndex, streamType}))) {
        ModuleTable::NotifyMessage(QString(),
                                   tr("The camera could not be bound to window %1.")
                                       .arg(wndIndex + 1),
                                   kTextNotification);
        return;
    }
    std::string toOpen = cameraId;
    const QString linked = users ? users->GetUidByDoorid(id) : QString();
    // The binding keeps the door's id while the window plays the linked camera. The pair is
    // recorded because the window then reports the camera's id, from which the door could not be
    // found again.
    if (!linked.isEmpty()) {
        m_doorLinks.insert(id, linked);
        toOpen = linked.toStdString();
    }
    m_realPlayCtrl->OpenVideo(wndIndex, toOpen, streamType, kOpenMode, false, false, true, -1, -1,
                              true);
}

void QRealPlayEventInfo::ChangeStreamType(int wndIndex, int streamType)
{
    KelvoModel::ACSUserDataManager *users = ModuleTable::ACSUserDataManager();
    KelvoModel::tagVarnelWndInfo info;
    // An unbound window has nothing to save, but its stream is still switched below.
    if (users && users->GetVarnelWndInfoForWndIdx(wndIndex, info)) {
        info.streamType = streamType;
        users->AddVarnelWndInfo(info);
    }
    // The window's local recording ends before the stream under it is exchanged.
    StopLocalRecord(wndIndex);
    if (m_realPlayCtrl)
        m_realPlayCtrl->ExchangeStreamType(wndIndex, streamType, true);
}

void QRealPlayEventInfo::RemoveBindByWnd(int wndIndex)
{
    KelvoModel::ACSUserDataManager *users = ModuleTable::ACSUserDataManager();
    if (!users)
        return;
    KelvoModel::tagVarnelWndInfo info;
    // The link is stored under the camera id, which only the binding knows, so it is looked up
    // before the binding is deleted.
    if (users->GetVarnelWndInfoForWndIdx(wndIndex, info))
        m_doorLinks.remove(info.cameraId);
    users->DeleteVarnelWndInfo(wndIndex);
    m_shownEvents.remove(wndIndex);
    HideEventInfo(wndIndex);
}

void QRealPlayEventInfo::RemoveBindByCameraId(const QString &cameraId)
{
    KelvoModel::ACSUserDataManager *users = ModuleTable::ACSUserDataManager();
    if (!users)
        return;
    KelvoModel::tagVarnelWndInfo info;
    // The window index comes from the binding, so the event display is cleared before the binding
    // goes.
    if (users->GetVarnelWndInfoForCameraId(cameraId, info)) {
        m_shownEvents.remove(info.wndIndex);
        HideEventInfo(info.wndIndex);
    }
    users->DeleteVarnelWndInfo(cameraId);
    // The id can stand on either side of a link. This removes it as a door; the search by value
    // below finds the doors that were shown through it.
    m_doorLinks.remove(cameraId);
    // Doors watched by that camera play again from their own bindings, linked anew.
    const QList<QString> doors = m_doorLinks.keys(cameraId);
    // keys() returned a separate list, so OpenVideoInWnd may insert into m_doorLinks while the
    // loop runs. With store false the doors' own bindings stay unchanged.
    for (const QString &door : doors) {
        KelvoModel::tagVarnelWndInfo doorBinding;
        if (users->GetVarnelWndInfoForCameraId(door, doorBinding))
            OpenVideoInWnd(door.toStdString(), doorBinding.wndIndex, doorBinding.streamType, false);
    }
}

bool QRealPlayEventInfo::CanOpenVideo(int64_t nodeId, int nodeType)
{
    // Only device and channel nodes have a state to check; other node types are let through.
    if (nodeType != kNodeDevice && nodeType != kNodeChannel)
        return true;
    KelvoLogic::IDeviceManager *devices = ModuleTable::DeviceManager();
    if (!devices)
        return false;
    if (nodeType == kNodeDevice)
        return devices->IsDeviceOnline(nodeId);
    KelvoLogic::ChannelInfo channel;
    // The channel's state is asked by device id and channel number, so the node id is first turned
    // into that pair.
    devices->GetChannelInfo(nodeId, channel);
    return devices->GetChannelState(channel.iDeviceId, channel.iChannelNo) == kChannelOpenable;
}

bool QRealPlayEventInfo::IsBindingValid(const QString &cameraId)
{
    // The device manager is used without a check: a caller must make sure that it exists, as
    // OnInitOpenDevice does.
    KelvoLogic::IDeviceManager *devices = ModuleTable::DeviceManager();
    // In "5$1$0$3" the device is 5 and the channel 3. Empty parts are kept, so in "5$$0$3" the
    // channel is still the fourth part.
    const QStringList parts = cameraId.split(QLatin1Char('$'), Qt::KeepEmptyParts,
                                             Qt::CaseSensitive);
    if (parts.size() < 4)
        return false;
    KelvoLogic::IDeviceObject *device = devices->GetDeviceObject(parts.at(0).toLongLong());
    if (!device)
        return false;
    const int channelNo = parts.at(3).toInt();
    int unitType = 0;
    bool valid = false;
    const int deviceClass = device->GetType();
    // Types 12 and 19 have their channel looked up under unit type 6. Another device with at most
    // one video channel is accepted without a lookup; with more, the channel must exist under unit
    // type 1.
    if (deviceClass == 12 || deviceClass == 19)
        unitType = kUnitPlatformVideo;
    else if (devices->GetChannelCount(parts.at(0).toLongLong(), kUnitVideo) <= 1)
        valid = true;
    else
        unitType = kUnitVideo;
    // A unit type of 0 means that the answer is already known.
    if (unitType != 0) {
        if (KelvoLogic::IChannelObject *channel = device->GetChannel(unitType, channelNo)) {
            // Only the channel's existence matters, so the reference is given back at once.
            channel->Release();
            valid = true;
        }
    }
    // Ends the access begun with GetDeviceObject. Each path from there leads here, so a new early
    // return in between would have to call it too.
    device->EndAccess();
    return valid;
}

void QRealPlayEventInfo::OnInitOpenDevice()
{
    KelvoModel::ACSUserDataManager *users = ModuleTable::ACSUserDataManager();
    // Without the host's devices no binding can be judged: all of them are kept for later.
    if (!users || !ModuleTable::DeviceManager())
        return;
    std::vector<KelvoModel::tagVarnelWndInfo> bindings;
    users->GetAllVarnelWndInfo(bindings);
    // The loop runs over a copy, so deleting an invalid binding does not disturb it. A deleted
    // binding is gone for good, not just skipped this time.
    for (const KelvoModel::tagVarnelWndInfo &binding : bindings) {
        if (IsBindingValid(binding.cameraId))
            OpenVideoInWnd(binding.cameraId.toStdString(), binding.wndIndex, binding.streamType,
                           false);
        else
            users->DeleteVarnelWndInfo(binding.cameraId);
    }
}

QList<int> QRealPlayEventInfo::WndsOfDevice(int64_t deviceId)
{
    QList<int> wnds;
    // Without a play control the loop does not start and the list is empty.
    for (int wnd = 0; m_realPlayCtrl && wnd < kWndCount; ++wnd) {
        Play_Wnd_Info info;
        m_realPlayCtrl->GetWndInfoByIndex(wnd, info);
        if (!info.strCameraId.empty()
            && QCommon::IsCameraIDBelongsDevice(info.strCameraId, deviceId))
            wnds.append(wnd);
    }
    return wnds;
}

void QRealPlayEventInfo::OnDealWithDelDevResponse(int iResult, int64_t iDevID)
{
    // A non-zero result means that the device was not deleted, so its windows and bindings stay.
    if (iResult != 0 || !m_realPlayCtrl)
        return;
    for (int wnd = 0; wnd < kWndCount; ++wnd) {
        Play_Wnd_Info info;
        m_realPlayCtrl->GetWndInfoByIndex(wnd, info);
        if (info.strCameraId.empty() || !QCommon::IsCameraIDBelongsDevice(info.strCameraId, iDevID))
            continue;
        // The recording ends before its video is closed. The id used for the binding was read
        // before the close.
        StopLocalRecord(wnd);
        m_realPlayCtrl->CloseVideoByWnd(wnd, true);
        // This is the id being played. For a door shown through a camera of the deleted device,
        // the door's binding therefore survives and the door is opened again.
        RemoveBindByCameraId(QString::fromStdString(info.strCameraId));
    }
}

void QRealPlayEventInfo::OnDeviceStatusChanged(int64_t iUniqueID, bool bOnline)
{
    KelvoLogic::IDeviceManager *devices = ModuleTable::DeviceManager();
    // An id with device type 0 is ignored, whether it goes online or offline.
    if (!devices || devices->GetDeviceType(iUniqueID) == 0 || !m_realPlayCtrl)
        return;
    const std::string id = QByteArray::number(qlonglong(iUniqueID)).toStdString();
    if (bOnline) {
        m_realPlayCtrl->ReOpenByDevId(id);
        return;
    }
    // The windows are collected while they still show the device, so that their recordings stop
    // before the video closes.
    const QList<int> wnds = WndsOfDevice(iUniqueID);
    for (int wnd : wnds)
        StopLocalRecord(wnd);
    // The bindings are kept. The mode marks the windows for reopening, which the online branch
    // above asks for by the same id.
    m_realPlayCtrl->CloseVideoByDevID(id, Video_Reopen_Mode_Online);
}

void QRealPlayEventInfo::OnNormalSplit(int iSplit)
{
    if (!m_realPlayCtrl)
        return;
    // The new count is stored and applied at once, but written to the configuration only a second
    // later. Each change starts its own timer, and each write takes the settings as they are by
    // then.
    QSystem::GetInstance()->SetVarnelSplitCount(iSplit);
    ApplySplitCount(iSplit);
    QTimer::singleShot(kSaveDelayMs, this, &QRealPlayEventInfo::OnSaveParam);
}

void QRealPlayEventInfo::OnSaveParam()
{
    QSystem::GetInstance()->WriteVarnelConfig();
}

int QRealPlayEventInfo::OnLogicResponse(const KelvoLogic::LogicMessage &message)
{
    // Only a signal is emitted, so the windows are changed on this widget's thread even if the
    // message arrives on another. Other message types are ignored.
    if (message.iMsgType == kMsgDeviceDeleted)
        emit SignalDelDevResponse(message.iResult, message.iDeviceId);
    return 0;
}

int QRealPlayEventInfo::OnLogicNotify(const KelvoLogic::LogicMessage &message)
{
    // Works like OnLogicResponse, for devices that go online or offline.
    if (message.iMsgType == kMsgDeviceOnlineChanged)
        emit SignalDeviceStatusChanged(message.iDeviceId, message.bOnline);
    return 0;
}

// The play control's callbacks that this area does not act on.
int QRealPlayEventInfo::OnClick(int, int, int, void *)
{
    return 0;
}
int QRealPlayEventInfo::OnDBClick(int, int, int, void *)
{
    return 0;
}
int QRealPlayEventInfo::OnRealStreamResult(int, int, void *)
{
    return 0;
}
int QRealPlayEventInfo::OnWndSwitched(int, int, void *)
{
    return 0;
}
int QRealPlayEventInfo::OnMousePressed(int, int, int, void *)
{
    return 0;
}
int QRealPlayEventInfo::OnMouseReleased(int, int, int, void *)
{
    return 0;
}
int QRealPlayEventInfo::OnRealStreamEvent1(int, int)
{
    return 0;
}
int QRealPlayEventInfo::OnRealStreamEvent2(int, int)
{
    return 0;
}
int QRealPlayEventInfo::OnRealStreamEvent3(int, int)
{
    return 0;
}
int QRealPlayEventInfo::OnRealStreamEvent4(int, int)
{
    return 0;
}
int QRealPlayEventInfo::OnRealStreamEvent6(int, int)
{
    return 0;
}
int QRealPlayEventInfo::OnRealStreamEvent7(int, int)
{
    return 0;
}
int QRealPlayEventInfo::OnRealStreamEvent8(int, int)
{
    return 0;
}
int QRealPlayEventInfo::OnRecordAccessEvent2(int, int)
{
    return 0;
}
// The end of an alarm is ignored in this callback and the next, so neither takes anything off the
// windows.
int QRealPlayEventInfo::OnACSAlarmEventDisappearCallback(const AlarmEvent_t *)
{
    return 0;
}
int QRealPlayEventInfo::OnAlarmEventDisappearCallback(const AlarmEvent_t *)
{
    return 0;
}

} // namespace VarnelUI
