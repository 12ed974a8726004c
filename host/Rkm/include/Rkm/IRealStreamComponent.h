#pragma once
#include <Rkm/RkmGlobal.h>

namespace Rkm {

// The host's real-stream component: opens live streams of cameras. Owned by the host.
class RKM_EXPORT IRealStreamComponent
{
public:
    virtual ~IRealStreamComponent();
};

} // namespace Rkm
