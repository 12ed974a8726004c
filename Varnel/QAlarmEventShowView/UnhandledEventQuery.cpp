/*
 * Serves three kinds of read over today's unhandled events with one database call. Page, Oldest
 * and All clear the caller's list and differ only in the order, offset and limit they give Query,
 * which gets today's conditions from the day query object and passes them on to the data manager.
 * Only the two borrowed pointers are kept between calls.
 */
#include "UnhandledEventQuery.h"

#include "AlarmQuery.h"
#include "QAlarmEventDataManage.h"
#include "QAlarmEventDayQuery.h"

#include <limits>

namespace VarnelUI {

UnhandledEventQuery::UnhandledEventQuery(const QAlarmEventDayQuery *dayQuery,
                                         QAlarmEventDataManage *dataManage)
    : m_dayQuery(dayQuery)
    , m_dataManage(dataManage)
{
}

int UnhandledEventQuery::Page(int alarmType, int pageIndex, int pageSize,
                              QList<AlarmEventHandleInfo_t> &out) const
{
    out.clear();
    if (pageIndex < 0 || pageSize <= 0)
        return 0;
    // Multiplied in 64 bits, since two ints can overflow: page 50,000,000 of 50 events starts at
    // 2,500,000,000, beyond the int range, and is answered with 0 instead of a wrapped offset.
    const qint64 offset = qint64(pageIndex) * pageSize;
    int total = 0;
    if (offset > std::numeric_limits<int>::max()
        || Query(alarmType, false, int(offset), pageSize, out, &total) != 0)
        return 0;
    return total;
}

void UnhandledEventQuery::Oldest(int alarmType, int count, QList<AlarmEventHandleInfo_t> &out) const
{
    out.clear();
    Query(alarmType, true, 0, count, out, nullptr);
}

void UnhandledEventQuery::All(int alarmType, QList<AlarmEventHandleInfo_t> &out) const
{
    out.clear();
    Query(alarmType, false, 0, -1, out, nullptr);
}

int UnhandledEventQuery::Query(int alarmType, bool oldestFirst, int offset, int limit,
                               QList<AlarmEventHandleInfo_t> &out, int *total) const
{
    if (!m_dayQuery || !m_dataManage || limit == 0)
        return -1;
    const QVector<AlarmQueryCondition> conditions = m_dayQuery->GetCurDayConditions(alarmType);
    // No condition means that no enabled source has this type; -1 makes Page answer 0.
    if (conditions.isEmpty())
        return -1;
    // A limit of -1 becomes the largest int, so All needs no query of its own.
    return m_dataManage->QueryAlarmEventPage(conditions, AlarmQuery::kUnhandledDealType,
                                             oldestFirst, offset,
                                             limit < 0 ? std::numeric_limits<int>::max() : limit,
                                             out, total);
}

} // namespace VarnelUI
