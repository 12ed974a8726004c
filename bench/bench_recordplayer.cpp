// The record player's benchmarks: a local recording played through the local pane against the
// same file played by the render stand-in into a bare window, and device-pane seeks against the
// same stop-and-open sequence driven on the stand-ins directly. Each figure stands beside its
// floor from the same run; the program exits non-zero when one misses its target (not with
// --smoke, which plays short clips only to see that every benchmark works). Run from the
// client's folder:  cd build/bin && ./bench_recordplayer
#include "BenchMain.h"
#include "BenchResults.h"
#include "LatenessProbe.h"
#include "RunUntil.h"

#include <ModuleFixture.h>
#include <QAlarmDevRecord.h>
#include <QAlarmLocalRecord.h>
#include <QAlarmRecordPlayerControl.h>
#include <TestRecordings.h>

#include <playback/PlaybackComponent.h>
#include <render/RenderComponent.h>

#include <Rkm/IPlaybackComponent.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// BM_DeviceSeek appends a suffix repeating this string's leading digits to form its record id, so
// a change here must be made there too.
const QString kCamera = QStringLiteral("5000000001$1$0$1");
// Must stay a whole number of seconds: BM_DeviceSeek divides it by 1000 to get its window start,
// and a remainder would shift its seconds against the recording's frame times.
constexpr int64_t kRecordingStartMs = 1767000000000;

// The recording times a port showed, in order.
struct ShownFrames
{
    explicit ShownFrames(Rkm::Standin::RenderComponent &render)
        : m_render(render)
    {
        // The lambda captures this, so the object must stay where it was built until its
        // destructor clears the observer.
        render.SetShownObserver([this](int port, int64_t timeMs) {
            frames.push_back({port, timeMs});
        });
    }
    ~ShownFrames() { m_render.SetShownObserver(nullptr); }
    // Frames that are missing, doubled or out of order against frameCount frames from startMs.
    int Faults(int frameCount, int frameMs) const
    {
        // Adds the difference in length to the number of positions whose time is wrong. One lost
        // frame therefore counts many times: with 25 frames expected and the one at index 3
        // missing, 24 arrive, the length differs by 1 and indexes 3 to 23 are all shifted, giving
        // 22. Only zero means a perfect run; the port is not compared.
        int faults = std::abs(int(frames.size()) - frameCount);
        for (size_t i = 0; i < frames.size(); ++i)
            if (frames[i].second != kRecordingStartMs + int64_t(i) * frameMs)
                ++faults;
        return faults;
    }
    // Pairs of port and recording time in milliseconds, appended in the order the observer is
    // called.
    std::vector<std::pair<int, int64_t>> frames;

private:
    Rkm::Standin::RenderComponent &m_render;
};

struct ProbeFigures
{
    double worst = 0;
    double p99 = 0;
    int faults = 0;
};

// Runs one playback between start and stop and returns its figures. The observer and the probe are
// in place before start, so that neither the first frame nor the cost of opening escapes them.
template <class Start, class Stop>
ProbeFigures playAndProbe(Rkm::Standin::RenderComponent &render, int frameCount, Start start,
                          Stop stop)
{
    ShownFrames shown(render);
    LatenessProbe probe;
    probe.Start();
    start();
    // The wait counts frames without looking at their times; Faults judges those afterwards. A
    // full run of 250 frames at 40 ms each lasts about 10 seconds, well inside the limit.
    RunUntil([&] { return int(shown.frames.size()) >= frameCount; }, 60000,
             "the recording did not play to its end");
    // The probe ends before stop is called, so the cost of closing does not enter the delays.
    // Frames shown while stopping are still recorded and count as faults.
    probe.Stop();
    stop();
    return {probe.Max(), probe.Percentile(0.99), shown.Faults(frameCount, 40)};
}

void BM_LocalPanePlayback(benchmark::State &state)
{
    const int frameCount = BenchResults::Count(250, 25);
    const QSize size = BenchResults::Smoke() ? QSize(320, 240) : QSize(1920, 1080);
    VarnelTest::ModuleFixture host;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.vrec"));
    if (!VarnelTest::writeTestRecording(file, frameCount, size, 25, kRecordingStartMs))
        qFatal("cannot write the recording");
    Rkm::Standin::RenderComponent &render = host.Services().Render();

    ProbeFigures bare;
    ProbeFigures pane;
    for (auto _ : state) {
        QWidget window;
        window.resize(911, 602);
        window.show();
        int port = -1;
        // The bare window plays first, and its figures set the limits for the pane below.
        bare = playAndProbe(
            render, frameCount,
            [&] {
                // Opening the port fills in port, which OpenFile needs next. Both lambdas capture
                // it by reference, so the stop lambda closes the port opened here and not the
                // initial -1.
                render.OpenFilePort(1, uintptr_t(window.winId()), port);
                render.OpenFile(port, QFile::encodeName(file).constData());
            },
            [&] { render.ClosePort(port); });

        VarnelUI::QAlarmLocalRecord local;
        local.resize(911, 612);
        local.show();
        pane = playAndProbe(
            render, frameCount, [&] { local.StartPlay(file, kCamera); }, [&] { local.StopPlay(); });
        // A constant, because the benchmark is registered with manual time. The real figures are
        // the ones handed to BenchResults.
        state.SetIterationTime(1);
    }
    BenchResults::Add({QStringLiteral("local pane: frames missing, doubled or out of order"),
                       QStringLiteral("bare window %1, pane %2 of %3 frames")
                           .arg(bare.faults)
                           .arg(pane.faults)
                           .arg(frameCount),
                       double(bare.faults + pane.faults), 0});
    // The limit follows the bare window but is capped: a floor of 3 ms allows the pane 5 ms, while
    // a floor of 60 ms still allows only 50 ms.
    BenchResults::Add({QStringLiteral("local pane: GUI thread's worst probe delay (ms)"),
                       QStringLiteral("pane %1, bare window %2").arg(pane.worst).arg(bare.worst),
                       pane.worst, std::min(50.0, bare.worst + 2)});
    BenchResults::Add({QStringLiteral("local pane: GUI thread's 99th percentile delay (ms)"),
                       QStringLiteral("pane %1, bare window %2").arg(pane.p99).arg(bare.p99),
                       pane.p99, std::min(16.0, bare.p99 + 2)});
}

// Seek targets alternate between the window's halves, so that a frame still queued from the
// record before is never taken for the first frame of the new second.
float seekFraction(int i)
{
    // Even steps fall in the first half and odd ones in the second: about 0.05, 0.60, 0.15, 0.70
    // and so on, repeating after eight. In a 20-second window that is roughly seconds 1, 12, 3 and
    // 14.
    return (i % 2 ? 0.55f : 0.05f) + float(i % 8) * 0.05f;
}

// Waits for the first frame at or after the second on the port; milliseconds since clock began.
double firstFrameMs(const ShownFrames &shown, size_t from, int64_t second,
                    const QElapsedTimer &clock)
{
    // The upper bound matters when seeking backwards: after a move from second 12 to second 1, a
    // late frame of second 12 passes the lower bound but not the upper one. Starting at from
    // leaves out frames shown before the seek.
    RunUntil(
        [&] {
            for (size_t i = from; i < shown.frames.size(); ++i)
                if (shown.frames[i].second >= second * 1000
                    && shown.frames[i].second < (second + 1) * 1000)
                    return true;
            return false;
        },
        10000, "the seek showed no frame of its second");
    return double(clock.nsecsElapsed()) / 1e6;
}

void BM_DeviceSeek(benchmark::State &state)
{
    const int seeks = BenchResults::Count(20, 3);
    VarnelTest::ModuleFixture host;
    Rkm::Standin::RenderComponent &render = host.Services().Render();
    Rkm::Standin::PlaybackComponent &playback = host.Services().Playback();
    const QDateTime start = QDateTime::fromSecsSinceEpoch(kRecordingStartMs / 1000, Qt::UTC);
    const int64_t windowStart = start.toSecsSinceEpoch();
    const int64_t windowEnd = windowStart + 20;

    std::vector<double> paneMs;
    std::vector<double> directMs;
    for (auto _ : state) {
        ShownFrames shown(render);
        VarnelUI::QAlarmDevRecord pane;
        pane.resize(400, 300);
        pane.show();
        pane.PlayRecord(kCamera, start, start.addSecs(20));
        // Seeking starts only after the first frame, so the cost of the first opening is in no
        // measured seek.
        RunUntil([&] { return !shown.frames.empty(); }, 10000, "the device pane showed nothing");
        VarnelUI::QAlarmRecordPlayerControl *slider = pane.Slider();
        for (int i = 0; i < seeks; ++i) {
            const float f = seekFraction(i);
            const int x = int(f * float(slider->width()));
            // The expected second comes from the same fraction as x, not from the slider, so it
            // relies on the slider spreading the 20-second window evenly over its width.
            const int64_t second = windowStart + int64_t(f * 20.0f);
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 5), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(slider, &press);
            // Taken after the press and right before the release, which is what the clock times.
            // sendEvent returns only when the slider has handled the event, so work done in its
            // handler is included.
            const size_t from = shown.frames.size();
            QElapsedTimer clock;
            clock.start();
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, 5), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(slider, &release);
            paneMs.push_back(firstFrameMs(shown, from, second, clock));
        }
        // Both halves share one frame list, so the pane has to stop before the direct run begins
        // to add its own frames.
        pane.StopPlay();

        // The same stop and open, on the stand-ins directly.
        QWidget surface;
        surface.resize(400, 300);
        surface.show();
        const QByteArray recordId = (kCamera + QStringLiteral("#5000000001#1")).toLocal8Bit();
        int handle = playback.OpenRecord(recordId.constData(), windowStart, windowEnd + 10,
                                         render.GetDataSink(), &render, nullptr, 1, 0, 0, 0);
        int port = -1;
        render.OpenPort(1, uintptr_t(surface.winId()), port);
        render.PlayStream(port, handle);
        for (int i = 0; i < seeks; ++i) {
            const int64_t second = windowStart + int64_t(seekFraction(i) * 20.0f);
            const size_t from = shown.frames.size();
            QElapsedTimer clock;
            clock.start();
            // The port is stopped and closed before the record that feeds it. Reopening goes the
            // other way round, as PlayStream needs both the record's handle and an open port.
            render.Stop(port);
            render.ClosePort(port);
            playback.CloseRecord(handle);
            handle = playback.OpenRecord(recordId.constData(), second, windowEnd + 10,
                                         render.GetDataSink(), &render, nullptr, 1, 0, 0, 0);
            render.OpenPort(1, uintptr_t(surface.winId()), port);
            render.PlayStream(port, handle);
            directMs.push_back(firstFrameMs(shown, from, second, clock));
        }
        render.Stop(port);
        render.ClosePort(port);
        playback.CloseRecord(handle);
        state.SetIterationTime(1);
    }
    const double pane = BenchResults::Median(paneMs);
    const double direct = BenchResults::Median(directMs);
    // The pane may take 40 ms longer than the direct sequence: a direct median of 30 ms sets a
    // limit of 70 ms.
    BenchResults::Add({QStringLiteral("device pane: slider release to the new second (median ms)"),
                       QStringLiteral("pane %1, stand-ins directly %2 over %3 seeks")
                           .arg(pane)
                           .arg(direct)
                           .arg(seeks),
                       pane, direct + 40});
}

// One iteration is enough, as each benchmark repeats its work inside, and with a constant manual
// time further iterations would tell nothing more.
BENCHMARK(BM_LocalPanePlayback)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeviceSeek)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, nullptr);
}
