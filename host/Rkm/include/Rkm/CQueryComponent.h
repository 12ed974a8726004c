#pragma once
#include <Rkm/RkmGlobal.h>

namespace Rkm {

// The host's query component: searches recordings and device data. Owned by the host.
class RKM_EXPORT CQueryComponent
{
public:
    virtual ~CQueryComponent();
};

} // namespace Rkm
