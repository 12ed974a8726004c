#include "AlarmQuery.h"

#include <QDateTime>
#include <QTime>

namespace VarnelUI {
namespace AlarmQuery {

void SetDaysWindow(AlarmQueryCondition &condition, const QDate &firstDay, const QDate &lastDay)
{
    condition.tStart = QDateTime(firstDay, QTime(0, 0, 0), Qt::LocalTime).toSecsSinceEpoch();
    condition.tEnd = QDateTime(lastDay, QTime(23, 59, 59), Qt::LocalTime).toSecsSinceEpoch();
}

void SetDayWindow(AlarmQueryCondition &condition, const QDate &day)
{
    SetDaysWindow(condition, day, day);
}

void SetTodayWindow(AlarmQueryCondition &condition)
{
    SetDayWindow(condition, QDate::currentDate());
}

std::string detail::ParenthesizedList(const QStringList &numbers)
{
    if (numbers.isEmpty())
        return std::string();
    return (QLatin1Char('(') + numbers.join(QLatin1Char(',')) + QLatin1Char(')')).toStdString();
}

} // namespace AlarmQuery
} // namespace VarnelUI
