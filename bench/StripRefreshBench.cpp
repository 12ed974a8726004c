// The strip's full refresh: today's statistics with bRefresh over a database of 30 days of
// 10,000 events a day, which loads the seven-day data (one totals query, then up to 35 per-day
// counts, each after a device-list query). How late a 1-ms timer on the GUI thread fires from
// the refresh until page 1 shows the new lines, beside the same probe on an idle loop.
#include "BenchResults.h"
#include "LatenessProbe.h"
#include "RunUntil.h"

#include <ModuleFixture.h>
#include <QAlarmEventShowView.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QWidget>

namespace {

constexpr int kTypes = 12;

// days x perDay events before today, over the built-in devices' first channels and kTypes types.
void storeHistory(VarnelTest::ModuleFixture &host, int days, int perDay)
{
    const QDate today = QDate::currentDate();
    for (int back = 1; back <= days; ++back) {
        QVector<AlarmEventHandleInfo_t> events;
        events.reserve(perDay);
        const qint64 dayStart = QDateTime(today.addDays(-back), QTime(0, 0)).toSecsSinceEpoch();
        for (int i = 0; i < perDay; ++i) {
            events << VarnelTest::MakeAlarmEvent(5000000001LL + i % 3, 1 + i % 2,
                                                 300 + (i * 7 + back) % kTypes,
                                                 dayStart + qint64(i) * 86399 / perDay,
                                                 i % 5 ? 2 : 16);
        }
        host.Store(events);
    }
}

// How late the probe fires while the loop runs for the given time with nothing to do.
void runIdle(LatenessProbe &probe, qint64 ms)
{
    probe.Start();
    RunFor(ms);
    probe.Stop();
}

void BM_StripFullRefresh(benchmark::State &state)
{
    const int days = 30;
    const int perDay = BenchResults::Smoke() ? 200 : 10000;
    const int refreshes = BenchResults::Smoke() ? 1 : 5;
    VarnelTest::ModuleFixture host;
    storeHistory(host, days, perDay);
    QWidget window;
    auto *strip = new VarnelUI::QAlarmEventShowView(&window);
    window.resize(1600, 200);
    strip->resize(1600, 200);
    window.show();
    QMap<int, QPair<int, int>> counts;
    for (int t = 0; t < kTypes; ++t)
        counts.insert(300 + t, qMakePair(10 + t, 5));

    LatenessProbe probe;
    double loadMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        probe.Start();
        clock.start();
        for (int i = 0; i < refreshes; ++i) {
            strip->OnAlarmNumberChanged(counts, true, false);
            RunUntil([strip] { return !strip->IsLoadingSevenDay(); }, 120000,
                     "the seven-day load did not report");
        }
        probe.Stop();
        loadMs = clock.nsecsElapsed() / 1e6 / refreshes;
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    LatenessProbe idle;
    runIdle(idle, qint64(loadMs * refreshes) + 1);
    const QString run = QStringLiteral(
                            "%1 refreshes over %2 days x %3 events, %4 ms a load, %5 probes")
                            .arg(refreshes)
                            .arg(days)
                            .arg(perDay)
                            .arg(loadMs, 0, 'f', 0)
                            .arg(probe.Count());
    BenchResults::AddProbeDelays(QStringLiteral("refresh probe delay, worst"),
                                 QStringLiteral("refresh probe delay, 99th"), run,
                                 {probe.Max(), probe.Percentile(0.99), idle.Max(),
                                  idle.Percentile(0.99)},
                                 true);
}

BENCHMARK(BM_StripFullRefresh)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
