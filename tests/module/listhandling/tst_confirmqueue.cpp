/*
 * Checks AlarmConfirmQueue without a list, a dialog or a real database. The tests pass in the time
 * of every Enqueue, HoldBack and WriteDue, so nothing waits on a real clock. Queue() wires the
 * queue to three lambdas that record into the FakeDatabase, and the tests compare those records:
 * what was written, what the operator was told, and which events the listener heard of as failed
 * or saved. A queued result falls due five seconds after its own Enqueue time.
 */
#include "tst_listhandling.h"

#include <AlarmConfirmQueue.h>

#include <QSet>
#include <QtTest>

using VarnelUI::AlarmConfirmQueue;

namespace {

const QDateTime kQueued(QDate(2026, 3, 14), QTime(12, 0));

// A database of the test's: it refuses a write that holds a refused event, or every write while
// it is away, and keeps what it took; with what the queue told the operator and its listener.
struct FakeDatabase
{
    bool away = false;
    QSet<int> refused;
    QList<int> written;
    QStringList remarks; // of the records written
    int calls = 0;
    QStringList told;
    QList<int> failed; // the listener's reports, by event id
    QList<int> saved;

    // The lambdas hold this pointer, so the FakeDatabase must stay in place and outlive the queue.
    // The tests declare it before the queue, so it is destroyed after it.
    AlarmConfirmQueue Queue()
    {
        return AlarmConfirmQueue(
            [this](const QList<AlarmEventHandleInfo_t> &records) {
                ++calls;
                if (away)
                    return -1;
                // The whole batch is checked before a record is kept, so a refused batch leaves
                // nothing behind: with 13 refused, {11, 12, 13, 14} adds nothing to written.
                for (const AlarmEventHandleInfo_t &record : records) {
                    if (refused.contains(record.iEventId))
                        return -1;
                }
                for (const AlarmEventHandleInfo_t &record : records) {
                    written << record.iEventId;
                    remarks << record.strRemark;
                }
                return 0;
            },
            [this](const QString &text) { told << text; },
            [this](const QList<AlarmEventHandleInfo_t> &failedNow,
                   const QList<AlarmEventHandleInfo_t> &savedNow) {
                for (const AlarmEventHandleInfo_t &record : failedNow)
                    failed << record.iEventId;
                for (const AlarmEventHandleInfo_t &record : savedNow)
                    saved << record.iEventId;
            });
    }
};

AlarmEventHandleInfo_t result(int eventId, int state = 2)
{
    AlarmEventHandleInfo_t info;
    info.iEventId = eventId;
    info.iHandleState = state;
    return info;
}

} // namespace

void tst_ListHandling::queueWritesEachResultOnceInOrder()
{
    FakeDatabase database;
    AlarmConfirmQueue queue = database.Queue();
    // The results come 6 ms apart, the last at 59.994 s. The tick at 5 s finds just the first one
    // due, the tick at 65 s takes the last ones, and those at 70 s and 75 s have nothing to write,
    // which makes 13 calls.
    for (int i = 0; i < 10000; ++i)
        queue.Enqueue(kQueued.addMSecs(i * 6), result(i + 1));
    for (int tick = 1; tick <= 15; ++tick)
        queue.WriteDue(kQueued.addSecs(5 * tick));
    QCOMPARE(database.calls, 13); // one per tick that had results due
    QCOMPARE(database.written.size(), 10000);
    for (int i = 0; i < 10000; ++i)
        QCOMPARE(database.written.at(i), i + 1);
    QVERIFY(queue.IsEmpty());
}

void tst_ListHandling::refusedRecordIsDroppedOnceTheRestIsWritten()
{
    FakeDatabase database;
    database.refused = {13};
    AlarmConfirmQueue queue = database.Queue();
    for (int id : {11, 12, 13, 14})
        queue.Enqueue(kQueued, result(id));
    queue.WriteDue(kQueued.addSecs(5));
    QVERIFY(database.written.isEmpty());
    QCOMPARE(database.told.size(), 1);
    // The retry has to get past the record that spoils the batch: 11, 12 and 14 are written in
    // their old order, 13 leaves the queue, and the operator is not told a second time.
    queue.WriteDue(kQueued.addSecs(10));
    QCOMPARE(database.written, (QList<int>{11, 12, 14}));
    QVERIFY(queue.IsEmpty());
    QCOMPARE(database.told.size(), 1);
    // Held back once each; the refused one is never told as saved.
    QCOMPARE(database.failed, (QList<int>{11, 12, 13, 14}));
    QCOMPARE(database.saved, (QList<int>{11, 12, 14}));
}

void tst_ListHandling::newerResultTakesThePlaceOfAHeldBackOne()
{
    FakeDatabase database;
    database.away = true;
    AlarmConfirmQueue queue = database.Queue();
    for (int id : {11, 12})
        queue.Enqueue(kQueued, result(id));
    queue.WriteDue(kQueued.addSecs(5));
    queue.WriteDue(kQueued.addSecs(10)); // failed again: nothing new to tell
    QCOMPARE(database.failed, (QList<int>{11, 12}));

    AlarmEventHandleInfo_t newer = result(12);
    newer.strRemark = QStringLiteral("second look");
    // Same event id as the waiting 12, so it replaces that entry and the size stays 2. Its wait
    // starts anew at second 11, which makes it due at 16.
    queue.Enqueue(kQueued.addSecs(11), newer);
    QCOMPARE(queue.Size(), 2);
    database.away = false;
    queue.WriteDue(kQueued.addSecs(15)); // the newer one is not due yet
    QCOMPARE(database.written, QList<int>{11});
    QCOMPARE(database.saved, QList<int>{11});
    queue.WriteDue(kQueued.addSecs(16));
    QCOMPARE(database.written, (QList<int>{11, 12}));
    QCOMPARE(database.remarks.last(), newer.strRemark);
    QCOMPARE(database.saved, QList<int>{11}); // the newer one never failed
}

void tst_ListHandling::resultsFailedElsewhereAreHeldBackAtOnce()
{
    FakeDatabase database;
    AlarmConfirmQueue queue = database.Queue();
    queue.HoldBack(kQueued, {result(11), result(0), result(12)});
    QCOMPARE(database.failed, (QList<int>{11, 12}));
    QCOMPARE(database.told.size(), 2);  // the unstored event, and the failure once
    queue.WriteDue(kQueued.addSecs(1)); // due at once, not five seconds on
    QCOMPARE(database.written, (QList<int>{11, 12}));
    QCOMPARE(database.saved, (QList<int>{11, 12}));
}

void tst_ListHandling::absentDatabaseCostsAFewCallsATick()
{
    FakeDatabase database;
    database.away = true;
    AlarmConfirmQueue queue = database.Queue();
    for (int id = 1; id <= 1000; ++id)
        queue.Enqueue(kQueued, result(id));
    for (int tick = 1; tick <= 4; ++tick) {
        const int before = database.calls;
        queue.WriteDue(kQueued.addSecs(5 * tick));
        // One call per waiting record would cost 1000 calls a tick here, on the thread that ticks.
        QVERIFY(database.calls - before <= 3);
    }
    QCOMPARE(queue.Size(), 1000);
    QCOMPARE(database.told.size(), 1);
    database.away = false;
    queue.WriteDue(kQueued.addSecs(25));
    QCOMPARE(database.written.size(), 1000);
}

void tst_ListHandling::unhandledResultNeverReplacesAHandledOne()
{
    FakeDatabase database;
    AlarmConfirmQueue queue = database.Queue();
    queue.Enqueue(kQueued, result(7, 2));
    // Event 7 already waits with state 2, so this unhandled result (16) adds no second entry.
    queue.Enqueue(kQueued, result(7, 16));
    QCOMPARE(queue.Size(), 1);
    // Event id 0 is an unstored event with no record to write: Enqueue returns false and the queue
    // stays as it was.
    QVERIFY(!queue.Enqueue(kQueued, result(0, 2)));
    QCOMPARE(queue.Size(), 1);
}
