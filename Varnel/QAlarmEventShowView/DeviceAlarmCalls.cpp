/*
 * Turns an alarm's source key into a control call on the device's channel. The two alarm functions
 * go through onChannel, which takes the key apart, finds the device and channel and holds the
 * access; their lambdas only choose the call for the alarm type. DeviceOfSourceKey uses the same
 * key check but asks nothing of the host.
 */
#include "DeviceAlarmCalls.h"

#include "ModuleTable.h"

#include <KelvoLogic/IDeviceManager.h>
#include <KelvoLogic/IDeviceObject.h>
#include <SystemCommon/QCommon.h>

#include <QStringList>

namespace VarnelUI {
namespace DeviceAlarmCalls {

namespace {

bool splitSourceKey(const QString &sourceKey, int64_t &deviceId, int64_t &channelId)
{
    // Empty fields count: "7$$$12" has four and passes on to the parser, "7$12" has two and is
    // refused.
    if (sourceKey.split(QLatin1Char('$'), Qt::KeepEmptyParts).size() != 4)
        return false;
    return QCommon::GetDevIdAndChannelId(sourceKey.toUtf8().constData(), deviceId, channelId) == 0;
}

// call(manager, device id, channel number) runs between BeginAccess and EndAccess.
template <typename Call>
void onChannel(const QString &sourceKey, Call call)
{
    int64_t deviceId = 0;
    int64_t channelId = 0;
    if (!splitSourceKey(sourceKey, deviceId, channelId))
        return;
    auto *deviceManager = ModuleTable::DeviceManager(); // borrowed from the host
    if (!deviceManager)
        return;
    KelvoLogic::IDeviceObject *device = deviceManager->GetDeviceObject(deviceId);
    if (!device)
        return;
    // From here on there must be no early return: EndAccess has to run for an unknown channel as
    // well.
    device->BeginAccess();
    KelvoLogic::ChannelInfo channel;
    // An unknown channel is no channel 0 of the device: nothing to act on.
    if (deviceManager->GetChannelInfo(channelId, channel) == 0)
        call(*deviceManager, deviceId, channel.iChannelNo);
    device->EndAccess();
}

} // namespace

void EndDeviceAlarm(const QString &sourceKey, int type)
{
    // The type is tested inside the callback, so the lookup and the access happen for other types
    // too.
    onChannel(sourceKey,
              [type](KelvoLogic::IDeviceManager &manager, int64_t deviceId, int channelNo) {
                  if (type == kAlarmInputType)
                      manager.ChannelAlarmControl(deviceId, channelNo, 0, 0, false);
              });
}

void RemoveDeviceAlarm(const QString &sourceKey, int type)
{
    onChannel(sourceKey,
              [type](KelvoLogic::IDeviceManager &manager, int64_t deviceId, int channelNo) {
                  if (type == kAlarmInputType)
                      manager.ChannelAlarmControl(deviceId, channelNo, 0, 2, true);
                  else if (type == kVideoMotionType)
                      manager.ChannelAlarmControl(deviceId, channelNo, -1, 0, true);
              });
}

bool DeviceOfSourceKey(const QString &sourceKey, int64_t &deviceId)
{
    // Required by the parser and then dropped. Four fields that the parser refuses give false as
    // well.
    int64_t channelId = 0;
    return splitSourceKey(sourceKey, deviceId, channelId);
}

} // namespace DeviceAlarmCalls
} // namespace VarnelUI
