#pragma once
#include <QByteArray>

#include <cstdint>
#include <string>

namespace KelvoLogic {
class IDeviceManager;
}

// The common library's view of the host's devices: the device manager the host has set, and
// the lookups that QCommon, AlarmSchemeCommon and AlarmSchemeManager share. Any thread.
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

// A whole decimal field, optionally signed, nothing else; false when it is not one or does
// not fit.
bool ParseDecimal(const QByteArray &field, int64_t &value);
// The first and last "$" fields of a source id, as decimal numbers; false without a "$".
bool SplitSourceId(const QByteArray &source, int64_t &first, int64_t &last);
// The device id and channel number of a source id whose last field is a channel number.
bool SplitCameraId(const QByteArray &source, int64_t &deviceId, int &channelNo);

} // namespace HostDevices
