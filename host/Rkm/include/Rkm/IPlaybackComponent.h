#pragma once
#include <Rkm/RkmGlobal.h>

namespace Rkm {

// The host's playback component: fetches recordings stored on a device. Owned by the host.
class RKM_EXPORT IPlaybackComponent
{
public:
    virtual ~IPlaybackComponent();
};

} // namespace Rkm
