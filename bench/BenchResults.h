#pragma once
#include <QString>
#include <QVector>

#include <vector>

// The figures of one run, each with its floor and target, printed together at the end.
namespace BenchResults {

struct Result
{
    QString name;
    QString figure;   // what was measured, in words and numbers
    double value = 0; // compared with the target
    double target = 0;
    bool atMost = true; // value <= target passes; else value >= target
    bool Met() const { return atMost ? value <= target : value >= target; }
};

void Add(const Result &result);
// "<run>: <ms> ms (idle: <idleMs> ms)": a probe's figure beside the same probe over an idle loop.
QString BesideIdle(const QString &run, double ms, double idleMs, int decimals);
// The GUI thread's two targets for a run: its worst probe delay under 50 ms and its 99th
// percentile under 16 ms, each beside the same figure over an idle loop when one is given
// (idle < 0: none). A run that did not do its work (done false) misses both.
struct ProbeDelays
{
    double worstMs = 0;
    double p99Ms = 0;
    double idleWorstMs = -1;
    double idleP99Ms = -1;
};
void AddProbeDelays(const QString &worstName, const QString &p99Name, const QString &run,
                    const ProbeDelays &delays, bool done);
// A figure that has no target: printed with the others, never missed.
void AddFigure(const QString &name, const QString &figure);
// Prints every result; the number of targets missed.
int PrintAndCountMissed();

// The run uses small counts and only reports (the CI smoke run).
bool Smoke();
void SetSmoke(bool smoke);
// A count of this run: full, or smoke in the smoke run.
int Count(int full, int smoke);

// The middle one of the values (of an even number, the upper of the two); 0 for none.
double Median(std::vector<double> values);
// The value below which that fraction of the values lie (1 gives the largest); 0 for none.
double Percentile(std::vector<double> values, double fraction);

} // namespace BenchResults
