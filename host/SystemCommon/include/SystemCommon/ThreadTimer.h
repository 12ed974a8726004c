#pragma once
#include <SystemCommon/SystemCommonGlobal.h>

#include <QObject>

#include <memory>

namespace SystemCommon::Standin {
class ThreadTimerStandin; // the stand-in's own controls
}

// A timer with a thread of its own: once started, that thread emits SignalThreadRun() once per
// interval, so that a slot connected with Qt::DirectConnection runs there, off the GUI thread.
//
// Any thread may call the operations, except that the timer must not be destroyed, nor
// ExitTimer be called, from its own thread (from inside a slot). Stop() and ExitTimer() return
// only when no slot call is running and none will follow; called from inside a slot, Stop()
// returns at once and that running call is the last.
class SYSTEMCOMMON_EXPORT ThreadTimer : public QObject
{
    Q_OBJECT

public:
    explicit ThreadTimer(QObject *parent = nullptr);
    // ExitTimer().
    ~ThreadTimer() override;

    // The interval in milliseconds (at least 1); the first tick comes one interval after Start.
    // A running timer keeps its next tick and uses the new interval from then on.
    void InitTmer(int intervalMs);
    // Starts the thread when it does not run yet, and the ticks.
    void Start();
    // No tick after it returns; Start() resumes.
    void Stop();
    // Stop(), then ends the thread. Start() afterwards starts a new one.
    void ExitTimer();

signals:
    void SignalThreadRun();

private:
    friend class SystemCommon::Standin::ThreadTimerStandin; // the host's test control
    struct Private;
    std::unique_ptr<Private> d;
};
