#pragma once
#include <SystemCommon/AlarmEventDef.h>

#include <QList>

namespace VarnelUI {

class QAlarmEventDataManage;
class QAlarmEventDayQuery;

// Today's unhandled events of one alarm type (-1: every type) over the configured alarm
// sources, as the pop-up list pages them: newest first in pages, or the oldest few, or all of
// them. Events of the same time are ordered by event id, the same way in both directions. The
// database orders, counts and cuts the page, in one query over every source. No widget and no
// lock: any thread, a thread-pool job as well. A missing host object or a failed query gives
// no events.
class UnhandledEventQuery
{
public:
    // Both borrowed; they must outlive this object.
    UnhandledEventQuery(const QAlarmEventDayQuery *dayQuery, QAlarmEventDataManage *dataManage);

    // Page pageIndex (0-based) of pageSize events, newest first, into out (replaced); returns
    // the number of all of them.
    int Page(int alarmType, int pageIndex, int pageSize, QList<AlarmEventHandleInfo_t> &out) const;
    // The count oldest of them, oldest first, into out (replaced).
    void Oldest(int alarmType, int count, QList<AlarmEventHandleInfo_t> &out) const;
    // All of them, source after source in the order of the sources, into out (replaced).
    void All(int alarmType, QList<AlarmEventHandleInfo_t> &out) const;

private:
    // Today's unhandled events, oldest or newest first, from offset on, at most limit (-1: all).
    int Query(int alarmType, bool oldestFirst, int offset, int limit,
              QList<AlarmEventHandleInfo_t> &out, int *total) const;

    const QAlarmEventDayQuery *const m_dayQuery;
    QAlarmEventDataManage *const m_dataManage;
};

} // namespace VarnelUI
