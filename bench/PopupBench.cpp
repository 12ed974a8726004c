// The pop-up of unhandled events and the list's confirmations against floors measured in the
// same run, over one database file:
// - a page of the pop-up (its count, the newest 18 of the type and source set) against the same
//   count and one indexed SELECT with LIMIT on a bare connection;
// - the write of "All" + "Handle" under the wait dialog against one bare transaction updating
//   the same rows, with the GUI thread's worst delay meanwhile;
// - single results queued over a minute: one database call per five-second tick, every result
//   written once.
#include "BenchResults.h"
#include "LatenessProbe.h"

#include <AlarmConfirmQueue.h>
#include <ModuleFixture.h>
#include <QAlarmEventDataManage.h>
#include <QAlarmEventDayQuery.h>
#include <UnhandledEventQuery.h>

#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmEventMetaTypes.h>
#include <TqGui/TqWaitDialogWatcher.h>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The device id 12 and type 302 come back as literals in DayRig and in the benchmarks, so they
// change together. The channel has two numbers: the scheme names it by id 3, while the stored
// events and the bare WHERE use its number 1.
const char kFixture[] = R"({
  "devices": [
    { "id": 12, "name": "Gate", "type": 3, "channels": [
        { "id": 3, "number": 1, "name": "Entry" } ] } ],
  "alarmSchemes": [ { "deviceId": 12, "channelId": 3, "alarmTypes": [302] } ]
})";

// A day of unhandled events of one source and type in a database file, the module's facade
// over it and a bare connection to the same file.
class DayRig
{
public:
    explicit DayRig(int events)
        : m_host(new VarnelTest::ModuleFixture(QByteArray(kFixture)))
    {
        RegisterAlarmEventMetaTypes();
        // The day is taken once, so the stored times, the fixed clock and the bounds in Bind share
        // one date even when the run crosses midnight.
        m_day = QDateTime::currentDateTime();
        VarnelTest::ModuleFixture::FixClock(QDateTime(m_day.date(), QTime(12, 0)));
        // The file has to be open before the first Store, because the bare connection reads the
        // rows from this same file.
        if (!m_host->Database().Open(m_dir.filePath(QStringLiteral("alarms.db"))))
            qFatal("cannot open the bench database");
        const qint64 first = QDateTime(m_day.date(), QTime(0, 0, 1)).toSecsSinceEpoch();
        // Events go in by chunks of at most 10000, so 100000 events take ten Store calls. The
        // outer loop has no step of its own: the inner one advances done.
        for (int done = 0; done < events;) {
            QVector<AlarmEventHandleInfo_t> chunk;
            // Times run evenly from 00:00:01 over 43200 seconds. With 100000 events the last
            // offset is 99999 * 43200 / 100000 = 43199, which is 12:00:00, so no event lies after
            // the fixed clock. The product is about 4.3 billion, more than a 32-bit int holds,
            // hence the qint64.
            for (int i = 0; i < 10000 && done < events; ++i, ++done)
                chunk << VarnelTest::MakeAlarmEvent(12, 1, 302,
                                                    first + qint64(done) * 43200 / events);
            m_host->Store(chunk);
        }
        // Built from the bottom up, since each later object takes raw pointers to the earlier ones
        // and DayRig keeps the ownership.
        m_dataManage.reset(new VarnelUI::QAlarmEventDataManage);
        m_dayQuery.reset(new VarnelUI::QAlarmEventDayQuery(m_dataManage.get()));
        m_query.reset(new VarnelUI::UnhandledEventQuery(m_dayQuery.get(), m_dataManage.get()));
        // A connection name of its own keeps this one apart from Qt's default connection and lets
        // the destructor remove exactly it.
        m_bare = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-bare"));
        m_bare.setDatabaseName(m_dir.filePath(QStringLiteral("alarms.db")));
        if (!m_bare.open())
            qFatal("cannot open the bare connection");
    }

    // Qt wants no QSqlDatabase copy left when a connection is removed, so the member is closed and
    // then overwritten with an empty one before removeDatabase; otherwise Qt warns that the
    // connection is still in use.
    ~DayRig()
    {
        m_bare.close();
        m_bare = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bench-bare"));
    }

    VarnelUI::UnhandledEventQuery &Query() { return *m_query; }
    VarnelUI::QAlarmEventDataManage &DataManage() { return *m_dataManage; }
    AlarmEventDBManager &Database() { return m_host->Database(); }

    // The count and the newest page on the bare connection, the statement the module's query
    // comes down to for one source.
    void BarePage(int pageSize)
    {
        // Both statements share this text, so the count and the page cover the same rows. The
        // order of its six placeholders is the order of the positions in Bind.
        const QString where = QStringLiteral(
            " WHERE alarm_time BETWEEN ? AND ? AND device_id IN (?) AND alarm_type IN (?) "
            "AND channel = ? AND handle_state = ?");
        QSqlQuery count(m_bare);
        count.prepare(QStringLiteral("SELECT count(*) FROM alarm_event") + where);
        Bind(count);
        count.exec();
        count.next();
        QSqlQuery page(m_bare);
        // Forward-only spares Qt the caching of rows already passed; it has to be set before the
        // query is executed.
        page.setForwardOnly(true);
        // With 100000 events over 43200 seconds, two or three share a second, so event_id settles
        // the order among equal times and the page's edge is definite.
        page.prepare(
            QStringLiteral("SELECT * FROM alarm_event") + where
            + QStringLiteral(" ORDER BY alarm_time DESC, event_id DESC LIMIT %1").arg(pageSize));
        Bind(page);
        page.exec();
        // SQLite produces rows as they are stepped through, so the empty loop is what makes the
        // floor pay for the whole page.
        while (page.next()) {
        }
    }

    // One bare transaction that writes the results' handling fields into their rows.
    void BareWrite(const QList<AlarmEventHandleInfo_t> &results)
    {
        // One transaction around all updates means one commit for the whole list; without it
        // SQLite would commit after every row. The statement is prepared once and only bound anew
        // for each result.
        m_bare.transaction();
        QSqlQuery update(m_bare);
        update.prepare(QStringLiteral("UPDATE alarm_event SET handler = ?, handle_time = ?, "
                                      "remark = ?, handle_state = ? WHERE event_id = ?"));
        for (const AlarmEventHandleInfo_t &result : results) {
            update.bindValue(0, result.strHandler);
            update.bindValue(1, result.dtHandleTime.toSecsSinceEpoch());
            update.bindValue(2, result.strRemark);
            update.bindValue(3, result.iHandleState);
            update.bindValue(4, result.iEventId);
            update.exec();
        }
        m_bare.commit();
    }

    // Puts every row back to state 16, the one Bind selects, so the module's write starts from
    // unhandled rows after BareWrite has handled them. The times and remarks already written stay
    // in the rows.
    void ResetToUnhandled()
    {
        QSqlQuery reset(m_bare);
        reset.exec(QStringLiteral("UPDATE alarm_event SET handle_state = 16, handler = NULL"));
    }

private:
    // Positions follow the placeholders: the first and last second of the day, device, type,
    // channel number, state. Both bounds are inclusive in BETWEEN, so 23:59:59 closes the day at
    // the whole seconds in which times are stored.
    void Bind(QSqlQuery &query) const
    {
        query.bindValue(0, QDateTime(m_day.date(), QTime(0, 0)).toSecsSinceEpoch());
        query.bindValue(1, QDateTime(m_day.date(), QTime(23, 59, 59)).toSecsSinceEpoch());
        query.bindValue(2, 12);
        query.bindValue(3, 302);
        query.bindValue(4, 1);
        query.bindValue(5, 16);
    }

    // Members are destroyed from the last to the first: the queries go before the data manager
    // they point to, that before the host, and the directory with the database file goes last.
    QTemporaryDir m_dir;
    QDateTime m_day;
    std::unique_ptr<VarnelTest::ModuleFixture> m_host;
    std::unique_ptr<VarnelUI::QAlarmEventDataManage> m_dataManage;
    std::unique_ptr<VarnelUI::QAlarmEventDayQuery> m_dayQuery;
    std::unique_ptr<VarnelUI::UnhandledEventQuery> m_query;
    QSqlDatabase m_bare;
};

int eventsToday()
{
    return BenchResults::Smoke() ? 2000 : 100000;
}

void BM_PopupPageQuery(benchmark::State &state)
{
    DayRig rig(eventsToday());
    const int runs = BenchResults::Smoke() ? 3 : 15;
    double module = 0, floor = 0;
    int total = 0;
    for (auto _ : state) {
        QList<AlarmEventHandleInfo_t> page;
        // One untimed call on each side first, so that the cost of a first access stays out of the
        // samples.
        rig.Query().Page(302, 0, 18, page);
        rig.BarePage(18);
        std::vector<double> modules, floors;
        // The two sides take turns, so a slow spell of the machine falls on both. The medians then
        // keep a single outlier out of the ratio: 6 ms over 3 ms gives 2.00.
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer clock;
            clock.start();
            total = rig.Query().Page(302, 0, 18, page);
            modules.push_back(clock.nsecsElapsed() / 1e9);
            clock.restart();
            rig.BarePage(18);
            floors.push_back(clock.nsecsElapsed() / 1e9);
        }
        module = BenchResults::Median(modules);
        floor = BenchResults::Median(floors);
        state.SetIterationTime(module);
    }
    BenchResults::Add({QStringLiteral("pop-up page query"),
                       QStringLiteral("%1 unhandled today: page %2 ms, bare count and LIMIT 18 "
                                      "%3 ms: ratio %4")
                           .arg(total)
                           .arg(module * 1e3, 0, 'f', 2)
                           .arg(floor * 1e3, 0, 'f', 2)
                           .arg(module / floor, 0, 'f', 2),
                       module / floor, 3.0, true});
}

// The pop-up's write job, as the wait-dialog runner runs it.
class WriteJob : public QObject
{
public:
    // Keeps only a reference, so the data manager has to outlive the job; in BM_PopupHandleAll the
    // rig is declared first and therefore destroyed after it.
    explicit WriteJob(VarnelUI::QAlarmEventDataManage &dataManage)
        : m_dataManage(dataManage)
    {
    }
    void Write(const QList<AlarmEventHandleInfo_t> &results)
    {
        // The clock runs inside the job, so seconds holds the database write alone, without the
        // opening and closing of the wait dialog.
        QElapsedTimer clock;
        clock.start();
        result = m_dataManage.BatchHandleAlarmInfoFinished(results);
        seconds = clock.nsecsElapsed() / 1e9;
    }
    // Stays -1 until Write has run, so a job that never ran is not taken for a success, which is
    // 0.
    int result = -1;
    double seconds = 0;

private:
    VarnelUI::QAlarmEventDataManage &m_dataManage;
};

void BM_PopupHandleAll(benchmark::State &state)
{
    DayRig rig(eventsToday());
    WriteJob job(rig.DataManage());
    LatenessProbe probe;
    double floor = 0;
    int written = 0;
    // The module's write leaves the rows handled, so a second pass over the same rig would find no
    // events to write; the registration with Iterations(1) keeps it to one.
    for (auto _ : state) {
        QList<AlarmEventHandleInfo_t> all;
        rig.Query().All(302, all);
        const QDateTime now = QDateTime::currentDateTime();
        for (AlarmEventHandleInfo_t &event : all) {
            event.iHandleState = 2;
            event.strHandler = QStringLiteral("night shift");
            event.strRemark = QStringLiteral("checked Handling Time:") + now.toString();
            event.dtHandleTime = now;
        }
        written = all.size();
        QElapsedTimer clock;
        clock.start();
        // The bare write and the job get the same list, and ResetToUnhandled between them gives
        // both the same starting state.
        rig.BareWrite(all);
        floor = clock.nsecsElapsed() / 1e9;
        rig.ResetToUnhandled();
        probe.Start();
        // job.result and job.seconds are read right after this call, so it must not return before
        // Write has finished. The probe runs only around it, which keeps the bare write on this
        // thread out of the delays.
        TqGUI::TqSingleton<TqGUI::TqWaitDialogWatcher>::Instance()
            ->RunWithWaitDialog(&job, &WriteJob::Write, all, nullptr, nullptr);
        probe.Stop();
        state.SetIterationTime(job.seconds);
    }
    // A write that did not return 0 reports 1e9 in place of the ratio, far above the 2.0 beside
    // it, so a quick failure cannot look like a fast write.
    BenchResults::Add({QStringLiteral("pop-up All + Handle write"),
                       QStringLiteral("%1 results: write %2 ms, one bare transaction %3 ms: "
                                      "ratio %4")
                           .arg(written)
                           .arg(job.seconds * 1e3, 0, 'f', 1)
                           .arg(floor * 1e3, 0, 'f', 1)
                           .arg(job.seconds / floor, 0, 'f', 2),
                       job.result == 0 ? job.seconds / floor : 1e9, 2.0, true});
    BenchResults::Add({QStringLiteral("pop-up All + Handle, worst probe delay"),
                       QStringLiteral("%1 probes during the write: %2 ms")
                           .arg(probe.Count())
                           .arg(probe.Max(), 0, 'f', 1),
                       probe.Max(), 50.0, true});
}

// Time is simulated: Enqueue and WriteDue are handed their moments, so a minute of confirmations
// runs without waiting.
void BM_ConfirmationTicks(benchmark::State &state)
{
    const int results = BenchResults::Smoke() ? 500 : 10000;
    DayRig rig(results);
    QList<AlarmEventHandleInfo_t> events;
    rig.Query().All(302, events);
    int calls = 0, maxCalls = 0, unhandledLeft = -1;
    for (auto _ : state) {
        // The callback counts each database call and hands its result code back to the queue. It
        // holds rig and calls by reference, and both outlive the queue, which ends with the loop
        // body.
        VarnelUI::AlarmConfirmQueue queue(
            [&rig, &calls](const QList<AlarmEventHandleInfo_t> &batch) {
                ++calls;
                return rig.DataManage().BatchHandleAlarmInfoFinished(batch);
            },
            [](const QString &) {});
        const QDateTime start = QDateTime::currentDateTime();
        for (int i = 0; i < events.size(); ++i) {
            AlarmEventHandleInfo_t result = events.at(i);
            result.iHandleState = 2;
            result.strHandler = QStringLiteral("night shift");
            result.dtHandleTime = start;
            // Results are spread evenly: with 10000 of them one comes every 6 ms, the last at
            // 59994 ms. With no events the loop does not run, so nothing is divided by zero.
            queue.Enqueue(start.addMSecs(qint64(i) * 60000 / events.size()), result);
        }
        // Fourteen ticks reach 70 seconds, two beyond the minute, to leave time for the last
        // results. The difference in calls around a tick is that tick's own count.
        for (int tick = 1; tick <= 14; ++tick) {
            const int before = calls;
            queue.WriteDue(start.addSecs(5 * tick));
            maxCalls = std::max(maxCalls, calls - before);
        }
        QList<AlarmEventHandleInfo_t> left;
        rig.Query().All(302, left);
        // Zero needs both no unhandled row in the database and an empty queue, so a result that is
        // merely waiting does not pass as written.
        unhandledLeft = left.size() + queue.Size();
    }
    BenchResults::Add(
        {QStringLiteral("confirmations, calls per tick"),
         QStringLiteral("%1 results queued over a minute: at most %2 database call(s) "
                        "a tick, %3 calls in all")
             .arg(events.size())
             .arg(maxCalls)
             .arg(calls),
         double(maxCalls), 1, true});
    BenchResults::Add({QStringLiteral("confirmations, results not written"),
                       QStringLiteral("after the last tick: %1 of %2 still unhandled")
                           .arg(unhandledLeft)
                           .arg(events.size()),
                       double(unhandledLeft), 0, true});
}

} // namespace

// With manual time the reported figure is what SetIterationTime was given, here the median page
// query, and not the filling of the database or the repeated runs.
BENCHMARK(BM_PopupPageQuery)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopupHandleAll)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfirmationTicks)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
