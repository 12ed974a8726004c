#include <AlarmQuery.h>

#include <QDateTime>
#include <QtTest>

#include <vector>

using namespace VarnelUI;

// The module's query helpers: the condition's id lists and day windows.
class tst_AlarmQuery : public QObject
{
    Q_OBJECT

private slots:
    void numberLists_data();
    void numberLists();
    void dayWindow_data();
    void dayWindow();
    void todayWindow();
};

void tst_AlarmQuery::numberLists_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QList<qlonglong>>("ids");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("fresh, no ids") << QByteArray() << QList<qlonglong>() << QByteArray();
    QTest::newRow("no ids keep the field")
        << QByteArray("(7)") << QList<qlonglong>() << QByteArray("(7)");
    QTest::newRow("single id") << QByteArray() << QList<qlonglong>{12} << QByteArray("(12)");
    QTest::newRow("several ids") << QByteArray() << QList<qlonglong>{12, 345}
                                 << QByteArray("(12,345)");
    QTest::newRow("ids replace the field")
        << QByteArray("(7)") << QList<qlonglong>{7, 12, 1005} << QByteArray("(7,12,1005)");
    QTest::newRow("negative id") << QByteArray() << QList<qlonglong>{-1} << QByteArray("(-1)");
    QTest::newRow("64-bit id") << QByteArray() << QList<qlonglong>{8589934593LL}
                               << QByteArray("(8589934593)");
}

void tst_AlarmQuery::numberLists()
{
    QFETCH(QByteArray, before);
    QFETCH(QList<qlonglong>, ids);
    QFETCH(QByteArray, after);

    AlarmQueryCondition condition;
    condition.strDevices = before.toStdString();
    condition.strAlarmTypes = before.toStdString();
    const std::vector<int64_t> deviceIds(ids.cbegin(), ids.cend());
    AlarmQuery::SetDeviceList(condition, deviceIds);
    QCOMPARE(QByteArray::fromStdString(condition.strDevices), after);

    if (ids.size() == 1 && ids.first() > INT32_MAX)
        return; // not an alarm type
    std::vector<int> types;
    for (const qlonglong id : ids)
        types.push_back(int(id));
    AlarmQuery::SetTypeList(condition, types);
    QCOMPARE(QByteArray::fromStdString(condition.strAlarmTypes), after);
}

void tst_AlarmQuery::dayWindow_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::newRow("one day") << QDate(2024, 3, 5) << QDate(2024, 3, 5);
    QTest::newRow("leap day") << QDate(2024, 2, 29) << QDate(2024, 2, 29);
    QTest::newRow("seven days to new year's eve") << QDate(2023, 12, 25) << QDate(2023, 12, 31);
    QTest::newRow("past 2038") << QDate(2040, 6, 1) << QDate(2040, 6, 1);
}

void tst_AlarmQuery::dayWindow()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);

    AlarmQueryCondition condition;
    AlarmQuery::SetDaysWindow(condition, first, last);
    QCOMPARE(QDateTime::fromSecsSinceEpoch(condition.tStart), QDateTime(first, QTime(0, 0, 0)));
    QCOMPARE(QDateTime::fromSecsSinceEpoch(condition.tEnd), QDateTime(last, QTime(23, 59, 59)));
    QCOMPARE(condition.iChannel, -1);
    QVERIFY(condition.strDevices.empty());
}

void tst_AlarmQuery::todayWindow()
{
    AlarmQueryCondition condition;
    QDate today;
    do { // a run across midnight tries again
        today = QDate::currentDate();
        AlarmQuery::SetTodayWindow(condition);
    } while (today != QDate::currentDate());

    AlarmQueryCondition expected;
    AlarmQuery::SetDayWindow(expected, today);
    QCOMPARE(condition.tStart, expected.tStart);
    QCOMPARE(condition.tEnd, expected.tEnd);
    QCOMPARE(QDateTime::fromSecsSinceEpoch(condition.tStart).date(), today);
}

QTEST_MAIN(tst_AlarmQuery)
#include "tst_alarmquery.moc"
