#include "support/DeliveryThread.h"

#include <chrono>

namespace StandinSupport {

DeliveryThread::DeliveryThread(AtEnd atEnd)
    : m_atEnd(atEnd)
    , m_thread([this] { run(); })
{
}

DeliveryThread::~DeliveryThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void DeliveryThread::Post(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
        ++m_posted;
    }
    m_wake.notify_one();
}

void DeliveryThread::Flush()
{
    if (IsCurrentThread())
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    const uint64_t target = m_posted;
    m_done.wait(lock, [&] { return m_finished >= target; });
}

bool DeliveryThread::Flush(int timeoutMs)
{
    if (IsCurrentThread())
        return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    const uint64_t target = m_posted;
    return m_done.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [&] { return m_finished >= target; });
}

bool DeliveryThread::Stopping() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stopping;
}

bool DeliveryThread::IsCurrentThread() const
{
    return std::this_thread::get_id() == m_thread.get_id();
}

// The thread itself.
void DeliveryThread::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping && (m_jobs.empty() || m_atEnd == AtEnd::DropQueued))
            return;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
        ++m_finished;
        m_done.notify_all();
    }
}

} // namespace StandinSupport
