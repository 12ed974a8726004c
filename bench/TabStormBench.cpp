// The whole tab in an alarm storm: 1,000 alarms a second for 10 s over the 16 bound cameras,
// each with its snapshot, raised by the host's alarm event manager on a thread of the host's;
// how late a 1-ms timer on the GUI thread fires, beside the same probe over the idle tab; and
// whether the list ends on the last alarm and every strip on its camera's last.
#include "BenchResults.h"
#include "LatenessProbe.h"
#include "ProcessFigures.h"
#include "TabRig.h"

#include <alarmevents/AlarmEventManagerStandin.h>

#include <SystemCommon/AlarmSchemeCommon.h>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr int kPerSecond = 1000;

// Bound windows whose strip is hidden or names another alarm than the last one of its camera
// (the events' window is their id modulo 16; one window's alarms follow each other in type).
int strayStrips(TabRig &rig, const QVector<AlarmEvent_t> &events)
{
    QVector<int> lastType(TabRig::kBoundWnds, -1);
    for (const AlarmEvent_t &event : events)
        lastType[event.iEventId % TabRig::kBoundWnds] = event.iAlarmType;
    int stray = 0;
    for (int wnd = 0; wnd < TabRig::kBoundWnds; ++wnd) {
        QWidget &strip = rig.Strip(wnd);
        const auto *name = strip.findChild<QLabel *>(QStringLiteral("EventName"));
        const bool shown = !strip.isHidden() && name
                           && name->text()
                                  == AlarmSchemeCommon::GetAlarmNameByType(lastType[wnd], false, 0);
        stray += shown ? 0 : 1;
    }
    return stray;
}

void BM_TabStorm(benchmark::State &state)
{
    const int seconds = BenchResults::Count(10, 1);
    QTemporaryDir snapshots;
    if (!TabRig::WriteSnapshots(snapshots.path()))
        qFatal("the snapshots cannot be written");
    QVector<AlarmEvent_t> events;
    for (int id = 1; id <= seconds * kPerSecond; ++id)
        events.append(TabRig::Event(id, id % TabRig::kBoundWnds, snapshots.path()));

    TabRig rig;
    rig.OpenPlaying();
    LatenessProbe idle;
    LatenessProbe probe;
    bool listed = false;
    int stray = 0;
    double busy = 0; // the GUI thread's share of processor time over the storm
    double idleBusy = 0;
    for (auto _ : state) {
        rig.Run(1000); // the videos' first frames are drawn
        idle.Start();
        const double idleCpuStart = threadCpuSeconds();
        rig.Run(1000);
        idleBusy = threadCpuSeconds() - idleCpuStart;
        idle.Stop();

        std::atomic<bool> done{false};
        probe.Start();
        std::thread host([&] {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < events.size(); ++i) {
                std::this_thread::sleep_until(
                    start + std::chrono::microseconds(1000000LL * i / kPerSecond));
                rig.Manager().RaiseAlarmEvent(events[i]);
            }
            rig.Manager().Flush();
            done = true;
        });
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = threadCpuSeconds();
        // The storm and one second more, so that the list's redraw after the last alarm counts.
        rig.Run((seconds + 1) * 1000, [&] { return done.load(); });
        probe.Stop();
        busy = (threadCpuSeconds() - cpuStart) / (clock.nsecsElapsed() / 1e9);
        host.join();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        const QVector<int> cards = rig.CardIds();
        listed = !cards.isEmpty() && cards.first() == events.last().iEventId;
        stray = strayStrips(rig, events);
    }
    state.counters["max_ms"] = probe.Max();
    state.counters["p99_ms"] = probe.Percentile(0.99);
    const bool whole = listed && stray == 0;
    const QString run
        = QStringLiteral("%1 s at %2 alarms/s, GUI thread %6% busy (idle %7%), %3 probes%4%5")
              .arg(seconds)
              .arg(kPerSecond)
              .arg(probe.Count())
              .arg(listed ? QString() : QStringLiteral(", last alarm NOT listed"))
              .arg(stray ? QStringLiteral(", %1 strips NOT on their last alarm").arg(stray)
                         : QString())
              .arg(busy * 100, 0, 'f', 0)
              .arg(idleBusy * 100, 0, 'f', 0);
    BenchResults::AddProbeDelays(QStringLiteral("tab storm, worst probe"),
                                 QStringLiteral("tab storm, 99th probe"), run,
                                 {probe.Max(), probe.Percentile(0.99), idle.Max(),
                                  idle.Percentile(0.99)},
                                 whole);
}

BENCHMARK(BM_TabStorm)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
