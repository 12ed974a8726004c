/*
 * Feeds one record's test pattern frames to its sink from a thread of its own, at a set pace, and
 * reports start, progress, failure and end to the listeners. The other methods only change flags
 * under m_mutex and wake that thread, which reads them in WaitDue and before each delivery. The
 * sink and the listeners are called without m_mutex held, so they may hold or resume the record.
 */
#include "playback/PlaybackRecord.h"

#include "stream/TestPatternFrame.h"

#include <Rkm/IPlaybackListener.h>

namespace Rkm::Standin {

namespace {
constexpr auto kRetryDelay = std::chrono::milliseconds(5); // the sink had no port for the data
} // namespace

// Run may begin before the constructor returns, so every member it uses must be declared ahead of
// m_thread.
PlaybackRecord::PlaybackRecord(const Setup &setup, CallbackRegistry<IPlaybackListener *> &listeners)
    : m_setup(setup)
    , m_listeners(listeners)
    , m_thread([this] { Run(); })
{
}

PlaybackRecord::~PlaybackRecord()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_changed.notify_all();
    }
    // Waits for a sink or listener call in progress to return, so the record must not be destroyed
    // from its own thread.
    m_thread.join();
}

void PlaybackRecord::SetHeld(bool held)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held = held;
    m_changed.notify_all();
}

void PlaybackRecord::FailAfter(int frames, int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failAfter = std::max(0, frames);
    m_failCode = code;
    m_changed.notify_all();
}

// A record held for a while goes on at its pace from the moment it is let go, without a burst
// of the frames it would have fed meanwhile.
bool PlaybackRecord::WaitDue(std::chrono::steady_clock::time_point &due)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Only a stop cuts this wait short; a hold set meanwhile is noticed once the frame is due.
    m_changed.wait_until(lock, due, [&] { return m_stop; });
    if (m_held) {
        m_changed.wait(lock, [&] { return m_stop || !m_held; });
        due = std::chrono::steady_clock::now();
    }
    return !m_stop;
}

// The record's thread.
void PlaybackRecord::Run()
{
    const Setup &s = m_setup;
    void *const user = s.listenerUser;
    m_listeners.ForEach([&](IPlaybackListener *l) {
        l->OnPlaybackEvent1(0, s.handle, s.startSec, s.endSec, 0, user);
    });
    // A 40 ms frame at rate 4 is due every 10 ms.
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double, std::milli>(kFrameIntervalMs
                                                  / std::max(0.01, s.deliveryRate)));
    auto due = std::chrono::steady_clock::now();
    // The end is exclusive: with 40 ms frames, seconds 10 to 12 give 50 frames, the last at 11960
    // ms.
    for (int64_t timeMs = s.startSec * 1000; timeMs < s.endSec * 1000; timeMs += kFrameIntervalMs) {
        const QByteArray jpeg = TestPatternFrame::Jpeg(s.cameraId, s.pictureSize, timeMs,
                                                       uint64_t(timeMs / kFrameIntervalMs));
        StreamFrame frame;
        frame.iTimeMs = timeMs;
        frame.pData = reinterpret_cast<const uint8_t *>(jpeg.constData());
        frame.uLength = uint32_t(jpeg.size());
        // Offers the same frame until the sink takes it with 0, so a refusal delays the record but
        // loses no picture.
        for (;;) {
            if (!WaitDue(due))
                return;
            int failCode = 0;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Checked before each offer: after FailAfter(2, code) two more frames are taken,
                // then the record ends here, without the end event or the closing null frame.
                if (m_failAfter == 0)
                    failCode = m_failCode;
            }
            if (failCode != 0) {
                m_listeners.ForEach([&](IPlaybackListener *l) {
                    l->OnPlaybackEvent4(failCode, s.handle, timeMs / 1000, 0, 0, user);
                });
                return;
            }
            if (s.sink(s.sinkUser, s.handle, &frame) == 0)
                break;
            due = std::chrono::steady_clock::now() + kRetryDelay;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_failAfter > 0)
                --m_failAfter;
        }
        // Counted from the due time, not from now, so that the time spent on a frame does not slow
        // the pace.
        due += interval;
        if (timeMs % 1000 == 0)
            m_listeners.ForEach([&](IPlaybackListener *l) {
                l->OnPlaybackEvent2(0, s.handle, timeMs / 1000, 0, 0, user);
            });
    }
    m_listeners.ForEach(
        [&](IPlaybackListener *l) { l->OnPlaybackEvent3(0, s.handle, s.endSec, 0, 0, user); });
    // A null frame tells the sink that the data is over. It is repeated until taken, and a stop
    // ends the attempts.
    while (s.sink(s.sinkUser, s.handle, nullptr) != 0) {
        due = std::chrono::steady_clock::now() + kRetryDelay;
        if (!WaitDue(due))
            return;
    }
}

} // namespace Rkm::Standin
