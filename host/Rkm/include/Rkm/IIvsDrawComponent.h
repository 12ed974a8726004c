#pragma once
#include <Rkm/RkmGlobal.h>

namespace Rkm {

// The host's IVS draw component: draws the rules and targets of video analytics over a picture.
// Owned by the host.
class RKM_EXPORT IIvsDrawComponent
{
public:
    virtual ~IIvsDrawComponent();
};

} // namespace Rkm
