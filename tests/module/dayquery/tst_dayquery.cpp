// Today's-event queries over the configured alarm sources: the device list, the sources with
// their enabled types, and today's events of a type and handle state, on any thread.
#include <ModuleFixture.h>

#include <ModuleTable.h>
#include <QAlarmEventDataManage.h>
#include <QAlarmEventDayQuery.h>

#include <QtConcurrent>
#include <QtTest>

#include <limits>

using VarnelTest::MakeAlarmEvent;
using VarnelTest::ModuleFixture;
using VarnelUI::QAlarmEventDayQuery;
using Sources = QAlarmEventDayQuery::SourceTypes;

namespace {

// Device 12 has channel ids 3, 4 and 7 (numbers 1, 2, 3); 345 channel id 9; 5000000001, beyond
// 32 bits, channel id 500000000101 (number 1). The scheme of 345 is disabled.
const char kFixture[] = R"({
  "devices": [
    { "id": 12, "name": "Gate", "type": 3, "channels": [
        { "id": 3, "number": 1, "name": "Entry" },
        { "id": 4, "number": 2, "name": "Exit" },
        { "id": 7, "number": 3, "name": "Fence" } ] },
    { "id": 345, "name": "Yard", "type": 20, "channels": [
        { "id": 9, "number": 1, "name": "Yard" } ] },
    { "id": 5000000001, "name": "Lobby", "type": 20, "channels": [
        { "id": 500000000101, "number": 1, "name": "Lobby" } ] } ],
  "alarmSchemes": [
    { "deviceId": 12, "channelId": 3, "alarmTypes": [302, 303] },
    { "deviceId": 12, "channelId": 4, "alarmTypes": [5] },
    { "deviceId": 345, "channelId": 9, "alarmTypes": [302], "enabled": false },
    { "deviceId": 5000000001, "channelId": 500000000101, "alarmTypes": [302] } ]
})";

const QDate kDay(2031, 3, 14);

qint64 secondsAt(const QDate &day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(day, QTime(hour, minute, second)).toSecsSinceEpoch();
}

// The day's events, stored in this order; their labels name them in the tables.
struct Stored
{
    const char *label;
    AlarmEventHandleInfo_t event;
};

QVector<Stored> dayEvents()
{
    return {
        {"gate entry 302", MakeAlarmEvent(12, 1, 302, secondsAt(kDay, 8))},
        {"gate entry 303", MakeAlarmEvent(12, 1, 303, secondsAt(kDay, 9))},
        {"gate entry 5, not its type", MakeAlarmEvent(12, 1, 5, secondsAt(kDay, 9, 30))},
        {"gate exit 5", MakeAlarmEvent(12, 2, 5, secondsAt(kDay, 10))},
        {"gate exit 302, not its type", MakeAlarmEvent(12, 2, 302, secondsAt(kDay, 10, 30))},
        {"gate entry 302 handled", MakeAlarmEvent(12, 1, 302, secondsAt(kDay, 11), 2)},
        {"gate entry 302 yesterday",
         MakeAlarmEvent(12, 1, 302, secondsAt(kDay.addDays(-1), 23, 59, 59))},
        {"yard 302, scheme disabled", MakeAlarmEvent(345, 1, 302, secondsAt(kDay, 11))},
        {"lobby 302", MakeAlarmEvent(5000000001, 1, 302, secondsAt(kDay, 7))},
        {"gate entry 302 last second", MakeAlarmEvent(12, 1, 302, secondsAt(kDay, 23, 59, 59))},
    };
}

// The labels of the events, by their ids.
QStringList labelsOf(const std::vector<AlarmEventHandleInfo_t> &events,
                     const QVector<Stored> &stored)
{
    QStringList labels;
    for (const AlarmEventHandleInfo_t &event : events) {
        QString label = QStringLiteral("unknown event %1").arg(event.iEventId);
        for (const Stored &entry : stored) {
            if (entry.event.iEventId == event.iEventId)
                label = QString::fromLatin1(entry.label);
        }
        labels << label;
    }
    return labels;
}

QString sourcesText(const Sources &sources)
{
    QStringList lines;
    for (const auto &source : sources) {
        QStringList types;
        for (const int type : source.second)
            types << QString::number(type);
        lines << QString::fromStdString(source.first) + QLatin1Char(':')
                     + types.join(QLatin1Char(','));
    }
    return lines.join(QLatin1Char(' '));
}

} // namespace

class tst_DayQuery : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deviceListNamesEveryDevice_data();
    void deviceListNamesEveryDevice();
    void sourcesKeepEnabledTypesBehindGivenOnes();
    void sourceConditionNamesDeviceAndChannel_data();
    void sourceConditionNamesDeviceAndChannel();
    void todaysEventsOfConfiguredTypes_data();
    void todaysEventsOfConfiguredTypes();
    void todaysEventsAlikeOnWorkerThreads();

private:
    std::vector<AlarmEventHandleInfo_t> TodaysEvents(int type, AlarmQueryCondition *cond = nullptr);

    std::unique_ptr<ModuleFixture> m_host;
    std::unique_ptr<VarnelUI::QAlarmEventDataManage> m_feed;
    std::unique_ptr<QAlarmEventDayQuery> m_query;
    QVector<Stored> m_stored;
};

void tst_DayQuery::init()
{
    m_host.reset(new ModuleFixture(kFixture));
    ModuleFixture::FixClock(QDateTime(kDay, QTime(12, 0)));
    m_stored = dayEvents();
    QVector<AlarmEventHandleInfo_t> events;
    for (const Stored &entry : qAsConst(m_stored))
        events << entry.event;
    m_host->Store(events);
    for (int i = 0; i < events.size(); ++i)
        m_stored[i].event.iEventId = events.at(i).iEventId;
    m_feed.reset(new VarnelUI::QAlarmEventDataManage);
    m_query.reset(new QAlarmEventDayQuery(m_feed.get()));
}

void tst_DayQuery::cleanup()
{
    m_query.reset();
    m_feed.reset();
    m_host.reset();
}

std::vector<AlarmEventHandleInfo_t> tst_DayQuery::TodaysEvents(int type, AlarmQueryCondition *cond)
{
    AlarmQueryCondition own;
    std::vector<AlarmEventHandleInfo_t> events;
    m_query->GetCurDayAlarmList(cond ? *cond : own, events, type, 16);
    return events;
}

void tst_DayQuery::deviceListNamesEveryDevice_data()
{
    QTest::addColumn<bool>("withDeviceManager");
    QTest::addColumn<QByteArray>("devices");
    QTest::addColumn<QString>("expected");
    QTest::newRow("every device, 64-bit ids whole")
        << true << QByteArray() << "(12,345,5000000001)";
    QTest::newRow("no devices: left as it was")
        << true << QByteArray(R"({"devices": [], "alarmSchemes": []})") << "";
    QTest::newRow("no device manager: left as it was") << false << QByteArray() << "";
}

void tst_DayQuery::deviceListNamesEveryDevice()
{
    QFETCH(bool, withDeviceManager);
    QFETCH(QByteArray, devices);
    QFETCH(QString, expected);
    if (!devices.isEmpty()) {
        cleanup();
        m_host.reset(new ModuleFixture(devices));
        m_feed.reset(new VarnelUI::QAlarmEventDataManage);
        m_query.reset(new QAlarmEventDayQuery(m_feed.get()));
    }
    if (!withDeviceManager)
        VarnelUI::ModuleTable::Global().SetEntry(VarnelUI::ModuleTable::DeviceManagerIndex, nullptr);
    AlarmQueryCondition cond;
    m_query->GetAllDevice(cond);
    QCOMPARE(QString::fromStdString(cond.strDevices), expected);
}

void tst_DayQuery::sourcesKeepEnabledTypesBehindGivenOnes()
{
    Sources sources{{"12$1$0$3", {999}}};
    m_query->GetAllDeviceAndAlarmType(sources);
    QCOMPARE(sourcesText(sources), QStringLiteral("12$1$0$3:999,302,303 12$1$0$4:5 "
                                                  "5000000001$1$0$500000000101:302"));
}

void tst_DayQuery::sourceConditionNamesDeviceAndChannel_data()
{
    QTest::addColumn<bool>("withDeviceManager");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("devices");
    QTest::addColumn<int>("channel");
    QTest::newRow("channel id to its number") << true << "12$1$0$4" << true << "(12)" << 2;
    QTest::newRow("64-bit device and channel ids")
        << true << "5000000001$1$0$500000000101" << true << "(5000000001)" << 1;
    QTest::newRow("unknown channel id stands for itself")
        << true << "12$1$0$77" << true << "(12)" << 77;
    QTest::newRow("unknown channel id beyond int names none")
        << true << "12$1$0$9999999999" << false << "(old)" << 6;
    QTest::newRow("text that does not split") << true << "gate" << true << "(-1)" << -1;
    QTest::newRow("no device manager: the channel id")
        << false << "12$1$0$4" << true << "(12)" << 4;
}

void tst_DayQuery::sourceConditionNamesDeviceAndChannel()
{
    QFETCH(bool, withDeviceManager);
    QFETCH(QString, source);
    QFETCH(bool, named);
    QFETCH(QString, devices);
    QFETCH(int, channel);
    if (!withDeviceManager)
        VarnelUI::ModuleTable::Global().SetEntry(VarnelUI::ModuleTable::DeviceManagerIndex, nullptr);
    AlarmQueryCondition cond;
    cond.strDevices = "(old)";
    cond.iChannel = 6;
    QCOMPARE(QAlarmEventDayQuery::SetSourceCondition(source.toStdString(), cond), named);
    QCOMPARE(QString::fromStdString(cond.strDevices), devices);
    QCOMPARE(cond.iChannel, channel);
}

void tst_DayQuery::todaysEventsOfConfiguredTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("lastDevices");
    QTest::addColumn<int>("lastChannel");
    QTest::addColumn<QString>("lastTypes");
    QTest::newRow("every type, source after source")
        << -1
        << QStringList{"gate entry 302 last second", "gate entry 303", "gate entry 302",
                       "gate exit 5", "lobby 302"}
        << "(5000000001)" << 1 << "(302)";
    QTest::newRow("one type; sources without it not asked")
        << 303 << QStringList{"gate entry 303"} << "(12)" << 1 << "(303)";
    QTest::newRow("a type of the second source only")
        << 5 << QStringList{"gate exit 5"} << "(12)" << 2 << "(5)";
    QTest::newRow("a type of two sources")
        << 302 << QStringList{"gate entry 302 last second", "gate entry 302", "lobby 302"}
        << "(5000000001)" << 1 << "(302)";
    QTest::newRow("a type no source has") << 999 << QStringList() << "" << -1 << "";
}

void tst_DayQuery::todaysEventsOfConfiguredTypes()
{
    QFETCH(int, type);
    QFETCH(QStringList, expected);
    QFETCH(QString, lastDevices);
    QFETCH(int, lastChannel);
    QFETCH(QString, lastTypes);
    AlarmQueryCondition cond;
    const std::vector<AlarmEventHandleInfo_t> events = TodaysEvents(type, &cond);
    QCOMPARE(labelsOf(events, m_stored), expected);
    QCOMPARE(QString::fromStdString(cond.strDevices), lastDevices);
    QCOMPARE(cond.iChannel, lastChannel);
    QCOMPARE(QString::fromStdString(cond.strAlarmTypes), lastTypes);
    QCOMPARE(cond.tStart, secondsAt(kDay, 0));
    QCOMPARE(cond.tEnd, secondsAt(kDay, 23, 59, 59));
}

void tst_DayQuery::todaysEventsAlikeOnWorkerThreads()
{
    const QStringList expected = labelsOf(TodaysEvents(-1), m_stored);
    QList<QFuture<QStringList>> runs;
    for (int i = 0; i < 8; ++i) {
        runs << QtConcurrent::run([this] {
            QStringList labels;
            for (int round = 0; round < 20 && labels.isEmpty(); ++round) {
                const QStringList found = labelsOf(TodaysEvents(-1), m_stored);
                if (found != labelsOf(TodaysEvents(-1), m_stored))
                    labels << QStringLiteral("two runs differ");
                else if (round == 19)
                    labels = found;
            }
            return labels;
        });
    }
    for (QFuture<QStringList> &run : runs)
        QCOMPARE(run.result(), expected);
}

QTEST_MAIN(tst_DayQuery)
#include "tst_dayquery.moc"
