#pragma once
#include <QString>

#include <cstdint>

namespace VarnelUI {

// The host device calls that go with an alarm's end and its removal, for an alarm source key
// "<device id>$x$y$<channel id>" (exactly four fields). Each lends the device object from the
// host's device manager, looks the channel up and makes the call between BeginAccess and
// EndAccess. A key of another shape, a device the manager does not have or a channel it does
// not know calls nothing on the channel. Any thread.
namespace DeviceAlarmCalls {

constexpr int kAlarmInputType = 1080;
constexpr int kVideoMotionType = 6;

// The alarm of the source ended (a call for type 1080 only; the device is accessed for any).
void EndDeviceAlarm(const QString &sourceKey, int type);
// The operator removed the alarm (calls for types 1080 and 6).
void RemoveDeviceAlarm(const QString &sourceKey, int type);
// The device id of a source key of four fields; false for any other text.
bool DeviceOfSourceKey(const QString &sourceKey, int64_t &deviceId);

} // namespace DeviceAlarmCalls
} // namespace VarnelUI
