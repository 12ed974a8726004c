#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>

namespace KelvoLogic {
class IDeviceManager;
}

// The common library's view of the host's devices: the device manager the host has set, and
// the lookups the rest of the library shares. Any thread.
namespace HostDevices {

KelvoLogic::IDeviceManager *Manager();
void SetManager(KelvoLogic::IDeviceManager *manager);

bool IsKnownDevice(int64_t deviceId);
std::string DeviceName(int64_t deviceId);
// The channel with that unit type and number, or any channel with that number when no unit
// type matches; empty when there is none.
std::string ChannelName(int64_t deviceId, int unitType, int channelNo);
// The channel number of channelId when it is a channel of the device; otherwise false.
bool ChannelNumber(int64_t deviceId, int64_t channelId, int &channelNo);

} // namespace HostDevices
