#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>

namespace KelvoLogic {
class IDeviceManager;
}

// The common library's view of the host's devices: the device manager the host has set, and
// the lookups and source-id forms the rest of the library shares. Any thread.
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

// The source id the host gives a device's channel: "<device id>$1$0$<channel>".
QString SourceId(int64_t deviceId, int64_t channel);

// The value fits an int.
bool FitsInt(int64_t value);
// A whole decimal field, optionally signed, nothing else; false when it is not one or does
// not fit.
bool ParseDecimal(const QByteArray &field, int64_t &value);
// The device id of a source or camera id: its first "$" field (the whole text without one).
bool DeviceOfSource(const QByteArray &source, int64_t &deviceId);
// The first and last "$" fields of a source id, as decimal numbers; false without a "$".
bool SplitSourceId(const QByteArray &source, int64_t &first, int64_t &last);
// The device id and channel number of a source id whose last field is a channel number.
bool SplitCameraId(const QByteArray &source, int64_t &deviceId, int &channelNo);

} // namespace HostDevices
