// The alarm feed: host callbacks turned into signals on the GUI thread, the access-control marks
// and clock, the display-refresh switch, the feed's lifetime against a raising host, and the
// facade over the host's alarm database.
#include <AlarmEventBuilder.h>

#include <QAlarmEventDataManage.h>

#include <AlarmQuery.h>

#include <alarmevents/AlarmEventManagerStandin.h>
#include <alarmschemes/AlarmSchemeManagerStandin.h>
#include <devices/QCommonStandin.h>
#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmEventMetaTypes.h>
#include <SystemCommon/AlarmEventStatusManager.h>

#include <QThread>
#include <QtTest>

#include <atomic>
#include <ctime>
#include <limits>
#include <memory>
#include <thread>

using SystemCommon::Standin::AlarmEventManagerStandin;
using SystemCommon::Standin::AlarmSchemeManagerStandin;
using SystemCommon::Standin::QCommonStandin;

using VarnelUI::QAlarmEventDataManage;

namespace {

AlarmEvent_t makeEvent(int eventId, int action, const QString &sourceId = QStringLiteral("15$1$0$2"))
{
    return VarnelTest::AlarmEventBuilder(302)
        .EventId(eventId)
        .Action(action)
        .Source(sourceId)
        .Time(1700000000)
        .TimeText(QStringLiteral("as the host wrote it"))
        .Event();
}

// What one feed hands on, and on which threads.
class FeedRecorder
{
public:
    explicit FeedRecorder(QAlarmEventDataManage &feed)
    {
        const auto hostSide = [this](const AlarmEvent_t &) {
            ++hostEmissions;
            if (QThread::currentThread() == qApp->thread())
                ++hostEmissionsOnGuiThread;
        };
        QObject::connect(&feed, &QAlarmEventDataManage::SignalEventOccur, hostSide);
        QObject::connect(&feed, &QAlarmEventDataManage::SignalEventDisappear, hostSide);
        QObject::connect(&feed, &QAlarmEventDataManage::signalAlarmEventOccur,
                         [this](const AlarmEvent_t &event) { Take(occurred, event); });
        QObject::connect(&feed, &QAlarmEventDataManage::signalAlarmEventStopRefresh,
                         [this](const AlarmEvent_t &event) { Take(stopRefresh, event); });
        QObject::connect(&feed, &QAlarmEventDataManage::SignalfreshStatusChanged,
                         [this](bool stopped) { statusChanges.append(stopped); });
    }

    QVector<AlarmEvent_t> occurred;
    QVector<AlarmEvent_t> stopRefresh;
    QVector<bool> statusChanges;
    int offGuiThread = 0;
    std::atomic<int> hostEmissions{0};
    std::atomic<int> hostEmissionsOnGuiThread{0};

private:
    void Take(QVector<AlarmEvent_t> &into, const AlarmEvent_t &event)
    {
        if (QThread::currentThread() != qApp->thread())
            ++offGuiThread;
        into.append(event);
    }
};

} // namespace

class tst_Feed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hostEventsArriveOnTheGuiThreadInOrder();
    void everyFeedHearsEveryEvent();
    void accessControlMarksDecideWhatPasses_data();
    void accessControlMarksDecideWhatPasses();
    void accessControlTimeFollowsTheDeviceClock_data();
    void accessControlTimeFollowsTheDeviceClock();
    void displayRefreshSwitch_data();
    void displayRefreshSwitch();
    void missingHostManagers_data();
    void missingHostManagers();
    void feedDestroyedWhileTheHostRaises();
    void databaseFacadeWithoutDatabase_data();
    void databaseFacadeWithoutDatabase();
    void databaseFacadeForwards();

private:
    // Installs an alarm event manager (with or without database and status managers) and a
    // scheme manager.
    void InstallHost(bool database, bool status, bool schemes = true);
    // Returns once every event raised so far has been handed on or dropped.
    void Settle();

    QSharedPointer<AlarmEventManagerStandin> m_events;
    AlarmEventStatusManager *m_status = nullptr;
    AlarmEventDBManager *m_database = nullptr;
};

void tst_Feed::initTestCase()
{
    // Time texts are local time: the expectations are written for UTC.
    qputenv("TZ", "UTC");
    tzset();
    RegisterAlarmEventMetaTypes();
}

void tst_Feed::init()
{
    InstallHost(false, true);
}

void tst_Feed::cleanup()
{
    AlarmEventManagerStandin::Install(nullptr);
    AlarmSchemeManagerStandin::Install(nullptr);
    m_events.reset();
    QCommonStandin::ResetDeviceSettings();
}

void tst_Feed::InstallHost(bool database, bool status, bool schemes)
{
    m_database = database ? new AlarmEventDBManager : nullptr;
    if (m_database)
        QVERIFY(m_database->OpenInMemory());
    m_status = status ? new AlarmEventStatusManager : nullptr;
    m_events = QSharedPointer<AlarmEventManagerStandin>::create(m_database, m_status);
    AlarmEventManagerStandin::Install(m_events);
    AlarmSchemeManagerStandin::Install(schemes ? QSharedPointer<AlarmSchemeManagerStandin>::create()
                                               : QSharedPointer<AlarmSchemeManagerStandin>());
}

// Once the host's callbacks have run, what they emitted waits in the GUI thread's queue.
void tst_Feed::Settle()
{
    m_events->Flush();
    QCoreApplication::processEvents();
}

void tst_Feed::hostEventsArriveOnTheGuiThreadInOrder()
{
    QAlarmEventDataManage feed;
    FeedRecorder recorder(feed);
    const int count = 400;
    // A host thread of the test's own raises; the manager calls back on its delivery thread.
    std::thread host([this] {
        for (int id = 1; id <= count; ++id) {
            AlarmEvent_t event = makeEvent(id, id % 2 ? 1 : 2);
            event.bValid = true;
            if (id % 4 < 2)
                m_events->RaiseAlarmEvent(event);
            else
                m_events->RaiseACSAlarmEvent(event);
        }
    });
    host.join();
    QTRY_COMPARE(recorder.occurred.size(), count);

    QCOMPARE(recorder.hostEmissionsOnGuiThread.load(), 0);
    QCOMPARE(recorder.offGuiThread, 0);
    QVERIFY(recorder.stopRefresh.isEmpty());
    for (int i = 0; i < count; ++i) {
        const AlarmEvent_t &event = recorder.occurred.at(i);
        QCOMPARE(event.iEventId, i + 1);
        QCOMPARE(event.iAction, (i + 1) % 2 ? 1 : 2); // disappearances leave the same way
        if ((i + 1) % 4 < 2)
            QCOMPARE(event.strTimeText, QString("as the host wrote it"));
    }
}

void tst_Feed::everyFeedHearsEveryEvent()
{
    QAlarmEventDataManage first;
    QAlarmEventDataManage second;
    FeedRecorder firstRecorder(first);
    FeedRecorder secondRecorder(second);
    m_events->RaiseAlarmEvent(makeEvent(7, 1));
    QTRY_COMPARE(firstRecorder.occurred.size(), 1);
    QTRY_COMPARE(secondRecorder.occurred.size(), 1);
    QCOMPARE(secondRecorder.occurred.first().iEventId, 7);
}

void tst_Feed::accessControlMarksDecideWhatPasses_data()
{
    QTest::addColumn<bool>("accessControl");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("skip");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("passes");
    QTest::newRow("occur, shown") << true << 1 << false << true << true;
    QTest::newRow("occur, skipped") << true << 1 << true << true << false;
    QTest::newRow("occur, not valid") << true << 1 << false << false << false;
    QTest::newRow("occur, skipped and not valid") << true << 1 << true << false << false;
    QTest::newRow("disappear, shown") << true << 2 << false << true << true;
    QTest::newRow("disappear, skipped still shown") << true << 2 << true << true << true;
    QTest::newRow("disappear, not valid") << true << 2 << false << false << false;
    QTest::newRow("disappear, skipped and not valid") << true << 2 << true << false << false;
    QTest::newRow("plain occur ignores the marks") << false << 1 << true << false << true;
    QTest::newRow("plain disappear ignores the marks") << false << 2 << true << false << true;
}

void tst_Feed::accessControlMarksDecideWhatPasses()
{
    QFETCH(bool, accessControl);
    QFETCH(int, action);
    QFETCH(bool, skip);
    QFETCH(bool, valid);
    QFETCH(bool, passes);
    QAlarmEventDataManage feed;
    FeedRecorder recorder(feed);
    AlarmEvent_t event = makeEvent(1, action);
    event.bSkipAcs = skip;
    event.bValid = valid;
    if (accessControl)
        m_events->RaiseACSAlarmEvent(event);
    else
        m_events->RaiseAlarmEvent(event);
    Settle();

    QCOMPARE(recorder.occurred.size(), passes ? 1 : 0);
    if (passes)
        QCOMPARE(recorder.occurred.first().iAction, action);
}

void tst_Feed::accessControlTimeFollowsTheDeviceClock_data()
{
    QTest::addColumn<bool>("accessControl");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("sourceId");
    QTest::addColumn<qint64>("offsetDevice");
    QTest::addColumn<int>("offset");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<qint64>("expectedTime");
    QTest::addColumn<QString>("expectedText");
    const qint64 t = 1700000000; // 2023-11-14 22:13:20 UTC
    QTest::newRow("device before the first $")
        << true << 1 << "15$1$0$2" << qint64(15) << 3600 << t << t + 3600 << "2023-11-14 23:13:20";
    QTest::newRow("disappearance shifted too")
        << true << 2 << "15$1$0$2" << qint64(15) << 3600 << t << t + 3600 << "2023-11-14 23:13:20";
    QTest::newRow("64-bit device id") << true << 1 << "5000000001$1$0$1" << qint64(5000000001LL)
                                      << -7200 << t << t - 7200 << "2023-11-14 20:13:20";
    QTest::newRow("no $: the whole id")
        << true << 1 << "15" << qint64(15) << 3600 << t << t + 3600 << "2023-11-14 23:13:20";
    QTest::newRow("not a number: device 0")
        << true << 1 << "door-7$1$0$1" << qint64(0) << 120 << t << t + 120 << "2023-11-14 22:15:20";
    QTest::newRow("another device's offset")
        << true << 1 << "16$1$0$1" << qint64(15) << 3600 << t << t << "2023-11-14 22:13:20";
    QTest::newRow("before 1970") << true << 1 << "15$1$0$2" << qint64(15) << -3700 << qint64(100)
                                 << qint64(-3600) << "1969-12-31 23:00:00";
    QTest::newRow("after 2106") << true << 1 << "15$1$0$2" << qint64(15) << 0
                                << qint64(5000000000LL) << qint64(5000000000LL)
                                << "2128-06-11 08:53:20";
    QTest::newRow("end of the range holds")
        << true << 1 << "15$1$0$2" << qint64(15) << 60 << std::numeric_limits<qint64>::max() - 10
        << std::numeric_limits<qint64>::max() << QString();
    QTest::newRow("start of the range holds")
        << true << 1 << "15$1$0$2" << qint64(15) << -60 << std::numeric_limits<qint64>::min() + 10
        << std::numeric_limits<qint64>::min() << QString();
    QTest::newRow("plain event untouched")
        << false << 1 << "15$1$0$2" << qint64(15) << 3600 << t << t << "as the host wrote it";
}

void tst_Feed::accessControlTimeFollowsTheDeviceClock()
{
    QFETCH(bool, accessControl);
    QFETCH(int, action);
    QFETCH(QString, sourceId);
    QFETCH(qint64, offsetDevice);
    QFETCH(int, offset);
    QFETCH(qint64, time);
    QFETCH(qint64, expectedTime);
    QFETCH(QString, expectedText);
    QCommonStandin::SetDeviceUTCOffset(offsetDevice, offset);
    QAlarmEventDataManage feed;
    FeedRecorder recorder(feed);
    AlarmEvent_t event = makeEvent(1, action, sourceId);
    event.tAlarmTime = time;
    event.bValid = true;
    if (accessControl)
        m_events->RaiseACSAlarmEvent(event);
    else
        m_events->RaiseAlarmEvent(event);
    QTRY_COMPARE(recorder.occurred.size(), 1);

    QCOMPARE(qint64(recorder.occurred.first().tAlarmTime), expectedTime);
    QCOMPARE(recorder.occurred.first().strTimeText, expectedText);
}

void tst_Feed::displayRefreshSwitch_data()
{
    QTest::addColumn<bool>("stoppedAtStart");
    QTest::addColumn<bool>("switchedOnHostThread");
    QTest::newRow("stopped at start, restarted from the GUI") << true << false;
    QTest::newRow("running at start, stopped from the GUI") << false << false;
    QTest::newRow("stopped at start, restarted by a host thread") << true << true;
    QTest::newRow("running at start, stopped by a host thread") << false << true;
}

void tst_Feed::displayRefreshSwitch()
{
    QFETCH(bool, stoppedAtStart);
    QFETCH(bool, switchedOnHostThread);
    m_status->StopRefreshDisplay(stoppedAtStart);
    QAlarmEventDataManage feed;
    FeedRecorder recorder(feed);
    m_events->RaiseAlarmEvent(makeEvent(1, 1));
    QTRY_COMPARE(recorder.occurred.size() + recorder.stopRefresh.size(), 1);
    QCOMPARE(recorder.stopRefresh.size(), stoppedAtStart ? 1 : 0);
    QVERIFY(recorder.statusChanges.isEmpty());

    if (switchedOnHostThread)
        std::thread([this, stoppedAtStart] {
            m_status->StopRefreshDisplay(!stoppedAtStart);
        }).join();
    else
        m_status->StopRefreshDisplay(!stoppedAtStart);
    QTRY_COMPARE(recorder.statusChanges, QVector<bool>{!stoppedAtStart});
    m_events->RaiseAlarmEvent(makeEvent(2, 2));
    QTRY_COMPARE(recorder.occurred.size() + recorder.stopRefresh.size(), 2);
    const QVector<AlarmEvent_t> &second = stoppedAtStart ? recorder.occurred : recorder.stopRefresh;
    QCOMPARE(second.size(), 1);
    QCOMPARE(second.first().iEventId, 2);
    QCOMPARE(recorder.offGuiThread, 0);
}

void tst_Feed::missingHostManagers_data()
{
    QTest::addColumn<bool>("statusManager");
    QTest::addColumn<bool>("schemeManager");
    QTest::addColumn<bool>("passes");
    QTest::newRow("no status manager: refresh runs") << false << true << true;
    QTest::newRow("no scheme manager: nothing leaves") << true << false << false;
}

void tst_Feed::missingHostManagers()
{
    QFETCH(bool, statusManager);
    QFETCH(bool, schemeManager);
    QFETCH(bool, passes);
    InstallHost(false, statusManager, schemeManager);
    QAlarmEventDataManage feed;
    FeedRecorder recorder(feed);
    m_events->RaiseAlarmEvent(makeEvent(1, 1));
    Settle();

    QCOMPARE(recorder.occurred.size(), passes ? 1 : 0);
    QVERIFY(recorder.stopRefresh.isEmpty());
}

void tst_Feed::feedDestroyedWhileTheHostRaises()
{
    std::atomic<bool> raising{true};
    std::thread host([this, &raising] {
        for (int id = 1; raising; ++id) {
            AlarmEvent_t event = makeEvent(id, id % 2 ? 1 : 2);
            event.bValid = true;
            if (id % 3)
                m_events->RaiseAlarmEvent(event);
            else
                m_events->RaiseACSAlarmEvent(event);
            if (id % 16 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    int handedOn = 0;
    for (int round = 0; round < 60; ++round) {
        auto feed = std::make_unique<QAlarmEventDataManage>();
        FeedRecorder recorder(*feed);
        // Each feed goes while the host calls it back, with events still queued to it; some
        // have handed events on before.
        QDeadlineTimer deadline(2000);
        while (recorder.hostEmissions < 1 + round % 4 && !deadline.hasExpired())
            std::this_thread::yield();
        if (round % 2)
            QCoreApplication::processEvents();
        feed.reset();
        handedOn += recorder.occurred.size();
        QCoreApplication::processEvents();
    }
    raising = false;
    host.join();
    m_events->Flush();
    QCoreApplication::processEvents();
    QVERIFY2(handedOn > 0, "the host raised nothing while the feeds lived: the race was not run");
}

void tst_Feed::databaseFacadeWithoutDatabase_data()
{
    QTest::addColumn<bool>("eventManager");
    QTest::newRow("no alarm event manager") << false;
    QTest::newRow("alarm event manager without database") << true;
}

void tst_Feed::databaseFacadeWithoutDatabase()
{
    QFETCH(bool, eventManager);
    if (!eventManager)
        AlarmEventManagerStandin::Install(nullptr);
    QAlarmEventDataManage feed;
    AlarmQueryCondition condition;
    VarnelUI::AlarmQuery::SetTodayWindow(condition);

    int count = 41;
    QCOMPARE(feed.QueryAlarmDateNum(condition, 16, count, -1), -1);
    QCOMPARE(count, 41);
    QCOMPARE(feed.QueryAlarmTodayTotalNum(condition, -1, count), -1);
    QCOMPARE(count, 41);
    QList<AlarmEventHandleInfo_t> events{AlarmEventHandleInfo_t()};
    QCOMPARE(feed.QueryAlarmCurDayDate(condition, 16, events), -1);
    QCOMPARE(events.size(), 1);
    QVector<int> types{3};
    QCOMPARE(feed.QueryAllAlarmType(types), -1);
    QCOMPARE(types, QVector<int>{3});
    QVector<QPair<int, int>> totals{{1, 2}};
    QCOMPARE(feed.QueryAlarmSevenDayData(condition, totals), -1);
    QCOMPARE(totals.size(), 1);
    QMap<int, QPair<int, int>> counts{{5, {1, 1}}};
    QCOMPARE(feed.QueryAlarmHandleInfo(condition, counts), -1);
    QCOMPARE(counts.size(), 1);
    feed.AlarmUnHandleNumChanged(3);
    feed.BatchHandleAlarmInfoFinished(events);
}

void tst_Feed::databaseFacadeForwards()
{
    cleanup();
    InstallHost(true, true);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QVector<AlarmEvent_t> stored;
    for (const int type : {302, 302, 303}) {
        AlarmEvent_t event = makeEvent(0, 1);
        event.iAlarmType = type;
        event.tAlarmTime = now;
        event.dtAlarmTime = QDateTime::fromSecsSinceEpoch(now);
        QCOMPARE(m_database->InsertAlarmEvent(event), 0);
        stored.append(event);
    }
    QAlarmEventDataManage feed;
    AlarmQueryCondition today;
    VarnelUI::AlarmQuery::SetTodayWindow(today);

    AlarmEventHandleInfo_t handled;
    static_cast<AlarmEvent_t &>(handled) = stored.first();
    handled.iHandleState = 2;
    handled.strHandler = QStringLiteral("operator");
    handled.dtHandleTime = QDateTime::currentDateTime();
    feed.BatchHandleAlarmInfoFinished({handled});
    feed.AlarmUnHandleNumChanged(7);

    int unhandled = 0;
    QCOMPARE(feed.QueryAlarmDateNum(today, 16, unhandled, -1), 0);
    QCOMPARE(unhandled, 2);
    QMap<int, QPair<int, int>> counts;
    QCOMPARE(feed.QueryAlarmHandleInfo(today, counts), 0);
    QCOMPARE(counts, (QMap<int, QPair<int, int>>{{302, {1, 1}}, {303, {1, 0}}}));
    QList<AlarmEventHandleInfo_t> events;
    QCOMPARE(feed.QueryAlarmCurDayDate(today, 2, events), 0);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().iEventId, stored.first().iEventId);
    QVector<int> types;
    QCOMPARE(feed.QueryAllAlarmType(types), 0);
    QCOMPARE(types, (QVector<int>{302, 303}));
    QCOMPARE(m_database->UnHandleNum(), 7);
}

QTEST_MAIN(tst_Feed)
#include "tst_feed.moc"
