/*
 * Plays JPEG frames from a file or a stream into a window at a set speed. Run, on the thread Play
 * starts, takes a frame from the source, has Decode scale it and call the overlay hooks, waits
 * until it is due and gives it to Present, which queues it to the GUI thread and blocks until it
 * was taken. Pauses, seeks and results to report are left in fields under m_mutex, with
 * m_wakeCount bumped, for Run's next pass. Stop keeps the source, so another Play needs DropSource
 * first.
 */
#include "render/RenderPort.h"

#include "render/RenderSurface.h"
#include "render/StreamSource.h"

#include <QBuffer>
#include <QImageReader>
#include <QWidget>

namespace Rkm::Standin {

namespace {

constexpr int kMaxPictureSide = 8192; // larger pictures are refused before decoding
constexpr auto kLateLimit = std::chrono::milliseconds(500); // later than this: catch up no more

} // namespace

RenderPort::RenderPort(int id, QWidget *window, double speed, QObject *presenter, FireFn fire,
                       ShownFn shown)
    : m_id(id)
    , m_speed(speed)
    , m_presenter(presenter)
    , m_fire(std::move(fire))
    , m_shown(std::move(shown))
    , m_handoff(std::make_shared<FrameHandoff>())
{
    m_handoff->surface = new RenderSurface(window, m_handoff); // child of the window
}

RenderPort::~RenderPort()
{
    // The thread uses the source and the handoff, so it has to end before anything is torn down.
    Stop();
    // The window may have deleted its child already; the QPointer is null then and the delete does
    // nothing.
    delete m_handoff->surface.data();
}

int RenderPort::Play(std::unique_ptr<FrameSource> source)
{
    if (IsPlaying() || m_source || !source)
        return -1;
    m_source = std::move(source);
    m_stream = dynamic_cast<StreamSource *>(m_source.get());
    m_stop = false;
    m_ready.reset();
    // A seek clears m_overSent too but not m_sizeSent, so the size is reported once per Play and
    // the end once per run through the data.
    m_anchored = m_overSent = m_sizeSent = m_showWhilePaused = false;
    m_thread = std::thread([this] { Run(); });
    return 0;
}

void RenderPort::Stop()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        ++m_wakeCount;
        m_wake.notify_all();
    }
    // The thread may be asleep in WaitTaken, which does not listen to m_wake. With m_stop already
    // set it gives up there, without needing the GUI thread, which is about to block in join.
    m_handoff->Wake();
    m_thread.join();
}

void RenderPort::DropSource()
{
    Stop();
    m_stream = nullptr;
    m_source.reset();
}

void RenderPort::SetPaused(bool paused)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paused = paused;
    ++m_wakeCount;
    m_wake.notify_all();
}

bool RenderPort::Seek(float pos)
{
    if (!m_source || m_stream || !IsPlaying())
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    // A negative m_seekPos means that no seek is pending, so the clamp also keeps a request from
    // looking like none. A later seek replaces one not yet done.
    m_seekPos = std::clamp(pos, 0.0f, 1.0f);
    ++m_wakeCount;
    m_wake.notify_all();
    return true;
}

bool RenderPort::PostFileRefResult(int result)
{
    if (!IsPlaying())
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fileRefResults.push_back(result);
    ++m_wakeCount;
    m_wake.notify_all();
    return true;
}

void RenderPort::SetHooks(const OverlayHooks &hooks)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hooks = hooks;
}

void RenderPort::Wake()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_wakeCount;
    m_wake.notify_all();
}

float RenderPort::PlayPos() const
{
    const int64_t shown = m_shownMs;
    if (!m_source || m_stream)
        return -1.0f;
    return shown < 0 ? 0.0f : m_source->Position(shown);
}

int64_t RenderPort::PlayTimeSec() const
{
    const int64_t shown = m_shownMs;
    return shown < 0 ? -1 : shown / 1000;
}

bool RenderPort::BitRate(double &kbps) const
{
    if (m_shownMs < 0)
        return false;
    const double known = m_source ? m_source->KnownBitRate() : -1.0;
    if (known >= 0) {
        kbps = known;
        return true;
    }
    const int64_t span = m_shownMs - m_firstShownMs;
    if (span <= 0)
        return false;
    // For example, 250000 bytes over 2000 ms give 2000000 / 2000 = 1000 kbit/s.
    kbps = double(m_shownBytes) * 8.0 / double(span); // bits per millisecond
    return true;
}

bool RenderPort::PictureSize(int &width, int &height) const
{
    const int w = m_pictureWidth, h = m_pictureHeight;
    if (w <= 0 || h <= 0)
        return false;
    width = w;
    height = h;
    return true;
}

void RenderPort::Fire(int subType, int param2, int param3, int result)
{
    RenderEventInfo info;
    info.iResult = result;
    info.iCategory = kRenderEventCategoryPort;
    info.iSubType = subType;
    info.iParam1 = m_id;
    info.iParam2 = param2;
    info.iParam3 = param3;
    m_fire(info);
}

// The decoding thread. Events go out with the lock released; the lock guards only the controls.
void RenderPort::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        // Read before the lock is first released in this pass. A change made while the thread
        // decodes or fires events then differs from seen, and the waits below return at once
        // instead of missing it.
        const uint64_t seen = m_wakeCount;
        const auto changed = [&] { return m_wakeCount != seen || m_stop; };

        std::vector<int> fileRefs;
        fileRefs.swap(m_fileRefResults);
        bool flowPause = false;
        const bool flowDue = m_stream && m_stream->TakeFlowChange(flowPause);
        if (!fileRefs.empty() || flowDue) {
            lock.unlock();
            for (int result : fileRefs)
                Fire(RenderEvent_FileRefDone, 0, 0, result);
            if (flowDue)
                Fire(RenderEvent_FlowControl, flowPause ? 1 : 0, 0, 0);
            lock.lock();
            continue;
        }

        if (m_seekPos >= 0) {
            const float pos = m_seekPos;
            m_seekPos = -1.0f;
            lock.unlock();
            m_source->Seek(pos);
            lock.lock();
            m_ready.reset();
            m_anchored = m_overSent = false;
            // Lets one frame through the pause; it stays set until a frame is shown, so an
            // undecodable one does not use it up.
            m_showWhilePaused = true;
            continue;
        }

        const bool held = m_paused && !m_showWhilePaused;
        if (!m_ready) {
            if (held) {
                m_wake.wait(lock, changed);
                continue;
            }
            lock.unlock();
            EncodedFrame encoded;
            const FrameSource::Result result = m_source->Next(encoded);
            Decoded decoded;
            const bool ok = result == FrameSource::Result::Frame && Decode(encoded, decoded);
            if (result == FrameSource::Result::End && !m_overSent) {
                m_overSent = true;
                Fire(RenderEvent_DataOver, kRenderDataOverEnd, 0, 0);
            }
            lock.lock();
            // A picture decoded while a seek came in belongs to the old position and is dropped. A
            // frame that fails to decode is skipped by fetching the next at once; only NoneYet and
            // End wait for a change.
            if (ok && m_seekPos < 0)
                m_ready = std::move(decoded);
            else if (result != FrameSource::Result::Frame)
                m_wake.wait(lock, changed);
            continue;
        }

        if (held) {
            // Without a new anchor on resuming, the time spent paused would count as lateness.
            m_anchored = false;
            m_wake.wait(lock, changed);
            continue;
        }
        const Clock::time_point now = Clock::now();
        // Media time since the anchor, divided by the speed: at speed 2, a frame 400 ms after the
        // anchor is due 200 ms after m_anchorWall.
        Clock::time_point due = m_anchorWall
                                + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double, std::milli>(
                                        double(m_ready->timeMs - m_anchorMediaMs) / m_speed));
        // A frame 300 ms late keeps the anchor, so it and its followers are shown without waiting
        // until the delay is made up. One 600 ms late, or one older than the anchor, starts the
        // timing afresh from now.
        if (!m_anchored || now - due > kLateLimit || m_ready->timeMs < m_anchorMediaMs) {
            m_anchored = true;
            m_anchorWall = now;
            m_anchorMediaMs = m_ready->timeMs;
            due = now;
        }
        if (!m_showWhilePaused && now < due) {
            m_wake.wait_until(lock, due, changed);
            continue;
        }
        Decoded frame = std::move(*m_ready);
        m_ready.reset();
        m_showWhilePaused = false;
        lock.unlock();
        Present(frame);
        lock.lock();
    }
}

// Decoding thread. The picture's size is read from the JPEG header first, so that a frame
// claiming a huge picture allocates nothing.
bool RenderPort::Decode(const EncodedFrame &frame, Decoded &out)
{
    QBuffer buffer;
    buffer.setData(frame.jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return false;
    const QSize target(m_handoff->width, m_handoff->height);
    // Only shrinks: 1920x1080 for a 960x700 window is read as 960x540, while a smaller picture
    // keeps its size and is enlarged when painted.
    if (!target.isEmpty() && (target.width() < size.width() || target.height() < size.height()))
        reader.setScaledSize(size.scaled(target, Qt::KeepAspectRatio));
    QImage picture;
    if (!reader.read(&picture))
        return false;
    picture = picture.convertToFormat(QImage::Format_ARGB32);

    OverlayHooks hooks;
    {
        // Run calls Decode with m_mutex released, which this lock needs. The hooks are copied so
        // that they run unlocked and may use the port's controls that take it.
        std::lock_guard<std::mutex> lock(m_mutex);
        hooks = m_hooks;
    }
    if (hooks.size)
        hooks.size(hooks.sizeUser, m_id, size.width(), size.height());
    if (hooks.time)
        hooks.time(hooks.timeUser, m_id, frame.timeMs);
    if (hooks.draw)
        hooks.draw(hooks.drawUser, m_id, picture.bits(), picture.width(), picture.height(),
                   int(picture.bytesPerLine()));

    if (!m_sizeSent) {
        m_sizeSent = true;
        // Stored before the event, so that a handler asking PictureSize already gets the size.
        m_pictureWidth = size.width();
        m_pictureHeight = size.height();
        Fire(RenderEvent_PictureSize, size.width(), size.height(), 0);
    }
    out.timeMs = frame.timeMs;
    out.bytes = frame.jpeg.size();
    out.picture = std::move(picture);
    return true;
}

// Decoding thread: hands the frame to the GUI thread and waits until it was taken.
void RenderPort::Present(Decoded &frame)
{
    // Never reset, not even by Play, so a late Taken from an earlier run cannot pass for a newer
    // picture.
    const uint64_t seq = ++m_handed;
    const std::shared_ptr<FrameHandoff> handoff = m_handoff;
    const ShownFn shown = m_shown;
    const int id = m_id;
    const int64_t timeMs = frame.timeMs;
    // The call captures copies and not the port: after Stop breaks off the wait it may still be
    // queued, and run when the port is gone. The shared handoff stays valid, and its surface
    // pointer is null once the widget was deleted.
    QMetaObject::invokeMethod(
        m_presenter,
        [handoff, picture = std::move(frame.picture), seq, shown, id, timeMs] {
            if (handoff->surface)
                handoff->surface->Show(picture);
            handoff->Taken(seq);
            if (shown)
                shown(id, timeMs);
        },
        Qt::QueuedConnection);
    handoff->WaitTaken(seq, m_stop);
    if (m_firstShownMs < 0)
        m_firstShownMs = timeMs;
    m_shownMs = timeMs;
    m_shownBytes += frame.bytes;
}

} // namespace Rkm::Standin
