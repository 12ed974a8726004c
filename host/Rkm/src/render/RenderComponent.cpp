#include "render/RenderComponent.h"

#include "render/FileSource.h"
#include "render/RenderPort.h"
#include "render/StreamSource.h"

#include <QFile>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace Rkm::Standin {

struct RenderComponent::PortEntry
{
    bool filePort = false;
    std::unique_ptr<RenderPort> port;
    int handle = -1; // the playback handle a stream port plays
    QString path;    // the file a file port plays
    bool fileRef = false;
    OverlayHooks hooks;
};

RenderComponent::RenderComponent() = default;

RenderComponent::~RenderComponent()
{
    std::map<int, std::unique_ptr<PortEntry>> ports;
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        ports.swap(m_ports);
    }
    ports.clear(); // joins every decoding thread before the presenter goes
}

void RenderComponent::SetFlowMarks(int highMarkMs, int lowMarkMs)
{
    m_highMarkMs = highMarkMs;
    m_lowMarkMs = std::min(lowMarkMs, highMarkMs);
}

void RenderComponent::SetShownObserver(std::function<void(int, int64_t)> observer)
{
    m_shownObserver = std::move(observer);
}

int64_t RenderComponent::MaxHeldMs(int port) const
{
    const PortEntry *entry = Find(port);
    if (!entry || !entry->port->Stream())
        return -1;
    return entry->port->Stream()->MaxHeldMs();
}

int RenderComponent::PortCount() const
{
    std::lock_guard<std::mutex> lock(m_portsMutex);
    return int(m_ports.size());
}

int RenderComponent::AddEventCallback(RenderEventCallback callback, void *user)
{
    if (!callback)
        return -1;
    return m_callbacks.Add({callback, user}) ? 0 : -1;
}

int RenderComponent::RemoveEventCallback(RenderEventCallback callback, void *user)
{
    return m_callbacks.Remove({callback, user}) ? 0 : -1;
}

// A port's decoding thread.
void RenderComponent::Fire(const RenderEventInfo &info)
{
    m_callbacks.ForEach([&](const CallbackKey &key) { key.first(this, &info, key.second); });
}

int RenderComponent::OpenFilePort(int mode, uintptr_t hWnd, int &port)
{
    (void) mode;
    return OpenAnyPort(true, hWnd, port);
}

int RenderComponent::OpenPort(int mode, uintptr_t hWnd, int &port)
{
    (void) mode;
    return OpenAnyPort(false, hWnd, port);
}

int RenderComponent::OpenAnyPort(bool filePort, uintptr_t hWnd, int &port)
{
    QWidget *window = hWnd ? QWidget::find(WId(hWnd)) : nullptr;
    if (!window || std::exchange(m_failPortOpen, false))
        return -1;
    int id = 0;
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        while (m_ports.count(id))
            ++id;
    }
    auto entry = std::make_unique<PortEntry>();
    entry->filePort = filePort;
    entry->port = std::make_unique<RenderPort>(
        id, window, m_playSpeed, &m_presenter, [this](const RenderEventInfo &info) { Fire(info); },
        [this](int shownPort, int64_t timeMs) {
            if (m_shownObserver)
                m_shownObserver(shownPort, timeMs);
        });
    std::lock_guard<std::mutex> lock(m_portsMutex);
    m_ports[id] = std::move(entry);
    port = id;
    return 0;
}

RenderComponent::PortEntry *RenderComponent::Find(int port) const
{
    std::lock_guard<std::mutex> lock(m_portsMutex);
    const auto it = m_ports.find(port);
    return it == m_ports.end() ? nullptr : it->second.get();
}

int RenderComponent::OpenFile(int port, const char *path)
{
    PortEntry *entry = Find(port);
    if (!entry || !entry->filePort || !path || entry->port->HasSource())
        return -1;
    const QString file = QFile::decodeName(path);
    std::unique_ptr<FileSource> source = FileSource::Open(file);
    if (!source)
        return -1;
    entry->path = file;
    return entry->port->Play(std::move(source));
}

int RenderComponent::CloseFile(int port)
{
    PortEntry *entry = Find(port);
    if (!entry || !entry->filePort)
        return -1;
    entry->port->DropSource();
    entry->path.clear();
    return 0;
}

RenderDataSink RenderComponent::GetDataSink()
{
    return &RenderComponent::SinkEntry;
}

int RenderComponent::SinkEntry(void *sinkUser, int handle, const StreamFrame *frame)
{
    auto *self = static_cast<RenderComponent *>(sinkUser);
    return self ? self->Sink(handle, frame) : -1;
}

// The playback component's thread. The ports' map stays locked while the frame goes in, so that a
// port being closed on the GUI thread is either still there or no longer reachable.
int RenderComponent::Sink(int handle, const StreamFrame *frame)
{
    if (handle < 0)
        return -1;
    std::lock_guard<std::mutex> lock(m_portsMutex);
    for (const auto &[id, entry] : m_ports) {
        if (entry->filePort || entry->handle != handle)
            continue;
        StreamSource *stream = entry->port->Stream();
        if (!frame) {
            stream->End();
            return 0;
        }
        return stream->Push(*frame) ? 0 : -1;
    }
    return -1;
}

int RenderComponent::PlayStream(int port, int handle)
{
    PortEntry *entry = Find(port);
    if (!entry || entry->filePort || handle < 0 || entry->port->HasSource()
        || std::exchange(m_failPlayStream, false))
        return -1;
    RenderPort *renderPort = entry->port.get();
    auto source = std::make_unique<StreamSource>(m_highMarkMs, m_lowMarkMs,
                                                 [renderPort] { renderPort->Wake(); });
    if (renderPort->Play(std::move(source)) != 0)
        return -1;
    std::lock_guard<std::mutex> lock(m_portsMutex);
    entry->handle = handle;
    return 0;
}

int RenderComponent::Pause(int port)
{
    PortEntry *entry = Find(port);
    if (!entry)
        return -1;
    entry->port->SetPaused(true);
    return 0;
}

int RenderComponent::Resume(int port)
{
    PortEntry *entry = Find(port);
    if (!entry)
        return -1;
    entry->port->SetPaused(false);
    return 0;
}

int RenderComponent::Stop(int port)
{
    PortEntry *entry = Find(port);
    if (!entry)
        return -1;
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        entry->handle = -1; // the sink reaches the port no more
    }
    entry->port->Stop();
    return 0;
}

int RenderComponent::ClosePort(int port)
{
    std::unique_ptr<PortEntry> entry;
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        const auto it = m_ports.find(port);
        if (it == m_ports.end())
            return -1;
        entry = std::move(it->second);
        m_ports.erase(it);
    }
    entry.reset(); // joins the decoding thread and takes the picture off the window
    return 0;
}

int RenderComponent::AbortPort(int port)
{
    return ClosePort(port);
}

float RenderComponent::GetPlayPos(int port)
{
    const PortEntry *entry = Find(port);
    return entry ? entry->port->PlayPos() : -1.0f;
}

int RenderComponent::SetPlayPos(int port, float pos)
{
    PortEntry *entry = Find(port);
    if (!entry || pos < 0 || pos > 1)
        return -1;
    return entry->port->Seek(pos) ? 0 : -1;
}

int64_t RenderComponent::GetPlayTime(int port)
{
    const PortEntry *entry = Find(port);
    return entry ? entry->port->PlayTimeSec() : -1;
}

int RenderComponent::GetBitRate(int port, double &kbps)
{
    const PortEntry *entry = Find(port);
    return entry && entry->port->BitRate(kbps) ? 0 : -1;
}

int RenderComponent::GetPictureSize(int port, int &width, int &height)
{
    const PortEntry *entry = Find(port);
    return entry && entry->port->PictureSize(width, height) ? 0 : -1;
}

void *RenderComponent::GetRenderContext(int port)
{
    PortEntry *entry = Find(port);
    return entry ? entry->port.get() : nullptr;
}

int RenderComponent::UpdateHooks(int port, const std::function<void(PortEntry &)> &change)
{
    PortEntry *entry = Find(port);
    if (!entry)
        return -1;
    change(*entry);
    entry->port->SetHooks(entry->hooks);
    return 0;
}

int RenderComponent::SetOverlayHook(int port, OverlayDrawHook hook, void *user)
{
    return UpdateHooks(port, [&](PortEntry &e) {
        e.hooks.draw = hook;
        e.hooks.drawUser = user;
    });
}

int RenderComponent::SetOverlayHook2(int port, OverlayTimeHook hook, void *user)
{
    return UpdateHooks(port, [&](PortEntry &e) {
        e.hooks.time = hook;
        e.hooks.timeUser = user;
    });
}

int RenderComponent::SetOverlayHook3(int port, OverlaySizeHook hook, void *user)
{
    return UpdateHooks(port, [&](PortEntry &e) {
        e.hooks.size = hook;
        e.hooks.sizeUser = user;
    });
}

// The outcome is reported from the port's thread, as the host does once it has the file open.
int RenderComponent::AddFileRef(int port, int flags)
{
    (void) flags;
    PortEntry *entry = Find(port);
    if (!entry || !entry->filePort || entry->path.isEmpty())
        return -1;
    int result = m_fileRefResult;
    if (result == 0 && !QFile::exists(entry->path))
        result = -1;
    if (!entry->port->PostFileRefResult(result))
        return -1;
    entry->fileRef = result == 0;
    return 0;
}

int RenderComponent::ReleaseFileRef(int port, int flags)
{
    (void) flags;
    PortEntry *entry = Find(port);
    if (!entry || !entry->fileRef)
        return -1;
    entry->fileRef = false;
    return 0;
}

int RenderComponent::GetVolume(int port)
{
    const PortEntry *entry = Find(port);
    return entry ? entry->port->Volume() : -1;
}

int RenderComponent::SetVolume(int port, unsigned volume)
{
    PortEntry *entry = Find(port);
    if (!entry || volume > 0xffff)
        return -1;
    entry->port->SetVolume(int(volume));
    return 0;
}

} // namespace Rkm::Standin
