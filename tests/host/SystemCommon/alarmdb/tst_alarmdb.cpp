/*
 * Tests the alarm database manager's queries, inserts and batch handling on the ten fixture rows.
 * Before each test, and each data row, init opens a new in-memory database and fills it, so
 * changes do not carry over. Many tests put a junk value into an output argument first: a
 * successful call must replace it and a refused one must leave it as it was. Expected count texts
 * read type:unhandled/handled, with state 16 for unhandled and 2 for handled.
 */
#include "tst_alarmdb.h"

#include <SystemCommon/QCommon.h>

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace AlarmDbFixture;

// An empty path means a database in memory. The database must hold no rows yet, because the tests
// count on the fixture getting ids 1 to 10.
void tst_AlarmDb::openFixture(AlarmEventDBManager &db, const QString &path)
{
    QVERIFY(path.isEmpty() ? db.OpenInMemory() : db.Open(path));
    QVector<AlarmEventHandleInfo_t> events = fixtureEvents();
    QCOMPARE(db.InsertAlarmEvents(events), 0);
}

void tst_AlarmDb::init()
{
    m_db.reset(new AlarmEventDBManager);
    openFixture(*m_db);
}

void tst_AlarmDb::handleInfoCountsMatchingEvents_data()
{
    QTest::addColumn<QByteArray>("devices");
    QTest::addColumn<QByteArray>("types");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty lists mean all, disappear records count")
        << QByteArray() << QByteArray() << -1 << kFixtureDayCounts;
    // Within the day device 12 has rows 1 and 9 unhandled and row 2 handled for type 302, and rows
    // 3 and 7 unhandled for 303. Types without a match are left out of the text.
    QTest::newRow("one device") << QByteArray("(12)") << QByteArray() << -1 << "302:2/1 303:2/0";
    QTest::newRow("two devices") << QByteArray("(12,345)") << QByteArray() << -1
                                 << "5:0/1 302:3/1 303:2/0";
    // Row 3 is the only one on channel 2.
    QTest::newRow("one channel") << QByteArray("(12)") << QByteArray() << 2 << "303:1/0";
    QTest::newRow("type list") << QByteArray("(12,345)") << QByteArray("(302,5)") << -1
                               << "5:0/1 302:3/1";
    // As a channel -1 means any, but in the device list it is an ordinary id that no row has.
    QTest::newRow("device -1 matches nothing") << QByteArray("(-1)") << QByteArray() << -1 << "";
    QTest::newRow("unknown type") << QByteArray() << QByteArray("(1080)") << -1 << "";
}

void tst_AlarmDb::handleInfoCountsMatchingEvents()
{
    QFETCH(QByteArray, devices);
    QFETCH(QByteArray, types);
    QFETCH(int, channel);
    QFETCH(QString, expected);
    // The junk entry for 777 must be gone afterwards, so the query has to replace the map and not
    // add to it.
    Counts counts{{777, {9, 9}}};
    QCOMPARE(m_db->QueryAlarmHandleInfo(dayCondition(devices, types, channel), counts), 0);
    QCOMPARE(CountsText(counts), expected);
}

void tst_AlarmDb::dayListHoldsMatchingEventsNewestFirst_data()
{
    QTest::addColumn<QByteArray>("devices");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("dealType");
    QTest::addColumn<QVector<int>>("expected");
    // Row 7 lies on the last second of the day and is still included. The order is by time and not
    // by id: row 9 at 7 h comes before row 8 at 6 h.
    QTest::newRow("unhandled, window ends inclusive")
        << QByteArray() << -1 << 16 << QVector<int>{7, 9, 8, 4, 3, 1};
    QTest::newRow("handled") << QByteArray() << -1 << 2 << QVector<int>{5, 2};
    // A deal type of -1 takes handled and unhandled events alike, which is how row 2 gets in.
    QTest::newRow("either state of one channel")
        << QByteArray("(12)") << 1 << -1 << QVector<int>{7, 9, 2, 1};
    QTest::newRow("nothing matches") << QByteArray("(4040)") << -1 << 16 << QVector<int>{};
}

void tst_AlarmDb::dayListHoldsMatchingEventsNewestFirst()
{
    QFETCH(QByteArray, devices);
    QFETCH(int, channel);
    QFETCH(int, dealType);
    QFETCH(QVector<int>, expected);
    // Starts with one default event, which would show up as an extra id if the list were only
    // appended to.
    QList<AlarmEventHandleInfo_t> events{AlarmEventHandleInfo_t()};
    QCOMPARE(m_db->QueryAlarmCurDayDate(dayCondition(devices, "", channel), dealType, events), 0);
    QCOMPARE(idsOf(events), expected);
}

// A stored row's device and channel are the ones the host's device lookups read from the same
// source id, so a query built from QCommon::GetDevInfo finds the event.
void tst_AlarmDb::rowsReadSourceIdsAsDeviceLookupsDo_data()
{
    QTest::addColumn<QString>("sourceId");
    QTest::addColumn<QString>("expected");
    QTest::newRow("four fields") << "12$1$0$3"
                                 << "302:1/0";
    QTest::newRow("two fields") << "12$3"
                                << "302:1/0";
    QTest::newRow("five fields") << "12$1$0$1$7"
                                 << "302:1/0";
    // Such an event is still stored: the test finds it by device alone, and only the query for one
    // channel misses it.
    QTest::newRow("channel not a number matches no channel") << "12$1$0$x"
                                                             << "";
}

void tst_AlarmDb::rowsReadSourceIdsAsDeviceLookupsDo()
{
    QFETCH(QString, sourceId);
    QFETCH(QString, expected);
    AlarmEventDBManager db;
    QVERIFY(db.OpenInMemory());
    QVector<AlarmEventHandleInfo_t> events{makeEvent(sourceId, 302, kDayStart + 60, 16)};
    QCOMPARE(db.InsertAlarmEvents(events), 0);

    // The condition is built from what GetDevInfo reads and not from fixed numbers, so the test
    // fails if the two ways of reading a source id drift apart.
    const QPair<int64_t, int> parts = QCommon::GetDevInfo(sourceId);
    const QByteArray devices = "(" + QByteArray::number(qlonglong(parts.first)) + ")";
    QCOMPARE(countsText(db, dayCondition(devices, "", parts.second)), expected);
    QCOMPARE(countsText(db, dayCondition(devices, "", -1)), QString("302:1/0"));
}

// The first number depends on the deal type, the second does not. For 302, rows 1, 4 and 9 are
// unhandled, which gives 3; handled row 2 brings the total to 4.
void tst_AlarmDb::countsByDealAndType_data()
{
    QTest::addColumn<int>("dealType");
    QTest::addColumn<int>("alarmType");
    QTest::addColumn<int>("dateNum");
    QTest::addColumn<int>("totalNum");
    QTest::newRow("unhandled, every type") << 16 << -1 << 6 << 8;
    QTest::newRow("unhandled of one type") << 16 << 302 << 3 << 4;
    QTest::newRow("handled of one type") << 2 << 5 << 1 << 2;
    QTest::newRow("type not stored") << 16 << 1080 << 0 << 0;
}

void tst_AlarmDb::countsByDealAndType()
{
    QFETCH(int, dealType);
    QFETCH(int, alarmType);
    QFETCH(int, dateNum);
    QFETCH(int, totalNum);
    // No real count is negative, so even the row that expects 0 shows that the query wrote its
    // answer.
    int count = -5;
    QCOMPARE(m_db->QueryAlarmDateNum(dayCondition(), dealType, count, alarmType), 0);
    QCOMPARE(count, dateNum);
    count = -5;
    QCOMPARE(m_db->QueryAlarmTodayTotalNum(dayCondition(), alarmType, count), 0);
    QCOMPARE(count, totalNum);
}

void tst_AlarmDb::sevenDayTotalsPerType()
{
    AlarmQueryCondition cond = dayCondition("(12,999)");
    // The window runs from six days before to one day after, so rows 6 and 10 just outside the day
    // now count. Type 302 on device 12 then has rows 1, 2, 6, 9 and 10, which makes 5.
    cond.tStart = kDayStart - 6 * 86400;
    cond.tEnd = kDayEnd + 86400;
    QVector<QPair<int, int>> totals{{1, 1}};
    QCOMPARE(m_db->QueryAlarmSevenDayData(cond, totals), 0);
    const QVector<QPair<int, int>> expected{{5, 1}, {302, 5}, {303, 2}};
    QCOMPARE(totals, expected);
}

void tst_AlarmDb::allTypesAscending()
{
    // The stale 42 must not survive in the answer.
    QVector<int> types{42};
    QCOMPARE(m_db->QueryAllAlarmType(types), 0);
    QCOMPARE(types, (QVector<int>{5, 302, 303}));
}

void tst_AlarmDb::storedEventReadsBackWhole()
{
    AlarmEvent event;
    event.strSourceId = QStringLiteral("77$1$0$3");
    // Differs from the source id, so that a mix-up of the two columns would show.
    event.strSourceKey = QStringLiteral("77$1$0$9");
    event.iAlarmType = 184;
    event.iAction = 2;
    event.strPicPath = QStringLiteral("/data/snap 1.jpg");
    event.tAlarmTime = kDayStart + 10;
    // Zero bytes come first and a non-text byte last, so the data survives only if it is stored by
    // its length of 283 and not as a string.
    event.baExtData = QByteArray(281, '\0') + QByteArray("\x01\xff", 2);
    event.bValid = true;
    event.bSkipAcs = true;
    event.strTimeText = QStringLiteral("2024-03-10 00:00:10");
    // With no terminator the array has to be stored by its size; the comparison below passes the
    // size for the same reason.
    std::memset(event.szInfo, 'x', sizeof event.szInfo); // no NUL anywhere
    QCOMPARE(m_db->InsertAlarmEvent(event), 0);

    QList<AlarmEventHandleInfo_t> found;
    QCOMPARE(m_db->QueryAlarmCurDayDate(dayCondition("(77)", "(184)", 3), -1, found), 0);
    QCOMPARE(found.size(), 1);
    const AlarmEventHandleInfo_t &back = found.first();
    QCOMPARE(back.iEventId, event.iEventId);
    QCOMPARE(back.strSourceId, event.strSourceId);
    QCOMPARE(back.strSourceKey, event.strSourceKey);
    QCOMPARE(back.iAction, 2);
    QCOMPARE(back.strPicPath, event.strPicPath);
    QCOMPARE(back.tAlarmTime, event.tAlarmTime);
    QCOMPARE(back.dtAlarmTime, QDateTime::fromSecsSinceEpoch(event.tAlarmTime));
    QCOMPARE(back.baExtData, event.baExtData);
    QVERIFY(back.bValid && back.bSkipAcs);
    QCOMPARE(back.strTimeText, event.strTimeText);
    QCOMPARE(QByteArray(back.szInfo, sizeof back.szInfo), QByteArray(sizeof event.szInfo, 'x'));
    // A newly inserted event reads back as unhandled, with no handler and no valid handling time.
    QCOMPARE(back.iHandleState, 16);
    QVERIFY(back.strHandler.isEmpty() && !back.dtHandleTime.isValid());
}

// An accepted list is either empty or one pair of parentheses around plain ids with single commas
// between them. Each row breaks that form in one list, or exceeds the range of an id.
void tst_AlarmDb::malformedConditionRefusedByEveryQuery_data()
{
    QTest::addColumn<QByteArray>("devices");
    QTest::addColumn<QByteArray>("types");
    QTest::newRow("unclosed") << QByteArray("(1,2") << QByteArray();
    QTest::newRow("statement inside") << QByteArray("(1;DROP TABLE alarm_event)") << QByteArray();
    QTest::newRow("no ids") << QByteArray("()") << QByteArray();
    QTest::newRow("no parentheses") << QByteArray("12,345") << QByteArray();
    QTest::newRow("space") << QByteArray("(12, 345)") << QByteArray();
    QTest::newRow("plus sign") << QByteArray("(+12)") << QByteArray();
    QTest::newRow("empty entry") << QByteArray("(12,,345)") << QByteArray();
    QTest::newRow("trailing comma") << QByteArray("(12,)") << QByteArray();
    QTest::newRow("text after") << QByteArray("(12)x") << QByteArray();
    QTest::newRow("two lists") << QByteArray("(12),(345)") << QByteArray();
    // The length is given because the literal would otherwise end at its NUL; all 5 bytes,
    // including the closing parenthesis, have to reach the query.
    QTest::newRow("NUL inside") << QByteArray("(12\0)", 5) << QByteArray();
    // This is 2 to the power of 63, one more than a signed 64-bit id can hold; the type in the
    // next row is likewise one past the 32-bit maximum.
    QTest::newRow("device beyond 64 bits") << QByteArray("(9223372036854775808)") << QByteArray();
    QTest::newRow("type beyond 32 bits") << QByteArray() << QByteArray("(2147483648)");
    QTest::newRow("type clause") << QByteArray() << QByteArray("(302) OR 1=1");
    QTest::newRow("quoted type") << QByteArray("(12)") << QByteArray("('302')");
}

void tst_AlarmDb::malformedConditionRefusedByEveryQuery()
{
    QFETCH(QByteArray, devices);
    QFETCH(QByteArray, types);
    AlarmQueryCondition cond = dayCondition();
    // Set on the fields directly, because dayCondition takes C strings and would cut the text at
    // an embedded NUL.
    cond.strDevices = devices.toStdString();
    cond.strAlarmTypes = types.toStdString();

    QList<AlarmEventHandleInfo_t> events{AlarmEventHandleInfo_t()};
    // These junk values must all be unchanged after the refusals, so a caller never sees a
    // half-written answer.
    int count = -5;
    Counts counts{{777, {9, 9}}};
    QVector<QPair<int, int>> totals{{1, 1}};
    QCOMPARE(m_db->QueryAlarmCurDayDate(cond, 16, events), -1);
    QCOMPARE(m_db->QueryAlarmDateNum(cond, 16, count, -1), -1);
    QCOMPARE(m_db->QueryAlarmTodayTotalNum(cond, 302, count), -1);
    QCOMPARE(m_db->QueryAlarmHandleInfo(cond, counts), -1);
    QCOMPARE(m_db->QueryAlarmSevenDayData(cond, totals), -1);
    QCOMPARE(events.size(), 1);
    QCOMPARE(count, -5);
    QCOMPARE(CountsText(counts), QStringLiteral("777:9/9"));
    QCOMPARE(totals.size(), 1);
    // Nothing of the text reached the database.
    QCOMPARE(countsText(*m_db, dayCondition()), kFixtureDayCounts);
}

// Calls on a closed manager return -1 and leave the caller's count, list and event id as they
// were.
void tst_AlarmDb::closedDatabaseAnswersNothing()
{
    m_db->Close();
    QVERIFY(!m_db->IsOpen());
    int count = -5;
    QVector<int> types{42};
    AlarmEvent event;
    QCOMPARE(m_db->QueryAlarmDateNum(dayCondition(), 16, count, -1), -1);
    QCOMPARE(m_db->QueryAllAlarmType(types), -1);
    QCOMPARE(m_db->InsertAlarmEvent(event), -1);
    QCOMPARE(m_db->BatchHandleAlarmInfoFinished({makeEvent("12$1$0$1", 302, kDayStart, 2)}), -1);
    QCOMPARE(count, -5);
    QCOMPARE(types, QVector<int>{42});
    QCOMPARE(event.iEventId, 0);
}

void tst_AlarmDb::insertAssignsIdsAndRefusesTakenOnes()
{
    AlarmEvent first;
    first.tAlarmTime = kDayStart;
    AlarmEvent second = first;
    QCOMPARE(m_db->InsertAlarmEvent(first), 0);
    QCOMPARE(m_db->InsertAlarmEvent(second), 0);
    // The fixture holds ids 1 to 10, so the next two are 11 and 12.
    QCOMPARE(first.iEventId, 11);
    QCOMPARE(second.iEventId, 12);

    // The copy brings id 11 along, which is already stored. Type 999 occurs nowhere else, so the
    // query below would reveal both an added row and an overwritten one.
    AlarmEvent taken = first;
    taken.iAlarmType = 999;
    QCOMPARE(m_db->InsertAlarmEvent(taken), -1);
    QCOMPARE(taken.iEventId, 11);
    int count = 0;
    QCOMPARE(m_db->QueryAlarmTodayTotalNum(dayCondition(), 999, count), 0);
    QCOMPARE(count, 0);
}

void tst_AlarmDb::failedInsertBatchStoresNothing()
{
    // The second event takes the id of a stored one.
    QVector<AlarmEventHandleInfo_t> events{makeEvent("50$1$0$1", 302, kDayStart, 16),
                                           makeEvent("50$1$0$1", 302, kDayStart, 16)};
    events[1].iEventId = 3;
    QCOMPARE(m_db->InsertAlarmEvents(events), -1);
    // The first event could have been stored, but it goes with the failed batch, and its id must
    // not be left set as if it had been.
    QCOMPARE(events[0].iEventId, 0);
    QCOMPARE(countsText(*m_db, dayCondition("(50)")), QString());
}

void tst_AlarmDb::batchHandlingWritesResults()
{
    QList<AlarmEventHandleInfo_t> unhandled;
    // Gives rows 7, 9, 3 and 1, the unhandled events of device 12 within the day.
    QCOMPARE(m_db->QueryAlarmCurDayDate(dayCondition("(12)"), 16, unhandled), 0);
    const QDateTime handleTime = kDay.addSecs(12 * 3600);
    for (AlarmEventHandleInfo_t &event : unhandled) {
        event.iHandleState = 2;
        event.strHandler = QStringLiteral("bob");
        // The quote, semicolon and dashes mean something in SQL, so the remark comes back
        // unchanged only if it is never read as part of a statement.
        event.strRemark = QStringLiteral("false alarm ' ; --");
        event.dtHandleTime = handleTime;
    }
    unhandled.append(makeEvent("12$1$0$1", 302, kDayStart, 2)); // id 0: not stored, skipped
    QCOMPARE(m_db->BatchHandleAlarmInfoFinished(unhandled), 0);

    // Rows 1 and 9 join the already handled row 2 for 302, giving 0/3; rows 3 and 7 give 0/2 for
    // 303.
    QCOMPARE(countsText(*m_db, dayCondition("(12)")), QStringLiteral("302:0/3 303:0/2"));
    QList<AlarmEventHandleInfo_t> handled;
    QCOMPARE(m_db->QueryAlarmCurDayDate(dayCondition("(12)", "(303)"), 2, handled), 0);
    QCOMPARE(handled.size(), 2);
    QCOMPARE(handled.first().strHandler, QStringLiteral("bob"));
    QCOMPARE(handled.first().strRemark, QStringLiteral("false alarm ' ; --"));
    QCOMPARE(handled.first().dtHandleTime, handleTime);
}

void tst_AlarmDb::unhandledResultNeverUndoesHandling()
{
    // A disappearance confirms the record as it was stored before handling: state 16.
    AlarmEventHandleInfo_t stale = makeEvent("12$1$0$1", 302, kDayStart + 3600, 16);
    stale.iEventId = 2;
    // The call reports success although it changes nothing: an unhandled state for a handled row
    // is passed over and not treated as an error.
    QCOMPARE(m_db->BatchHandleAlarmInfoFinished({stale}), 0);
    QList<AlarmEventHandleInfo_t> handled;
    QCOMPARE(m_db->QueryAlarmCurDayDate(dayCondition("(12)", "(302)"), 2, handled), 0);
    QCOMPARE(idsOf(handled), QVector<int>{2});
    QCOMPARE(handled.first().strHandler, QStringLiteral("ann"));
}

void tst_AlarmDb::failedBatchRollsBackWholeBatch()
{
    QTemporaryDir folder;
    // The database has to be a file here, because the trigger is added through a second
    // connection, which could not reach one held in memory.
    const QString path = folder.filePath(QStringLiteral("alarms.db"));
    m_db.reset(new AlarmEventDBManager);
    openFixture(*m_db, path);
    // The trigger makes any update of row 4 fail. That row comes last in the batch, so the results
    // for rows 1 and 3 are ahead of it and must be undone with it.
    QVERIFY(runOnFile(path, QStringLiteral(
                                "CREATE TRIGGER fault BEFORE UPDATE ON alarm_event "
                                "WHEN NEW.event_id = 4 BEGIN SELECT RAISE(ABORT, 'disk'); END")));
    QList<AlarmEventHandleInfo_t> batch;
    for (int id : {1, 3, 4}) {
        // Ids start at 1 and the list at 0, so row id is found at index id - 1.
        AlarmEventHandleInfo_t result = fixtureEvents()[id - 1];
        result.iEventId = id;
        result.iHandleState = 2;
        batch << result;
    }
    QCOMPARE(m_db->BatchHandleAlarmInfoFinished(batch), -1);
    QCOMPARE(countsText(*m_db, dayCondition()), kFixtureDayCounts);
    // Without row 4 the same batch goes through: row 1 moves 302 from 3/1 to 2/2, and row 3 moves
    // 303 from 2/0 to 1/1.
    batch.removeLast();
    QCOMPARE(m_db->BatchHandleAlarmInfoFinished(batch), 0);
    QCOMPARE(countsText(*m_db, dayCondition()), QStringLiteral("5:1/1 302:2/2 303:1/1"));
}

void tst_AlarmDb::badStateRefusesWholeBatch()
{
    AlarmEventHandleInfo_t good = fixtureEvents()[0];
    good.iEventId = 1;
    good.iHandleState = 2;
    AlarmEventHandleInfo_t bad = good;
    bad.iEventId = 3;
    // 7 is neither the handled nor the unhandled state. The valid result stands before it in the
    // batch, so a write made ahead of the check would show in the counts.
    bad.iHandleState = 7;
    QCOMPARE(m_db->BatchHandleAlarmInfoFinished({good, bad}), -1);
    QCOMPARE(countsText(*m_db, dayCondition("(12)")), QStringLiteral("302:2/1 303:2/0"));
}

// The test functions of this class are spread over several sources, but the program has one main,
// defined here.
QTEST_MAIN(tst_AlarmDb)
