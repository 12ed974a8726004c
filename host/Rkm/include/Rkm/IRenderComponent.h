#pragma once
#include <Rkm/RkmGlobal.h>

namespace Rkm {

// The host's render component: decodes streams and files and draws them into native windows.
// Owned by the host.
class RKM_EXPORT IRenderComponent
{
public:
    virtual ~IRenderComponent();

    // The picture size of what a render port shows; -1 (both untouched) before it is known.
    virtual int GetPictureSize(int port, int &width, int &height) = 0;
};

} // namespace Rkm
