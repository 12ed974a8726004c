// A device storm over 64 bound windows: online and offline notifications at 1,000 a second
// from the device manager's thread; how late a 1-ms timer on the GUI thread fires, and whether
// every window ends as its device.
#include "BenchResults.h"
#include "LatenessProbe.h"
#include "LiveViewRig.h"
#include "RunUntil.h"

#include <DeviceManager.h>
#include <QRealPlayEventInfo.h>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

namespace {

constexpr int kPerSecond = 1000;
constexpr quint32 kSeed = 13;

// The host's side: flips one device at a time at the rate, on a thread of its own; returns
// each device's last state.
std::vector<bool> storm(KelvoLogic::DeviceManager &devices, int count)
{
    std::vector<bool> online(LiveViewRig::kDevices, true);
    std::mt19937 random(kSeed);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        std::this_thread::sleep_until(start + std::chrono::microseconds(1000000LL * i / kPerSecond));
        const int device = int(random() % LiveViewRig::kDevices);
        online[device] = !online[device];
        devices.SetDeviceOnline(LiveViewRig::DeviceOf(device * LiveViewRig::kWnds
                                                      / LiveViewRig::kDevices),
                                online[device]);
    }
    return online;
}

void BM_DeviceStorm(benchmark::State &state)
{
    const int seconds = BenchResults::Smoke() ? 1 : 10;
    LiveViewRig rig;
    rig.Area().OnInitOpenDevice();
    RunUntil([&] { return rig.PlayingCount() == LiveViewRig::kWnds; }, 10000,
             "not all windows play");
    LatenessProbe probe;
    int mismatched = 0;
    for (auto _ : state) {
        std::atomic<bool> done{false};
        std::vector<bool> online;
        probe.Start();
        std::thread host([&] {
            online = storm(rig.Devices(), seconds * kPerSecond);
            rig.Devices().WaitForNotifications();
            done = true;
        });
        QElapsedTimer clock;
        clock.start();
        RunAtLeast((seconds + 1) * 1000, [&] { return done.load(); });
        probe.Stop();
        host.join();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        mismatched = 0;
        for (int wnd = 0; wnd < LiveViewRig::kWnds; ++wnd) {
            const int device = wnd / (LiveViewRig::kWnds / LiveViewRig::kDevices);
            mismatched += rig.Plays(wnd) == online[device] ? 0 : 1;
        }
    }
    state.counters["max_ms"] = probe.Max();
    state.counters["p99_ms"] = probe.Percentile(0.99);
    const QString run
        = QStringLiteral("%1 s at %2 changes/s, %3 probes%4")
              .arg(seconds)
              .arg(kPerSecond)
              .arg(probe.Count())
              .arg(mismatched ? QStringLiteral(", %1 windows NOT as their device").arg(mismatched)
                              : QString());
    BenchResults::AddProbeDelays(QStringLiteral("storm, worst probe"),
                                 QStringLiteral("storm, 99th probe"), run,
                                 {probe.Max(), probe.Percentile(0.99)}, !mismatched);
}

BENCHMARK(BM_DeviceStorm)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
