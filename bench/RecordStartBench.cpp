// 64 local recordings started at once: the module's part (64 presses of the record button, 64
// open results on the stream thread, their follow-ups on the GUI thread) against the GUI
// thread's 1-ms probe, beside an idle run of the same probe; after the stop no stream and no
// record may be left open.
#include "BenchResults.h"
#include "LatenessProbe.h"
#include "LiveViewRig.h"
#include "RunUntil.h"

#include <QRealPlayEventInfo.h>
#include <devices/QSystemStandin.h>
#include <localrecord/LocalRecordModule.h>
#include <stream/RealStreamComponent.h>

#include <SystemCommon/QRealPlayCtrl.h>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

constexpr int kRecordButton = 0;
constexpr qint64 kLimitMs = 20000;

void pressAll(LiveViewRig &rig)
{
    for (int wnd = 0; wnd < LiveViewRig::kWnds; ++wnd)
        rig.Area().OnBtnClick(wnd, kRecordButton, &rig.Ctrl());
}

void BM_RecordStart(benchmark::State &state)
{
    QTemporaryDir folder;
    SystemCommon::Standin::QSystemStandin::SetLocalRecordPath(folder.path() + "/Rec");
    SystemCommon::Standin::QSystemStandin::SetSnapshotPath(folder.path() + "/Snapshot");
    const int seconds = BenchResults::Count(3, 1);
    LiveViewRig rig;
    rig.Area().OnInitOpenDevice();
    RunUntil([&] { return rig.PlayingCount() == LiveViewRig::kWnds; }, kLimitMs,
             "not all windows play");
    LatenessProbe probe;
    probe.Start();
    RunFor(1000);
    probe.Stop();
    const double idleMax = probe.Max();

    double allRecordingMs = 0;
    int leftOpen = 0;
    for (auto _ : state) {
        probe.Start();
        QElapsedTimer clock;
        clock.start();
        pressAll(rig);
        RunUntil([&] { return rig.RecordingCount() == LiveViewRig::kWnds; }, kLimitMs,
                 "not every window records");
        allRecordingMs = clock.nsecsElapsed() / 1e6;
        probe.Stop();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        // The recordings run a while, then stop by the same button.
        RunFor(seconds * 1000);
        pressAll(rig);
        RunUntil([&] { return rig.RecordingCount() == 0; }, kLimitMs, "not every window stopped");
        leftOpen = int(rig.Streams().Streams().size()) + rig.LocalRecords().OpenRecordCount();
    }
    SystemCommon::Standin::QSystemStandin::SetLocalRecordPath(QString());
    SystemCommon::Standin::QSystemStandin::SetSnapshotPath(QString());
    state.counters["max_ms"] = probe.Max();
    const QString run
        = QStringLiteral("64 starts, all recording after %1 ms, %2 probes%3")
              .arg(allRecordingMs, 0, 'f', 1)
              .arg(probe.Count())
              .arg(leftOpen ? QStringLiteral(", %1 streams or records LEFT OPEN").arg(leftOpen)
                            : QString());
    BenchResults::Add({QStringLiteral("64 recordings, worst probe"),
                       BenchResults::BesideIdle(run, probe.Max(), idleMax, 1),
                       leftOpen ? 1e9 : probe.Max(), 50.0, true});
}

BENCHMARK(BM_RecordStart)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
