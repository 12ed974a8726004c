/*
 * Draws a yellow frame into the pictures of render ports whose overlay is switched on. GUI calls
 * set the state of a port through Attach, Enable and Detach, while the render thread reads it in
 * DrawHook, and m_mutex guards the port table between the two. An entry comes into being on the
 * first Attach or GetHookUser of a port and then stays, as its address is what DrawHook gets back
 * as user value.
 */
#include "ivs/IvsDrawComponent.h"

#include <QImage>
#include <QPainter>

namespace Rkm::Standin {

IvsDrawComponent::PortOverlay &IvsDrawComponent::Entry(int port)
{
    // A new port gets a null pointer from operator[], which the next lines fill in; later calls
    // return the same object, so its address never changes.
    std::unique_ptr<PortOverlay> &entry = m_ports[port];
    if (!entry) {
        entry = std::make_unique<PortOverlay>();
        entry->owner = this;
        entry->port = port;
    }
    return *entry;
}

const IvsDrawComponent::PortOverlay *IvsDrawComponent::FindEntry(int port) const
{
    const auto it = m_ports.find(port);
    return it == m_ports.end() ? nullptr : it->second.get();
}

bool IvsDrawComponent::IsAttached(int port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const PortOverlay *entry = FindEntry(port);
    return entry && entry->attached;
}

bool IvsDrawComponent::IsEnabled(int port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const PortOverlay *entry = FindEntry(port);
    return entry && entry->attached && entry->enabled;
}

int IvsDrawComponent::DrawnFrames(int port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const PortOverlay *entry = FindEntry(port);
    // The count outlives Detach and goes back to 0 only with the next Attach.
    return entry ? entry->drawn : 0;
}

int IvsDrawComponent::Attach(int port, uintptr_t hWnd, void *renderContext, int flags)
{
    (void) flags;
    if (port < 0 || !hWnd || !renderContext)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    PortOverlay &entry = Entry(port);
    entry.attached = true;
    // A port number can be used again, so each Attach starts hidden and needs its own Enable
    // before anything is drawn.
    entry.enabled = false;
    entry.drawn = 0;
    return 0;
}

int IvsDrawComponent::Detach(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_ports.find(port);
    if (it == m_ports.end() || !it->second->attached)
        return -1;
    // Only the flags are cleared. Erasing the entry would leave a dangling pointer with whoever
    // holds the result of GetHookUser.
    it->second->attached = false;
    it->second->enabled = false;
    return 0;
}

int IvsDrawComponent::Enable(int port, int kind, int enable)
{
    (void) kind;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_ports.find(port);
    if (it == m_ports.end() || !it->second->attached)
        return -1;
    it->second->enabled = enable != 0;
    return 0;
}

OverlayDrawHook IvsDrawComponent::GetHook1()
{
    return &IvsDrawComponent::DrawHook;
}
OverlayTimeHook IvsDrawComponent::GetHook2()
{
    return &IvsDrawComponent::TimeHook;
}
OverlaySizeHook IvsDrawComponent::GetHook3()
{
    return &IvsDrawComponent::SizeHook;
}

void *IvsDrawComponent::GetHookUser(int port)
{
    if (port < 0)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Works before Attach too: the entry created here is neither attached nor enabled, so DrawHook
    // leaves frames alone until both have been called.
    return &Entry(port);
}

// Render thread.
void IvsDrawComponent::DrawHook(void *user, int port, uint8_t *bits, int width, int height,
                                int bytesPerLine)
{
    auto *entry = static_cast<PortOverlay *>(user);
    if (!entry || entry->port != port || !bits || width <= 0 || height <= 0)
        return;
    {
        // The lock covers the check and the count but not the painting, so GUI calls do not wait
        // for QPainter.
        std::lock_guard<std::mutex> lock(entry->owner->m_mutex);
        if (!entry->attached || !entry->enabled)
            return;
        ++entry->drawn;
    }
    // QImage wraps bits without copying, so the painter changes the frame itself. The painter is
    // declared after the picture and is therefore destroyed first, as Qt requires.
    QImage picture(bits, width, height, bytesPerLine, QImage::Format_ARGB32);
    QPainter painter(&picture);
    // The pen grows with the picture: a 1920x1080 frame gets a 9 pixel line around a 1152x648 box
    // at (384, 216). Below 120 rows the division gives 0, hence the minimum of 1.
    painter.setPen(QPen(QColor(255, 220, 0), std::max(1, height / 120)));
    painter.drawRect(QRect(width / 5, height / 5, width * 3 / 5, height * 3 / 5));
}

// Render thread.
void IvsDrawComponent::TimeHook(void *user, int port, int64_t timeMs)
{
    auto *self = static_cast<IvsDrawComponent *>(user);
    if (!self)
        return;
    std::lock_guard<std::mutex> lock(self->m_mutex);
    const auto it = self->m_ports.find(port);
    if (it != self->m_ports.end())
        it->second->lastTimeMs = timeMs;
}

// Render thread. The rule box is drawn in picture fractions, so the size needs no keeping.
void IvsDrawComponent::SizeHook(void *user, int port, int width, int height)
{
    (void) user;
    (void) port;
    (void) width;
    (void) height;
}

} // namespace Rkm::Standin
