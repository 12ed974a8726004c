/*
 * Queues copied frames between a feeder and a port's decoding thread, and works out when the
 * feeder should pause. Push and Next both re-evaluate the held time after changing the queue; a
 * resulting flow change waits in a flag until TakeFlowChange collects it.
 */
#include "render/StreamSource.h"

#include <algorithm>

namespace Rkm::Standin {

StreamSource::StreamSource(int highMarkMs, int lowMarkMs, std::function<void()> wake)
    : m_highMarkMs(highMarkMs)
    , m_lowMarkMs(lowMarkMs)
    , m_wake(std::move(wake))
{
}

bool StreamSource::Push(const StreamFrame &frame)
{
    if (!frame.pData || frame.uLength == 0 || frame.uLength > kMaxFrameBytes)
        return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.push_back({frame.iTimeMs, QByteArray(reinterpret_cast<const char *>(frame.pData),
                                                      int(frame.uLength))});
        m_maxHeldMs = std::max(m_maxHeldMs, heldMs());
        updateFlow();
    }
    // Called after the lock is released: the port calls TakeFlowChange while holding its own lock,
    // so a wake that takes that lock could otherwise deadlock.
    m_wake();
    return true;
}

void StreamSource::End()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ended = true;
    }
    m_wake();
}

FrameSource::Result StreamSource::Next(EncodedFrame &frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_frames.empty())
        return m_ended ? Result::End : Result::NoneYet;
    frame = std::move(m_frames.front());
    m_frames.pop_front();
    updateFlow();
    return Result::Frame;
}

bool StreamSource::TakeFlowChange(bool &pause)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_flowDue)
        return false;
    m_flowDue = false;
    pause = m_holding;
    return true;
}

int64_t StreamSource::HeldMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return heldMs();
}

int64_t StreamSource::MaxHeldMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_maxHeldMs;
}

int64_t StreamSource::heldMs() const
{
    return m_frames.size() < 2 ? 0 : m_frames.back().timeMs - m_frames.front().timeMs;
}

void StreamSource::updateFlow()
{
    const int64_t held = heldMs();
    // Two marks keep the state from flipping on each frame. With marks 3000 and 1000, holding
    // starts at 3000 ms and lasts until 1000 ms or less is left. If it changes twice before being
    // collected, only the latest state is reported.
    if (!m_holding && held >= m_highMarkMs) {
        m_holding = true;
        m_flowDue = true;
    } else if (m_holding && held <= m_lowMarkMs) {
        m_holding = false;
        m_flowDue = true;
    }
}

} // namespace Rkm::Standin
