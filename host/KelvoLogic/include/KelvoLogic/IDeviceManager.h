#pragma once
#include <KelvoLogic/KelvoLogicDef.h>
#include <KelvoLogic/KelvoLogicGlobal.h>

#include <cstdint>
#include <vector>

namespace KelvoLogic {

class IDeviceObject;
class IKelvoLogicObserver;

// The host's device registry. Safe to call from any thread at once; observers are called on
// a thread of the manager's own. Results are 0 on success unless stated.
class KELVOLOGIC_EXPORT IDeviceManager
{
public:
    virtual ~IDeviceManager();

    // From now on the observer gets every message; null or an observer already added: -1.
    virtual int AddObserver(IKelvoLogicObserver *observer) = 0;
    // Returns once no callback of the observer runs and none will follow (also when it is
    // called from inside one of that observer's callbacks). -1 when it was not added.
    virtual int RemoveObserver(IKelvoLogicObserver *observer) = 0;

    // The host's alarm action on a channel of a device; -1 for an unknown device.
    virtual int ChannelAlarmControl(int64_t deviceId, int channelNo, int alarmIndex, int operation,
                                    bool enable)
        = 0;

    // Fills info; -1 (info untouched) when the device is unknown.
    virtual int GetDeviceInfo(int64_t deviceId, DeviceInfo &info) = 0;
    // Lends out the device object, or null when the device is unknown. Give it back with
    // IDeviceObject::EndAccess. It stays valid until then, even when the device is deleted.
    virtual IDeviceObject *GetDeviceObject(int64_t deviceId) = 0;
    // The device's type; 0 (no known type) when the device is unknown.
    virtual int GetDeviceType(int64_t deviceId) = 0;
    // False when the device is offline or unknown.
    virtual bool IsDeviceOnline(int64_t deviceId) = 0;
    // Number of the device's channels of that unit type; 0 when the device is unknown.
    virtual int GetChannelCount(int64_t deviceId, int unitType) = 0;
    // State of the device's channel with that number (the first listed when two unit types
    // share it): kChannelStateOpenable when its video may be opened, kChannelStateOffline
    // while the device is offline, kChannelStateUnknown when there is no such channel.
    virtual int GetChannelState(int64_t deviceId, int channelNo) = 0;
    // Replaces ids by every device id, in ascending order; returns their number.
    virtual int GetAllDeviceIds(std::vector<int64_t> &ids) = 0;
    // Fills info for a channel id; -1 (info untouched) when the channel is unknown.
    virtual int GetChannelInfo(int64_t channelId, ChannelInfo &info) = 0;
};

} // namespace KelvoLogic
