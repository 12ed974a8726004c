#include <AlarmEventBuilder.h>
#include <AlarmEventRecorder.h>
#include <LogCapture.h>

#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmEventManager.h>
#include <SystemCommon/AlarmEventStatusManager.h>
#include <SystemCommon/AlarmSchemeManager.h>

#include "alarmevents/AlarmEventManagerStandin.h"
#include "alarmschemes/AlarmSchemeManagerStandin.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using SystemCommon::Standin::AlarmEventManagerStandin;
using SystemCommon::Standin::AlarmSchemeManagerStandin;

Q_DECLARE_METATYPE(VarnelTest::AlarmEventRecorder::Callback)

using VarnelTest::AlarmEventRecorder;

namespace {

const QString kGateEntry = QStringLiteral("5000000001$1$0$1");

AlarmEvent_t makeEvent(int type, int action, const QString &source = kGateEntry, int eventId = 0)
{
    return VarnelTest::AlarmEventBuilder(type)
        .Action(action)
        .Source(source)
        .EventId(eventId)
        .Time(QDateTime::currentSecsSinceEpoch())
        .Event();
}

// Polls until done() holds or two seconds pass.
template <class Done>
bool waitFor(Done done)
{
    for (int i = 0; i < 2000 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

} // namespace

// The host's alarm event manager: delivery on its own thread, the listener registries, and the
// display-status switches it holds.
class tst_AlarmServices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void callbackKindAndThread_data();
    void callbackKindAndThread();
    void eventIsStoredBeforeDelivery();
    void failingStoreLogsOnceAndStillDelivers();
    void severalListenersGetEveryEventInOrder();
    void registrationCodes();
    void removeWaitsForRunningCallback();
    void removeFromInsideOwnCallback();
    void removeUnderLoad();
    void destructionDeliversQueuedEvents();
    void hostWithoutAlarmServices();

    void statusSwitches_data();
    void statusSwitches();

private:
    AlarmEventManagerStandin *installEventManager(bool withDatabase);

    QSharedPointer<AlarmEventManagerStandin> m_events;
    QSharedPointer<AlarmSchemeManagerStandin> m_schemes;
};

void tst_AlarmServices::init()
{
    installEventManager(true);
    m_schemes.reset(new AlarmSchemeManagerStandin);
    AlarmSchemeManagerStandin::Install(m_schemes);
}

void tst_AlarmServices::cleanup()
{
    AlarmEventManagerStandin::Install(nullptr);
    AlarmSchemeManagerStandin::Install(nullptr);
    m_events.reset();
    m_schemes.reset();
}

AlarmEventManagerStandin *tst_AlarmServices::installEventManager(bool withDatabase)
{
    AlarmEventDBManager *database = nullptr;
    if (withDatabase) {
        database = new AlarmEventDBManager; // owned by the manager from here on
        if (!database->OpenInMemory())
            qFatal("the in-memory alarm database does not open");
    }
    m_events.reset(new AlarmEventManagerStandin(database, new AlarmEventStatusManager));
    AlarmEventManagerStandin::Install(m_events);
    return m_events.data();
}

void tst_AlarmServices::callbackKindAndThread_data()
{
    QTest::addColumn<bool>("accessControl");
    QTest::addColumn<int>("action");
    QTest::addColumn<AlarmEventRecorder::Callback>("expected");
    QTest::newRow("occur") << false << 1 << AlarmEventRecorder::Occur;
    QTest::newRow("disappear") << false << 2 << AlarmEventRecorder::Disappear;
    QTest::newRow("unknown action counts as occur") << false << 7 << AlarmEventRecorder::Occur;
    QTest::newRow("access-control occur") << true << 1 << AlarmEventRecorder::ACSOccur;
    QTest::newRow("access-control disappear") << true << 2 << AlarmEventRecorder::ACSDisappear;
}

void tst_AlarmServices::callbackKindAndThread()
{
    QFETCH(bool, accessControl);
    QFETCH(int, action);
    QFETCH(AlarmEventRecorder::Callback, expected);

    AlarmEventRecorder listener;
    QCOMPARE(m_events->AddAlarmEventListener(&listener), 0);
    QCOMPARE(m_events->AddACSAlarmEventListener(&listener), 0);
    AlarmEvent_t event = makeEvent(302, action);
    qstrncpy(event.szInfo, "vehicle", sizeof event.szInfo);
    if (accessControl)
        m_events->RaiseACSAlarmEvent(event);
    else
        m_events->RaiseAlarmEvent(event);
    m_events->Flush();
    m_events->RemoveAlarmEventListener(&listener);
    m_events->RemoveACSAlarmEventListener(&listener);

    const QVector<AlarmEventRecorder::Call> calls = listener.Calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].callback, expected);
    QVERIFY(calls[0].thread != QThread::currentThread());
    QCOMPARE(calls[0].event.strSourceId, kGateEntry);
    QCOMPARE(calls[0].event.iAction, action);
    QCOMPARE(QByteArray(calls[0].event.szInfo), QByteArray("vehicle"));
}

void tst_AlarmServices::eventIsStoredBeforeDelivery()
{
    AlarmEventDBManager *database = m_events->GetAlarmEventDBManager();
    QVERIFY(database);
    const AlarmEvent_t event = makeEvent(5, 1);
    AlarmQueryCondition around;
    around.tStart = event.tAlarmTime - 60;
    around.tEnd = event.tAlarmTime + 60;

    std::atomic<int> storedAtDelivery{-1};
    AlarmEventRecorder listener;
    listener.hook = [&](AlarmEventRecorder::Callback) {
        int count = 0;
        database->QueryAlarmDateNum(around, 16, count, -1);
        storedAtDelivery = count;
    };
    m_events->AddAlarmEventListener(&listener);
    m_events->RaiseAlarmEvent(event);
    m_events->Flush();
    m_events->RemoveAlarmEventListener(&listener);

    QCOMPARE(storedAtDelivery.load(), 1);
    QVERIFY(listener.Calls().value(0).event.iEventId != 0); // the database gave it its id
}

// A database that can no longer store (closed here, a full disk in the field): every alarm is
// still delivered, and the log gets the first failure of each side once, not a line or two for
// every alarm.
void tst_AlarmServices::failingStoreLogsOnceAndStillDelivers()
{
    VarnelTest::LogCapture log;
    m_events->GetAlarmEventDBManager()->Close();
    AlarmEventRecorder listener;
    m_events->AddAlarmEventListener(&listener);
    for (int i = 0; i < 300; ++i)
        m_events->RaiseAlarmEvent(makeEvent(302, 1));
    m_events->Flush();
    m_events->RemoveAlarmEventListener(&listener);

    QCOMPARE(listener.Calls().size(), 300);
    QCOMPARE(log.Lines("SystemCommon"), QStringList{"InsertAlarmEvent: the database is not open"});
    QCOMPARE(log.Lines(""), QStringList{"AlarmEventManager::PostAlarmEvent: event of type 302 "
                                        "not stored; delivered all the same"});
}

void tst_AlarmServices::severalListenersGetEveryEventInOrder()
{
    installEventManager(false);
    AlarmEventRecorder listeners[3];
    for (AlarmEventRecorder &listener : listeners)
        QCOMPARE(m_events->AddAlarmEventListener(&listener), 0);
    QVector<int> raised;
    for (int id = 1; id <= 200; ++id) {
        m_events->RaiseAlarmEvent(makeEvent(302, id % 3 == 0 ? 2 : 1, kGateEntry, id));
        raised.append(id);
    }
    m_events->Flush();
    for (AlarmEventRecorder &listener : listeners) {
        m_events->RemoveAlarmEventListener(&listener);
        QVector<int> received;
        for (const AlarmEventRecorder::Call &call : listener.Calls())
            received.append(call.event.iEventId);
        QCOMPARE(received, raised);
    }
}

void tst_AlarmServices::registrationCodes()
{
    AlarmEventRecorder listener;
    QCOMPARE(m_events->AddAlarmEventListener(nullptr), -1);
    QCOMPARE(m_events->AddAlarmEventListener(&listener), 0);
    QCOMPARE(m_events->AddAlarmEventListener(&listener), -1);
    QCOMPARE(m_events->RemoveACSAlarmEventListener(&listener), -1); // the registries are apart
    QCOMPARE(m_events->AddACSAlarmEventListener(&listener), 0);
    QCOMPARE(m_events->RemoveAlarmEventListener(&listener), 0);
    QCOMPARE(m_events->RemoveAlarmEventListener(&listener), -1);
    QCOMPARE(m_events->RemoveACSAlarmEventListener(&listener), 0);

    m_events->RaiseAlarmEvent(makeEvent(5, 1));
    m_events->RaiseACSAlarmEvent(makeEvent(24, 1));
    m_events->Flush();
    QCOMPARE(listener.Count(), 0);
}

void tst_AlarmServices::removeWaitsForRunningCallback()
{
    std::atomic<bool> entered{false};
    std::atomic<bool> left{false};
    AlarmEventRecorder listener;
    listener.hook = [&](AlarmEventRecorder::Callback) {
        entered = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        left = true;
    };
    m_events->AddAlarmEventListener(&listener);
    m_events->RaiseAlarmEvent(makeEvent(5, 1));
    QVERIFY(waitFor([&] { return entered.load(); }));

    QCOMPARE(m_events->RemoveAlarmEventListener(&listener), 0);
    QVERIFY(left);
    m_events->RaiseAlarmEvent(makeEvent(5, 1));
    m_events->Flush();
    QCOMPARE(listener.Count(), 1);
}

void tst_AlarmServices::removeFromInsideOwnCallback()
{
    std::atomic<int> removed{-2};
    AlarmEventRecorder listener;
    listener.hook = [&](AlarmEventRecorder::Callback) {
        removed = m_events->RemoveAlarmEventListener(&listener);
    };
    m_events->AddAlarmEventListener(&listener);
    for (int i = 0; i < 3; ++i)
        m_events->RaiseAlarmEvent(makeEvent(5, 1));
    m_events->Flush();
    QCOMPARE(removed.load(), 0);
    QCOMPARE(listener.Count(), 1);
}

// Listeners come and go while a host thread raises events without pause; a callback after
// Remove has returned counts as a fault, and so does one into a deleted listener (ASan).
void tst_AlarmServices::removeUnderLoad()
{
    AlarmEventManagerStandin *manager = installEventManager(false);
    std::atomic<bool> stop{false};
    std::thread producer([&] {
        for (int i = 0; i < 2000000 && !stop; ++i) {
            manager->RaiseAlarmEvent(makeEvent(302, 1 + i % 2));
            if (i % 64 == 0)
                manager->Flush(); // keeps the queue short
        }
    });

    struct Watch
    {
        std::atomic<bool> removed{false};
        std::atomic<int> lateCalls{0};
    };
    std::vector<std::unique_ptr<Watch>> watches; // outlive the listeners they watch
    int delivered = 0;
    for (int round = 0; round < 300; ++round) {
        std::unique_ptr<AlarmEventRecorder> listeners[2];
        Watch *watch[2];
        for (int i = 0; i < 2; ++i) {
            watches.emplace_back(new Watch);
            watch[i] = watches.back().get();
            listeners[i].reset(new AlarmEventRecorder);
            // Each callback lasts a moment, so that removals meet running callbacks.
            listeners[i]->hook = [w = watch[i]](AlarmEventRecorder::Callback) {
                const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(20);
                while (std::chrono::steady_clock::now() < until) {
                }
                if (w->removed)
                    ++w->lateCalls;
            };
            QCOMPARE(manager->AddAlarmEventListener(listeners[i].get()), 0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 * (round % 5)));
        for (int i : {round % 2, 1 - round % 2}) {
            QCOMPARE(manager->RemoveAlarmEventListener(listeners[i].get()), 0);
            watch[i]->removed = true;
            delivered += listeners[i]->Count();
            listeners[i].reset();
        }
    }
    stop = true;
    producer.join();

    for (const auto &watch : watches)
        QCOMPARE(watch->lateCalls.load(), 0);
    QVERIFY(delivered > 0);
}

void tst_AlarmServices::destructionDeliversQueuedEvents()
{
    AlarmEventRecorder listener; // outlives the manager
    m_events->AddAlarmEventListener(&listener);
    for (int id = 1; id <= 300; ++id)
        m_events->RaiseAlarmEvent(makeEvent(5, 1, kGateEntry, id));
    AlarmEventManagerStandin::Install(nullptr);
    m_events.reset(); // the last reference: no Flush before it
    QCOMPARE(listener.Count(), 300);
    QCOMPARE(listener.Calls().last().event.iEventId, 300);
}

void tst_AlarmServices::hostWithoutAlarmServices()
{
    QCOMPARE(AlarmEventManager::Instance().data(),
             static_cast<AlarmEventManager *>(m_events.data()));
    QCOMPARE(m_events->GetAlarmSchemeManagerPtr().data(),
             static_cast<AlarmSchemeManager *>(m_schemes.data()));

    AlarmSchemeManagerStandin::Install(nullptr);
    QVERIFY(m_events->GetAlarmSchemeManagerPtr().isNull());
    AlarmEventManagerStandin::Install(nullptr);
    QVERIFY(AlarmEventManager::Instance().isNull());

    AlarmEventManagerStandin bare(nullptr, nullptr);
    QVERIFY(!bare.GetAlarmEventDBManager());
    QVERIFY(!bare.GetAlarmEventStatusManager());
    AlarmEventRecorder listener;
    bare.AddAlarmEventListener(&listener);
    bare.RaiseAlarmEvent(makeEvent(5, 1)); // nothing to store it in: delivered all the same
    bare.Flush();
    bare.RemoveAlarmEventListener(&listener);
    QCOMPARE(listener.Count(), 1);
}

void tst_AlarmServices::statusSwitches_data()
{
    QTest::addColumn<QVariantList>(
        "switches"); // true/false: StopRefreshDisplay, "link:b": DisableLinkVideo
    QTest::addColumn<QVariantList>("emitted");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("linkDisabled");
    QTest::newRow("stop") << QVariantList{true} << QVariantList{true} << true << false;
    QTest::newRow("stop twice signals once")
        << QVariantList{true, true} << QVariantList{true} << true << false;
    QTest::newRow("stop and resume")
        << QVariantList{true, false} << QVariantList{true, false} << false << false;
    QTest::newRow("resume while running")
        << QVariantList{false} << QVariantList{} << false << false;
    QTest::newRow("link video alone") << QVariantList{"link:1"} << QVariantList{} << false << true;
    QTest::newRow("link video back")
        << QVariantList{"link:1", true, "link:0"} << QVariantList{true} << true << false;
}

void tst_AlarmServices::statusSwitches()
{
    QFETCH(QVariantList, switches);
    QFETCH(QVariantList, emitted);
    QFETCH(bool, stopped);
    QFETCH(bool, linkDisabled);

    AlarmEventStatusManager *status = m_events->GetAlarmEventStatusManager();
    QVERIFY(!status->IsDisplayRefreshStoped());
    QVERIFY(!status->IsLinkVideoDisabled());
    QSignalSpy spy(status, &AlarmEventStatusManager::SignalDisplayStoped);
    for (const QVariant &step : switches) {
        if (step.type() == QVariant::Bool)
            status->StopRefreshDisplay(step.toBool());
        else
            status->DisableLinkVideo(step.toString() == QLatin1String("link:1"));
    }
    QVariantList seen;
    for (const QList<QVariant> &arguments : spy)
        seen.append(arguments.at(0));
    QCOMPARE(seen, emitted);
    QCOMPARE(status->IsDisplayRefreshStoped(), stopped);
    QCOMPARE(status->IsLinkVideoDisabled(), linkDisabled);
}

QTEST_MAIN(tst_AlarmServices)
#include "tst_alarmservices.moc"
