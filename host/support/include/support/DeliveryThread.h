#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace StandinSupport {

// A thread of its own that runs posted jobs one after the other, in the order posted: where a
// stand-in calls its listeners back, as the host does on threads of its own. Its lock is never
// held while a job runs, so a job may post, and callers may post while holding locks of theirs.
class DeliveryThread
{
public:
    // What the end of the thread does with jobs still queued.
    enum class AtEnd { RunQueued, DropQueued };

    explicit DeliveryThread(AtEnd atEnd = AtEnd::RunQueued);
    // Ends the thread after the running job (and, with RunQueued, the queued ones). Must not run
    // on the thread itself.
    ~DeliveryThread();
    DeliveryThread(const DeliveryThread &) = delete;
    DeliveryThread &operator=(const DeliveryThread &) = delete;

    // Any thread.
    void Post(std::function<void()> job);
    // Returns once every job posted before the call has run; on the thread itself at once.
    void Flush();
    // The same with a limit: false on timeout, and at once on the thread itself (which would
    // wait for itself).
    bool Flush(int timeoutMs);
    // True once the thread is ending: a running job may cut its round short.
    bool Stopping() const;

private:
    bool IsCurrentThread() const;
    void run();

    const AtEnd m_atEnd;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake; // a job was posted, or the thread is to end
    std::condition_variable m_done; // a job has run
    std::deque<std::function<void()>> m_jobs;
    uint64_t m_posted = 0;
    uint64_t m_finished = 0;
    bool m_stopping = false;
    std::thread m_thread; // last: starts once the state above exists
};

} // namespace StandinSupport
