/*
 * Takes process memory from procfs and thread time from a POSIX clock, keeping no state.
 */
#include "ProcessFigures.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <ctime>

#include <unistd.h>

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // Field 1 counts resident pages: 2560 pages of 4096 bytes give 10485760.
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}
