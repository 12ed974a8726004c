/*
 * Wraps a mutex member behind Lock, Unlock and TryLock, and adds a guard that holds it for a
 * scope.
 */
#include <libtql/VkMutex.h>

namespace tql {

VkMutex::VkMutex() = default;
VkMutex::~VkMutex() = default;

void VkMutex::Lock()
{
    m_mutex.lock();
}

void VkMutex::Unlock()
{
    m_mutex.unlock();
}

bool VkMutex::TryLock()
{
    return m_mutex.try_lock();
}

VkMutexGuard::VkMutexGuard(VkMutex &mutex)
    : m_mutex(mutex)
{
    m_mutex.Lock();
}

VkMutexGuard::~VkMutexGuard()
{
    m_mutex.Unlock();
}

} // namespace tql
