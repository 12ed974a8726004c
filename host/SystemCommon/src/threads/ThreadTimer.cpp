/*
 * Emits a periodic signal from a worker thread that each timer owns. Start creates the thread when
 * there is none, and Run loops on it, sleeping on wake until a tick is due or a caller changes the
 * state. The timer's mutex guards that state and is released during the emit; inSlot marks a tick
 * under way. Where both locks are held, registryMutex is taken before the timer's own mutex.
 */
#include <SystemCommon/ThreadTimer.h>

#include "threads/ThreadTimerStandin.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

using SystemCommon::Standin::ThreadTimerStandin;

using Clock = std::chrono::steady_clock;

struct ThreadTimer::Private
{
    explicit Private(ThreadTimer *timer)
        : q(timer)
    {
    }

    void Run();
    // mutex held.
    bool OnOwnThread() const { return std::this_thread::get_id() == threadId; }
    // On the timer's own thread this returns at once: a slot that calls Stop would otherwise wait
    // for its own end.
    void WaitForSlotEnd(std::unique_lock<std::mutex> &lock)
    {
        if (!OnOwnThread())
            idle.wait(lock, [this] { return !inSlot; });
    }

    ThreadTimer *const q;
    std::mutex mutex;
    std::condition_variable wake; // the thread: something changed
    std::condition_variable idle; // the callers: a tick ended
    std::thread thread;
    std::thread::id threadId;
    std::chrono::milliseconds interval{1000};
    Clock::time_point next;
    bool running = false;
    bool exiting = false;
    bool inSlot = false;
    uint64_t ticksAsked = 0; // early ticks asked by the stand-in's control
    uint64_t ticksDone = 0;
};

namespace {

// Every live timer, for ThreadTimerStandin::TickNow.
std::mutex registryMutex;
std::vector<ThreadTimer *> registry;

} // namespace

void ThreadTimer::Private::Run()
{
    std::unique_lock<std::mutex> lock(mutex);
    while (!exiting) {
        if (!running) {
            wake.wait(lock);
            continue;
        }
        const bool asked = ticksAsked > ticksDone;
        if (!asked && Clock::now() < next) {
            wake.wait_until(lock, next);
            continue;
        }
        inSlot = true;
        // A slot may call Stop or InitTmer, which lock this non-recursive mutex, so it must be
        // free during the emit.
        lock.unlock();
        emit q->SignalThreadRun();
        lock.lock();
        inSlot = false;
        ticksDone = std::max(ticksDone + 1, ticksAsked);
        // Counted from the end of the tick: a 1000 ms interval and a 300 ms slot put ticks about
        // 1300 ms apart.
        next = Clock::now() + interval;
        idle.notify_all();
    }
}

ThreadTimer::ThreadTimer(QObject *parent)
    : QObject(parent)
    , d(new Private(this))
{
    std::lock_guard<std::mutex> lock(registryMutex);
    registry.push_back(this);
}

ThreadTimer::~ThreadTimer()
{
    {
        // Leaving the registry comes first, so that TickNow, which holds this lock for its whole
        // walk, cannot reach a timer being torn down.
        std::lock_guard<std::mutex> lock(registryMutex);
        registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
    }
    ExitTimer();
}

void ThreadTimer::InitTmer(int intervalMs)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // A deadline already set stays; the new interval counts from the next tick or the next Start
    // of a stopped timer.
    d->interval = std::chrono::milliseconds(std::max(1, intervalMs));
}

void ThreadTimer::Start()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!d->thread.joinable()) {
        d->exiting = false;
        // Run blocks on the mutex held here, so threadId is set before its loop begins.
        d->thread = std::thread([this] { d->Run(); });
        d->threadId = d->thread.get_id();
    }
    if (!d->running) {
        d->running = true;
        d->next = Clock::now() + d->interval;
    }
    d->wake.notify_all();
}

void ThreadTimer::Stop()
{
    std::unique_lock<std::mutex> lock(d->mutex);
    d->running = false;
    d->wake.notify_all();
    d->idle.notify_all();
    d->WaitForSlotEnd(lock);
}

void ThreadTimer::ExitTimer()
{
    std::thread finished;
    {
        std::unique_lock<std::mutex> lock(d->mutex);
        d->running = false;
        d->exiting = true;
        d->wake.notify_all();
        d->idle.notify_all();
        d->WaitForSlotEnd(lock);
        if (d->OnOwnThread())
            return; // refused: the thread cannot join itself; it ends once the slot returns
        // Joined below without the lock, because Run needs the mutex to see exiting and leave. The
        // emptied member lets a later Start create a new thread.
        finished = std::move(d->thread);
        d->threadId = std::thread::id();
    }
    if (finished.joinable())
        finished.join();
}

int ThreadTimerStandin::TickNow(int intervalMs)
{
    std::lock_guard<std::mutex> registryLock(registryMutex);
    int ticked = 0;
    for (ThreadTimer *timer : registry) {
        ThreadTimer::Private *d = timer->d.get();
        std::unique_lock<std::mutex> lock(d->mutex);
        if (!d->running || d->interval != std::chrono::milliseconds(intervalMs))
            continue;
        const uint64_t target = ++d->ticksAsked;
        d->wake.notify_all();
        d->idle.wait(lock, [d, target] { return d->ticksDone >= target || !d->running; });
        ++ticked;
    }
    return ticked;
}
