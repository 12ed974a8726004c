#include "LogicMessageDispatcher.h"

#include <KelvoLogic/IKelvoLogicObserver.h>

#include <algorithm>
#include <chrono>

namespace KelvoLogic {

LogicMessageDispatcher::LogicMessageDispatcher()
    : m_thread([this] { Run(); })
{
}

LogicMessageDispatcher::~LogicMessageDispatcher()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

int LogicMessageDispatcher::AddObserver(IKelvoLogicObserver *observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!observer || IsObserver(observer))
        return -1;
    m_observers.push_back(observer);
    return 0;
}

int LogicMessageDispatcher::RemoveObserver(IKelvoLogicObserver *observer)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto found = std::find(m_observers.begin(), m_observers.end(), observer);
    const bool wasObserver = found != m_observers.end();
    if (wasObserver)
        m_observers.erase(found);
    if (std::this_thread::get_id() != m_thread.get_id())
        m_changed.wait(lock, [&] { return m_running != observer; });
    return wasObserver ? 0 : -1;
}

void LogicMessageDispatcher::Post(Channel channel, const LogicMessage &message)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back({channel, message});
        ++m_posted;
    }
    m_changed.notify_all();
}

bool LogicMessageDispatcher::WaitUntilDelivered(int timeoutMs)
{
    if (std::this_thread::get_id() == m_thread.get_id())
        return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    const uint64_t target = m_posted;
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_delivered >= target; });
}

// The delivery thread.
void LogicMessageDispatcher::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping)
            return;
        const Pending pending = m_queue.front();
        m_queue.pop_front();
        lock.unlock();
        Deliver(pending);
        lock.lock();
        ++m_delivered;
        m_changed.notify_all();
    }
}

// The delivery thread, m_mutex not held. An observer removed while the message makes its
// round is skipped from then on.
void LogicMessageDispatcher::Deliver(const Pending &pending)
{
    std::vector<IKelvoLogicObserver *> observers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        observers = m_observers;
    }
    for (IKelvoLogicObserver *observer : observers) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping || !IsObserver(observer))
                continue;
            m_running = observer;
        }
        if (pending.channel == Channel::Response)
            observer->OnLogicResponse(pending.message);
        else
            observer->OnLogicNotify(pending.message);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_running = nullptr;
        }
        m_changed.notify_all();
    }
}

bool LogicMessageDispatcher::IsObserver(IKelvoLogicObserver *observer) const
{
    return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
}

} // namespace KelvoLogic
