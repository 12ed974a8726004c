#include "AlarmTextsFuzzHost.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

// libFuzzer entry: every input is one alarm record for the display texts. A broken check
// aborts, so that libFuzzer keeps the input.

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_alarmtexts";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static AlarmTextsFuzzHost host;
    const QString fault = host.Run(data, size);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "fuzz_alarmtexts: %s\n", fault.toLocal8Bit().constData());
        std::abort();
    }
    return 0;
}
