// ThreadSanitizer build only. Qt 5 is not instrumented, so TSan sees none of the locking that
// QMutex, QReadWriteLock and QWaitCondition do for our code, and reports every access they
// guard as a race. This library is linked in front of Qt: its definitions of the lock
// operations that our code calls run Qt's own and tell TSan what happened (acquire after a
// lock is taken, release before it is given up). Locks that Qt takes inside its own library
// stay invisible; tsan.supp covers the hand-overs that depend on them.
#include <QMutex>
#include <QReadWriteLock>
#include <QWaitCondition>

#include <sanitizer/tsan_interface.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt's own definition of the operation, found behind this library.
template <typename Function>
Function qtOwn(const char *symbol)
{
    void *found = dlvsym(RTLD_NEXT, symbol, "Qt_5");
    if (!found) {
        std::fprintf(stderr, "TsanQtLocks: Qt has no %s\n", symbol);
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

#define QT_OWN(Signature, symbol) static const auto qt = qtOwn<Signature>(symbol)

} // namespace

void QMutex::lock()
{
    QT_OWN(void (*)(QMutex *), "_ZN6QMutex4lockEv");
    qt(this);
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout)
{
    QT_OWN(bool (*)(QMutex *, int), "_ZN6QMutex7tryLockEi");
    const bool locked = qt(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    QT_OWN(void (*)(QMutex *), "_ZN6QMutex6unlockEv");
    __tsan_release(this);
    qt(this);
}

void QReadWriteLock::lockForRead()
{
    QT_OWN(void (*)(QReadWriteLock *), "_ZN14QReadWriteLock11lockForReadEv");
    qt(this);
    __tsan_acquire(this);
}

bool QReadWriteLock::tryLockForRead()
{
    return tryLockForRead(0);
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    QT_OWN(bool (*)(QReadWriteLock *, int), "_ZN14QReadWriteLock14tryLockForReadEi");
    const bool locked = qt(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QReadWriteLock::lockForWrite()
{
    QT_OWN(void (*)(QReadWriteLock *), "_ZN14QReadWriteLock12lockForWriteEv");
    qt(this);
    __tsan_acquire(this);
}

bool QReadWriteLock::tryLockForWrite()
{
    return tryLockForWrite(0);
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    QT_OWN(bool (*)(QReadWriteLock *, int), "_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool locked = qt(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QReadWriteLock::unlock()
{
    QT_OWN(void (*)(QReadWriteLock *), "_ZN14QReadWriteLock6unlockEv");
    __tsan_release(this);
    qt(this);
}

namespace {

// A wait gives the lock up and takes it again before it returns.
template <typename Lock, typename Wait, typename Until>
bool waitReleasing(QWaitCondition *condition, Lock *lock, Until until, const char *symbol)
{
    static const auto qt = qtOwn<Wait>(symbol); // one instance for each overload
    __tsan_release(lock);
    const bool woken = qt(condition, lock, until);
    __tsan_acquire(lock);
    return woken;
}

} // namespace

bool QWaitCondition::wait(QMutex *lockedMutex, QDeadlineTimer deadline)
{
    return waitReleasing<QMutex, bool (*)(QWaitCondition *, QMutex *, QDeadlineTimer)>(
        this, lockedMutex, deadline, "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
}

bool QWaitCondition::wait(QMutex *lockedMutex, unsigned long time)
{
    return waitReleasing<QMutex, bool (*)(QWaitCondition *, QMutex *,
                                          unsigned long)>(this, lockedMutex, time,
                                                          "_ZN14QWaitCondition4waitEP6QMutexm");
}

bool QWaitCondition::wait(QReadWriteLock *lockedReadWriteLock, QDeadlineTimer deadline)
{
    return waitReleasing<QReadWriteLock,
                         bool (*)(QWaitCondition *, QReadWriteLock *, QDeadlineTimer)>(
        this, lockedReadWriteLock, deadline,
        "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
}

bool QWaitCondition::wait(QReadWriteLock *lockedReadWriteLock, unsigned long time)
{
    return waitReleasing<QReadWriteLock, bool (*)(QWaitCondition *, QReadWriteLock *, unsigned long)>(
        this, lockedReadWriteLock, time, "_ZN14QWaitCondition4waitEP14QReadWriteLockm");
}
