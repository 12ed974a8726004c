#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// A thread of its own that runs posted jobs one after the other, in the order posted.
class DeliveryThread
{
public:
    DeliveryThread();
    // Runs the jobs still queued, then ends the thread. Must not run on the thread itself.
    ~DeliveryThread();
    DeliveryThread(const DeliveryThread &) = delete;
    DeliveryThread &operator=(const DeliveryThread &) = delete;

    void Post(std::function<void()> job);
    // Returns once every job posted before the call has run; on the thread itself at once.
    void Flush();

private:
    bool IsCurrentThread() const;
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake; // a job was posted, or the thread is to end
    std::condition_variable m_done; // a job has run
    std::deque<std::function<void()>> m_jobs;
    uint64_t m_posted = 0;
    uint64_t m_finished = 0;
    bool m_stopping = false;
    std::thread m_thread; // last: starts once the state above exists
};
