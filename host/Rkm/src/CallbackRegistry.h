#pragma once

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Rkm::Standin {

// A registry of callbacks that several threads of a component call at once, and whose removal
// waits until no thread runs the removed entry any more (unless the caller is that thread).
// Key is what identifies one registration (a listener, or a callback with its user value).
template <class Key>
class CallbackRegistry
{
public:
    // false when the key is registered already.
    bool Add(const Key &key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end())
            return false;
        m_keys.push_back(key);
        return true;
    }

    // false for a key not registered. Returns once no other thread runs the key's callback.
    bool Remove(const Key &key)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto it = std::find(m_keys.begin(), m_keys.end(), key);
        if (it == m_keys.end())
            return false;
        m_keys.erase(it);
        const std::thread::id self = std::this_thread::get_id();
        m_idle.wait(lock, [&] {
            return std::none_of(m_running.begin(), m_running.end(),
                                [&](const Running &r) { return r.key == key && r.thread != self; });
        });
        return true;
    }

    // Any thread: calls fn(key) for every key registered, skipping those removed meanwhile.
    // The lock is never held across fn.
    template <class Fn>
    void ForEach(Fn fn)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const std::vector<Key> snapshot = m_keys;
        const std::thread::id self = std::this_thread::get_id();
        for (const Key &key : snapshot) {
            if (std::find(m_keys.begin(), m_keys.end(), key) == m_keys.end())
                continue;
            m_running.push_back({key, self});
            lock.unlock();
            fn(key);
            lock.lock();
            const auto mine = std::find_if(m_running.begin(), m_running.end(),
                                           [&](const Running &r) {
                                               return r.key == key && r.thread == self;
                                           });
            m_running.erase(mine);
            m_idle.notify_all();
        }
    }

private:
    struct Running
    {
        Key key;
        std::thread::id thread;
    };

    std::mutex m_mutex;
    std::condition_variable m_idle; // signalled whenever a callback ends
    std::vector<Key> m_keys;
    std::vector<Running> m_running;
};

} // namespace Rkm::Standin
