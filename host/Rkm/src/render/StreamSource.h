#pragma once
#include "render/FrameSource.h"

#include <Rkm/RkmDef.h>

#include <deque>
#include <functional>
#include <mutex>

namespace Rkm::Standin {

// The frames the playback component feeds into a port, held until the port shows them. Past
// the high mark of held recording time the port asks the feeder to hold its data, below the
// low mark to send again (flow control). Push and End run on the feeder's thread, the rest on
// the port's decoding thread; every operation takes the source's own lock.
class StreamSource : public FrameSource
{
public:
    // wake: called (without the lock) after every change the decoding thread should see.
    StreamSource(int highMarkMs, int lowMarkMs, std::function<void()> wake);

    // Copies the frame in; false for a frame longer than the largest this port takes.
    bool Push(const StreamFrame &frame);
    void End();

    Result Next(EncodedFrame &frame) override;

    // The flow-control message due, if any: true with pause set to what the feeder must do.
    bool TakeFlowChange(bool &pause);
    // Recording time held now, and the most ever held, in milliseconds.
    int64_t HeldMs() const;
    int64_t MaxHeldMs() const;

    static constexpr uint32_t kMaxFrameBytes = 16 * 1024 * 1024;

private:
    int64_t heldMs() const; // lock held
    void updateFlow();      // lock held

    const int m_highMarkMs;
    const int m_lowMarkMs;
    const std::function<void()> m_wake;
    mutable std::mutex m_mutex;
    std::deque<EncodedFrame> m_frames;
    bool m_ended = false;
    bool m_holding = false; // the feeder was told to hold
    bool m_flowDue = false; // m_holding changed and is not yet reported
    int64_t m_maxHeldMs = 0;
};

} // namespace Rkm::Standin
