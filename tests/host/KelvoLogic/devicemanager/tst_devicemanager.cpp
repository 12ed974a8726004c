#include "tst_devicemanager.h"

#include "TestObservers.h"

#include <DeviceManager.h>

#include <KelvoLogic/IChannelObject.h>
#include <KelvoLogic/IDeviceObject.h>

#include <QFile>
#include <QtTest>

#include <atomic>
#include <set>
#include <thread>

using namespace KelvoLogic;
using namespace DeviceManagerTest;

namespace DeviceManagerTest {

const QByteArray kGoodFixture = R"({
  "alarmSchemes": [ { "source": "belongs to another stand-in" } ],
  "devices": [
    { "id": 9007199254740993, "name": "Café Nord 北门", "type": 12, "streamCount": 2, "streamCountB": 3,
      "channels": [
        { "id": 9000000000001, "number": 1, "name": "Platform 1", "unitType": 6 },
        { "id": 9000000000002, "number": 1, "name": "Video 1" },
        { "id": 9000000000003, "number": 2, "name": "Video 2", "state": 1 } ] },
    { "id": 7, "name": "Offline DVR", "type": 1, "online": false,
      "channels": [ { "id": 71, "number": 1, "name": "Yard" } ] },
    { "id": 8, "name": "Bare", "type": 0 }
  ]
})";

QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

std::vector<int64_t> AllIds(IDeviceManager &manager)
{
    std::vector<int64_t> ids;
    manager.GetAllDeviceIds(ids);
    return ids;
}

} // namespace DeviceManagerTest

void tst_DeviceManager::init()
{
    QVERIFY(m_dir.isValid());
}

void tst_DeviceManager::loadFixture_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::addColumn<QString>("problem");    // empty: the load succeeds

    QTest::newRow("good file") << kGoodFixture << QString();
    QTest::newRow("missing file") << QByteArray() << "cannot be read";
    QTest::newRow("malformed JSON")
        << QByteArray(R"({"devices": [ {"id": 1,)") << "malformed JSON at byte";
    QTest::newRow("top level is an array") << QByteArray("[]") << "not a JSON object";
    QTest::newRow("no devices key")
        << QByteArray(R"({"alarmSchemes": []})") << "\"devices\" is missing";
    QTest::newRow("devices is an object")
        << QByteArray(R"({"devices": {}})") << "\"devices\" must be an array";
    QTest::newRow("device is a number")
        << QByteArray(R"({"devices": [3]})") << "devices[0]: must be an object";
    QTest::newRow("id as text") << QByteArray(
        R"({"devices": [{"id": "5", "name": "a", "type": 1}]})")
                                << "devices[0]: \"id\" must be an integer";
    QTest::newRow("fractional id")
        << QByteArray(R"({"devices": [{"id": 5.5, "name": "a", "type": 1}]})")
        << "devices[0]: \"id\" must be an integer";
    QTest::newRow("name as number")
        << QByteArray(R"({"devices": [{"id": 5, "name": 5, "type": 1}]})")
        << "devices[0]: \"name\" must be a string";
    QTest::newRow("type missing") << QByteArray(R"({"devices": [{"id": 5, "name": "a"}]})")
                                  << "devices[0]: \"type\" is missing";
    QTest::newRow("online as text")
        << QByteArray(R"({"devices": [{"id": 5, "name": "a", "type": 1, "online": "yes"}]})")
        << "devices[0]: \"online\" must be true or false";
    QTest::newRow("channels as object")
        << QByteArray(R"({"devices": [{"id": 5, "name": "a", "type": 1, "channels": {}}]})")
        << "devices[0]: \"channels\" must be an array";
    QTest::newRow("negative channel number")
        << QByteArray(R"({"devices": [{"id": 5, "name": "a", "type": 1,
                          "channels": [{"id": 1, "number": -1, "name": "c"}]}]})")
        << "devices[0].channels[0]: \"number\" is out of range";
    QTest::newRow("channel number too big for int")
        << QByteArray(R"({"devices": [{"id": 5, "name": "a", "type": 1,
                          "channels": [{"id": 1, "number": 4294967296, "name": "c"}]}]})")
        << "devices[0].channels[0]: \"number\" is out of range";
    QTest::newRow("name of 128 bytes") << QByteArray(
        R"({"devices": [{"id": 5, "type": 1, "name": ")" + QByteArray(128, 'n') + "\"}]}")
                                       << "devices[0]: \"name\" is longer than 127 bytes";
    QTest::newRow("device id twice") << QByteArray(
        R"({"devices": [{"id": 5, "name": "a", "type": 1}, {"id": 5, "name": "b", "type": 1}]})")
                                     << "devices[1]: device id 5 is listed twice";
    QTest::newRow("channel id twice across devices")
        << QByteArray(
               R"({"devices": [{"id": 5, "name": "a", "type": 1, "channels": [{"id": 9, "number": 1, "name": "c"}]},
                                      {"id": 6, "name": "b", "type": 1, "channels": [{"id": 9, "number": 1, "name": "d"}]}]})")
        << "devices[1].channels[0]: channel id 9 is listed twice";
    QTest::newRow("unit and number twice")
        << QByteArray(R"({"devices": [{"id": 5, "name": "a", "type": 1, "channels": [
                          {"id": 9, "number": 1, "name": "c"}, {"id": 10, "number": 1, "name": "d", "unitType": 1}]}]})")
        << "devices[0].channels[1]: unit type 1 channel number 1 is listed twice";
}

void tst_DeviceManager::loadFixture()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);

    DeviceManager manager;
    QString error;
    QVERIFY(manager.LoadFixture(WriteFile(m_dir, "before.json",
                                          R"({"devices": [{"id": 99, "name": "old", "type": 1}]})"),
                                &error));

    const QString path = content.isNull() ? m_dir.filePath("absent.json")
                                          : WriteFile(m_dir, "fixture.json", content);
    const bool loaded = manager.LoadFixture(path, &error);

    if (problem.isEmpty()) {
        QVERIFY2(loaded, qPrintable(error));
        QCOMPARE(AllIds(manager), (std::vector<int64_t>{7, 8, kBigId}));
        return;
    }
    QVERIFY(!loaded);
    QVERIFY2(error.startsWith(path + ": "), qPrintable(error));
    QVERIFY2(error.contains(problem), qPrintable(error));
    QCOMPARE(AllIds(manager), std::vector<int64_t>{99}); // a failed load changes nothing
}

void tst_DeviceManager::fixtureRecordsAreReadWhole()
{
    DeviceManager manager;
    LOAD_GOOD_FIXTURE(manager, m_dir);

    DeviceInfo device;
    QCOMPARE(manager.GetDeviceInfo(kBigId, device), 0);
    QCOMPARE(device.iDeviceId, kBigId);
    QCOMPARE(QString::fromStdString(device.Name()), QString::fromUtf8("Café Nord 北门"));
    QCOMPARE(device.iDeviceType, 12);
    QCOMPARE(device.iChannelCount, 3);
    QVERIFY(device.bOnline); // online unless the file says not
    QCOMPARE(manager.GetDeviceType(kBigId), 12);
    QCOMPARE(manager.GetChannelCount(kBigId, kUnitTypeVideo), 2);
    QCOMPARE(manager.GetChannelCount(kBigId, kUnitTypePlatformVideo), 1);
    QVERIFY(!manager.IsDeviceOnline(7));

    ChannelInfo channel;
    QCOMPARE(manager.GetChannelInfo(9000000000003, channel), 0);
    QCOMPARE(channel.iDeviceId, kBigId);
    QCOMPARE(channel.iChannelNo, 2);
    QCOMPARE(channel.iUnitType, kUnitTypeVideo);
    QCOMPARE(channel.iState, 1);
    QCOMPARE(channel.Name(), std::string("Video 2"));

    IDeviceObject *object = manager.GetDeviceObject(kBigId);
    QVERIFY(object);
    QCOMPARE(object->GetType(), 12);
    QCOMPARE(object->GetStreamCount(), 2);
    QCOMPARE(object->GetStreamCountB(), 3);
    object->EndAccess();
}

void tst_DeviceManager::unknownIdsLeaveRecordsAlone()
{
    DeviceManager manager;
    LOAD_GOOD_FIXTURE(manager, m_dir);

    DeviceInfo device;
    device.iDeviceType = 42;
    ChannelInfo channel;
    channel.iChannelNo = 42;
    QCOMPARE(manager.GetDeviceInfo(12345, device), -1);
    QCOMPARE(device.iDeviceType, 42);
    QCOMPARE(manager.GetChannelInfo(12345, channel), -1);
    QCOMPARE(channel.iChannelNo, 42);
    QCOMPARE(manager.GetDeviceType(12345), 0);
    QVERIFY(!manager.IsDeviceOnline(12345));
    QCOMPARE(manager.GetChannelCount(12345, kUnitTypeVideo), 0);
    QVERIFY(!manager.GetDeviceObject(12345));
    QCOMPARE(manager.GetAccessCounts().deviceObjects, 0);
}

// Ids in even steps with one left out, where a lookup that guesses an id's place from the
// spread lands next to the id: only the id itself may answer.
void tst_DeviceManager::lookupsFindOnlyTheirOwnId_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("deviceName");  // empty: no such device
    QTest::addColumn<QString>("channelName"); // of the channel id id * 10; empty: none

    QTest::newRow("first") << qint64(10) << "D10"
                           << "C10";
    QTest::newRow("middle") << qint64(30) << "D30"
                            << "C30";
    QTest::newRow("after the gap") << qint64(60) << "D60"
                                   << "C60";
    QTest::newRow("last") << qint64(70) << "D70"
                          << "C70";
    QTest::newRow("the gap") << qint64(50) << QString() << QString();
    QTest::newRow("between steps") << qint64(35) << QString() << QString();
    QTest::newRow("below the first") << qint64(9) << QString() << QString();
    QTest::newRow("above the last") << qint64(71) << QString() << QString();
}

void tst_DeviceManager::lookupsFindOnlyTheirOwnId()
{
    QFETCH(qint64, id);
    QFETCH(QString, deviceName);
    QFETCH(QString, channelName);

    QByteArray json("{\"devices\": [");
    for (int device : {10, 20, 30, 40, 60, 70}) {
        json += QStringLiteral("%1{\"id\": %2, \"name\": \"D%2\", \"type\": 20, \"channels\": "
                               "[{\"id\": %3, \"number\": 1, \"name\": \"C%2\"}]}")
                    .arg(device == 10 ? "" : ",")
                    .arg(device)
                    .arg(device * 10)
                    .toUtf8();
    }
    json += "]}";
    DeviceManager manager;
    QString error;
    QVERIFY2(manager.LoadFixture(WriteFile(m_dir, "steps.json", json), &error), qPrintable(error));

    DeviceInfo device;
    const bool deviceFound = manager.GetDeviceInfo(id, device) == 0;
    QCOMPARE(deviceFound, !deviceName.isEmpty());
    QCOMPARE(manager.GetDeviceType(id), deviceFound ? 20 : 0);
    if (deviceFound) {
        QCOMPARE(device.iDeviceId, id);
        QCOMPARE(QString::fromStdString(device.Name()), deviceName);
    }
    ChannelInfo channel;
    const bool channelFound = manager.GetChannelInfo(id * 10, channel) == 0;
    QCOMPARE(channelFound, !channelName.isEmpty());
    if (channelFound) {
        QCOMPARE(channel.iDeviceId, id);
        QCOMPARE(QString::fromStdString(channel.Name()), channelName);
    }
}

void tst_DeviceManager::channelState_data()
{
    QTest::addColumn<qint64>("deviceId");
    QTest::addColumn<int>("channelNo");
    QTest::addColumn<int>("expected");
    QTest::newRow("first listed of a shared number")
        << qint64(kBigId) << 1 << kChannelStateOpenable;
    QTest::newRow("channel that lost its video") << qint64(kBigId) << 2 << 1;
    QTest::newRow("channel of an offline device") << qint64(7) << 1 << kChannelStateOffline;
    QTest::newRow("no such channel number") << qint64(kBigId) << 3 << kChannelStateUnknown;
    QTest::newRow("device without channels") << qint64(8) << 0 << kChannelStateUnknown;
    QTest::newRow("unknown device") << qint64(12345) << 1 << kChannelStateUnknown;
}

void tst_DeviceManager::channelState()
{
    QFETCH(qint64, deviceId);
    QFETCH(int, channelNo);
    QFETCH(int, expected);
    DeviceManager manager;
    LOAD_GOOD_FIXTURE(manager, m_dir);
    QCOMPARE(manager.GetChannelState(deviceId, channelNo), expected);
}

void tst_DeviceManager::deviceObjectChannels_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<int>("channelNo");
    QTest::addColumn<bool>("found");
    QTest::newRow("platform unit, number 1") << kUnitTypePlatformVideo << 1 << true;
    QTest::newRow("video unit, number 1") << kUnitTypeVideo << 1 << true;
    QTest::newRow("video unit, number 2") << kUnitTypeVideo << 2 << true;
    QTest::newRow("platform unit, number 2") << kUnitTypePlatformVideo << 2 << false;
    QTest::newRow("unknown unit type") << 3 << 1 << false;
}

void tst_DeviceManager::deviceObjectChannels()
{
    QFETCH(int, unitType);
    QFETCH(int, channelNo);
    QFETCH(bool, found);
    DeviceManager manager;
    LOAD_GOOD_FIXTURE(manager, m_dir);

    IDeviceObject *object = manager.GetDeviceObject(kBigId);
    QVERIFY(object);
    IChannelObject *channel = object->GetChannel(unitType, channelNo);
    QCOMPARE(channel != nullptr, found);
    if (channel)
        channel->Release();
    object->EndAccess();
    QCOMPARE(manager.GetAccessCounts().channelObjects, found ? 1 : 0);
}

void tst_DeviceManager::defaultFixtureServesTheShell()
{
    DeviceManager manager;
    QString error;
    QVERIFY2(manager.LoadDefaultFixture(&error), qPrintable(error));

    std::set<int> types;
    int offline = 0;
    for (int64_t id : AllIds(manager)) {
        DeviceInfo device;
        QCOMPARE(manager.GetDeviceInfo(id, device), 0);
        QVERIFY2(device.iChannelCount >= 2, device.szName);
        types.insert(device.iDeviceType);
        offline += device.bOnline ? 0 : 1;
    }
    QVERIFY(types.size() >= 4);
    QVERIFY(types.count(21)); // the access controller
    QCOMPARE(offline, 1);
}

void tst_DeviceManager::accessPairing_data()
{
    QTest::addColumn<qint64>("deviceId");
    QTest::addColumn<int>("unitType");
    QTest::addColumn<bool>("release");
    QTest::addColumn<bool>("endAccess");
    QTest::addColumn<int>("devicesOut");
    QTest::addColumn<int>("channelsOut");
    QTest::newRow("every loan given back")
        << qint64(kBigId) << kUnitTypeVideo << true << true << 0 << 0;
    QTest::newRow("device kept") << qint64(kBigId) << kUnitTypeVideo << true << false << 1 << 0;
    QTest::newRow("channel kept") << qint64(kBigId) << kUnitTypeVideo << false << true << 0 << 1;
    QTest::newRow("no channel lends none") << qint64(kBigId) << 3 << true << true << 0 << 0;
    QTest::newRow("unknown device lends none")
        << qint64(12345) << kUnitTypeVideo << true << true << 0 << 0;
}

void tst_DeviceManager::accessPairing()
{
    QFETCH(qint64, deviceId);
    QFETCH(int, unitType);
    QFETCH(bool, release);
    QFETCH(bool, endAccess);
    QFETCH(int, devicesOut);
    QFETCH(int, channelsOut);
    DeviceManager manager;
    LOAD_GOOD_FIXTURE(manager, m_dir);

    if (IDeviceObject *object = manager.GetDeviceObject(deviceId)) {
        object->BeginAccess();
        IChannelObject *channel = object->GetChannel(unitType, 1);
        if (channel && release)
            channel->Release();
        if (endAccess)
            object->EndAccess();
    }
    const AccessCounts counts = manager.GetAccessCounts();
    QCOMPARE(counts.DevicesNotGivenBack(), devicesOut);
    QCOMPARE(counts.ChannelsNotGivenBack(), channelsOut);
    QCOMPARE(counts.beginAccess - counts.endAccess, devicesOut);
}

void tst_DeviceManager::lentObjectsOutliveDeletionAndReload()
{
    DeviceManager manager;
    LOAD_GOOD_FIXTURE(manager, m_dir);
    IDeviceObject *deleted = manager.GetDeviceObject(kBigId);
    IDeviceObject *replaced = manager.GetDeviceObject(7);
    QVERIFY(deleted && replaced);
    QVERIFY(manager.DeleteDevice(kBigId));
    QVERIFY(manager.LoadDefaultFixture());

    IChannelObject *channel = deleted->GetChannel(kUnitTypeVideo, 2);
    QVERIFY(channel);
    channel->Release();
    QCOMPARE(replaced->GetType(), 1);
    deleted->EndAccess();
    replaced->EndAccess();
    const AccessCounts counts = manager.GetAccessCounts();
    QCOMPARE(counts.DevicesNotGivenBack(), 0);
    QCOMPARE(counts.ChannelsNotGivenBack(), 0);
}

// Readers walk every device while a writer deletes devices and swaps whole fixtures whose
// generations differ in every field a reader can see: a record mixing two generations, a
// lost count or a lent object freed too early all show.
void tst_DeviceManager::concurrentCallsStayConsistent()
{
    const auto generation = [](char tag, int type) {
        QByteArray json = R"({"devices": [)";
        for (int d = 1; d <= 8; ++d) {
            json += QStringLiteral(R"(%1{"id": %2, "name": "%3", "type": %4, "channels": [
                {"id": %5, "number": 1, "name": "%3"}, {"id": %6, "number": 2, "name": "%3"}]})")
                        .arg(d > 1 ? "," : "")
                        .arg(d)
                        .arg(tag)
                        .arg(type)
                        .arg(d * 10 + 1)
                        .arg(d * 10 + 2)
                        .toUtf8();
        }
        return json + "]}";
    };
    const QString pathA = WriteFile(m_dir, "a.json", generation('A', 1));
    const QString pathB = WriteFile(m_dir, "b.json", generation('B', 3));
    DeviceManager manager;
    QVERIFY(manager.LoadFixture(pathA));

    ReentrantObserver observer(manager);
    QCOMPARE(manager.AddObserver(&observer), 0);

    std::atomic<int> torn{0};
    std::atomic<int64_t> lent{0};
    std::atomic<bool> readersDone{false};
    const auto reader = [&] {
        for (int round = 0; round < 300; ++round) {
            for (int64_t id : AllIds(manager)) {
                DeviceInfo device;
                if (manager.GetDeviceInfo(id, device) == 0) {
                    const char expectedTag = device.iDeviceType == 1 ? 'A' : 'B';
                    if (device.Name() != std::string(1, expectedTag))
                        ++torn;
                }
                ChannelInfo channel;
                if (manager.GetChannelInfo(id * 10 + 2, channel) == 0
                    && (channel.iDeviceId != id || channel.iChannelNo != 2))
                    ++torn;
                manager.GetChannelState(id, 1);
                if (IDeviceObject *object = manager.GetDeviceObject(id)) {
                    ++lent;
                    object->BeginAccess();
                    if (IChannelObject *c = object->GetChannel(kUnitTypeVideo, 1 + round % 2))
                        c->Release();
                    object->EndAccess();
                }
            }
        }
    };
    std::thread writer([&] {
        for (int i = 0; !readersDone; ++i) {
            manager.SetDeviceOnline(1 + i % 8, (i / 8) % 2 == 0);
            if (i % 16 == 15)
                manager.DeleteDevice(1 + i % 8);
            if (i % 40 == 39)
                manager.LoadFixture(i % 80 == 79 ? pathA : pathB);
        }
    });
    std::vector<std::thread> readers;
    for (int i = 0; i < 6; ++i)
        readers.emplace_back(reader);
    for (std::thread &t : readers)
        t.join();
    readersDone = true;
    writer.join();
    QVERIFY(manager.WaitForNotifications());
    QCOMPARE(manager.RemoveObserver(&observer), 0);

    QCOMPARE(torn.load(), 0);
    const AccessCounts counts = manager.GetAccessCounts();
    QCOMPARE(counts.deviceObjects, lent.load());
    QCOMPARE(counts.DevicesNotGivenBack(), 0);
    QCOMPARE(counts.ChannelsNotGivenBack(), 0);
    QCOMPARE(counts.channelObjects, lent.load()); // every device has channels 1 and 2
    QVERIFY(!observer.Messages().empty());
}

QTEST_GUILESS_MAIN(tst_DeviceManager)
