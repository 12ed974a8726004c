/*
 * Gathers seven days of alarm counts on a pool thread and hands them to the GUI thread. Start
 * gives the job a stop flag and a generation number, Load runs the queries, and Deliver emits the
 * result if its generation is still the newest. The flag saves queries nobody needs any more; the
 * generation catches a result that was already queued when the next load began.
 */
#include "AlarmSevenDayLoader.h"

#include "AlarmDayClock.h"
#include "AlarmQuery.h"
#include "QAlarmEventDataManage.h"
#include "QAlarmEventDayQuery.h"
#include "QAlarmEventShowView.h"

#include <QMetaObject>
#include <QtConcurrent>

#include <algorithm>

namespace VarnelUI {

namespace {

constexpr int kDays = 7;
constexpr int kTopTypes = 5;

} // namespace

AlarmSevenDayLoader::AlarmSevenDayLoader(QAlarmEventDataManage *dataManage, QObject *parent)
    : QObject(parent)
    , m_dataManage(dataManage)
{
}

AlarmSevenDayLoader::~AlarmSevenDayLoader()
{
    // Set before the wait, so that a running job ends at its next check instead of working through
    // the remaining counts.
    if (m_cancelled)
        *m_cancelled = true;
    for (QFuture<void> &job : m_jobs)
        job.waitForFinished();
}

void AlarmSevenDayLoader::Start()
{
    if (m_cancelled)
        *m_cancelled = true;
    // Only finished jobs are forgotten, which keeps the list short. A superseded job that still
    // runs must stay in it, because it uses this object and the destructor has to wait for it.
    m_jobs.erase(std::remove_if(m_jobs.begin(), m_jobs.end(),
                                [](const QFuture<void> &job) { return job.isFinished(); }),
                 m_jobs.end());
    const quint64 generation = ++m_generation;
    m_loading = true;
    // Each load gets a flag of its own; clearing a common one here would set the superseded job
    // going again. The job shares ownership, so the flag outlives its replacement in m_cancelled.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    m_cancelled = cancelled;
    QAlarmEventDataManage *const dataManage = m_dataManage;
    const QDate today = AlarmDayClock::CurrentDate();
    m_jobs.append(QtConcurrent::run([this, dataManage, today, generation, cancelled] {
        const AlarmSevenDayData data = Load(dataManage, today, *cancelled);
        if (*cancelled)
            return;
        // Queued to the GUI thread; dropped there when a newer load has started meanwhile. The
        // destructor waits for this job, so this object is still alive here.
        QMetaObject::invokeMethod(
            this, [this, generation, data] { Deliver(generation, data); }, Qt::QueuedConnection);
    }));
}

void AlarmSevenDayLoader::Deliver(quint64 generation, const AlarmSevenDayData &data)
{
    // If load 1 is queued when Start raises the generation to 2, it is dropped here, and m_loading
    // stays true for load 2.
    if (generation != m_generation)
        return;
    m_loading = false;
    emit SignalLoaded(data);
}

AlarmSevenDayData AlarmSevenDayLoader::Load(QAlarmEventDataManage *dataManage, const QDate &today,
                                            const std::atomic<bool> &cancelled)
{
    AlarmSevenDayData data;
    if (!dataManage)
        return data;
    // Its own query object: the strip's is the GUI thread's.
    const QAlarmEventDayQuery dayQuery(dataManage);
    // For 10 March the window runs from 3 to 9 March.
    const QDate firstDay = today.addDays(-kDays);
    AlarmQueryCondition cond;
    AlarmQuery::SetDaysWindow(cond, firstDay, today.addDays(-1));
    dayQuery.GetAllDevice(cond);
    QVector<QPair<int, int>> totals;
    dataManage->QueryAlarmSevenDayData(cond, totals);
    // Must come before the cut to five types. It decides which types get in, not their order in
    // the result: the map sorts by alarm type.
    std::sort(totals.begin(), totals.end(), QAlarmEventShowView::CompareAlarmTypeCount);

    const int types = std::min(kTopTypes, totals.size());
    for (int t = 0; t < types; ++t) {
        const int alarmType = totals[t].first;
        QVector<QPair<QDate, int>> &series = data.series[alarmType];
        for (int back = 0; back < kDays; ++back) {
            // The partial data goes no further in Start's job, which tests the same flag after
            // Load.
            if (cancelled)
                return data;
            const QDate day = firstDay.addDays(back);
            AlarmQueryCondition dayCond;
            AlarmQuery::SetDayWindow(dayCond, day);
            dayQuery.GetAllDevice(dayCond);
            // A query that writes nothing leaves 0, and the day still gets its entry, so a
            // finished series has seven.
            int count = 0;
            dataManage->QueryAlarmTodayTotalNum(dayCond, alarmType, count);
            data.maxDaily = std::max(data.maxDaily, count);
            series.append(qMakePair(day, count));
        }
    }
    return data;
}

} // namespace VarnelUI
