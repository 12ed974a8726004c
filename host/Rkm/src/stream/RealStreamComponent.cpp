/*
 * Serves camera streams with generated test pictures, driven by one thread. OpenStream queues a
 * request and returns a handle; Run later decides the outcome, tells the listeners and from then
 * on sends a picture to each opened stream's sink once per interval. m_mutex guards the shared
 * state but is released around listeners, sinks and drawing, so streams can vanish meanwhile and
 * are looked up again by handle. m_changed announces progress to waiting callers, m_wake gives
 * work to the thread.
 */
#include "stream/RealStreamComponent.h"

#include "stream/TestPatternFrame.h"

#include <KelvoLogic/IDeviceManager.h>
#include <support/SourceId.h>

#include <QDateTime>

#include <algorithm>
#include <chrono>

namespace Rkm::Standin {

namespace {

namespace SourceId = StandinSupport::SourceId;

constexpr int kMaxFrameSide = 4096;

// The device of a camera id, read as every host library reads it. A camera id names one of the
// device's channels, so a text without a channel is none.
bool cameraDevice(const std::string &cameraId, int64_t &deviceId)
{
    int64_t channel = 0;
    return SourceId::DeviceAndChannel(QByteArray::fromStdString(cameraId), deviceId, channel);
}

int64_t nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

// The thread starts inside the initializer list, so the members Run uses have to be declared
// before m_thread in the class.
RealStreamComponent::RealStreamComponent(KelvoLogic::IDeviceManager *deviceManager)
    : m_deviceManager(deviceManager)
    , m_thread(&RealStreamComponent::Run, this)
{
}

RealStreamComponent::~RealStreamComponent()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_changed.notify_all();
    m_thread.join();
}

void RealStreamComponent::SetDeviceManager(KelvoLogic::IDeviceManager *deviceManager)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_deviceManager = deviceManager;
}

void RealStreamComponent::SetResultTiming(ResultTiming timing)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timing = timing;
}

void RealStreamComponent::SetFrameInterval(int intervalMs)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The round already scheduled keeps its time; the new interval counts from the one after
        // it.
        m_frameIntervalMs = std::max(10, intervalMs);
    }
    m_wake.notify_all();
}

void RealStreamComponent::FailNextOpens(int count, int error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failCount = std::max(0, count);
    // 0 would report success, so it is replaced by an error code.
    m_failError = error == 0 ? -2 : error;
}

bool RealStreamComponent::WaitForResults(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Fixed at the call, so opens requested during the wait do not prolong it.
    const uint64_t target = m_openSeq;
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return m_reportedSeq >= target || m_stopping;
    }) && m_reportedSeq >= target;
}

bool RealStreamComponent::WaitForFrames(int streamHandle, uint64_t count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto reached = [&] {
        const auto it = m_streams.find(streamHandle);
        return it == m_streams.end() || it->second.state.frames >= count || m_stopping;
    };
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), reached);
    // Looked up again because the map may have changed during the wait. A stream that was closed
    // or failed to open ends the wait early, with false.
    const auto it = m_streams.find(streamHandle);
    return it != m_streams.end() && it->second.state.frames >= count;
}

std::vector<RealStreamComponent::StreamState> RealStreamComponent::Streams() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<StreamState> states;
    for (const auto &entry : m_streams)
        states.push_back(entry.second.state);
    return states;
}

int RealStreamComponent::OpenCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openCount;
}

int RealStreamComponent::CloseCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closeCount;
}

int RealStreamComponent::AddListener(IRealStreamListener *listener, void *user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!listener || m_listenerUsers.count(listener) || m_listeners.Add(listener) != 0)
        return -1;
    m_listenerUsers[listener] = user;
    return 0;
}

int RealStreamComponent::RemoveListener(IRealStreamListener *listener, void *user)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_listenerUsers.find(listener);
        if (it == m_listenerUsers.end() || it->second != user)
            return -1;
        // Erased before Remove: ReportOpen looks the listener up here ahead of each call, so no
        // new callback starts once the entry is gone.
        m_listenerUsers.erase(it);
    }
    // Waits for a running callback of the listener, which may itself call into the component.
    return m_listeners.Remove(listener);
}

int RealStreamComponent::OpenStream(const std::string &cameraId, int streamType,
                                    RealStreamSink sink, void *sinkUser, void *user, int picWidth,
                                    int picHeight)
{
    int64_t deviceId = 0;
    if (!cameraDevice(cameraId, deviceId) || streamType < 1 || streamType > 3)
        return -1;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_stopping)
        return -1;
    Stream stream;
    stream.state.handle = m_nextHandle++;
    stream.state.cameraId = cameraId;
    stream.state.streamType = streamType;
    stream.sink = sink;
    stream.sinkUser = sinkUser;
    stream.user = user;
    const QSize own = TestPatternFrame::SizeOf(streamType);
    // Both sides must be given, so 640x0 falls back to the stream type's own size. Each side is
    // capped separately: 8000x3000 becomes 4096x3000.
    const bool sized = picWidth > 0 && picHeight > 0;
    stream.width = sized ? std::min(picWidth, kMaxFrameSide) : own.width();
    stream.height = sized ? std::min(picHeight, kMaxFrameSide) : own.height();
    stream.openSeq = ++m_openSeq;
    const int handle = stream.state.handle;
    m_streams.emplace(handle, std::move(stream));
    m_pendingOpens.push_back(handle);
    ++m_openCount;
    m_wake.notify_all();
    // The listeners have then heard the result before the caller has the handle. On the stream
    // thread itself the wait is skipped, because that thread does the reporting and would wait for
    // itself.
    if (m_timing == ResultTiming::BeforeReturn && !OnStreamThread()) {
        const uint64_t seq = m_openSeq;
        m_changed.wait(lock, [&] { return m_reportedSeq >= seq || m_stopping; });
    }
    return handle;
}

int RealStreamComponent::CloseStream(int streamHandle)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Closing a negative handle, such as the -1 of a refused OpenStream, succeeds and is not
    // counted.
    if (streamHandle < 0)
        return 0;
    const auto it = m_streams.find(streamHandle);
    if (it == m_streams.end())
        return -1;
    m_streams.erase(it);
    ++m_closeCount;
    // A sink may be writing this stream's frame right now; its owner may free the sink's
    // data once CloseStream returns.
    if (!OnStreamThread())
        m_changed.wait(lock, [&] { return m_runningSink != streamHandle; });
    return 0;
}

bool RealStreamComponent::OnStreamThread() const
{
    return std::this_thread::get_id() == m_thread.get_id();
}

int RealStreamComponent::OpenOutcome(const Stream &stream)
{
    // Forced failures are used up here, when an open is decided, so one closed while still pending
    // does not consume any.
    if (m_failCount > 0) {
        --m_failCount;
        return m_failError;
    }
    int64_t deviceId = 0;
    if (!cameraDevice(stream.state.cameraId, deviceId))
        return -1;
    // Without a device manager each device counts as online. The query runs with m_mutex held, so
    // it must not call back into this component.
    return !m_deviceManager || m_deviceManager->IsDeviceOnline(deviceId) ? 0 : -1;
}

void RealStreamComponent::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto nextFrame = std::chrono::steady_clock::now();
    while (!m_stopping) {
        if (!m_pendingOpens.empty()) {
            const int handle = m_pendingOpens.front();
            m_pendingOpens.pop_front();
            ReportOpen(lock, handle);
            continue;
        }
        // Taken before the frames go out. With an interval of 40 ms, a round due at 100 but begun
        // at 105 is followed by one at 140; begun at 190, it is followed by one due at 190, and
        // the missed rounds are dropped.
        const auto now = std::chrono::steady_clock::now();
        if (now >= nextFrame) {
            DeliverFrames(lock);
            // A steady rate whatever drawing and writing the frames took; a thread held up for
            // longer than one interval goes on from now instead of sending a burst.
            const auto interval = std::chrono::milliseconds(m_frameIntervalMs);
            nextFrame = std::max(nextFrame + interval, now);
            continue;
        }
        m_wake.wait_until(lock, nextFrame, [&] { return m_stopping || !m_pendingOpens.empty(); });
    }
}

void RealStreamComponent::ReportOpen(std::unique_lock<std::mutex> &lock, int handle)
{
    const auto it = m_streams.find(handle);
    if (it == m_streams.end()) { // closed before it opened: nobody waits for it
        // Opens are handled in the order they were numbered, so one step forward accounts for this
        // one.
        ++m_reportedSeq;
        m_changed.notify_all();
        return;
    }
    const uint64_t seq = it->second.openSeq;
    void *const user = it->second.user;
    const int error = OpenOutcome(it->second);
    if (error == 0) {
        // Frames are sent by this same thread, so the first one cannot overtake the open result.
        it->second.state.opened = true;
    } else {
        m_streams.erase(it);
    }
    // Listeners may open or close streams from the callback, which needs the lock. The iterator
    // may be stale from here on, hence the copies of seq and user.
    lock.unlock();
    m_listeners.ForEach([&](IRealStreamListener *listener) {
        void *heard = nullptr;
        {
            std::lock_guard<std::mutex> users(m_mutex);
            const auto found = m_listenerUsers.find(listener);
            if (found == m_listenerUsers.end())
                return;
            heard = found->second;
        }
        // A listener registered with a null user hears the results of all opens, any other only
        // those opened with its own user value.
        if (!heard || heard == user)
            listener->OnStreamOpenResult(error, handle);
    });
    lock.lock();
    // Advanced only after the listeners returned, so a caller released by WaitForResults finds
    // their work done.
    m_reportedSeq = std::max(m_reportedSeq, seq);
    m_changed.notify_all();
}

void RealStreamComponent::DeliverFrames(std::unique_lock<std::mutex> &lock)
{
    // Handles are collected first because sinks may change the map while the lock is released.
    std::vector<int> handles;
    for (const auto &entry : m_streams) {
        if (entry.second.state.opened && entry.second.sink)
            handles.push_back(entry.first);
    }
    for (int handle : handles) {
        auto it = m_streams.find(handle);
        if (it == m_streams.end())
            continue;
        const Stream stream = it->second;
        const int64_t time = nowMs();
        lock.unlock();
        const QByteArray frame = TestPatternFrame::Jpeg(stream.state.cameraId,
                                                        QSize(stream.width, stream.height), time,
                                                        stream.state.frames);
        lock.lock();
        it = m_streams.find(handle);
        if (it == m_streams.end())
            continue; // closed while the frame was drawn
        // Set under the same lock as the lookup above. CloseStream therefore either removes the
        // stream first, and the frame is dropped, or sees its handle here and waits for the sink.
        m_runningSink = handle;
        lock.unlock();
        // The data belongs to the local frame, so a sink that needs it later has to copy it.
        stream.sink(handle, frame.constData(), frame.size(), time, stream.sinkUser);
        lock.lock();
        m_runningSink = -1;
        it = m_streams.find(handle);
        // Counted after the sink returned, so WaitForFrames reports only finished deliveries.
        if (it != m_streams.end())
            ++it->second.state.frames;
        // Also needed when the stream is gone: CloseStream may be waiting for m_runningSink to
        // change.
        m_changed.notify_all();
    }
}

} // namespace Rkm::Standin
