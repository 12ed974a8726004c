/*
 * Reads the process's resident page count from procfs on each call and scales it by the page size.
 */
#include "ResidentMemory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <unistd.h>

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}
