#include "AlarmDbFuzzHost.h"

#include <libtql/VkPrintLog.h>

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

// libFuzzer entry: every input is a set of stored rows and one query condition for the alarm
// database. A broken check aborts, so that libFuzzer keeps the input.

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Rows read back carry the default thumbnail, a pixmap.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_alarmdb";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    // Refused conditions and rows are the point here, and the database logs each one.
    tql::VkPrintLog::instance().SetStderrLevel(tql::VK_LOG_FATAL);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static AlarmDbFuzzHost host;
    const QString fault = host.Run(data, size);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "fuzz_alarmdb: %s\n", fault.toLocal8Bit().constData());
        std::abort();
    }
    return 0;
}
