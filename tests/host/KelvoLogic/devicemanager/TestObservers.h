#pragma once
#include <KelvoLogic/IDeviceManager.h>
#include <KelvoLogic/IKelvoLogicObserver.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Observers that show what the device manager delivered, on which thread, and what it does
// while a callback runs.

// One received message and the thread it came on.
struct Received
{
    bool response = false;
    KelvoLogic::LogicMessage message;
    std::thread::id thread;
};

class RecordingObserver : public KelvoLogic::IKelvoLogicObserver
{
public:
    int OnLogicResponse(const KelvoLogic::LogicMessage &message) override
    {
        return Record(true, message);
    }
    int OnLogicNotify(const KelvoLogic::LogicMessage &message) override
    {
        return Record(false, message);
    }

    std::vector<Received> Messages() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_messages;
    }

protected:
    virtual int Record(bool response, const KelvoLogic::LogicMessage &message)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.push_back({response, message, std::this_thread::get_id()});
        return 0;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Received> m_messages;
};

// Holds every callback until Release(), so that a test can act while one runs.
class BlockingObserver : public RecordingObserver
{
public:
    bool WaitEntered()
    {
        std::unique_lock<std::mutex> lock(m_gate);
        return m_cv.wait_for(lock, std::chrono::seconds(5), [this] { return m_entered; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_gate);
        m_released = true;
        m_cv.notify_all();
    }
    std::atomic<bool> finished{false};

protected:
    int Record(bool response, const KelvoLogic::LogicMessage &message) override
    {
        std::unique_lock<std::mutex> lock(m_gate);
        m_entered = true;
        m_cv.notify_all();
        m_cv.wait_for(lock, std::chrono::seconds(5), [this] { return m_released; });
        lock.unlock();
        RecordingObserver::Record(response, message);
        finished = true;
        return 0;
    }

private:
    std::mutex m_gate;
    std::condition_variable m_cv;
    bool m_entered = false;
    bool m_released = false;
};

class SelfRemovingObserver : public RecordingObserver
{
public:
    explicit SelfRemovingObserver(KelvoLogic::IDeviceManager &manager)
        : m_manager(manager)
    {
    }

protected:
    int Record(bool response, const KelvoLogic::LogicMessage &message) override
    {
        RecordingObserver::Record(response, message);
        m_manager.RemoveObserver(this);
        return 0;
    }

private:
    KelvoLogic::IDeviceManager &m_manager;
};

// Calls back into the manager from the delivery thread.
class ReentrantObserver : public RecordingObserver
{
public:
    explicit ReentrantObserver(KelvoLogic::IDeviceManager &manager)
        : m_manager(manager)
    {
    }

protected:
    int Record(bool response, const KelvoLogic::LogicMessage &message) override
    {
        m_manager.IsDeviceOnline(message.iDeviceId);
        return RecordingObserver::Record(response, message);
    }

private:
    KelvoLogic::IDeviceManager &m_manager;
};
