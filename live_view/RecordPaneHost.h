#pragma once
#include <QString>

#include <cstdint>

namespace Rkm {
class IIvsDrawComponent;
class IRenderComponent;
} // namespace Rkm

namespace VarnelUI {

// Host steps that both record panes take alike. GUI thread.

// The operator's right 64 on the camera's channel; without it the notification "You do not
// have the channel right." (translated in the pane's context, empty title) is shown.
bool checkChannelRight(const QString &cameraId, const char *context);

// When the host's IVS-overlay setting is on and the host has an IVS draw component: attaches it
// to the render port on its window and hands the render component its three overlay hooks.
void attachIvsOverlay(Rkm::IRenderComponent *render, int port, uintptr_t hWnd);

// The IVS draw component of the module table, or null.
Rkm::IIvsDrawComponent *ivsDrawComponent();

} // namespace VarnelUI
