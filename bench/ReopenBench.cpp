// Reopening 64 stored bindings after start: from the start of the reopen until every window has
// had its successful open result, against the play control opening the same 64 cameras itself
// in the same run; meanwhile the GUI thread must never stall for long.
#include "BenchResults.h"
#include "LatenessProbe.h"
#include "LiveViewRig.h"
#include "RunUntil.h"

#include <QRealPlayEventInfo.h>

#include <SystemCommon/IPlayCtrlListener.h>
#include <SystemCommon/QRealPlayCtrl.h>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTimer>

namespace {

// Counts the successful open results a play control reports.
class OpenCounter : public IPlayCtrlListener
{
public:
    int OnClick(int, int, int, void *) override { return 0; }
    int OnDBClick(int, int, int, void *) override { return 0; }
    int OnRClick(int, int, int, void *) override { return 0; }
    int OnMouseSelected(int, int, int, int, int, void *) override { return 0; }
    int OnBtnClick(int, int, QWidget *) override { return 0; }
    int OnRealStreamResult(int, int error, void *) override
    {
        opened += error == 0 ? 1 : 0;
        return 0;
    }
    int OnAcceptDropEvent(const QByteArray *, intptr_t) override { return 0; }
    int OnWndSwitched(int, int, void *) override { return 0; }
    int OnMouseMove(int, int, int, int, int, void *) override { return 0; }
    int OnMousePressed(int, int, int, void *) override { return 0; }
    int OnMouseReleased(int, int, int, void *) override { return 0; }

    int opened = 0;
};

constexpr qint64 kLimitMs = 20000;

// The play control alone: a control like the area's, shown the same way, opens the cameras.
double directOpen(int wnds)
{
    QRealPlayCtrl ctrl(nullptr, false, true);
    OpenCounter counter;
    ctrl.SetListener(&counter);
    ctrl.SplitVideoClient(9);
    ctrl.resize(1280, 760);
    ctrl.show();
    QElapsedTimer clock;
    clock.start();
    for (int wnd = 0; wnd < wnds; ++wnd)
        ctrl.OpenVideo(wnd, LiveViewRig::CameraOf(wnd).toStdString(), 2, 1, false, false, true, -1,
                       -1, true);
    RunUntil([&] { return counter.opened == wnds; }, kLimitMs, "the play control opened not all");
    const double seconds = clock.nsecsElapsed() / 1e9;
    ctrl.RemoveListener(&counter);
    return seconds;
}

// The area's reopen, counted at the play control as the area's own listener would hear it.
double reopen(LiveViewRig &rig, LatenessProbe &probe)
{
    OpenCounter counter;
    rig.Ctrl().SetListener(&counter);
    probe.Start();
    QElapsedTimer clock;
    QTimer::singleShot(0, &rig.Area(), [&] {
        clock.start();
        rig.Area().OnInitOpenDevice();
    });
    RunUntil([&] { return counter.opened == LiveViewRig::kWnds; }, kLimitMs,
             "the area reopened not all of its bindings");
    const double seconds = clock.nsecsElapsed() / 1e9;
    // A moment more, so that the repaints after the last result count as well.
    QElapsedTimer settle;
    settle.start();
    RunUntil([&] { return settle.elapsed() > 200; }, kLimitMs, "the event loop stopped");
    probe.Stop();
    rig.Ctrl().SetListener(&rig.Area());
    return seconds;
}

void BM_ReopenBindings(benchmark::State &state)
{
    LiveViewRig rig;
    LatenessProbe probe;
    double module = 0;
    double floor = 0;
    int playing = 0;
    for (auto _ : state) {
        directOpen(LiveViewRig::kWnds); // the first control pays for what every later one shares
        floor = directOpen(LiveViewRig::kWnds);
        module = reopen(rig, probe);
        playing = rig.PlayingCount();
        state.SetIterationTime(module);
    }
    state.counters["module_ms"] = module * 1e3;
    state.counters["floor_ms"] = floor * 1e3;
    const bool all = playing == LiveViewRig::kWnds;
    const QString run = QStringLiteral("64 bindings: %1 ms, play control alone %2 ms")
                            .arg(module * 1e3, 0, 'f', 1)
                            .arg(floor * 1e3, 0, 'f', 1);
    BenchResults::Add({QStringLiteral("reopen, time"),
                       QStringLiteral("%1: ratio %2%3")
                           .arg(run)
                           .arg(module / floor, 0, 'f', 2)
                           .arg(all ? QString() : QStringLiteral(", NOT all playing")),
                       all ? module / floor : 1e9, 1.5, true});
    BenchResults::Add(
        {QStringLiteral("reopen, longest stall"),
         QStringLiteral("%1 probes: %2 ms").arg(probe.Count()).arg(probe.Max(), 0, 'f', 1),
         probe.Max(), 50.0, true});
}

BENCHMARK(BM_ReopenBindings)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
