#pragma once
#include <Rkm/RkmGlobal.h>

namespace Rkm {

// The host's talk-stream component: two-way audio with a device. Owned by the host.
class RKM_EXPORT ITalkStreamComponent
{
public:
    virtual ~ITalkStreamComponent();
};

} // namespace Rkm
