#pragma once
#include <KelvoLogic/KelvoLogicGlobal.h>

namespace KelvoLogic {

// One channel of a device object, lent out by IDeviceObject::GetChannel.
class KELVOLOGIC_EXPORT IChannelObject
{
public:
    // Gives the channel back; call it once for every channel obtained, then drop the pointer.
    virtual int Release() = 0;

protected:
    virtual ~IChannelObject(); // owned by its device object
};

} // namespace KelvoLogic
