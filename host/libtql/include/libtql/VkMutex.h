#pragma once
#include <libtql/libtqlGlobal.h>

#include <mutex>

namespace tql {

// A recursive mutex: the host's code takes it again on paths that already hold it.
class TQL_EXPORT VkMutex
{
public:
    VkMutex();
    ~VkMutex();
    VkMutex(const VkMutex &) = delete;
    VkMutex &operator=(const VkMutex &) = delete;

    void Lock();
    void Unlock();
    bool TryLock();

private:
    std::recursive_mutex m_mutex;
};

// Holds a VkMutex for its own lifetime.
class TQL_EXPORT VkMutexGuard
{
public:
    explicit VkMutexGuard(VkMutex &mutex);
    ~VkMutexGuard();
    VkMutexGuard(const VkMutexGuard &) = delete;
    VkMutexGuard &operator=(const VkMutexGuard &) = delete;

private:
    VkMutex &m_mutex;
};

} // namespace tql
