// The alarm database's signals, its file across reopening, and callers on several threads.
#include "tst_alarmdb.h"

#include "alarmdb/AlarmHistorySeeder.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

using SystemCommon::Standin::AlarmHistorySeeder;

using namespace AlarmDbFixture;

namespace {

// Qt's warnings, which would tell of a connection used on a thread it does not accept.
QMutex warningsMutex;
// Filled by whichever thread logs. The test reads it without the lock, which holds only because
// its threads have ended and the former handler is back by then.
QStringList warnings;

// Qt calls the handler on the thread that logs the message, hence the lock around the shared list.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    QMutexLocker lock(&warningsMutex);
    warnings << message;
}

} // namespace

// Row 3 is the unhandled 303 event on channel 2 of device 12. It is handled twice, the second time
// with the removal flag set, and each call signals; the unknown id 4040 fails without a signal,
// which leaves two.
void tst_AlarmDb::otherClientHandlingSignalsStoredEvent()
{
    QSignalSpy spy(m_db.get(), &AlarmEventDBManager::SignalHandleEvent);
    QCOMPARE(m_db->HandleByOtherClient(3, QStringLiteral("eve"), QStringLiteral("seen")), 0);
    QCOMPARE(m_db->HandleByOtherClient(3, QStringLiteral("eve"), QStringLiteral("again"), true), 0);
    QCOMPARE(m_db->HandleByOtherClient(4040, QStringLiteral("eve"), QString()), -1);
    QCOMPARE(spy.size(), 2);
    const auto first = spy.at(0).at(0).value<AlarmEventHandleInfo_t>();
    QCOMPARE(first.iEventId, 3);
    QCOMPARE(first.iAlarmType, 303);
    QCOMPARE(first.iHandleState, 2);
    QCOMPARE(first.strHandler, QStringLiteral("eve"));
    QVERIFY(first.dtHandleTime.isValid());
    // The first handling is news to the listener; the second is not, and asks for removal.
    QCOMPARE(spy.at(0).mid(1), (QVariantList{false, false}));
    QCOMPARE(spy.at(1).mid(1), (QVariantList{true, true}));
    // Handling the row twice still counts it once: 303 goes from 1/0 to 0/1.
    QCOMPARE(countsText(*m_db, dayCondition("(12)", "(303)", 2)), QStringLiteral("303:0/1"));
}

void tst_AlarmDb::deviceRemovalForgetsItsEventsAndSignals()
{
    QSignalSpy spy(m_db.get(), &AlarmEventDBManager::SignalRemoveAlarmFinish);
    QCOMPARE(m_db->RemoveDeviceAlarms(12), 0);
    // A device without events is no failure: the call succeeds and signals as well.
    QCOMPARE(m_db->RemoveDeviceAlarms(4040), 0);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0), (QVariantList{0, QVariant::fromValue<int64_t>(12)}));
    // Rows 4, 5 and 8 remain, from devices 345 and 999. Type 303 occurred only on device 12, so it
    // also drops out of the list of types below.
    QCOMPARE(countsText(*m_db, dayCondition()), QStringLiteral("5:1/1 302:1/0"));
    QVector<int> types;
    QCOMPARE(m_db->QueryAllAlarmType(types), 0);
    QCOMPARE(types, (QVector<int>{5, 302}));
}

void tst_AlarmDb::removalSignalCrossesThreads()
{
    QObject receiver;
    int64_t removed = 0;
    QThread *const testThread = QThread::currentThread();
    bool onTestThread = false;
    // The receiver belongs to the test thread and the signal is emitted on a worker, so Qt queues
    // the call. The lambda then runs on the test thread, and its two variables need no lock.
    connect(m_db.get(), &AlarmEventDBManager::SignalRemoveAlarmFinish, &receiver,
            [&](int, int64_t deviceId) {
                removed = deviceId;
                onTestThread = QThread::currentThread() == testThread;
            });
    std::unique_ptr<QThread> thread(QThread::create([this] { m_db->RemoveDeviceAlarms(345); }));
    thread->start();
    QVERIFY(thread->wait(5000));
    // QThread::wait does not process events, so the queued call is delivered only here, while the
    // macro runs the event loop.
    QTRY_COMPARE(removed, int64_t(345));
    QVERIFY(onTestThread);
}

void tst_AlarmDb::renameAndUnhandledNumberSignal()
{
    QSignalSpy renamed(m_db.get(), &AlarmEventDBManager::SignalUpdateAlarmName);
    m_db->RenameAlarmType(302, QStringLiteral("Loitering"));
    QCOMPARE(renamed.size(), 1);
    QCOMPARE(renamed.at(0), (QVariantList{302, QStringLiteral("Loitering")}));

    QSignalSpy number(m_db.get(), &AlarmEventDBManager::SignalUnHandleNumChanged);
    // A repeated number signals nothing: of 4, 4, 0, 0, 7 only the first 4, the first 0 and the 7
    // are changes, which makes three signals.
    for (int reported : {4, 4, 0, 0, 7})
        m_db->AlarmUnHandleNumChanged(reported);
    QCOMPARE(number.size(), 3);
    QCOMPARE(m_db->UnHandleNum(), 7);
}

void tst_AlarmDb::fileKeepsEventsAcrossReopen()
{
    QTemporaryDir folder;
    // Neither of the two folders in the path exists yet, so Open has to create them.
    const QString path = folder.filePath(QStringLiteral("data/nested/alarms.db"));
    {
        // The block ends this manager before the second one opens the same file.
        AlarmEventDBManager db;
        openFixture(db, path);
    }
    AlarmEventDBManager db;
    QVERIFY(db.Open(path));
    QCOMPARE(countsText(db, dayCondition()), kFixtureDayCounts);
    AlarmEvent next;
    QCOMPARE(db.InsertAlarmEvent(next), 0);
    // The ten fixture rows hold ids 1 to 10, and numbering goes on from there after reopening.
    QCOMPARE(next.iEventId, 11);
}

void tst_AlarmDb::newerSchemaRefused()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("alarms.db"));
    {
        AlarmEventDBManager db;
        QVERIFY(db.Open(path));
    }
    // user_version is an integer that SQLite keeps in the file for the application's own use. With
    // 9 in it, Open must fail and leave the manager closed.
    QVERIFY(runOnFile(path, QStringLiteral("PRAGMA user_version = 9")));
    AlarmEventDBManager db;
    QVERIFY(!db.Open(path));
    QVERIFY(!db.IsOpen());
}

void tst_AlarmDb::seededHistoryFillsPastDaysOnly()
{
    const QVector<AlarmHistorySeeder::Source> sources{{12, 1}, {12, 2}, {345, 1}};
    const QVector<int> types{302, 303, 5};
    AlarmEventDBManager db;
    QVERIFY(db.OpenInMemory());
    const int stored = AlarmHistorySeeder::Seed(db, 7, sources, types, 7);
    QVERIFY(stored > 0);

    const QDate today = QDate::currentDate();
    // Starts from an empty map for every date, and its window runs from midnight to 23:59:59 of
    // that date.
    auto dayCounts = [&db](const QDate &date) {
        AlarmQueryCondition cond;
        cond.strDevices = "(12,345)";
        cond.tStart = QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
        cond.tEnd = QDateTime(date, QTime(23, 59, 59)).toSecsSinceEpoch();
        Counts counts;
        db.QueryAlarmHandleInfo(cond, counts);
        return counts;
    };
    // Today and the eighth day back mark the two edges: events may lie only on the seven days
    // between them.
    QVERIFY(dayCounts(today).isEmpty());
    QVERIFY(dayCounts(today.addDays(-8)).isEmpty());
    int handled = 0, unhandled = 0;
    for (int age = 1; age <= 7; ++age) {
        const Counts counts = dayCounts(today.addDays(-age));
        QVERIFY2(!counts.isEmpty(), qPrintable(QStringLiteral("no events %1 days ago").arg(age)));
        // The first of the pair counts unhandled events, the second handled ones.
        for (const QPair<int, int> &pair : counts) {
            unhandled += pair.first;
            handled += pair.second;
        }
    }
    // The seven days and two devices together account for every stored event, so none was put
    // elsewhere.
    QCOMPARE(unhandled + handled, stored);
    QVERIFY(handled > unhandled && unhandled > 0);

    AlarmEventDBManager again;
    QVERIFY(again.OpenInMemory());
    // Equal arguments must give an equal number of events in another empty database.
    QCOMPARE(AlarmHistorySeeder::Seed(again, 7, sources, types, 7), stored);
    QCOMPARE(AlarmHistorySeeder::Seed(again, 0, sources, types, 7), -1);
}

// Four writers insert and then handle events while four readers query the same manager. Each
// writer has a device of its own, 100 to 103, none of which occurs in the fixture, so the final
// counts come from the writers alone.
void tst_AlarmDb::concurrentCallersStayConsistent()
{
    const int writers = 4, readers = 4, perWriter = 120, batchSize = 10;
    const char *const devices = "(100,101,102,103)";
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    std::atomic<int> failures{0};
    std::atomic<bool> writing{true};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back(QThread::create([&, w] {
            QList<AlarmEventHandleInfo_t> pending;
            for (int i = 0; i < perWriter; ++i) {
                AlarmEventHandleInfo_t result = makeEvent(QStringLiteral("%1$1$0$1").arg(100 + w),
                                                          600 + i % 3, kDayStart + i, 2);
                AlarmEvent event = result;
                // With id 0 the database assigns one. It is copied back into result, because batch
                // handling finds the stored row by its id.
                event.iEventId = 0;
                // The comparison adds 0 or 1, and the addition is atomic, so all threads can share
                // the counter.
                failures += m_db->InsertAlarmEvent(event) != 0;
                result.iEventId = event.iEventId;
                pending << result;
                // 120 events in batches of 10 come out even, so nothing is left pending when the
                // loop ends.
                if (pending.size() == batchSize) {
                    failures += m_db->BatchHandleAlarmInfoFinished(pending) != 0;
                    pending.clear();
                }
            }
        }));
    }
    for (int r = 0; r < readers; ++r) {
        threads.emplace_back(QThread::create([&] {
            int lastTotal = 0;
            while (writing) {
                int total = 0;
                QList<AlarmEventHandleInfo_t> events;
                QVector<int> types;
                // The total covers handled and unhandled events alike and rows are only added, so
                // from one round to the next it may grow but never fall.
                if (m_db->QueryAlarmTodayTotalNum(dayCondition(devices), -1, total) != 0
                    || m_db->QueryAlarmCurDayDate(dayCondition("(101)"), 16, events) != 0
                    || m_db->QueryAllAlarmType(types) != 0 || total < lastTotal)
                    ++failures;
                lastTotal = total;
            }
        }));
    }
    for (auto &thread : threads)
        thread->start();
    // The writers were added first, so they are the first four entries. The flag is lowered only
    // once they are done, and before the readers are waited for, since those loop until it
    // changes.
    for (int w = 0; w < writers; ++w)
        QVERIFY(threads[w]->wait(60000));
    writing = false;
    for (auto &thread : threads)
        QVERIFY(thread->wait(60000));
    qInstallMessageHandler(previous);

    QCOMPARE(failures.load(), 0);
    QCOMPARE(warnings, QStringList());
    // Each writer spreads 120 events over three types, 40 of each; four writers make 160 per type,
    // all handled.
    QCOMPARE(countsText(*m_db, dayCondition(devices)),
             QStringLiteral("600:0/160 601:0/160 602:0/160"));
    QList<AlarmEventHandleInfo_t> all;
    QCOMPARE(m_db->QueryAlarmCurDayDate(dayCondition(devices), -1, all), 0);
    const QVector<int> ids = idsOf(all);
    // 4 writers with 120 events each must yield 480 different ids, so no id was given out twice.
    QCOMPARE(QSet<int>(ids.cbegin(), ids.cend()).size(), writers * perWriter);
}
