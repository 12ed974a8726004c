#pragma once
#include <Rkm/RkmDef.h>

namespace Rkm {

// The host's IVS draw component: draws the rules and targets of video analytics over the
// pictures of a render port, through the render component's overlay hooks. Owned by the host.
// Calls come on the GUI thread; the hooks run on the render component's threads.
class RKM_EXPORT IIvsDrawComponent
{
public:
    virtual ~IIvsDrawComponent();

    // Attaches drawing to a render port on its window; renderContext is the port's
    // IRenderComponent::GetRenderContext. Detach ends it (a port never attached: -1).
    virtual int Attach(int port, uintptr_t hWnd, void *renderContext, int flags) = 0;
    virtual int Detach(int port) = 0;
    // Switches the drawing of an attached port on (1) or off (0); kind 1 is the rule layer.
    virtual int Enable(int port, int kind, int enable) = 0;

    // The hooks to hand to the render component: 2 and 3 with this component as user, 1 with
    // GetHookUser of the port.
    virtual OverlayDrawHook GetHook1() = 0;
    virtual OverlayTimeHook GetHook2() = 0;
    virtual OverlaySizeHook GetHook3() = 0;
    virtual void *GetHookUser(int port) = 0;
};

} // namespace Rkm
