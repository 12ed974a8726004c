/*
 * Keeps one pair of counts (unhandled, handled) per alarm type for the current day and publishes
 * the whole map by signal. The counts change in three ways: a full reload on the GUI thread,
 * single steps as events arrive or are handled, and a replacement queried on the timer thread.
 * That replacement travels through SignalAlarmInfoChanged back to the GUI thread, where it is
 * stored only if its day is still the counted one.
 */
#include "AlarmTodayStatistics.h"

#include "AlarmDayClock.h"
#include "AlarmQuery.h"
#include "QAlarmEventDataManage.h"
#include "QAlarmEventDayQuery.h"

#include <SystemCommon/ThreadTimer.h>
#include <libtql/VkPrintLog.h>

#include <QMetaType>
#include <QMutexLocker>

namespace VarnelUI {

using Counts = QMap<int, QPair<int, int>>;

namespace {

// Types missing from total start at (0, 0), so sources that share a type add up: (2, 1) and (1, 4)
// give (3, 5).
void addCounts(Counts &total, const Counts &counts)
{
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        QPair<int, int> &pair = total[it.key()];
        pair.first += it.value().first;
        pair.second += it.value().second;
    }
}

bool hasNegativeCount(const Counts &counts)
{
    for (const QPair<int, int> &pair : counts) {
        if (pair.first < 0 || pair.second < 0)
            return true;
    }
    return false;
}

} // namespace

AlarmTodayStatistics::AlarmTodayStatistics(QAlarmEventDataManage *dataManage,
                                           const QAlarmEventDayQuery *dayQuery, QObject *parent)
    : QObject(parent)
    , m_dataManage(dataManage)
    , m_dayQuery(dayQuery)
    , m_statTimer(new ThreadTimer)
{
    // The counts cross from the timer thread in a queued call, for which Qt must be able to copy
    // the argument by its registered type.
    qRegisterMetaType<Counts>("QMap<int, QPair<int, int>>");
    // Direct: the re-query runs on the timer's thread; its result comes back queued.
    connect(m_statTimer.get(), &ThreadTimer::SignalThreadRun, this,
            &AlarmTodayStatistics::OnGetCurDataThreadRun, Qt::DirectConnection);
    // The default connection type queues the call here, because the signal is emitted on a thread
    // other than this object's.
    connect(this, &AlarmTodayStatistics::SignalAlarmInfoChanged, this,
            &AlarmTodayStatistics::OnModifyCurDayDate);
}

AlarmTodayStatistics::~AlarmTodayStatistics()
{
    // The timer's slot uses the mutex and the counts, so it has to be stopped before the members
    // are destroyed.
    StopRequeryThread();
}

void AlarmTodayStatistics::StartRequeryThread()
{
    m_statTimer->Stop();
    m_statTimer->InitTmer(kRequeryIntervalMs);
    m_statTimer->Start();
}

void AlarmTodayStatistics::StopRequeryThread()
{
    m_statTimer->Stop();
    m_statTimer->ExitTimer();
}

void AlarmTodayStatistics::QueryAlarmStatistic(bool resetPage)
{
    QMutexLocker lock(&m_statMutex);
    m_statistics.clear();
    // Stored together with the counts it belongs to; OnModifyCurDayDate compares against it.
    m_day = AlarmDayClock::CurrentDate();
    AlarmQueryCondition cond;
    AlarmQuery::SetDayWindow(cond, m_day);
    QAlarmEventDayQuery::SourceTypes sources;
    if (m_dayQuery)
        m_dayQuery->GetAllDeviceAndAlarmType(sources);
    for (const auto &source : sources) {
        if (!QAlarmEventDayQuery::SetSourceCondition(source.first, cond))
            continue;
        cond.strAlarmTypes = AlarmQuery::NumberList(source.second);
        Counts counts;
        if (m_dataManage)
            m_dataManage->QueryAlarmHandleInfo(cond, counts);
        addCounts(m_statistics, counts);
    }
    emit SignalAlarmNumberChanged(m_statistics, true, resetPage);
}

void AlarmTodayStatistics::RefreshAlarmStatisticData()
{
    {
        // The inner scope frees the mutex before QueryAlarmStatistic locks it again; it is not
        // recursive, so holding it would deadlock.
        QMutexLocker lock(&m_statMutex);
        if (!hasNegativeCount(m_statistics)) {
            emit SignalAlarmNumberChanged(m_statistics, false, false);
            return;
        }
    }
    tql::VkPrintLog::instance().Log("Varnel\\QAlarmEventShowView\\QAlarmEventListsView", __LINE__,
                                    "VarnelUI::QAlarmEventListsView::RefreshAlarmStatisticData", "",
                                    tql::VK_LOG_INFO, "Alarm Num Less Than Zero!");
    QueryAlarmStatistic(false);
}

void AlarmTodayStatistics::CountUnhandledEvent(int alarmType)
{
    QMutexLocker lock(&m_statMutex);
    // Enters a type not yet counted as (0, 0) first, unlike MoveHandled.
    ++m_statistics[alarmType].first;
}

void AlarmTodayStatistics::CountHandledEvent(int alarmType)
{
    MoveHandled(alarmType, 1);
}

void AlarmTodayStatistics::CountHandlingUndone(int alarmType)
{
    MoveHandled(alarmType, -1);
}

void AlarmTodayStatistics::MoveHandled(int alarmType, int handled)
{
    QMutexLocker lock(&m_statMutex);
    const auto it = m_statistics.find(alarmType);
    if (it == m_statistics.end())
        return;
    // With handled 1, (5, 2) becomes (4, 3); with -1 it becomes (6, 1). Nothing stops at zero: (0,
    // 2) becomes (-1, 3), which RefreshAlarmStatisticData answers with a reload.
    it->first -= handled;
    it->second += handled;
}

bool AlarmTodayStatistics::IsAlarmNumOverLimit(const Counts &counts)
{
    // Summed in 64 bits so that large counts cannot overflow an int.
    qint64 total = 0;
    for (const QPair<int, int> &pair : counts)
        total += qint64(pair.first) + pair.second;
    return total >= kLargeCountLimit;
}

void AlarmTodayStatistics::OnGetCurDataThreadRun()
{
    {
        // Locked for the check alone, so the GUI thread can go on counting while the query runs.
        QMutexLocker lock(&m_statMutex);
        if (!IsAlarmNumOverLimit(m_statistics))
            return;
    }
    const QDate day = AlarmDayClock::CurrentDate();
    AlarmQueryCondition cond;
    AlarmQuery::SetDayWindow(cond, day);
    if (m_dayQuery)
        m_dayQuery->GetAllDevice(cond);
    // A failed query found nothing: taken as today's counts, it would wipe them and end the
    // large-count re-query for the rest of the day.
    Counts counts;
    if (!m_dataManage || m_dataManage->QueryAlarmHandleInfo(cond, counts) != 0)
        return;
    emit SignalAlarmInfoChanged(counts, day);
}

void AlarmTodayStatistics::OnModifyCurDayDate(const Counts &counts, const QDate &day)
{
    // Counted for a day that has ended since: the new day's counts stand.
    if (day != m_day)
        return;
    QMutexLocker lock(&m_statMutex);
    m_statistics = counts;
    emit SignalAlarmNumberChanged(m_statistics, true, false);
}

} // namespace VarnelUI
