#include "devices/HostDevices.h"

#include <KelvoLogic/IDeviceManager.h>
#include <KelvoLogic/IDeviceObject.h>

#include "DeviceObject.h"

#include <QList>

#include <atomic>
#include <limits>

namespace HostDevices {

namespace {

std::atomic<KelvoLogic::IDeviceManager *> g_manager{nullptr};

} // namespace

KelvoLogic::IDeviceManager *Manager()
{
    return g_manager;
}

void SetManager(KelvoLogic::IDeviceManager *manager)
{
    g_manager = manager;
}

bool IsKnownDevice(int64_t deviceId)
{
    KelvoLogic::IDeviceManager *manager = Manager();
    KelvoLogic::DeviceInfo info;
    return manager && manager->GetDeviceInfo(deviceId, info) == 0;
}

std::string DeviceName(int64_t deviceId)
{
    KelvoLogic::IDeviceManager *manager = Manager();
    KelvoLogic::DeviceInfo info;
    if (!manager || manager->GetDeviceInfo(deviceId, info) != 0)
        return std::string();
    return info.Name();
}

std::string ChannelName(int64_t deviceId, int unitType, int channelNo)
{
    KelvoLogic::IDeviceManager *manager = Manager();
    if (!manager)
        return std::string();
    KelvoLogic::IDeviceObject *object = manager->GetDeviceObject(deviceId);
    if (!object)
        return std::string();
    // The device manager's interface finds channels by id only; its own device objects know
    // their channels by number.
    std::string name;
    if (const auto *device = dynamic_cast<const KelvoLogic::DeviceObject *>(object)) {
        const KelvoLogic::ChannelSpec *match = nullptr;
        for (const KelvoLogic::ChannelSpec &channel : device->Spec().channels) {
            if (channel.number == channelNo && channel.unitType == unitType) {
                match = &channel;
                break;
            }
        }
        if (!match)
            match = device->ChannelByNumber(channelNo);
        if (match)
            name = match->name;
    }
    object->EndAccess();
    return name;
}

bool ChannelNumber(int64_t deviceId, int64_t channelId, int &channelNo)
{
    KelvoLogic::IDeviceManager *manager = Manager();
    KelvoLogic::ChannelInfo info;
    if (!manager || manager->GetChannelInfo(channelId, info) != 0 || info.iDeviceId != deviceId)
        return false;
    channelNo = info.iChannelNo;
    return true;
}

QString SourceId(int64_t deviceId, int64_t channel)
{
    return QStringLiteral("%1$1$0$%2").arg(deviceId).arg(channel);
}

bool FitsInt(int64_t value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

bool ParseDecimal(const QByteArray &field, int64_t &value)
{
    const int start = field.startsWith('-') ? 1 : 0;
    if (field.size() == start)
        return false;
    for (int i = start; i < field.size(); ++i) {
        if (field.at(i) < '0' || field.at(i) > '9')
            return false;
    }
    bool ok = false;
    const qlonglong parsed = field.toLongLong(&ok, 10);
    if (!ok)
        return false;
    value = parsed;
    return true;
}

bool DeviceOfSource(const QByteArray &source, int64_t &deviceId)
{
    return ParseDecimal(source.left(source.indexOf('$')), deviceId);
}

bool SplitSourceId(const QByteArray &source, int64_t &first, int64_t &last)
{
    const QList<QByteArray> fields = source.split('$');
    if (fields.size() < 2)
        return false;
    int64_t device = 0;
    int64_t channel = 0;
    if (!ParseDecimal(fields.first(), device) || !ParseDecimal(fields.last(), channel))
        return false;
    first = device;
    last = channel;
    return true;
}

bool SplitCameraId(const QByteArray &source, int64_t &deviceId, int &channelNo)
{
    int64_t device = 0;
    int64_t channel = 0;
    if (!SplitSourceId(source, device, channel) || !FitsInt(channel))
        return false;
    deviceId = device;
    channelNo = static_cast<int>(channel);
    return true;
}

} // namespace HostDevices
