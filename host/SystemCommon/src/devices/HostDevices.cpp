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

} // namespace HostDevices
