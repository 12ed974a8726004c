// The host's timer thread: ticks on its own thread once per interval, and a stop that returns
// only once no tick runs and none will follow, from outside a tick or inside one.
#include <SystemCommon/ThreadTimer.h>
#include <threads/ThreadTimerStandin.h>

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

using SystemCommon::Standin::ThreadTimerStandin;

namespace {

// What the ticks of one timer did; the slot runs on the timer's thread.
struct TickLog
{
    // The timer has to outlive the log's use of it, and the log is attached before Start so that
    // the first tick is counted too.
    explicit TickLog(ThreadTimer &timer, int slotMs = 0)
    {
        // The direct connection runs the lambda on the thread that emits, which is what the thread
        // ids are meant to show. A queued one would wait for an event loop in the context object's
        // thread, and the tests sleep there instead of running one.
        QObject::connect(
            &timer, &ThreadTimer::SignalThreadRun, &timer,
            [this, slotMs] {
                // Raised before the count and lowered last, so whoever sees the count rise during
                // a slow slot also finds running true.
                running = true;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    threads.insert(std::this_thread::get_id());
                }
                ++ticks;
                if (slotMs > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(slotMs));
                if (onTick)
                    onTick();
                running = false;
            },
            Qt::DirectConnection);
    }

    std::atomic<int> ticks{0};
    std::atomic<bool> running{false};
    // Neither atomic nor locked, so it is set before Start and left alone while ticks run.
    std::function<void()> onTick;
    std::mutex mutex;
    std::set<std::thread::id> threads;
};

// Gives up silently after 5 s, so callers check the count or the flag themselves.
void waitUntilTicked(const TickLog &log, int count)
{
    QElapsedTimer clock;
    clock.start();
    while (log.ticks < count && clock.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

class tst_ThreadTimer : public QObject
{
    Q_OBJECT

private slots:
    void ticksOncePerIntervalOnItsOwnThread();
    void stopWaitsForRunningTick_data();
    void stopWaitsForRunningTick();
    void stopFromInsideTickEndsTicks();
    void exitedTimerStartsAgain();
    void tickNowTicksRunningTimersOfThatInterval();
};

void tst_ThreadTimer::ticksOncePerIntervalOnItsOwnThread()
{
    ThreadTimer timer;
    TickLog log(timer);
    timer.InitTmer(50);
    QElapsedTimer clock;
    clock.start();
    timer.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(520));
    timer.Stop();
    const qint64 elapsed = clock.elapsed();
    // The clock is read after Stop, so it covers the whole run: 520 ms at 50 ms allows at most 10
    // ticks. The lower bound of 3 leaves room for a busy machine.
    QVERIFY2(log.ticks >= 3 && log.ticks <= elapsed / 50, qPrintable(QString::number(log.ticks)));
    QCOMPARE(log.threads.size(), size_t(1));
    QVERIFY(*log.threads.begin() != std::this_thread::get_id());
}

void tst_ThreadTimer::stopWaitsForRunningTick_data()
{
    QTest::addColumn<bool>("exit");
    QTest::newRow("Stop") << false;
    QTest::newRow("ExitTimer") << true;
}

void tst_ThreadTimer::stopWaitsForRunningTick()
{
    QFETCH(bool, exit);
    ThreadTimer timer;
    // The slot lasts 150 ms and the wait polls every millisecond, so the stop below normally
    // arrives in the middle of a tick.
    TickLog log(timer, 150);
    timer.InitTmer(10);
    timer.Start();
    waitUntilTicked(log, 1);
    QVERIFY(log.running);
    exit ? timer.ExitTimer() : timer.Stop();
    QVERIFY(!log.running);
    const int ticks = log.ticks;
    // Ten intervals of 10 ms, long enough for a tick that was still to follow.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    QCOMPARE(log.ticks.load(), ticks);
}

void tst_ThreadTimer::stopFromInsideTickEndsTicks()
{
    ThreadTimer timer;
    TickLog log(timer);
    // Runs on the timer's own thread, where a stop that waited for the running tick would wait for
    // itself.
    log.onTick = [&timer] { timer.Stop(); };
    timer.InitTmer(10);
    timer.Start();
    waitUntilTicked(log, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    QCOMPARE(log.ticks.load(), 1);
}

void tst_ThreadTimer::exitedTimerStartsAgain()
{
    ThreadTimer timer;
    TickLog log(timer);
    timer.InitTmer(10);
    timer.Start();
    waitUntilTicked(log, 1);
    timer.ExitTimer();
    // Taken once the timer has ended, so the two further ticks can come only from the second
    // Start, which reuses the interval set before.
    const int ticks = log.ticks;
    timer.Start();
    waitUntilTicked(log, ticks + 2);
    QVERIFY(log.ticks >= ticks + 2);
}

void tst_ThreadTimer::tickNowTicksRunningTimersOfThatInterval()
{
    ThreadTimer longTimer, otherInterval, stopped;
    TickLog longLog(longTimer, 50), otherLog(otherInterval), stoppedLog(stopped);
    // At ten minutes, no regular tick falls within the test; those counted come from TickNow.
    longTimer.InitTmer(600000);
    otherInterval.InitTmer(500000);
    stopped.InitTmer(600000);
    longTimer.Start();
    otherInterval.Start();
    // One timer qualifies: the second has another interval, and the third has the right one but
    // was never started.
    QCOMPARE(ThreadTimerStandin::TickNow(600000), 1);
    // Returned once the tick had ended.
    QCOMPARE(longLog.ticks.load(), 1);
    QVERIFY(!longLog.running);
    QCOMPARE(otherLog.ticks.load(), 0);
    QCOMPARE(stoppedLog.ticks.load(), 0);
}

QTEST_GUILESS_MAIN(tst_ThreadTimer)
#include "tst_threadtimer.moc"
