// The log of a database that keeps failing: its first failure, then a count at intervals.
#include "tst_alarmdb.h"

#include <LogCapture.h>

#include "logging/RepeatedFailureLog.h"

#include <libtql/VkPrintLog.h>

#include <QtTest>

using SystemCommon::Standin::RepeatedFailureLog;

using VarnelTest::LogCapture;

void tst_AlarmDb::repeatedFailuresLoggedOnceThenCounted_data()
{
    // Steps "<operation> <F|S> <ms>": a failure or a success of the operation at that time,
    // with a 60-second interval.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("failures within the interval: one line")
        << QStringList{"Insert F 0", "Insert F 10", "Insert F 59999"}
        << QStringList{"Insert: failed at 0"};
    QTest::newRow("the first failure after the interval carries the count")
        << QStringList{"Insert F 0", "Insert F 10", "Insert F 20", "Insert F 60000",
                       "Insert F 60010"}
        << QStringList{"Insert: failed at 0",
                       "Insert: failed at 60000 (2 more failures since the last line)"};
    QTest::newRow("a success after failures says how many")
        << QStringList{"Insert F 0", "Insert F 10", "Insert S 20", "Insert S 30"}
        << QStringList{"Insert: failed at 0", "Insert: works again after 2 failures"};
    QTest::newRow("successes alone log nothing")
        << QStringList{"Insert S 0", "Insert S 10"} << QStringList();
    QTest::newRow("operations are counted apart")
        << QStringList{"Insert F 0", "Query F 10", "Insert F 20", "Query S 30"}
        << QStringList{"Insert: failed at 0", "Query: failed at 10",
                       "Query: works again after 1 failures"};
}

void tst_AlarmDb::repeatedFailuresLoggedOnceThenCounted()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    LogCapture log;
    int64_t now = 0;
    RepeatedFailureLog failures("FailureLogTest", 60000, [&now] { return now; });
    for (const QString &step : qAsConst(steps)) {
        const QStringList parts = step.split(' ');
        const QByteArray operation = parts.at(0).toUtf8();
        now = parts.at(2).toLongLong();
        if (parts.at(1) == QLatin1String("F"))
            failures.Failed(__FILE__, __LINE__, operation.constData(), tql::VK_LOG_WARN,
                            QStringLiteral("failed at %1").arg(now));
        else
            failures.Succeeded(__FILE__, __LINE__, operation.constData());
    }
    QCOMPARE(log.Lines("FailureLogTest"), expected);
}

// A database that can no longer store (closed here, a full disk in the field) is handed one
// alarm after the other: one line, not one for each.
void tst_AlarmDb::failingDatabaseLogsFirstFailureNotEveryAlarm()
{
    LogCapture log;
    m_db->Close();
    for (int i = 0; i < 500; ++i) {
        AlarmEvent event;
        event.tAlarmTime = AlarmDbFixture::kDayStart;
        QCOMPARE(m_db->InsertAlarmEvent(event), -1);
    }
    QCOMPARE(log.Lines("SystemCommon"), QStringList{"InsertAlarmEvent: the database is not open"});

    QVERIFY(m_db->OpenInMemory());
    AlarmEvent event;
    event.tAlarmTime = AlarmDbFixture::kDayStart;
    QCOMPARE(m_db->InsertAlarmEvent(event), 0);
    QCOMPARE(log.Lines("SystemCommon").last(),
             QStringLiteral("InsertAlarmEvent: works again after 500 failures"));
}
