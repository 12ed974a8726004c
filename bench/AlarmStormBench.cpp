// An alarm storm over 64 bound windows: 1,000 alarms a second from the host's alarm delivery
// thread over the windows' cameras; how late a 1-ms timer on the GUI thread fires beside an idle
// run of the same probe, and whether every window's strip ends on its camera's last alarm.
#include "BenchResults.h"
#include "LatenessProbe.h"
#include "LiveViewRig.h"
#include "RunUntil.h"

#include <ModuleFixture.h>
#include <QRealPlayEventInfo.h>
#include <alarmevents/AlarmEventManagerStandin.h>

#include <SystemCommon/QRealPlayCtrl.h>

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

namespace {

constexpr int kPerSecond = 1000;
constexpr int kMotion = 100; // an ordinary alarm type, no device error
constexpr int64_t kFirstAlarmTime = 1767000000;
constexpr quint32 kSeed = 29;

// The host's side: one alarm at a time at the rate, each on a random window's camera and one
// second later than the one before, so that a strip's time names the alarm it shows. Returns
// the time of each window's last alarm (0: none).
std::vector<int64_t> storm(SystemCommon::Standin::AlarmEventManagerStandin &alarms, int count)
{
    std::vector<int64_t> last(LiveViewRig::kWnds, 0);
    std::mt19937 random(kSeed);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        std::this_thread::sleep_until(start + std::chrono::microseconds(1000000LL * i / kPerSecond));
        const int wnd = int(random() % LiveViewRig::kWnds);
        const int64_t time = kFirstAlarmTime + i;
        alarms.RaiseAlarmEvent(
            VarnelTest::MakeAlarmEvent(LiveViewRig::DeviceOf(wnd),
                                       wnd % (LiveViewRig::kWnds / LiveViewRig::kDevices) + 1,
                                       kMotion, time));
        last[wnd] = time;
    }
    return last;
}

// Windows whose strip is hidden or shows another time than their last alarm's.
int strayStrips(LiveViewRig &rig, const std::vector<int64_t> &last)
{
    int stray = 0;
    for (int wnd = 0; wnd < LiveViewRig::kWnds; ++wnd) {
        QWidget *strip = rig.Ctrl().GetExtraMessageInfoWidget(wnd);
        const auto *time = strip ? strip->findChild<QLabel *>(QStringLiteral("EventTime"))
                                 : nullptr;
        const QString expected = QDateTime::fromSecsSinceEpoch(last[wnd]).toString(
            QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        const bool shown = strip && !strip->isHidden() && time && time->text() == expected;
        stray += (last[wnd] == 0 || shown) ? 0 : 1;
    }
    return stray;
}

void BM_AlarmStorm(benchmark::State &state)
{
    const int seconds = BenchResults::Count(10, 1);
    LiveViewRig rig;
    auto &alarms = rig.Alarms();
    LatenessProbe probe;
    // The floor: the same probe over the idle area.
    probe.Start();
    RunFor(1000);
    probe.Stop();
    const double idleMax = probe.Max();
    const double idleP99 = probe.Percentile(0.99);

    int stray = 0;
    for (auto _ : state) {
        std::atomic<bool> done{false};
        std::vector<int64_t> last;
        probe.Start();
        std::thread host([&] {
            last = storm(alarms, seconds * kPerSecond);
            alarms.Flush();
            done = true;
        });
        QElapsedTimer clock;
        clock.start();
        RunAtLeast((seconds + 1) * 1000, [&] { return done.load(); });
        probe.Stop();
        host.join();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        // The last deliveries' queued hand-overs reach the windows.
        QCoreApplication::processEvents();
        stray = strayStrips(rig, last);
    }
    state.counters["max_ms"] = probe.Max();
    state.counters["p99_ms"] = probe.Percentile(0.99);
    const QString run
        = QStringLiteral("%1 s at %2 alarms/s, %3 probes%4")
              .arg(seconds)
              .arg(kPerSecond)
              .arg(probe.Count())
              .arg(stray ? QStringLiteral(", %1 strips NOT on their last alarm").arg(stray)
                         : QString());
    BenchResults::AddProbeDelays(QStringLiteral("alarm storm, worst probe"),
                                 QStringLiteral("alarm storm, 99th probe"), run,
                                 {probe.Max(), probe.Percentile(0.99), idleMax, idleP99}, !stray);
}

BENCHMARK(BM_AlarmStorm)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
