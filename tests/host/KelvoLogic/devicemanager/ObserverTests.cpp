// The device manager's observers: what they hear, on which thread, in which order, and how
// removal meets a callback that is running.
#include "tst_devicemanager.h"

#include "TestObservers.h"

#include <DeviceManager.h>

#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace KelvoLogic;
using namespace DeviceManagerTest;

void tst_DeviceManager::notifications_data()
{
    QTest::addColumn<QString>("action"); // "online", "offline" or "delete"
    QTest::addColumn<qint64>("deviceId");
    QTest::addColumn<bool>("expectMessage");
    QTest::addColumn<bool>("response");
    QTest::addColumn<int>("msgType");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("online");
    QTest::newRow("online device goes offline")
        << "offline" << qint64(kBigId) << true << false << 1040 << 0 << false;
    QTest::newRow("offline device comes online")
        << "online" << qint64(7) << true << false << 1040 << 0 << true;
    QTest::newRow("same state is no news")
        << "online" << qint64(kBigId) << false << false << 0 << 0 << false;
    QTest::newRow("unknown device state is no news")
        << "offline" << qint64(12345) << false << false << 0 << 0 << false;
    QTest::newRow("device deleted")
        << "delete" << qint64(kBigId) << true << true << 1020 << 0 << false;
    QTest::newRow("unknown device not deleted")
        << "delete" << qint64(12345) << true << true << 1020 << -1 << false;
}

void tst_DeviceManager::notifications()
{
    QFETCH(QString, action);
    QFETCH(qint64, deviceId);
    QFETCH(bool, expectMessage);
    QFETCH(bool, response);
    QFETCH(int, msgType);
    QFETCH(int, result);
    QFETCH(bool, online);
    DeviceManager manager;
    LOAD_GOOD_FIXTURE(manager, m_dir);
    RecordingObserver observer;
    QCOMPARE(manager.AddObserver(&observer), 0);

    // Triggered from a worker, so that "not the caller's thread" and "not the GUI thread" differ.
    std::thread::id caller;
    std::thread trigger([&] {
        caller = std::this_thread::get_id();
        if (action == "delete")
            manager.DeleteDevice(deviceId);
        else
            manager.SetDeviceOnline(deviceId, action == "online");
    });
    trigger.join();
    QVERIFY(manager.WaitForNotifications());
    QCOMPARE(manager.RemoveObserver(&observer), 0);

    const std::vector<Received> messages = observer.Messages();
    QCOMPARE(messages.size(), size_t(expectMessage ? 1 : 0));
    if (!expectMessage)
        return;
    const Received &got = messages.front();
    QCOMPARE(got.response, response);
    QCOMPARE(got.message.iMsgType, msgType);
    QCOMPARE(got.message.iResult, result);
    QCOMPARE(got.message.iDeviceId, deviceId);
    QCOMPARE(got.message.bOnline, online);
    QVERIFY(got.thread != std::this_thread::get_id());
    QVERIFY(got.thread != caller);
    if (action == "delete")
        QCOMPARE(manager.GetDeviceType(deviceId), 0);
}

void tst_DeviceManager::notificationsKeepTheirOrder()
{
    DeviceManager manager;
    LOAD_GOOD_FIXTURE(manager, m_dir);
    RecordingObserver observer;
    manager.AddObserver(&observer);
    for (int i = 0; i < 50; ++i)
        manager.SetDeviceOnline(7, i % 2 == 0);
    manager.DeleteDevice(7);
    QVERIFY(manager.WaitForNotifications());

    const std::vector<Received> messages = observer.Messages();
    QCOMPARE(messages.size(), size_t(51));
    for (int i = 0; i < 50; ++i)
        QCOMPARE(messages[i].message.bOnline, i % 2 == 0);
    QCOMPARE(messages.back().message.iMsgType, kLogicMsgDeviceDeleted);
    QCOMPARE(manager.RemoveObserver(&observer), 0);
    QCOMPARE(manager.RemoveObserver(&observer), -1);
}

void tst_DeviceManager::removeObserverWaitsForRunningCallback()
{
    DeviceManager manager;
    LOAD_GOOD_FIXTURE(manager, m_dir);
    BlockingObserver observer;
    QCOMPARE(manager.AddObserver(&observer), 0);
    QCOMPARE(manager.AddObserver(&observer), -1);

    manager.SetDeviceOnline(kBigId, false);
    manager.SetDeviceOnline(kBigId, true); // queued behind the blocked callback
    QVERIFY(observer.WaitEntered());

    std::atomic<bool> returned{false};
    std::atomic<bool> finishedBeforeReturn{false};
    std::thread remover([&] {
        manager.RemoveObserver(&observer);
        finishedBeforeReturn = observer.finished.load();
        returned = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const bool returnedWhileRunning = returned;
    observer.Release();
    remover.join();
    QVERIFY(!returnedWhileRunning);
    QVERIFY(finishedBeforeReturn);

    manager.DeleteDevice(kBigId);
    QVERIFY(manager.WaitForNotifications());
    QCOMPARE(observer.Messages().size(), size_t(1)); // nothing after the removal
}

// The message is on its way through the list when the second observer leaves: it must not
// reach that observer any more.
void tst_DeviceManager::removedObserverMissesTheRoundUnderway()
{
    DeviceManager manager;
    LOAD_GOOD_FIXTURE(manager, m_dir);
    BlockingObserver first;
    RecordingObserver second;
    manager.AddObserver(&first);
    manager.AddObserver(&second);

    manager.SetDeviceOnline(kBigId, false);
    QVERIFY(first.WaitEntered());
    QCOMPARE(manager.RemoveObserver(&second), 0);
    first.Release();
    QVERIFY(manager.WaitForNotifications());
    QVERIFY(second.Messages().empty());
    manager.RemoveObserver(&first);
}

void tst_DeviceManager::observerMayRemoveItselfInsideCallback()
{
    DeviceManager manager;
    LOAD_GOOD_FIXTURE(manager, m_dir);
    SelfRemovingObserver leaving(manager);
    RecordingObserver staying;
    manager.AddObserver(&leaving);
    manager.AddObserver(&staying);

    manager.SetDeviceOnline(kBigId, false);
    manager.SetDeviceOnline(kBigId, true);
    QVERIFY(manager.WaitForNotifications(2000));
    QCOMPARE(leaving.Messages().size(), size_t(1));
    QCOMPARE(staying.Messages().size(), size_t(2));
    manager.RemoveObserver(&staying);
}
