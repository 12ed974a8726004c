// The whole alarm-centre tab as the shell loads it: an alarm storm, the way from an alarm to its
// overlay and its card, memory over a long day, and opening the tab. Exits 1 when a target is
// missed (not with --smoke, which runs small counts only to see that every benchmark works).
#include "BenchMain.h"
#include "TabOpen.h"

int main(int argc, char **argv)
{
    const int child = runOpenChild(argc, argv);
    if (child >= 0)
        return child;
    return runBenchmarks(argc, argv, nullptr);
}
