#pragma once
#include <Rkm/IIvsDrawComponent.h>

#include <map>
#include <memory>
#include <mutex>

namespace Rkm::Standin {

// The stand-in IVS draw component: over the pictures of an attached and enabled port it draws
// one rule box (a yellow frame from 20 % to 80 % of the picture). GUI thread for the calls; the
// hooks run on the render component's threads and take the component's lock for one frame.
class IvsDrawComponent : public IIvsDrawComponent
{
public:
    IvsDrawComponent() = default;

    // Host side: whether a port is attached and enabled, and the frames it drew on.
    bool IsAttached(int port) const;
    bool IsEnabled(int port) const;
    int DrawnFrames(int port) const;

    int Attach(int port, uintptr_t hWnd, void *renderContext, int flags) override;
    int Detach(int port) override;
    int Enable(int port, int kind, int enable) override;
    OverlayDrawHook GetHook1() override;
    OverlayTimeHook GetHook2() override;
    OverlaySizeHook GetHook3() override;
    void *GetHookUser(int port) override;

private:
    // One port's drawing state. Entries are kept for the component's life, so that a hook user
    // handed out stays valid even after Detach.
    struct PortOverlay
    {
        IvsDrawComponent *owner = nullptr;
        int port = -1;
        bool attached = false;
        bool enabled = false;
        int drawn = 0;
        int64_t lastTimeMs = -1;
    };

    PortOverlay &Entry(int port);                 // m_mutex held
    const PortOverlay *FindEntry(int port) const; // m_mutex held
    static void DrawHook(void *user, int port, uint8_t *bits, int width, int height,
                         int bytesPerLine);
    static void TimeHook(void *user, int port, int64_t timeMs);
    static void SizeHook(void *user, int port, int width, int height);

    mutable std::mutex m_mutex;
    std::map<int, std::unique_ptr<PortOverlay>> m_ports;
};

} // namespace Rkm::Standin
