// Opening the tab: from loading the plug-in to the first paint of the tab, and to the first paint
// once its 16 stored bindings play again, beside loading the bare plug-in. Each opening runs in
// a fresh process (TabOpen.h); the figures are the medians of a few. There is no target: a tab
// that does not open stops the run.
#include "BenchResults.h"
#include "RunUntil.h"
#include "TabOpen.h"
#include "TabRig.h"

#include <PluginFixture.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char kChildOption[] = "--open-child=";

// Notes, on the GUI thread, when a widget of the page paints first and first after a moment.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(const QElapsedTimer &clock)
        : m_clock(clock)
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    void Watch(QWidget *page) { m_page = page; }
    // From now on the next paint is noted as PaintAfterMark.
    void Mark() { m_afterMark = -1, m_marked = true; }
    qint64 FirstPaint() const { return m_first; }
    qint64 PaintAfterMark() const { return m_afterMark; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !m_page || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (widget != m_page && !m_page->isAncestorOf(widget))
            return false;
        if (m_first < 0)
            m_first = m_clock.elapsed();
        if (m_marked && m_afterMark < 0)
            m_afterMark = m_clock.elapsed();
        return false;
    }

private:
    const QElapsedTimer &m_clock;
    QWidget *m_page = nullptr;
    bool m_marked = false;
    qint64 m_first = -1;
    qint64 m_afterMark = -1;
};

int openBare()
{
    VarnelTest::PluginFixture host;
    QElapsedTimer clock;
    clock.start();
    if (!host.Load()) {
        std::fprintf(stderr, "the plug-in does not load: %s\n",
                     qPrintable(host.Driver().errorString()));
        return 1;
    }
    std::printf("open-ms %.3f\n", clock.nsecsElapsed() / 1e6);
    return 0;
}

int openTab()
{
    TabRig rig; // the host is set up before the clock starts
    QElapsedTimer clock;
    clock.start();
    PaintWatch paints(clock);
    paints.Watch(&rig.Page());
    rig.Open();
    RunUntil([&] { return paints.FirstPaint() >= 0; }, 10000, "the tab never paints");
    rig.WaitUntilAllPlay();
    paints.Mark();
    rig.Page().update(); // what is on show now is painted at the next pass, at the latest
    RunUntil([&] { return paints.PaintAfterMark() >= 0; }, 10000,
             "the tab never paints with its bindings playing");
    std::printf("open-ms %lld %lld\n", static_cast<long long>(paints.FirstPaint()),
                static_cast<long long>(paints.PaintAfterMark()));
    return 0;
}

// Runs one child; its figures, or none when it failed.
std::vector<double> runChild(const char *what)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kChildOption) + QLatin1String(what)});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0) {
        std::fprintf(stderr, "opening (%s) failed: %s\n", what,
                     child.readAllStandardError().constData());
        return {};
    }
    std::vector<double> figures;
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.value(0) != "open-ms")
            continue;
        for (int i = 1; i < fields.size(); ++i)
            figures.push_back(fields.at(i).toDouble());
    }
    return figures;
}

void BM_TabOpen(benchmark::State &state)
{
    const int runs = BenchResults::Count(5, 1);
    std::vector<double> bare;
    std::vector<double> firstPaint;
    std::vector<double> restored;
    for (auto _ : state) {
        for (int run = 0; run < runs; ++run) {
            const std::vector<double> loaded = runChild("bare");
            const std::vector<double> opened = runChild("tab");
            if (loaded.size() != 1 || opened.size() != 2)
                qFatal("the tab did not open");
            bare.push_back(loaded[0]);
            firstPaint.push_back(opened[0]);
            restored.push_back(opened[1]);
        }
        state.SetIterationTime(BenchResults::Median(restored) / 1e3);
    }
    const double bareMs = BenchResults::Median(bare);
    const double firstMs = BenchResults::Median(firstPaint);
    const double restoredMs = BenchResults::Median(restored);
    state.counters["restored_ms"] = restoredMs;
    state.counters["bare_ms"] = bareMs;
    BenchResults::AddFigure(
        QStringLiteral("tab open"),
        QStringLiteral("medians of %1: first paint %2 ms, 16 bindings playing %3 ms (the area "
                       "waits 1000 ms to reopen); bare load %4 ms; ratio %5 (first paint %6)")
            .arg(runs)
            .arg(firstMs, 0, 'f', 0)
            .arg(restoredMs, 0, 'f', 0)
            .arg(bareMs, 0, 'f', 1)
            .arg(restoredMs / bareMs, 0, 'f', 0)
            .arg(firstMs / bareMs, 0, 'f', 1));
}

BENCHMARK(BM_TabOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int runOpenChild(int argc, char **argv)
{
    const char *what = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kChildOption, std::strlen(kChildOption)) == 0)
            what = argv[i] + std::strlen(kChildOption);
    }
    if (!what)
        return -1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    if (std::strcmp(what, "bare") == 0)
        return openBare();
    if (std::strcmp(what, "tab") == 0)
        return openTab();
    std::fprintf(stderr, "unknown opening: %s\n", what);
    return 2;
}
