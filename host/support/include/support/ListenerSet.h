#pragma once

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace StandinSupport {

// A registry of listeners that are called back on one delivery thread, and whose removal waits
// for a running callback to the removed listener to end. Any thread.
template <class Listener>
class ListenerSet
{
public:
    int Add(Listener *listener)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!listener || contains(listener))
            return -1;
        m_listeners.push_back(listener);
        return 0;
    }

    // Waits for a running callback to the listener, unless that callback is the caller itself.
    int Remove(Listener *listener)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
        if (it == m_listeners.end())
            return -1;
        m_listeners.erase(it);
        if (m_running == listener && m_runningThread != std::this_thread::get_id())
            m_idle.wait(lock, [&] { return m_running != listener; });
        return 0;
    }

    // Delivery thread only: calls fn for every listener registered, skipping those removed
    // while the others are being called. The lock is never held across fn.
    template <class Fn>
    void ForEach(Fn fn)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const std::vector<Listener *> snapshot = m_listeners;
        for (Listener *listener : snapshot) {
            if (!contains(listener))
                continue;
            m_running = listener;
            m_runningThread = std::this_thread::get_id();
            lock.unlock();
            fn(listener);
            lock.lock();
            m_running = nullptr;
            m_idle.notify_all();
        }
    }

private:
    bool contains(Listener *listener) const
    {
        return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
    }

    std::mutex m_mutex;
    std::condition_variable m_idle; // signalled whenever a callback ends
    std::vector<Listener *> m_listeners;
    Listener *m_running = nullptr;
    std::thread::id m_runningThread;
};

} // namespace StandinSupport
