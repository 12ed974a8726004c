#include "AlarmDayClock.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTime>

#include <optional>

namespace VarnelUI {
namespace AlarmDayClock {

namespace {

QMutex clockMutex;
std::optional<int64_t> fixedMsecs; // guarded by clockMutex; none: the real clock
std::optional<Day> cachedDay;      // guarded by clockMutex

std::optional<int64_t> readFixedMsecs()
{
    QMutexLocker lock(&clockMutex);
    return fixedMsecs;
}

Day dayOf(const QDate &date)
{
    Day day;
    day.date = date;
    day.start = QDateTime(date, QTime(0, 0, 0), Qt::LocalTime).toSecsSinceEpoch();
    day.end = QDateTime(date, QTime(23, 59, 59), Qt::LocalTime).toSecsSinceEpoch();
    return day;
}

} // namespace

QDateTime CurrentDateTime()
{
    const std::optional<int64_t> fixed = readFixedMsecs();
    return fixed ? QDateTime::fromMSecsSinceEpoch(*fixed) : QDateTime::currentDateTime();
}

int64_t CurrentSecsSinceEpoch()
{
    const std::optional<int64_t> fixed = readFixedMsecs();
    return fixed ? *fixed / 1000 : QDateTime::currentSecsSinceEpoch();
}

Day Today()
{
    const int64_t now = CurrentSecsSinceEpoch();
    {
        QMutexLocker lock(&clockMutex);
        if (cachedDay && now >= cachedDay->start && now <= cachedDay->end)
            return *cachedDay;
    }
    const Day day = dayOf(QDateTime::fromSecsSinceEpoch(now).date());
    QMutexLocker lock(&clockMutex);
    cachedDay = day;
    return day;
}

QDate CurrentDate()
{
    return Today().date;
}

void SetFixedDateTime(const QDateTime &moment)
{
    QMutexLocker lock(&clockMutex);
    fixedMsecs.reset();
    if (moment.isValid())
        fixedMsecs = moment.toMSecsSinceEpoch();
    cachedDay.reset();
}

} // namespace AlarmDayClock
} // namespace VarnelUI
