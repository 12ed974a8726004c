// The handling dialogs: opening the handling dialog on a full-HD snapshot against one decode and
// scale of that snapshot, and the GUI thread's responsiveness while the wait-dialog runner
// waits for a job of two seconds.
#include "BenchResults.h"
#include "LatenessProbe.h"
#include "SnapshotJpeg.h"

#include <HandleAlarmEventDlg.h>
#include <ModuleFixture.h>

#include <SystemCommon/AlarmEventMetaTypes.h>
#include <TqGui/TqWaitDialogWatcher.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <vector>

namespace {

// The picture page's size: the floor scales the snapshot as the page shows it.
constexpr QSize kPictureSize(540, 362);

// One decode of the file and one smooth scale to the picture page, in seconds.
double decodeAndScale(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    const QImage picture(path);
    const QImage page = picture.scaled(kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    benchmark::DoNotOptimize(page.constBits());
    return clock.nsecsElapsed() / 1e9;
}

// Construction, SetAlarmInfo and the first paint, in seconds.
double openDialog(const AlarmEventHandleInfo_t &event)
{
    QElapsedTimer clock;
    clock.start();
    VarnelUI::HandleAlarmEventDlg dialog;
    dialog.SetAlarmInfo(event, QStringLiteral("night-shift"), 2);
    dialog.show();
    // The first paint of everything shown, as the window's first frame would draw it.
    benchmark::DoNotOptimize(dialog.grab().cacheKey());
    const double seconds = clock.nsecsElapsed() / 1e9;
    dialog.hide();
    return seconds;
}

void BM_OpenHandlingDialog(benchmark::State &state)
{
    const int runs = BenchResults::Smoke() ? 2 : 25;
    RegisterAlarmEventMetaTypes();
    VarnelTest::ModuleFixture host;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("snapshot.jpg"));
    if (!WriteSnapshotJpeg(path)) {
        state.SkipWithError("cannot write the snapshot");
        return;
    }
    AlarmEventHandleInfo_t event = VarnelTest::MakeAlarmEvent(5000000001, 1, 302, 1767080000);
    event.strPicPath = path;

    double floor = 0, module = 0;
    for (auto _ : state) {
        decodeAndScale(path); // warm both: plug-ins, fonts and style sheets load once
        openDialog(event);
        std::vector<double> floors, opens;
        for (int i = 0; i < runs; ++i) {
            floors.push_back(decodeAndScale(path));
            opens.push_back(openDialog(event));
        }
        floor = BenchResults::Median(floors);
        module = BenchResults::Median(opens);
        state.SetIterationTime(module);
    }
    state.counters["open_ms"] = module * 1e3;
    state.counters["floor_ms"] = floor * 1e3;
    BenchResults::Add({QStringLiteral("handling dialog open"),
                       QStringLiteral("1920x1080 snapshot: open %1 ms, floor %2 ms a decode and "
                                      "scale: ratio %3")
                           .arg(module * 1e3, 0, 'f', 1)
                           .arg(floor * 1e3, 0, 'f', 1)
                           .arg(module / floor, 0, 'f', 2),
                       module / floor, 1.5, true});
}

// A job object: the job only sleeps on its pool thread.
class SleepingJob : public QObject
{
public:
    explicit SleepingJob(int ms)
        : m_ms(ms)
    {
    }
    void Run() { QThread::msleep(m_ms); }

private:
    int m_ms;
};

void BM_WaitDialogRunner(benchmark::State &state)
{
    const int jobMs = BenchResults::Smoke() ? 300 : 2000;
    SleepingJob job(jobMs);
    LatenessProbe idle, waiting;
    for (auto _ : state) {
        // The floor: the same probe over an idle event loop for as long.
        idle.Start();
        QEventLoop loop;
        QTimer::singleShot(jobMs, &loop, &QEventLoop::quit);
        loop.exec();
        idle.Stop();

        waiting.Start();
        QElapsedTimer clock;
        clock.start();
        TqGUI::TqSingleton<TqGUI::TqWaitDialogWatcher>::Instance()
            ->RunWithWaitDialog(&job, &SleepingJob::Run, nullptr);
        waiting.Stop();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    state.counters["max_ms"] = waiting.Max();
    state.counters["p99_ms"] = waiting.Percentile(0.99);
    const QString run = QStringLiteral("a %1 ms job, %2 probes, idle loop %3 ms worst / %4 ms 99th")
                            .arg(jobMs)
                            .arg(waiting.Count())
                            .arg(idle.Max(), 0, 'f', 1)
                            .arg(idle.Percentile(0.99), 0, 'f', 2);
    const bool served = waiting.Count() > size_t(jobMs / 4);
    BenchResults::AddProbeDelays(QStringLiteral("wait dialog, worst probe delay"),
                                 QStringLiteral("wait dialog, 99th probe delay"), run,
                                 {waiting.Max(), waiting.Percentile(0.99)}, served);
}

BENCHMARK(BM_OpenHandlingDialog)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaitDialogRunner)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
