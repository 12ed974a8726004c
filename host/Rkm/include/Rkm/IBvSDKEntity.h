#pragma once
#include <Rkm/RkmGlobal.h>

namespace BvSdk {

// The host's device SDK entity, which the play control uses to reach the devices. Owned by the
// host.
class RKM_EXPORT IBvSDKEntity
{
public:
    virtual ~IBvSDKEntity();
};

} // namespace BvSdk
