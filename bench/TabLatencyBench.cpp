// From an alarm on a bound camera to what the operator sees of it: the overlay strip over the
// camera's window shown, and its card painted on the list's first page. The host raises one
// alarm every 50 to 150 ms (so that alarms fall at every point of the list's refresh cycle),
// each on the next of the 16 bound cameras, on a thread of the host's. A strip that has shown
// is hidden again at once, so that the next alarm of its window shows it anew.
#include "BenchResults.h"
#include "TabRig.h"

#include <QAlarmEventListsView.h>

#include <alarmevents/AlarmEventManagerStandin.h>

#include <SystemCommon/CustomItemViewWidget.h>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstId = 1000001;
constexpr quint32 kSeed = 29;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// When each probe alarm was raised (by the host's thread) and when the GUI thread first saw its
// strip and its card; a time not yet seen is negative.
class ProbeTimes : public QObject
{
public:
    ProbeTimes(TabRig &rig, int count)
        : m_rig(rig)
        , m_raised(count)
        , m_overlay(count, -1)
        , m_card(count, -1)
    {
        for (int wnd = 0; wnd < TabRig::kBoundWnds; ++wnd) {
            m_strips.push_back(&rig.Strip(wnd));
            m_pending[wnd] = -1;
            m_strips.back()->hide();
            m_strips.back()->installEventFilter(this);
        }
        rig.Cards().viewport()->installEventFilter(this);
    }
    ~ProbeTimes() override
    {
        m_rig.Cards().viewport()->removeEventFilter(this);
        for (QWidget *strip : m_strips)
            strip->removeEventFilter(this);
    }

    // Host thread: notes the raise of probe k, on window k % 16.
    void Raised(int k)
    {
        m_raised[k] = Clock::now();
        m_pending[k % TabRig::kBoundWnds] = k;
    }
    bool AllSeen() const
    {
        return std::none_of(m_overlay.begin(), m_overlay.end(), [](double t) { return t < 0; })
               && std::none_of(m_card.begin(), m_card.end(), [](double t) { return t < 0; });
    }
    const std::vector<double> &Overlay() const { return m_overlay; }
    const std::vector<double> &Card() const { return m_card; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent)
            StripShown(watched);
        else if (event->type() == QEvent::Paint && watched == m_rig.Cards().viewport())
            CardsPainted();
        return false;
    }

private:
    void StripShown(QObject *watched)
    {
        const auto at = std::find(m_strips.begin(), m_strips.end(), watched);
        if (at == m_strips.end())
            return;
        const int wnd = int(at - m_strips.begin());
        const int k = m_pending[wnd];
        if (k >= 0 && m_overlay[k] < 0)
            m_overlay[k] = msSince(m_raised[k]);
        QTimer::singleShot(0, *at, &QWidget::hide);
    }
    void CardsPainted()
    {
        for (const int id : m_rig.CardIds()) {
            const int k = id - kFirstId;
            if (k >= 0 && k < int(m_card.size()) && m_card[k] < 0)
                m_card[k] = msSince(m_raised[k]);
        }
    }

    TabRig &m_rig;
    std::vector<QWidget *> m_strips;
    std::vector<Clock::time_point> m_raised; // written before the alarm is raised
    std::atomic<int> m_pending[TabRig::kBoundWnds];
    std::vector<double> m_overlay; // ms
    std::vector<double> m_card;    // ms
};

int unseen(const std::vector<double> &values)
{
    return int(std::count_if(values.begin(), values.end(), [](double t) { return t < 0; }));
}

void BM_TabAlarmToView(benchmark::State &state)
{
    const int probes = BenchResults::Count(300, 20);
    TabRig rig;
    rig.OpenPlaying();
    std::unique_ptr<ProbeTimes> times;
    for (auto _ : state) {
        times = std::make_unique<ProbeTimes>(rig, probes);
        std::atomic<bool> done{false};
        std::thread host([&] {
            std::mt19937 random(kSeed);
            std::uniform_int_distribution<int> gapMs(50, 150);
            for (int k = 0; k < probes; ++k) {
                std::this_thread::sleep_for(std::chrono::milliseconds(gapMs(random)));
                const AlarmEvent_t event = TabRig::Event(kFirstId + k, k % TabRig::kBoundWnds);
                times->Raised(k);
                rig.Manager().RaiseAlarmEvent(event);
            }
            done = true;
        });
        QElapsedTimer clock;
        clock.start();
        QElapsedTimer after;
        rig.Run(0, [&] {
            if (done && !after.isValid())
                after.start();
            // What has not shown 5 s after the last alarm is counted as never shown.
            return (done && times->AllSeen()) || (after.isValid() && after.elapsed() > 5000);
        });
        host.join();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    const int refreshMs = VarnelUI::QAlarmEventListsView::kRefreshIntervalMs;
    const int noOverlay = unseen(times->Overlay());
    const int noCard = unseen(times->Card());
    const double overlay99 = BenchResults::Percentile(times->Overlay(), 0.99);
    const double overlayMax = BenchResults::Percentile(times->Overlay(), 1.0);
    const double card99 = BenchResults::Percentile(times->Card(), 0.99);
    const double cardMax = BenchResults::Percentile(times->Card(), 1.0);
    state.counters["overlay_p99_ms"] = overlay99;
    state.counters["card_max_ms"] = cardMax;
    const QString run = QStringLiteral("%1 alarms over 16 windows").arg(probes);
    BenchResults::Add(
        {QStringLiteral("alarm to overlay, 99th"),
         QStringLiteral("%1: %2 ms, worst %3 ms%4")
             .arg(run)
             .arg(overlay99, 0, 'f', 1)
             .arg(overlayMax, 0, 'f', 1)
             .arg(noOverlay ? QStringLiteral(", %1 NEVER shown").arg(noOverlay) : QString()),
         noOverlay ? 1e9 : overlay99, 100.0, true});
    BenchResults::Add(
        {QStringLiteral("alarm to card, worst"),
         QStringLiteral("%1: %2 ms, 99th %3 ms (refresh every %4 ms)%5")
             .arg(run)
             .arg(cardMax, 0, 'f', 1)
             .arg(card99, 0, 'f', 1)
             .arg(refreshMs)
             .arg(noCard ? QStringLiteral(", %1 NEVER on the first page").arg(noCard) : QString()),
         noCard ? 1e9 : cardMax, refreshMs + 100.0, true});
}

BENCHMARK(BM_TabAlarmToView)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
