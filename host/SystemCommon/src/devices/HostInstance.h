#pragma once
#include <QMutex>
#include <QMutexLocker>
#include <QSharedPointer>

// The slot of a host singleton that the host installs and may leave empty. Any thread.
template <class T>
class HostInstance
{
public:
    QSharedPointer<T> Get() const
    {
        QMutexLocker lock(&m_mutex);
        return m_instance;
    }

    // The previous instance is released after the lock (previous outlives lock): its
    // destructor may take a while.
    void Set(const QSharedPointer<T> &instance)
    {
        QSharedPointer<T> previous = instance;
        QMutexLocker lock(&m_mutex);
        m_instance.swap(previous);
    }

private:
    mutable QMutex m_mutex;
    QSharedPointer<T> m_instance;
};
