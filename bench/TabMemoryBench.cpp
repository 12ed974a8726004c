// Memory over a long day: the tab's resident size after 100,000 alarms beside the figure after
// the first 1,000. The alarms come over the 16 bound cameras with their snapshots, raised by the
// host on a thread of its own at a pace the tab keeps up with, into the alarm database on disk.
#include "BenchResults.h"
#include "ProcessFigures.h"
#include "TabRig.h"

#include <alarmevents/AlarmEventManagerStandin.h>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr int kPerSecond = 2500;
constexpr int kFirstCount = 1000;
constexpr double kMegabyte = 1024.0 * 1024.0;

// The host raises the alarms first to last - 1 at the pace, then the GUI thread runs until the
// last one leads the list and the list has settled.
void raiseAll(TabRig &rig, const QString &snapshots, int first, int last)
{
    std::atomic<bool> done{false};
    std::thread host([&] {
        const auto start = std::chrono::steady_clock::now();
        for (int id = first; id < last; ++id) {
            std::this_thread::sleep_until(
                start + std::chrono::microseconds(1000000LL * (id - first) / kPerSecond));
            rig.Manager().RaiseAlarmEvent(TabRig::Event(id, id % TabRig::kBoundWnds, snapshots));
        }
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer listed;
    rig.Run(0, [&] {
        if (clock.elapsed() > 1000LL * (last - first) / kPerSecond + 60000)
            qFatal("the list did not take in the alarms within a minute of the last");
        if (!listed.isValid() && done) {
            const QVector<int> cards = rig.CardIds();
            if (!cards.isEmpty() && cards.first() == last - 1)
                listed.start();
        }
        return listed.isValid() && listed.elapsed() >= 2000;
    });
    host.join();
}

void BM_TabMemory(benchmark::State &state)
{
    const int total = BenchResults::Count(100000, 3000);
    QTemporaryDir snapshots;
    if (!TabRig::WriteSnapshots(snapshots.path()))
        qFatal("the snapshots cannot be written");
    TabRig rig;
    rig.OpenPlaying();
    qint64 afterFirst = 0;
    qint64 afterAll = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        raiseAll(rig, snapshots.path(), 1, kFirstCount + 1);
        afterFirst = residentBytes();
        if (afterFirst < 0)
            qFatal("/proc/self/statm cannot be read");
        raiseAll(rig, snapshots.path(), kFirstCount + 1, total + 1);
        afterAll = residentBytes();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    const double grownMb = (afterAll - afterFirst) / kMegabyte;
    state.counters["grown_mb"] = grownMb;
    BenchResults::Add({QStringLiteral("tab memory"),
                       QStringLiteral("resident after %1 alarms %2 MB, %3 MB above after %4")
                           .arg(total)
                           .arg(afterAll / kMegabyte, 0, 'f', 1)
                           .arg(grownMb, 0, 'f', 1)
                           .arg(kFirstCount),
                       grownMb, 16.0, true});
}

BENCHMARK(BM_TabMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
