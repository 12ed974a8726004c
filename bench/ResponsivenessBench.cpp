// Responsiveness: while alarms arrive at 1,000 a second, each with its snapshot appearing on
// disk a moment later, and the list redraws every second, how late a 1-ms timer on the GUI
// thread fires.
#include "BenchResults.h"
#include "IntakeRig.h"
#include "LatenessProbe.h"
#include "SnapshotJpeg.h"

#include <QAlarmEventListsView.h>

#include <alarmevents/AlarmEventManagerStandin.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// The host's side: raises the events at the rate, on a thread of its own, and writes each
// event's snapshot right after it; snapshots far behind the list's newest 100 are removed.
void raiseWithSnapshots(IntakeRig &rig, const QVector<AlarmEvent_t> &events, const QByteArray &jpeg,
                        int perSecond)
{
    constexpr int kKeptSnapshots = 300;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < events.size(); ++i) {
        std::this_thread::sleep_until(start + std::chrono::microseconds(1000000LL * i / perSecond));
        rig.Manager().RaiseAlarmEvent(events[i]);
        QFile file(events[i].strPicPath);
        if (file.open(QIODevice::WriteOnly))
            file.write(jpeg);
        file.close();
        if (i >= kKeptSnapshots)
            QFile::remove(events[i - kKeptSnapshots].strPicPath);
    }
}

void BM_Responsiveness(benchmark::State &state)
{
    constexpr int kPerSecond = 1000;
    const int seconds = BenchResults::Smoke() ? 1 : 10;
    QTemporaryDir dir;
    const QByteArray jpeg = SnapshotJpeg();
    const QVector<AlarmEvent_t> events = IntakeRig::Events(1, seconds * kPerSecond, dir.path());
    IntakeRig rig;
    QWidget *tab = rig.List().window();
    tab->resize(1600, 900);
    tab->show();

    LatenessProbe probe;
    int listed = 0;
    for (auto _ : state) {
        std::atomic<bool> done{false};
        probe.Start();
        std::thread host([&] {
            raiseWithSnapshots(rig, events, jpeg, kPerSecond);
            done = true;
        });
        QElapsedTimer clock;
        clock.start();
        // The run and one more second, so that the list's redraw after the last event counts.
        while (!done || clock.elapsed() < (seconds + 1) * 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        probe.Stop();
        host.join();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        const QList<AlarmEventHandleInfo_t> list = rig.List().GetAlarmList();
        listed = list.isEmpty() ? 0 : list.first().iEventId;
    }
    const bool complete = listed == events.last().iEventId;
    state.counters["max_ms"] = probe.Max();
    state.counters["p99_ms"] = probe.Percentile(0.99);
    const QString run = QStringLiteral("%1 s at %2 alarms/s, %3 KB snapshots, %4 probes%5")
                            .arg(seconds)
                            .arg(kPerSecond)
                            .arg(jpeg.size() / 1024)
                            .arg(probe.Count())
                            .arg(complete ? QString() : QStringLiteral(", NOT all listed"));
    BenchResults::AddProbeDelays(QStringLiteral("probe delay, worst"),
                                 QStringLiteral("probe delay, 99th"), run,
                                 {probe.Max(), probe.Percentile(0.99)}, complete);
}

BENCHMARK(BM_Responsiveness)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
