// The statistics strip's benchmarks: the full refresh (StripRefreshBench.cpp) and the
// once-a-second update (StripUpdateBench.cpp).
#include "BenchMain.h"

#include <SystemCommon/AlarmEventMetaTypes.h>

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, [] { RegisterAlarmEventMetaTypes(); });
}
