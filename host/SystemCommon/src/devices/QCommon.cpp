#include <SystemCommon/QCommon.h>

#include "devices/HostDevices.h"
#include <support/SourceId.h>
#include "devices/QCommonStandin.h"

#include <QFontMetrics>
#include <QMutex>
#include <QMutexLocker>

#include <map>
#include <set>

namespace SourceId = StandinSupport::SourceId;

using SystemCommon::Standin::QCommonStandin;

namespace {

struct DeviceSettings
{
    QMutex mutex; // guards everything below
    std::map<int64_t, int> utcOffsets;
    std::set<int> deniedMenus;
    std::map<std::string, int> deniedChannelRights; // camera id -> right bits taken away
};

DeviceSettings &deviceSettings()
{
    static DeviceSettings settings;
    return settings;
}

// The shared form of both transfers: the source of a device the host knows.
int transferSource(const AlarmEvent_t &event, QString &result)
{
    int64_t deviceId = 0;
    int channelNo = 0;
    if (!SourceId::DeviceAndChannelNo(event.strSourceId.toUtf8(), deviceId, channelNo)
        || !HostDevices::IsKnownDevice(deviceId))
        return -1;
    result = SourceId::Make(deviceId, channelNo);
    return 0;
}

} // namespace

int QCommon::GetDeviceUTCTime(int64_t deviceId)
{
    DeviceSettings &settings = deviceSettings();
    QMutexLocker lock(&settings.mutex);
    const auto it = settings.utcOffsets.find(deviceId);
    return it == settings.utcOffsets.end() ? 0 : it->second;
}

QPair<int64_t, int> QCommon::GetDevInfo(const QString &sourceId)
{
    const SourceId::Parts parts = SourceId::Parse(sourceId.toUtf8());
    const int64_t channelNo = parts.channel.value_or(0);
    return qMakePair(parts.device.value_or(0),
                     SourceId::FitsInt(channelNo) ? static_cast<int>(channelNo) : 0);
}

int QCommon::GetDevIdAndChannelId(const char *source, int64_t &deviceId, int64_t &channelId)
{
    if (!source)
        return -1;
    return SourceId::DeviceAndChannel(QByteArray(source), deviceId, channelId) ? 0 : -1;
}

int QCommon::GetDevIdAndChannelId(const char *source, int64_t &deviceId, int &channelNo)
{
    int64_t device = 0;
    int64_t channel = 0;
    if (GetDevIdAndChannelId(source, device, channel) != 0 || !SourceId::FitsInt(channel))
        return -1;
    deviceId = device;
    channelNo = static_cast<int>(channel);
    return 0;
}

int QCommon::GetDevIdAndChannelId(const char *source, int &deviceId, int &channelId)
{
    int64_t device = 0;
    int channel = 0;
    if (GetDevIdAndChannelId(source, device, channel) != 0 || !SourceId::FitsInt(device))
        return -1;
    deviceId = static_cast<int>(device);
    channelId = channel;
    return 0;
}

int QCommon::TransferiUniqueID(const AlarmEvent_t &event, QString &result)
{
    return transferSource(event, result);
}

int QCommon::TransferACSiUniqueID(const AlarmEvent_t &event, QString &result)
{
    return transferSource(event, result);
}

int QCommon::GetSuitableText(const QFontMetrics &metrics, int maxWidth, const QString &text,
                             QString &out)
{
    out = metrics.elidedText(text, Qt::ElideRight, maxWidth);
    return 0;
}

bool QCommon::IsCameraIDBelongsDevice(const std::string &cameraId, int64_t deviceId)
{
    int64_t first = 0;
    return SourceId::DeviceOf(QByteArray::fromStdString(cameraId), first) && first == deviceId;
}

std::string QCommon::GetDeviceName(int64_t deviceId)
{
    return HostDevices::DeviceName(deviceId);
}

std::string QCommon::GetChannelName(int64_t deviceId, int channelNo, int unitType, int reserved)
{
    Q_UNUSED(reserved)
    return HostDevices::ChannelName(deviceId, unitType, channelNo);
}

int QCommon::GetDeviceNameAndChannelName(const std::string &cameraId, std::string &deviceName,
                                         std::string &channelName)
{
    int64_t deviceId = 0;
    int channelNo = 0;
    if (!SourceId::DeviceAndChannelNo(QByteArray::fromStdString(cameraId), deviceId, channelNo)
        || !HostDevices::IsKnownDevice(deviceId))
        return -1;
    deviceName = HostDevices::DeviceName(deviceId);
    channelName = HostDevices::ChannelName(deviceId, 1, channelNo);
    return 0;
}

bool QCommon::CheckMenuRight(int menu)
{
    DeviceSettings &settings = deviceSettings();
    QMutexLocker lock(&settings.mutex);
    return settings.deniedMenus.count(menu) == 0;
}

bool QCommon::CheckChannelRight(const char *cameraId, int right)
{
    if (!cameraId)
        return false;
    DeviceSettings &settings = deviceSettings();
    QMutexLocker lock(&settings.mutex);
    const auto it = settings.deniedChannelRights.find(cameraId);
    return it == settings.deniedChannelRights.end() || (it->second & right) == 0;
}

void QCommonStandin::SetDeviceManager(KelvoLogic::IDeviceManager *deviceManager)
{
    HostDevices::SetManager(deviceManager);
}

KelvoLogic::IDeviceManager *QCommonStandin::DeviceManager()
{
    return HostDevices::Manager();
}

void QCommonStandin::SetDeviceUTCOffset(int64_t deviceId, int seconds)
{
    DeviceSettings &settings = deviceSettings();
    QMutexLocker lock(&settings.mutex);
    settings.utcOffsets[deviceId] = seconds;
}

void QCommonStandin::SetMenuRight(int menu, bool granted)
{
    DeviceSettings &settings = deviceSettings();
    QMutexLocker lock(&settings.mutex);
    if (granted)
        settings.deniedMenus.erase(menu);
    else
        settings.deniedMenus.insert(menu);
}

void QCommonStandin::SetChannelRight(const std::string &cameraId, int right, bool granted)
{
    DeviceSettings &settings = deviceSettings();
    QMutexLocker lock(&settings.mutex);
    int &denied = settings.deniedChannelRights[cameraId];
    denied = granted ? (denied & ~right) : (denied | right);
}

void QCommonStandin::ResetDeviceSettings()
{
    DeviceSettings &settings = deviceSettings();
    QMutexLocker lock(&settings.mutex);
    settings.utcOffsets.clear();
    settings.deniedMenus.clear();
    settings.deniedChannelRights.clear();
}
