#pragma once
#include <QString>

#include <cstdint>

namespace Rkm {
class IIvsDrawComponent;
class IRenderComponent;
struct RenderEventInfo;
} // namespace Rkm

namespace VarnelUI {

// Host steps that both record panes take alike. GUI thread.

// The operator's right 64 on the camera's channel; without it the notification "You do not
// have the channel right." (translated in the pane's context, empty title) is shown.
bool checkChannelRight(const QString &cameraId, const char *context);

// When the host's IVS-overlay setting is on and the host has an IVS draw component: attaches it
// to the render port on its window and hands the render component its three overlay hooks.
void attachIvsOverlay(Rkm::IRenderComponent *render, int port, uintptr_t hWnd);

// The first checks of a pane's render event callback, on the render thread: false with result -1
// for a null record or user, with 0 for an event that is not about a port; true when the pane
// is to read the event.
bool isPortEventFor(const Rkm::RenderEventInfo *info, const void *user, int &result);

// The IVS draw component of the module table, or null.
Rkm::IIvsDrawComponent *ivsDrawComponent();

} // namespace VarnelUI
