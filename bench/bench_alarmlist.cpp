// The alarm list's costs against floors measured in the same run: intake, intake with
// snapshots, today's statistics, and memory over a long day. Exits 1 when a target is missed
// (not with --smoke, which runs small counts only to see that every benchmark works).
#include "BenchMain.h"
#include "BenchResults.h"
#include "IntakeRig.h"
#include "ProcessFigures.h"
#include "SnapshotJpeg.h"
#include "StatisticsRig.h"

#include <SamePicture.h>

#include <QAlarmEventListsView.h>
#include <AlarmThumbnailLoader.h>

#include <SystemCommon/AlarmEventMetaTypes.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstring>

using BenchResults::Result;

namespace {

// Takes seconds, as the timings here are kept: 0.0000025 becomes "2.50 us".
QString microseconds(double seconds)
{
    return QString::number(seconds * 1e6, 'f', 2) + QStringLiteral(" us");
}

// 1. Intake: the module's cost per event against one bare queued signal per event.
void BM_Intake(benchmark::State &state)
{
    const int count = BenchResults::Count(10000, 500);
    IntakeRig rig;
    const QVector<AlarmEvent_t> events = IntakeRig::Events(1, count);
    double module = 0, floor = 0;
    for (auto _ : state) {
        // Both calls time the whole batch, so each is divided by the count. The floor is measured
        // on the same events just before the module, which keeps the two comparable on a slow or
        // busy machine.
        floor = IntakeRig::BareQueuedSignal(events) / count;
        module = rig.RaiseUntilListed(events) / count;
        // Multiplying by the count restores the batch's total time, which is what the benchmark
        // reports for its one iteration.
        state.SetIterationTime(module * count);
    }
    state.counters["module_us_per_event"] = module * 1e6;
    state.counters["floor_us_per_event"] = floor * 1e6;
    BenchResults::Add({QStringLiteral("intake"),
                       QStringLiteral("%1 events: %2 an event, floor %3: ratio %4")
                           .arg(count)
                           .arg(microseconds(module), microseconds(floor))
                           .arg(module / floor, 0, 'f', 2),
                       module / floor, 10.0, true});
}

// 2. Intake with a snapshot per event: the GUI thread's cost per event against a plain decode
// and scale of one snapshot; the thumbnails of the list must be in within a second.
void BM_IntakeWithSnapshots(benchmark::State &state)
{
    const int count = BenchResults::Count(10000, 200);
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("snapshot.jpg"));
    if (!WriteSnapshotJpeg(original)) {
        state.SkipWithError("cannot write the snapshot");
        return;
    }
    const QVector<AlarmEvent_t> events = IntakeRig::Events(1, count, dir.path());
    // Each event's picture path is linked to the one JPEG, so thousands of events need no copies
    // of it on disk.
    for (const AlarmEvent_t &event : events)
        QFile::link(original, event.strPicPath);

    constexpr int kDecodes = 10;
    QElapsedTimer decode;
    decode.start();
    QImage reference;
    // The last result also serves as the expected thumbnail further down, so the box and the
    // scaling modes matter for more than the timing. Keeping the aspect ratio fits the picture
    // inside 112 x 82: one of 1920 x 1080 would become 112 x 63.
    for (int i = 0; i < kDecodes; ++i)
        reference = QImage(original).scaled(112, 82, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const double floor = decode.nsecsElapsed() / 1e9 / kDecodes;

    IntakeRig rig;
    double guiCpu = 0, readySeconds = 0;
    bool same = false;
    for (auto _ : state) {
        // Two figures come from this call: the elapsed time, reported as the iteration's, and the
        // GUI thread's processor time, which is the one held against the decode floor.
        const double seconds = rig.RaiseUntilListed(events, &guiCpu);
        state.SetIterationTime(seconds);
        QElapsedTimer ready;
        ready.start();
        // Asks for the list afresh at each call and stops at the first entry without its picture.
        // An empty list counts as loaded.
        const auto allLoaded = [&rig] {
            for (const AlarmEventHandleInfo_t &info : rig.List().GetAlarmList()) {
                if (!info.bPicLoaded)
                    return false;
            }
            return true;
        };
        // After 5 s the wait gives up instead of hanging; readySeconds is then at least 5 and
        // misses the one-second limit below.
        while (!allLoaded() && ready.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        readySeconds = ready.nsecsElapsed() / 1e9;
        // Only the first entry's picture is compared. With an empty list value(0) yields a default
        // entry rather than reading out of range.
        const QImage shown = rig.List().GetAlarmList().value(0).pixPicture.toImage();
        same = VarnelTest::samePicture(shown, reference);
    }
    const double perEvent = guiCpu / count;
    state.counters["gui_us_per_event"] = perEvent * 1e6;
    state.counters["floor_us"] = floor * 1e6;
    // The ratio is turned round here, floor over cost, so a larger figure is better and the last
    // field is false where the other results pass true. A floor of 8000 us against 1000 us an
    // event gives 8, above the target of 4.
    BenchResults::Add(
        {QStringLiteral("intake with snapshots"),
         QStringLiteral("%1 events: GUI thread %2 an event, floor %3 a decode: %4 times below")
             .arg(count)
             .arg(microseconds(perEvent), microseconds(floor))
             .arg(floor / perEvent, 0, 'f', 1),
         floor / perEvent, 4.0, false});
    // A wrong picture is entered as 1e9 seconds, so it misses the limit however quickly the
    // thumbnails came.
    BenchResults::Add(
        {QStringLiteral("thumbnails ready"),
         QStringLiteral("every listed thumbnail %1 ms after the last event, %2 the plain decode's")
             .arg(readySeconds * 1000, 0, 'f', 0)
             .arg(same ? "same as" : "NOT the same as"),
         same ? readySeconds : 1e9, 1.0, true});
}

// 3. Today's statistics: a query per configured source against one grouped count of the day.
void BM_Statistics(benchmark::State &state)
{
    const int count = BenchResults::Count(100000, 5000);
    StatisticsRig rig(count);
    constexpr int kRuns = 5;
    double module = 0, floor = 0;
    for (auto _ : state) {
        // The sums start again at zero because each run adds a fifth of its time, which makes them
        // the means of the five runs. Floor and module alternate, so a slow spell of the machine
        // tends to touch both.
        module = floor = 0;
        for (int i = 0; i < kRuns; ++i) {
            floor += rig.GroupedCount() / kRuns;
            module += rig.QueryAlarmStatistic() / kRuns;
        }
        state.SetIterationTime(module);
    }
    state.counters["module_ms"] = module * 1e3;
    state.counters["floor_ms"] = floor * 1e3;
    // The ratio counts only when the statistics add up to every event stored; a query that misses
    // some could look fast, so its figure becomes 1e9 and fails the target of 3.
    BenchResults::Add(
        {QStringLiteral("statistics"),
         QStringLiteral("%1 events over 20 sources (%2 counted): %3 ms, floor %4 ms: ratio %5")
             .arg(count)
             .arg(rig.ListedTotal())
             .arg(module * 1e3, 0, 'f', 2)
             .arg(floor * 1e3, 0, 'f', 2)
             .arg(module / floor, 0, 'f', 2),
         rig.ListedTotal() == count ? module / floor : 1e9, 3.0, true});
}

// 4. Memory: what a long day of intake leaves resident beyond a short one.
void BM_Memory(benchmark::State &state)
{
    const int total = BenchResults::Count(100000, 5000);
    constexpr int kBatch = 1000;
    IntakeRig rig;
    qint64 after1000 = 0, afterAll = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // Batches begin at 1, 1001, 2001 and so on, each of full size. The total must be a
        // multiple of 1000: 2500 would raise 3000 events while the report says 2500.
        for (int first = 1; first <= total; first += kBatch) {
            rig.RaiseUntilListed(IntakeRig::Events(first, kBatch));
            // The baseline is taken after the first batch, not before it, so that what the first
            // events cost once is not counted as growth.
            if (first == 1)
                after1000 = residentBytes();
        }
        afterAll = residentBytes();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    // The difference is signed, so a process that shrank gives a negative figure, which also meets
    // the limit.
    const double grownMb = (afterAll - after1000) / (1024.0 * 1024.0);
    state.counters["grown_MB"] = grownMb;
    BenchResults::Add({QStringLiteral("memory"),
                       QStringLiteral("resident after %1 events %2 MB above after 1000")
                           .arg(total)
                           .arg(grownMb, 0, 'f', 2),
                       grownMb, 8.0, true});
}

// One iteration each, since the figures entered after the loop are those of its last pass. Manual
// time makes the library report what SetIterationTime was given, leaving out the other work in the
// loop.
BENCHMARK(BM_Intake)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntakeWithSnapshots)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Statistics)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt can carry a custom type through a queued connection only once it is registered, hence the
    // registration handed to the runner. The runner's result becomes the exit code.
    return runBenchmarks(argc, argv, [] { RegisterAlarmEventMetaTypes(); });
}
