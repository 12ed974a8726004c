#pragma once
#include <KelvoLogic/KelvoLogicDef.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace KelvoLogic {

class IKelvoLogicObserver;

// Hands logic messages to the observers on a thread of its own, in the order they were
// posted, one callback at a time. Its lock is never held during a callback, and it never
// takes another object's lock, so callers may post while holding theirs.
class LogicMessageDispatcher
{
public:
    enum class Channel { Response, Notify }; // OnLogicResponse or OnLogicNotify

    LogicMessageDispatcher();
    // Stops the thread; messages not yet delivered are dropped.
    ~LogicMessageDispatcher();
    LogicMessageDispatcher(const LogicMessageDispatcher &) = delete;
    LogicMessageDispatcher &operator=(const LogicMessageDispatcher &) = delete;

    int AddObserver(IKelvoLogicObserver *observer);
    // Returns once no callback of the observer runs and none will follow. From inside one of
    // its own callbacks it returns at once: that callback is the caller.
    int RemoveObserver(IKelvoLogicObserver *observer);

    void Post(Channel channel, const LogicMessage &message);
    // Waits until every message posted before the call has been delivered; false on timeout
    // or when called on the delivery thread (which would wait for itself).
    bool WaitUntilDelivered(int timeoutMs);

private:
    struct Pending
    {
        Channel channel;
        LogicMessage message;
    };

    void Run();
    void Deliver(const Pending &pending);
    bool IsObserver(IKelvoLogicObserver *observer) const; // m_mutex held

    std::mutex m_mutex;
    std::condition_variable m_changed; // queue, running observer or delivered count
    std::deque<Pending> m_queue;
    std::vector<IKelvoLogicObserver *> m_observers; // borrowed
    IKelvoLogicObserver *m_running = nullptr;       // whose callback runs right now
    uint64_t m_posted = 0;
    uint64_t m_delivered = 0;
    bool m_stopping = false;
    std::thread m_thread; // last: starts once the rest is built
};

} // namespace KelvoLogic
