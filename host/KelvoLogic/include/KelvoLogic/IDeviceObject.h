#pragma once
#include <KelvoLogic/KelvoLogicGlobal.h>

namespace KelvoLogic {

class IChannelObject;

// One device, lent out by IDeviceManager::GetDeviceObject. Whoever obtained it gives it back
// with EndAccess exactly once, on every path. Safe to call from any thread.
class KELVOLOGIC_EXPORT IDeviceObject
{
public:
    // The device's type, as IDeviceManager::GetDeviceType gives it.
    virtual int GetType() = 0;
    // Marks the start of a run of calls on the device; the run ends with EndAccess.
    virtual int BeginAccess() = 0;
    // The channel of that unit type and channel number, or null. A channel obtained is given
    // back at once with IChannelObject::Release.
    virtual IChannelObject *GetChannel(int unitType, int channelNo) = 0;
    // Gives the device back; the pointer must not be used afterwards.
    virtual int EndAccess() = 0;
    // Number of streams of the device's secondary stream set (used for type 6).
    virtual int GetStreamCountB() = 0;
    // Number of streams of the device.
    virtual int GetStreamCount() = 0;

protected:
    virtual ~IDeviceObject(); // owned by the device manager
};

} // namespace KelvoLogic
