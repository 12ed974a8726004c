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

// A wait gives the lock up and takes it again before it returns.
bool QWaitCondition::wait(QMutex *lockedMutex, QDeadlineTimer deadline)
{
    QT_OWN(bool (*)(QWaitCondition *, QMutex *, QDeadlineTimer),
           "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_release(lockedMutex);
    const bool woken = qt(this, lockedMutex, deadline);
    __tsan_acquire(lockedMutex);
    return woken;
}

bool QWaitCondition::wait(QMutex *lockedMutex, unsigned long time)
{
    QT_OWN(bool (*)(QWaitCondition *, QMutex *, unsigned long),
           "_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_release(lockedMutex);
    const bool woken = qt(this, lockedMutex, time);
    __tsan_acquire(lockedMutex);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock *lockedReadWriteLock, QDeadlineTimer deadline)
{
    QT_OWN(bool (*)(QWaitCondition *, QReadWriteLock *, QDeadlineTimer),
           "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    __tsan_release(lockedReadWriteLock);
    const bool woken = qt(this, lockedReadWriteLock, deadline);
    __tsan_acquire(lockedReadWriteLock);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock *lockedReadWriteLock, unsigned long time)
{
    QT_OWN(bool (*)(QWaitCondition *, QReadWriteLock *, unsigned long),
           "_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    __tsan_release(lockedReadWriteLock);
    const bool woken = qt(this, lockedReadWriteLock, time);
    __tsan_acquire(lockedReadWriteLock);
    return woken;
}
