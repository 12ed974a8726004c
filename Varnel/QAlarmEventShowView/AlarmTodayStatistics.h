#pragma once
#include <QDate>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>

#include <memory>

class ThreadTimer;

namespace VarnelUI {

class QAlarmEventDataManage;
class QAlarmEventDayQuery;

// The alarm list's statistics of today: for each alarm type, (unhandled, handled) of today's
// events. Loaded from the host database with one query per configured alarm source, then kept
// up to date by the list as events come in, and published to the statistics strip. From
// 100,000 events a day on, a timer thread of its own replaces them every 20 seconds by one
// query over every device and type; a re-query that fails leaves the counts as they are (the
// next one tries again), and a result that comes back after the day it counted has ended is
// dropped.
//
// GUI thread, apart from OnGetCurDataThreadRun. The counts are guarded by one mutex, which is
// held over a whole reload (queries and publication) and while SignalAlarmNumberChanged's
// receivers run: they must not call back into this object.
class AlarmTodayStatistics : public QObject
{
    Q_OBJECT

public:
    static constexpr int kLargeCountLimit = 100000;
    static constexpr int kRequeryIntervalMs = 20000;

    // Both borrowed; they must outlive this object. A null data manager finds no counts.
    AlarmTodayStatistics(QAlarmEventDataManage *dataManage, const QAlarmEventDayQuery *dayQuery,
                         QObject *parent = nullptr);
    // StopRequeryThread().
    ~AlarmTodayStatistics() override;

    void StartRequeryThread();
    // Returns once no re-query runs and none will follow. Never call it holding a lock that a
    // re-query takes.
    void StopRequeryThread();

    // Reloads today's counts, one query per configured source, and publishes them with
    // bRefresh true.
    void QueryAlarmStatistic(bool resetPage);
    // Publishes the counts as they stand (bRefresh false), or, when a count has gone below
    // zero, logs it and reloads them instead.
    void RefreshAlarmStatisticData();
    // An event of today came in: one more unhandled event of its type.
    void CountUnhandledEvent(int alarmType);
    // An event of today was handled: one unhandled event less and one handled more of its
    // type, when the counts hold the type (no type is entered for it).
    void CountHandledEvent(int alarmType);
    // The reverse: a handled event of today shows unhandled again, its result not saved.
    void CountHandlingUndone(int alarmType);

    // Whether today's counts add up to the large-count limit.
    static bool IsAlarmNumOverLimit(const QMap<int, QPair<int, int>> &counts);

signals:
    void SignalAlarmNumberChanged(const QMap<int, QPair<int, int>> &counts, bool bRefresh,
                                  bool bResetPage);
    // On the re-query's timer thread: the counts of the given day.
    void SignalAlarmInfoChanged(const QMap<int, QPair<int, int>> &counts, const QDate &day);

protected slots:
    // The re-query's timer thread, every 20 seconds.
    void OnGetCurDataThreadRun();
    void OnModifyCurDayDate(const QMap<int, QPair<int, int>> &counts, const QDate &day);

private:
    // handled events of the type move from unhandled to handled (negative: back), when the
    // counts hold the type.
    void MoveHandled(int alarmType, int handled);

    QAlarmEventDataManage *const m_dataManage;
    const QAlarmEventDayQuery *const m_dayQuery;
    QMutex m_statMutex;
    QMap<int, QPair<int, int>> m_statistics; // guarded by m_statMutex
    QDate m_day;                             // the day m_statistics counts; GUI thread
    std::unique_ptr<ThreadTimer> m_statTimer;
};

} // namespace VarnelUI
