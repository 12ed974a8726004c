// The live-view area's costs: reopening 64 bindings against the play control's own opening,
// a device storm and an alarm storm over 64 bound windows, and 64 local recordings started at
// once. Exits 1 when a target is missed (not with --smoke, which runs small counts only to see
// that every benchmark works).
#include "BenchMain.h"

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, nullptr);
}
