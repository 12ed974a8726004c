/*
 * Gathers the figures of a benchmark program in file-level lists while its benchmarks run, then
 * prints them as one table. Figures with a target and figures without one are kept apart, so that
 * only the former can count as missed. The lists are never emptied and have no lock, so adding and
 * printing belong to one thread. The smoke switch must be set before a benchmark asks for its
 * counts, as a count already taken does not change.
 */
#include "BenchResults.h"

#include <QPair>

#include <algorithm>
#include <cstdio>

namespace BenchResults {

namespace {
QVector<Result> results;
QVector<QPair<QString, QString>> figures; // name, figure
bool smoke = false;
} // namespace

void Add(const Result &result)
{
    results.append(result);
}

QString BesideIdle(const QString &run, double ms, double idleMs, int decimals)
{
    return QStringLiteral("%1: %2 ms (idle: %3 ms)")
        .arg(run)
        .arg(ms, 0, 'f', decimals)
        .arg(idleMs, 0, 'f', decimals);
}

void AddProbeDelays(const QString &worstName, const QString &p99Name, const QString &run,
                    const ProbeDelays &delays, bool done)
{
    const auto figure = [&run](double ms, double idleMs, int decimals) {
        return idleMs < 0 ? QStringLiteral("%1: %2 ms").arg(run).arg(ms, 0, 'f', decimals)
                          : BesideIdle(run, ms, idleMs, decimals);
    };
    // A run that did not do its work is entered with 1e9 ms, far over both limits, so it counts as
    // missed while its text still shows the delay that was measured.
    Add({worstName, figure(delays.worstMs, delays.idleWorstMs, 1), done ? delays.worstMs : 1e9,
         50.0, true});
    Add({p99Name, figure(delays.p99Ms, delays.idleP99Ms, 2), done ? delays.p99Ms : 1e9, 16.0, true});
}

void AddFigure(const QString &name, const QString &figure)
{
    figures.append({name, figure});
}

int PrintAndCountMissed()
{
    int missed = 0;
    std::printf("\n%-24s %-70s %s\n", "benchmark", "figure", "target");
    for (const Result &result : qAsConst(results)) {
        const bool met = result.Met();
        missed += met ? 0 : 1;
        std::printf("%-24s %-70s %s %.2f: %s\n", qPrintable(result.name), qPrintable(result.figure),
                    result.atMost ? "<=" : ">=", result.target, met ? "met" : "MISSED");
    }
    for (const QPair<QString, QString> &figure : qAsConst(figures))
        std::printf("%-24s %-70s no target\n", qPrintable(figure.first), qPrintable(figure.second));
    return missed;
}

bool Smoke()
{
    return smoke;
}

void SetSmoke(bool value)
{
    smoke = value;
}

int Count(int full, int smokeCount)
{
    return smoke ? smokeCount : full;
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    // The index is the fraction of the count, rounded down and held at the last element: of 250
    // values, 0.99 gives 247.5 and so index 247, while 1 gives 250, held at 249.
    const auto at = values.begin()
                    + std::ptrdiff_t(std::min(values.size() - 1, size_t(fraction * values.size())));
    // This puts only the wanted element in its sorted place, which is cheaper than a full sort. It
    // reorders the values, but they are this function's own copy.
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // For 4, 1, 3, 2 the index is 2, which holds 3 once the elements are partitioned.
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace BenchResults
