// Local recording of a live-view window and its snapshot. A recording runs on a stream of its
// own next to the window's video; the stream's open result arrives on the real-stream
// component's thread and starts the writer there.
//
// m_recordLock guards only the table: it is never held across a call into the stream or record
// component (they may call the area back on their own thread), nor across a notification or
// the client log. The handles are copied under the lock and used outside it; a handle a thread
// got back outside it is stored only while the slot still holds the same stream.
#include "QRealPlayEventInfo.h"

#include "AlarmDayClock.h"
#include "GuiTaskQueue.h"
#include "LocalRecordFolder.h"
#include "ModuleTable.h"
#include "QRealPlayCtrlWithEventInfo.h"

#include <KelvoLogic/IDeviceManager.h>
#include <Rkm/ILocalRecordModule.h>
#include <Rkm/IRealStreamComponent.h>
#include <Rkm/IRecordPrepareModule.h>
#include <Rkm/RkmDef.h>
#include <SystemCommon/ClientLogCtrl.h>
#include <SystemCommon/PlayWndInfo.h>
#include <SystemCommon/QCommon.h>
#include <SystemCommon/QPicAccessCtrl.h>
#include <SystemCommon/QSystem.h>

namespace VarnelUI {

// What a host thread leaves to the GUI thread for one window.
struct QRealPlayEventInfo::RecordFollowUp
{
    enum Kind {
        Started, // the writer runs: the play control's mark and the recording's first picture
        Failed,  // the stream or the writer did not start: the failure text
        Ended,   // the writer failed while recording: the failure text, the mark taken off
    };
    Kind kind = Failed;
    int wndIndex = -1;
    int streamHandle = -1;
};

namespace {

constexpr int kTextNotification = 1;
constexpr int kRecordNotification = 3;
constexpr int kRecordKindOperator = 1;
constexpr int kUnitVideo = 1;

void writeClientLog(int code, int64_t deviceId, int channel)
{
    ClientLogCtrl::GetInstance()->WriteClientOperateLog(code, deviceId, channel, std::string());
}

// Closes what a slot held; -1 handles are "none" to both components.
void closeRecording(int recordHandle, int streamHandle)
{
    if (Rkm::ILocalRecordModule *records = ModuleTable::LocalRecordModule())
        records->CloseRecord(recordHandle);
    if (Rkm::IRealStreamComponent *streams = ModuleTable::RealStreamModule())
        streams->CloseStream(streamHandle);
}

} // namespace

QString QRealPlayEventInfo::RecordFailedText(int wndIndex)
{
    return tr("Window%1 local record failed.").arg(wndIndex + 1);
}

LocalRecordInfo QRealPlayEventInfo::TakeLocalRecord(int wndIndex)
{
    tql::VkMutexGuard guard(m_recordLock);
    LocalRecordInfo slot = m_localRecords[wndIndex];
    m_localRecords[wndIndex] = LocalRecordInfo();
    return slot;
}

void QRealPlayEventInfo::SwitchLocalRecord(int wndIndex)
{
    Rkm::ILocalRecordModule *records = ModuleTable::LocalRecordModule();
    Rkm::IRealStreamComponent *streams = ModuleTable::RealStreamModule();
    KelvoLogic::IDeviceManager *devices = ModuleTable::DeviceManager();
    Play_Wnd_Info record;
    if (!records || !streams || !devices || !m_realPlayCtrl || wndIndex < 0 || wndIndex >= kWndCount
        || m_realPlayCtrl->GetWndInfo(wndIndex, record) != 0)
        return;
    int64_t deviceId = 0;
    int channel = 0;
    KelvoLogic::DeviceInfo device;
    if (QCommon::GetDevIdAndChannelId(record.strCameraId.c_str(), deviceId, channel) != 0
        || devices->GetDeviceInfo(deviceId, device) != 0)
        return;

    if (record.iRecording != 0)
        StopLocalRecordByButton(wndIndex, deviceId, channel);
    else
        StartLocalRecord(record, device, channel);
}

void QRealPlayEventInfo::StopLocalRecordByButton(int wndIndex, int64_t deviceId, int channel)
{
    const LocalRecordInfo slot = TakeLocalRecord(wndIndex);
    const std::string path = ModuleTable::LocalRecordModule()->GetRecordPath(slot.recordHandle);
    if (!path.empty())
        ModuleTable::NotifyMessage(QObject::tr("Stop Record"), QString::fromStdString(path),
                                   kRecordNotification);
    writeClientLog(Rkm::clientlog_localrecord_stop, deviceId, channel);
    closeRecording(slot.recordHandle, slot.streamHandle);
    emit SignalStopRecord(wndIndex);
}

void QRealPlayEventInfo::StartLocalRecord(const Play_Wnd_Info &record,
                                          const KelvoLogic::DeviceInfo &device, int channel)
{
    const int wndIndex = record.iWndIndex;
    const int64_t deviceId = device.iDeviceId;
    Rkm::ILocalRecordModule *records = ModuleTable::LocalRecordModule();
    Rkm::IRealStreamComponent *streams = ModuleTable::RealStreamModule();
    const QString folder = localRecordFolder(QSystem::GetInstance()->GetLocalRecordPath(),
                                             QString::fromStdString(device.Name()),
                                             AlarmDayClock::CurrentDate(), deviceId);
    if (folder.isEmpty()) {
        ModuleTable::NotifyMessage(
            QObject::tr("Prompt"),
            tr("Window%1 local record failed: no local record folder is set.").arg(wndIndex + 1),
            kTextNotification);
        return;
    }
    {
        // A stream still opening (or a writer the play control does not show yet) is left to
        // finish: no second stream for the window.
        tql::VkMutexGuard guard(m_recordLock);
        const LocalRecordInfo &slot = m_localRecords[wndIndex];
        if (slot.streamHandle >= 0 || slot.recordHandle >= 0)
            return;
        ++m_startsInFlight;
    }
    if (Rkm::IRecordPrepareModule *prepare = ModuleTable::RecordPrepareModule())
        prepare->PrepareRecord(deviceId, channel, record.iStreamType);
    const int streamHandle = streams->OpenStream(record.strCameraId, record.iStreamType,
                                                 records->GetRecordSink(), records, this, -1, -1);
    bool early = false;
    int earlyError = 0;
    {
        tql::VkMutexGuard guard(m_recordLock);
        if (streamHandle >= 0) {
            m_localRecords[wndIndex] = LocalRecordInfo{streamHandle,         -1,
                                                       folder.toStdString(), record.strCameraId,
                                                       record.iStreamType,   record.iPort};
            const auto found = m_earlyResults.find(streamHandle);
            if (found != m_earlyResults.end()) {
                early = true;
                earlyError = found->second;
            }
        }
        if (--m_startsInFlight == 0)
            m_earlyResults.clear();
    }
    if (streamHandle < 0) {
        ModuleTable::NotifyMessage(QObject::tr("Prompt"), RecordFailedText(wndIndex),
                                   kTextNotification);
        return;
    }
    writeClientLog(Rkm::clientlog_localrecord_start, deviceId, channel);
    ModuleTable::NotifyMessage(QObject::tr("Prompt"),
                               tr("Window%1 local record start.").arg(wndIndex + 1),
                               kTextNotification);
    // The stream reported before its handle was known here: the result is handled now.
    if (early)
        HandleStreamOpenResult(earlyError, streamHandle);
}

int QRealPlayEventInfo::OnStreamOpenResult(int error, int streamHandle)
{
    if (!m_realPlayCtrl)
        return -1;
    return HandleStreamOpenResult(error, streamHandle);
}

int QRealPlayEventInfo::HandleStreamOpenResult(int error, int streamHandle)
{
    // A stream handle is held by one window at most: the one whose start opened it.
    int wnd = -1;
    LocalRecordInfo slot;
    {
        tql::VkMutexGuard guard(m_recordLock);
        for (int i = 0; i < kWndCount && streamHandle >= 0; ++i) {
            if (m_localRecords[i].streamHandle == streamHandle) {
                wnd = i;
                slot = m_localRecords[i];
                break;
            }
        }
        if (wnd < 0 && m_startsInFlight > 0)
            m_earlyResults[streamHandle] = error;
    }
    if (wnd < 0)
        return 0;
    int64_t deviceId = 0;
    int channel = 0;
    if (error != 0 || QCommon::GetDevIdAndChannelId(slot.cameraId.c_str(), deviceId, channel) != 0
        || deviceId < 0 || channel < 0) {
        if (ReleaseIfHolding(wnd, streamHandle))
            closeRecording(-1, streamHandle);
        PostFollowUp({RecordFollowUp::Failed, wnd, streamHandle});
        return error != 0 ? 0 : -1;
    }
    Rkm::ILocalRecordModule *records = ModuleTable::LocalRecordModule();
    const int recordHandle = records
                                 ? records->OpenRecord(streamHandle, slot.cameraId, slot.streamType,
                                                       slot.savePath,
                                                       QCommon::GetDeviceName(deviceId),
                                                       QCommon::GetChannelName(deviceId, channel,
                                                                               kUnitVideo, -1),
                                                       this, kRecordKindOperator)
                                 : -1;
    const bool started = recordHandle >= 0 && records->StartRecord(recordHandle) != -1;
    bool holding = false;
    {
        tql::VkMutexGuard guard(m_recordLock);
        LocalRecordInfo &now = m_localRecords[wnd];
        holding = now.streamHandle == streamHandle && now.recordHandle < 0;
        if (holding && started)
            now.recordHandle = recordHandle;
        else if (holding)
            now = LocalRecordInfo();
    }
    if (!holding) {
        // Stopped meanwhile: the stop closed the stream; the new writer goes too.
        closeRecording(recordHandle, -1);
        return 0;
    }
    if (!started)
        closeRecording(recordHandle, streamHandle);
    PostFollowUp({started ? RecordFollowUp::Started : RecordFollowUp::Failed, wnd, streamHandle});
    return 0;
}

bool QRealPlayEventInfo::ReleaseIfHolding(int wndIndex, int streamHandle)
{
    tql::VkMutexGuard guard(m_recordLock);
    LocalRecordInfo &slot = m_localRecords[wndIndex];
    if (slot.streamHandle != streamHandle)
        return false;
    slot = LocalRecordInfo();
    return true;
}

void QRealPlayEventInfo::PostFollowUp(const RecordFollowUp &followUp)
{
    m_followUps->Post([this, followUp] { RunFollowUp(followUp); });
}

void QRealPlayEventInfo::RunFollowUp(const RecordFollowUp &followUp)
{
    const int wnd = followUp.wndIndex;
    if (followUp.kind != RecordFollowUp::Started) {
        ModuleTable::NotifyMessage(QObject::tr("Prompt"), RecordFailedText(wnd), kTextNotification);
        Play_Wnd_Info record;
        if (followUp.kind == RecordFollowUp::Ended && m_realPlayCtrl
            && m_realPlayCtrl->GetWndInfoByIndex(wnd, record) == 0 && record.iRecording != 0)
            emit SignalStopRecord(wnd);
        return;
    }
    LocalRecordInfo slot;
    {
        tql::VkMutexGuard guard(m_recordLock);
        slot = m_localRecords[wnd];
    }
    // Stopped before the GUI thread got here: the play control is not told it records.
    if (slot.streamHandle != followUp.streamHandle || slot.recordHandle < 0)
        return;
    emit SignalStartRecord(wnd);
    if (m_picAccessCtrl)
        m_picAccessCtrl->CapturePicForRecord(slot.port, slot.cameraId, slot.streamType,
                                             PicFormat_Jpeg, QString(), true);
}

int QRealPlayEventInfo::OnRecordAccessEvent1(int recordHandle, int)
{
    int wndIndex = -1;
    LocalRecordInfo slot;
    {
        tql::VkMutexGuard guard(m_recordLock);
        for (int wnd = 0; wnd < kWndCount && recordHandle >= 0; ++wnd) {
            if (m_localRecords[wnd].recordHandle == recordHandle) {
                wndIndex = wnd;
                slot = m_localRecords[wnd];
                m_localRecords[wnd] = LocalRecordInfo();
                break;
            }
        }
    }
    if (wndIndex < 0)
        return 0;
    // The writer has ended: the window no longer claims a recording.
    closeRecording(slot.recordHandle, slot.streamHandle);
    PostFollowUp({RecordFollowUp::Ended, wndIndex, slot.streamHandle});
    return 0;
}

void QRealPlayEventInfo::StopLocalRecord(int wndIndex)
{
    Play_Wnd_Info record;
    if (!m_realPlayCtrl || m_realPlayCtrl->GetWndInfoByIndex(wndIndex, record) != 0
        || record.iWndIndex < 0 || record.iWndIndex >= kWndCount)
        return;
    const LocalRecordInfo slot = TakeLocalRecord(record.iWndIndex);
    closeRecording(slot.recordHandle, slot.streamHandle);
    if (record.iRecording != 0)
        emit SignalStopRecord(record.iWndIndex);
}

void QRealPlayEventInfo::StopAllLocalRecords()
{
    for (int wnd = 0; wnd < kWndCount; ++wnd) {
        const LocalRecordInfo slot = TakeLocalRecord(wnd);
        closeRecording(slot.recordHandle, slot.streamHandle);
    }
}

void QRealPlayEventInfo::CapturePicture(int wndIndex)
{
    Play_Wnd_Info record;
    if (!m_picAccessCtrl || !m_realPlayCtrl || m_realPlayCtrl->GetWndInfo(wndIndex, record) != 0
        || record.iPlaying != 1)
        return;
    CapPicDevInfo device;
    QCommon::GetDeviceNameAndChannelName(record.strCameraId, device.strDeviceName,
                                         device.strChannelName);
    device.strCameraId = record.strCameraId;
    m_picAccessCtrl->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_picAccessCtrl->CaptureSingle(device, record.iPort,
                                   QSystem::GetInstance()->GetSnapshotFormat(), record.iStreamType,
                                   false, QDateTime(), false);
}

} // namespace VarnelUI
