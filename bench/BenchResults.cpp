#include "BenchResults.h"

#include <cstdio>

namespace BenchResults {

namespace {
QVector<Result> results;
bool smoke = false;
} // namespace

void Add(const Result &result)
{
    results.append(result);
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

} // namespace BenchResults
