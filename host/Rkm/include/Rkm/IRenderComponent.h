#pragma once
#include <Rkm/RkmGlobal.h>

namespace Rkm {

// The host's render component: decodes streams and files and draws them into native windows.
// Owned by the host.
class RKM_EXPORT IRenderComponent
{
public:
    virtual ~IRenderComponent();
};

} // namespace Rkm
