#include "BenchMain.h"

#include "BenchResults.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include <cstring>
#include <vector>

int runBenchmarks(int argc, char **argv, void (*afterStart)())
{
    // Our own option first: Google Benchmark refuses flags it does not know.
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            BenchResults::SetSmoke(true);
        else
            args.push_back(argv[i]);
    }
    int benchArgc = static_cast<int>(args.size());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(benchArgc, args.data());
    // The module addresses its skin from the client's folder, where this program lies.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    if (afterStart)
        afterStart();
    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data()))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    const int missed = BenchResults::PrintAndCountMissed();
    if (BenchResults::Smoke())
        return 0;
    return missed == 0 ? 0 : 1;
}
