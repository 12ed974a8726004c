#include <AlarmEventBuilder.h>

#include <SystemCommon/AlarmSchemeCommon.h>
#include <SystemCommon/AlarmSchemeManager.h>
#include <SystemCommon/QCommon.h>
#include <SystemCommon/QSystem.h>

#include "alarmschemes/AlarmSchemeCommonStandin.h"
#include "alarmschemes/AlarmSchemeManagerStandin.h"
#include "DeviceManager.h"
#include "devices/QCommonStandin.h"
#include "devices/QSystemStandin.h"
#include "clientlog/ClientLogStandin.h"

#include <Rkm/RkmDef.h>
#include <SystemCommon/ClientLogCtrl.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using SystemCommon::Standin::AlarmSchemeCommonStandin;
using SystemCommon::Standin::AlarmSchemeManagerStandin;
using SystemCommon::Standin::QCommonStandin;
using SystemCommon::Standin::QSystemStandin;

namespace {

// The first field is the device and the last one the channel. This device number does not fit in
// 32 bits, which matters to the overloads that take int.
const QString kGateEntry = QStringLiteral("5000000001$1$0$1");

// Only the type and the source are chosen here, as the tests that use it depend on nothing else in
// the event.
AlarmEvent_t makeEvent(int type, const QString &source)
{
    return VarnelTest::AlarmEventBuilder(type).Source(source).Event();
}

} // namespace

// The common library's host services over the device manager's built-in devices: alarm schemes,
// alarm names, source ids and the system settings.
class tst_HostCommon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultSchemesNameDeviceManagerChannels();
    void queryAlarmLink_data();
    void queryAlarmLink();
    void fixtureRejected_data();
    void fixtureRejected();
    void fixtureFromFile();
    void schemeChangedFlag();

    void alarmNames();
    void parseStrId_data();
    void parseStrId();
    void devIdAndChannelId_data();
    void devIdAndChannelId();
    void devInfo_data();
    void devInfo();
    void transferUniqueId_data();
    void transferUniqueId();
    void deviceUtcOffset();

    void systemSettingsPersist();
    void systemSettingsUnwritable();
    void operateLogWritesEachEntryAndCountsThem();

private:
    // Loaded once in initTestCase() and handed out as a plain pointer, so it has to outlive each
    // use through QCommonStandin. cleanup() withdraws the pointer after each test.
    KelvoLogic::DeviceManager m_devices;
    // Made anew by init(), so schemes that one test adds or loads do not reach the next.
    QSharedPointer<AlarmSchemeManagerStandin> m_schemes;
};

// Qt Test runs this once before the first test, and runs none of the tests if it fails, so the
// others may take the devices for granted.
void tst_HostCommon::initTestCase()
{
    QString error;
    QVERIFY2(m_devices.LoadDefaultFixture(&error), qPrintable(error));
}

// Runs before each test function and before each row of a data-driven one. A row can therefore
// drop the device manager or add schemes without affecting the next row.
void tst_HostCommon::init()
{
    QCommonStandin::SetDeviceManager(&m_devices);
    m_schemes.reset(new AlarmSchemeManagerStandin);
    QString error;
    QVERIFY2(m_schemes->LoadDefaultFixture(&error), qPrintable(error));
    AlarmSchemeManagerStandin::Install(m_schemes);
}

// Also runs after a test that failed or returned early, so the tests need not undo their own
// changes to the global state. The operation log is not reset here; its test clears it itself.
void tst_HostCommon::cleanup()
{
    AlarmSchemeManagerStandin::Install(nullptr);
    m_schemes.reset();
    QCommonStandin::SetDeviceManager(nullptr);
    QCommonStandin::ResetDeviceSettings();
    AlarmSchemeCommonStandin::ResetAlarmNames();
    QSystemStandin::SetDataFolder(QString());
}

// Ties the default schemes to the default devices. Each key must split into a device and a
// channel, the device manager must know that channel under that device, and the alarm type must
// have a real name. A change to either fixture that breaks the match fails here.
void tst_HostCommon::defaultSchemesNameDeviceManagerChannels()
{
    QMap<AlarmSchemeKey, AlarmSchemeRecord> schemes;
    QCOMPARE(m_schemes->QueryAllAlarmScheme(schemes), 0);
    QVERIFY(!schemes.isEmpty());
    for (auto it = schemes.cbegin(); it != schemes.cend(); ++it) {
        int64_t deviceId = -1;
        int64_t channelId = -1;
        const QByteArray key = it.key().strSourceKey.toUtf8();
        QCOMPARE(QCommon::GetDevIdAndChannelId(key.constData(), deviceId, channelId), 0);
        KelvoLogic::ChannelInfo channel;
        QVERIFY2(m_devices.GetChannelInfo(channelId, channel) == 0, key.constData());
        QCOMPARE(channel.iDeviceId, deviceId);
        // "Alarm type" followed by the number is the fallback for types without a name, so a name
        // starting that way means the scheme uses an unnamed type.
        QVERIFY2(!AlarmSchemeCommon::GetAlarmNameByType(it.key().iAlarmType, false, 0)
                      .startsWith("Alarm type"),
                 qPrintable(QString::number(it.key().iAlarmType)));
    }
}

// A result of 0 means a scheme was found and -1 that none matched. Events carry the channel's
// number, which is resolved through the device manager; where that is not possible, the last field
// of a scheme is compared as a number.
void tst_HostCommon::queryAlarmLink_data()
{
    QTest::addColumn<bool>("deviceManager");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("scheme asks for a dialog") << true << kGateEntry << 302 << 0 << true;
    QTest::newRow("scheme without dialog") << true << "5000000001$1$0$2" << 5 << 0 << false;
    // A disabled scheme still counts as found, so the result is 0, but its link settings must not
    // ask for a dialog.
    QTest::newRow("disabled scheme asks nothing") << true << "5000000004$1$0$2" << 5 << 0 << false;
    QTest::newRow("platform channel by number") << true << "5000000005$1$0$1" << 302 << 0 << false;
    QTest::newRow("door") << true << "5000000006$1$0$1" << 24 << 0 << true;
    QTest::newRow("type not configured") << true << kGateEntry << 5 << -1 << false;
    QTest::newRow("other channel") << true << "5000000001$1$0$3" << 302 << -1 << false;
    QTest::newRow("no channel field") << true << "5000000001" << 302 << -1 << false;
    QTest::newRow("not numbers") << true << "gate$1$0$one" << 302 << -1 << false;
    // The device manager does not resolve this channel, so the 3 in the scheme set by the test is
    // matched directly with the 3 in the event.
    QTest::newRow("unknown channel id read as number") << true << "12$1$0$3" << 5 << 0 << true;
    QTest::newRow("no device manager: channel id read as number")
        << false << "12$1$0$3" << 5 << 0 << true;
    // The same source and type succeed in the first row. Without a device manager the channel id
    // in the scheme cannot be turned into number 1, so nothing matches.
    QTest::newRow("no device manager: channel ids unresolved")
        << false << kGateEntry << 302 << -1 << false;
}

void tst_HostCommon::queryAlarmLink()
{
    QFETCH(bool, deviceManager);
    QFETCH(QString, source);
    QFETCH(int, type);
    QFETCH(int, result);
    QFETCH(bool, dialog);

    // This scheme is added for each row on top of the default ones. Only the rows with source
    // 12$1$0$3 meet it.
    AlarmSchemeRecord record;
    record.bEnable = true;
    record.link.bLinkHandleDlg = true;
    m_schemes->SetScheme({QStringLiteral("12$1$0$3"), 5}, record);
    // init() has already set the device manager, so a row without one has to take it away before
    // the query.
    if (!deviceManager)
        QCommonStandin::SetDeviceManager(nullptr);

    SchemeLinkQuery query;
    query.iStreamType = 7; // shows whether the query was touched
    QCOMPARE(m_schemes->QueryAlarmLink(makeEvent(type, source), query), result);
    QCOMPARE(query.bLinkHandleDlg, dialog);
    // A match overwrites the 7 with 2. Without a match the caller's query must come back
    // untouched.
    QCOMPARE(query.iStreamType, result == 0 ? 2 : 7);
}

// Each problem text is only a part of the expected message, and the test checks the file name in
// front of it separately.
void tst_HostCommon::fixtureRejected_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("problem");
    QTest::newRow("not JSON") << QByteArray("{") << "not JSON";
    QTest::newRow("top level array") << QByteArray("[]") << "top level";
    QTest::newRow("no schemes") << QByteArray(R"({"devices": []})")
                                << "\"alarmSchemes\" must be an array";
    QTest::newRow("entry not an object")
        << QByteArray(R"({"alarmSchemes": [1]})") << "alarmSchemes[0]: must be an object";
    // A number written as text is refused, not converted. The message also gives the position of
    // the entry, counted from 0.
    QTest::newRow("device id as text")
        << QByteArray(R"({"alarmSchemes": [{"deviceId": "1", "channelId": 1, "alarmTypes": [5]}]})")
        << "alarmSchemes[0]: \"deviceId\"";
    QTest::newRow("fractional channel id")
        << QByteArray(R"({"alarmSchemes": [{"deviceId": 1, "channelId": 1.5, "alarmTypes": [5]}]})")
        << "\"channelId\"";
    QTest::newRow("no types") << QByteArray(
        R"({"alarmSchemes": [{"deviceId": 1, "channelId": 1, "alarmTypes": []}]})")
                              << "\"alarmTypes\" must be a non-empty array";
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold. Cut down to an int it
    // would turn into 0, so it has to be refused.
    QTest::newRow("type beyond int") << QByteArray(
        R"({"alarmSchemes": [{"deviceId": 1, "channelId": 1, "alarmTypes": [4294967296]}]})")
                                     << "\"alarmTypes\" must hold integers";
    QTest::newRow("enabled as number") << QByteArray(
        R"({"alarmSchemes": [{"deviceId": 1, "channelId": 1, "alarmTypes": [5], "enabled": 1}]})")
                                       << "\"enabled\" must be true or false";
    // Duplicates are looked for across entries and not just within one. Type 6 in the second entry
    // is new, but type 5 was already given for the same device and channel by the first, so entry
    // 1 is blamed.
    QTest::newRow("listed twice") << QByteArray(
        R"({"alarmSchemes": [{"deviceId": 1, "channelId": 2, "alarmTypes": [5]},
                                           {"deviceId": 1, "channelId": 2, "alarmTypes": [6, 5]}]})")
                                  << "alarmSchemes[1]: source 1$1$0$2 type 5 is listed twice";
}

void tst_HostCommon::fixtureRejected()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, problem);

    // The default schemes from init() are in place at this point. A refused load must leave them
    // as they were, not half replaced; the keys are compared before and after.
    QMap<AlarmSchemeKey, AlarmSchemeRecord> before;
    m_schemes->QueryAllAlarmScheme(before);
    QString error;
    QVERIFY(!m_schemes->LoadFixtureJson(json, QStringLiteral("site.json"), &error));
    QVERIFY2(error.startsWith(QLatin1String("site.json: ")) && error.contains(problem),
             qPrintable(error));
    QMap<AlarmSchemeKey, AlarmSchemeRecord> after;
    m_schemes->QueryAllAlarmScheme(after);
    QCOMPARE(after.keys(), before.keys());
}

// A load replaces the whole set: the default schemes are gone and only the two keys from the file
// remain.
void tst_HostCommon::fixtureFromFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("site.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One entry with two alarm types becomes two schemes, one for each type. "enabled" is left
    // out, and the check on bEnable below shows that it then counts as true.
    file.write(R"({"devices": [], "alarmSchemes": [
        {"deviceId": 12, "channelId": 3, "alarmTypes": [302, 303], "handleDialog": true}]})");
    // Closing writes out what is still buffered, so the load below reads the complete file.
    file.close();

    QString error;
    QVERIFY2(m_schemes->LoadFixture(path, &error), qPrintable(error));
    QMap<AlarmSchemeKey, AlarmSchemeRecord> schemes;
    m_schemes->QueryAllAlarmScheme(schemes);
    QCOMPARE(schemes.keys(), (QList<AlarmSchemeKey>{{"12$1$0$3", 302}, {"12$1$0$3", 303}}));
    QVERIFY(schemes.first().bEnable && schemes.first().link.bLinkHandleDlg);

    const QString missing = folder.filePath(QStringLiteral("absent.json"));
    QVERIFY(!m_schemes->LoadFixture(missing, &error));
    // The message for a file that cannot be read starts with the full path as it was passed in.
    QVERIFY2(error.startsWith(missing + QLatin1String(": cannot be read")), qPrintable(error));
}

// Uses a manager of its own, because the one from init() has already loaded its schemes and so
// does not start with a clear flag.
void tst_HostCommon::schemeChangedFlag()
{
    AlarmSchemeManagerStandin schemes;
    // Starts as true so that the first check proves the call wrote false, and did not merely leave
    // the variable alone.
    bool changed = true;
    schemes.IsSchemeChanged(changed);
    QVERIFY(!changed);
    QVERIFY(schemes.LoadDefaultFixture());
    schemes.IsSchemeChanged(changed);
    QVERIFY(changed);
    // Clears the flag raised by the load, so that the next two checks show what the refused load
    // and the removal do on their own.
    schemes.SetSchemeChanged(false);
    QVERIFY(!schemes.LoadFixtureJson("{", QStringLiteral("bad")));
    schemes.IsSchemeChanged(changed);
    QVERIFY(!changed); // a refused load changes nothing
    schemes.RemoveScheme({kGateEntry, 302});
    schemes.IsSchemeChanged(changed);
    QVERIFY(changed);
}

// Types without a name get a text made from their number, negative ones included.
void tst_HostCommon::alarmNames()
{
    QCOMPARE(AlarmSchemeCommon::GetAlarmNameByType(9999, false, 0),
             QStringLiteral("Alarm type 9999"));
    QCOMPARE(AlarmSchemeCommon::GetAlarmNameByType(-1, false, 0), QStringLiteral("Alarm type -1"));

    // Every type that the module's texts and lists treat apart has a name of its own.
    QList<int> named{5,   15,  24,  25,  49,  50,  52,  53,  54, 104,
                     183, 184, 302, 303, 316, 562, 579, 826, 856};
    // The device error types come from the library's own list, so a type added there must be given
    // a name as well.
    named += AlarmSchemeCommon::DeviceError();
    QSet<QString> names;
    for (int type : named) {
        const QString name = AlarmSchemeCommon::GetAlarmNameByType(type, false, 0);
        QVERIFY2(!name.startsWith(QLatin1String("Alarm type")), qPrintable(name));
        names.insert(name);
    }
    // The set of names shrinks if two types share one. The types go through a set as well, so a
    // type that is both in the list above and among the device errors is counted once on both
    // sides.
    QCOMPARE(names.size(), QSet<int>(named.begin(), named.end()).size()); // no two alike

    for (int type : {24, 25})
        QVERIFY(AlarmSchemeCommon::IsTypeBelongACSModule(type));
    for (int type : {49, 50, 52, 53})
        QVERIFY(AlarmSchemeCommon::IsTypeBelongAlarmModule(type));
    // The two modules must not overlap, or one alarm would belong to both.
    for (int type : named)
        QVERIFY(!(AlarmSchemeCommon::IsTypeBelongACSModule(type)
                  && AlarmSchemeCommon::IsTypeBelongAlarmModule(type)));

    // A name set by hand takes precedence over the built-in one until ResetAlarmNames() is called.
    AlarmSchemeCommonStandin::SetAlarmName(302, QStringLiteral("Fence Line"));
    QCOMPARE(AlarmSchemeCommon::GetAlarmNameByType(302, false, 0), QStringLiteral("Fence Line"));
    AlarmSchemeCommonStandin::ResetAlarmNames();
    QVERIFY(AlarmSchemeCommon::GetAlarmNameByType(302, false, 0) != QLatin1String("Fence Line"));
}

// The three texts are the device id as written, the device name and the channel name. What cannot
// be found is left empty, so the list keeps its three places.
void tst_HostCommon::parseStrId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("video channel")
        << "5000000001$1$0$2" << 302 << QStringList{"5000000001", "Main Gate NVR", "Gate Exit"};
    // Number 1 on this device is both an alarm input and a video channel. The alarm type decides
    // which is meant: 54 gives "Lobby Door Contact", while 302 in the next row gives "Lobby".
    QTest::newRow("alarm input shares the number")
        << "5000000003$1$0$1" << 54
        << QStringList{"5000000003", "Lobby Camera", "Lobby Door Contact"};
    QTest::newRow("video shares the number")
        << "5000000003$1$0$1" << 302 << QStringList{"5000000003", "Lobby Camera", "Lobby"};
    QTest::newRow("door") << "5000000006$1$0$2" << 24
                          << QStringList{"5000000006", "Staff Entrance Doors", "Staff Door South"};
    QTest::newRow("platform channel")
        << "5000000005$1$0$3" << 302
        << QStringList{"5000000005", "Control Room Platform", "Platform Camera 3"};
    QTest::newRow("unknown channel")
        << "5000000001$1$0$9" << 302 << QStringList{"5000000001", "Main Gate NVR", ""};
    QTest::newRow("unknown device") << "77$1$0$1" << 302 << QStringList{"77", "", ""};
    // The first field is passed on even if it is no number, so "gate" stays and only the two names
    // are empty.
    QTest::newRow("not numbers") << "gate$door" << 24 << QStringList{"gate", "", ""};
    QTest::newRow("empty") << "" << 302 << QStringList{"", "", ""};
}

void tst_HostCommon::parseStrId()
{
    QFETCH(QString, id);
    QFETCH(int, type);
    QFETCH(QStringList, texts);
    QCOMPARE(AlarmSchemeCommon::ParseStrId(id, type), texts);
}

// Three overloads are tested with each source: both ids in 64 bits, a 64-bit device with an int
// channel, and both as int. The columns cover the first and the last; the test works out the
// middle one itself.
void tst_HostCommon::devIdAndChannelId_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("result64");
    QTest::addColumn<qint64>("device64");
    QTest::addColumn<qint64>("channel64");
    QTest::addColumn<int>("resultInt");
    QTest::addColumn<int>("deviceInt");
    QTest::addColumn<int>("channelInt");
    QTest::newRow("camera id") << QByteArray("12$1$0$3") << 0 << qint64(12) << qint64(3) << 0 << 12
                               << 3;
    QTest::newRow("ids beyond 32 bits")
        << QByteArray("5000000001$1$0$500000000101") << 0 << qint64(5000000001)
        << qint64(500000000101) << -1 << -1 << -1;
    // Here the overloads differ. The channel 2 fits an int but the device does not, so only the
    // version with two int values refuses the source.
    QTest::newRow("device beyond 32 bits, channel number")
        << QByteArray("5000000001$1$0$2") << 0 << qint64(5000000001) << qint64(2) << -1 << -1 << -1;
    // Only the first and the last field are read, so the fields between them may be missing.
    QTest::newRow("two fields") << QByteArray("12$3") << 0 << qint64(12) << qint64(3) << 0 << 12
                                << 3;
    // Negative ids are valid, so -1 in an output does not by itself mean failure. Callers have to
    // look at the result.
    QTest::newRow("negative") << QByteArray("-5$0$-1") << 0 << qint64(-5) << qint64(-1) << 0 << -5
                              << -1;
    QTest::newRow("no dollar") << QByteArray("12") << -1 << qint64(-1) << qint64(-1) << -1 << -1
                               << -1;
    QTest::newRow("last field text")
        << QByteArray("12$1$0$x") << -1 << qint64(-1) << qint64(-1) << -1 << -1 << -1;
    // Fields are read strictly: a blank or a plus sign makes the whole source invalid, though many
    // number parsers would accept either.
    QTest::newRow("blank in field")
        << QByteArray("12$1$0$ 3") << -1 << qint64(-1) << qint64(-1) << -1 << -1 << -1;
    QTest::newRow("plus sign") << QByteArray("+12$3") << -1 << qint64(-1) << qint64(-1) << -1 << -1
                               << -1;
    // The largest signed 64-bit value is 9223372036854775807, so this device would overflow and is
    // refused.
    QTest::newRow("beyond 64 bits")
        << QByteArray("99999999999999999999$1") << -1 << qint64(-1) << qint64(-1) << -1 << -1 << -1;
    QTest::newRow("empty") << QByteArray("") << -1 << qint64(-1) << qint64(-1) << -1 << -1 << -1;
    QTest::newRow("null") << QByteArray() << -1 << qint64(-1) << qint64(-1) << -1 << -1 << -1;
}

void tst_HostCommon::devIdAndChannelId()
{
    QFETCH(QByteArray, source);
    QFETCH(int, result64);
    QFETCH(qint64, device64);
    QFETCH(qint64, channel64);
    QFETCH(int, resultInt);
    QFETCH(int, deviceInt);
    QFETCH(int, channelInt);

    // constData() of a null QByteArray points to an empty string and is not null itself. Without
    // this choice the null row would merely repeat the empty one.
    const char *text = source.isNull() ? nullptr : source.constData();
    int64_t device = -1;
    int64_t channel = -1;
    QCOMPARE(QCommon::GetDevIdAndChannelId(text, device, channel), result64);
    QCOMPARE(qint64(device), device64);
    QCOMPARE(qint64(channel), channel64);
    int64_t cameraDevice = -1;
    int channelNo = -1;
    // The channel fits if it survives the trip through int. 2 does; 500000000101 would come back
    // as 1783793765, so the middle overload must refuse it.
    const bool numberFits = result64 == 0 && channel64 == qint64(int(channel64));
    QCOMPARE(QCommon::GetDevIdAndChannelId(text, cameraDevice, channelNo), numberFits ? 0 : -1);
    // If only the channel is too large, the device must not be delivered either. It keeps its -1,
    // so callers never see half a result.
    QCOMPARE(qint64(cameraDevice), numberFits ? device64 : -1);
    QCOMPARE(qint64(channelNo), numberFits ? channel64 : -1);
    int narrowDevice = -1;
    int narrowChannel = -1;
    QCOMPARE(QCommon::GetDevIdAndChannelId(text, narrowDevice, narrowChannel), resultInt);
    QCOMPARE(narrowDevice, deviceInt);
    QCOMPARE(narrowChannel, channelInt);
}

// GetDevInfo has no way to report failure, so a field it cannot use becomes 0 and the other one is
// still delivered. "gate$1$0$2" gives device 0 and channel 2, and "12" alone, which
// GetDevIdAndChannelId refuses, gives device 12 and channel 0.
void tst_HostCommon::devInfo_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<qint64>("device");
    QTest::addColumn<int>("channel");
    QTest::newRow("source id") << "5000000001$1$0$3" << qint64(5000000001) << 3;
    QTest::newRow("device alone") << "12" << qint64(12) << 0;
    QTest::newRow("device field text") << "gate$1$0$2" << qint64(0) << 2;
    QTest::newRow("channel beyond int") << "12$1$0$4294967296" << qint64(12) << 0;
    QTest::newRow("empty") << "" << qint64(0) << 0;
}

void tst_HostCommon::devInfo()
{
    QFETCH(QString, source);
    QFETCH(qint64, device);
    QFETCH(int, channel);
    const QPair<int64_t, int> info = QCommon::GetDevInfo(source);
    QCOMPARE(qint64(info.first), device);
    QCOMPARE(info.second, channel);
}

// The middle fields are rewritten to 1 and 0 whatever they were: 5000000002$7$9$2 becomes
// 5000000002$1$0$2. This needs a device that the device manager knows.
void tst_HostCommon::transferUniqueId_data()
{
    QTest::addColumn<bool>("deviceManager");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("known device") << true << "5000000002$7$9$2" << 0 << "5000000002$1$0$2";
    QTest::newRow("unknown device") << true << "77$1$0$1" << -1 << "before";
    QTest::newRow("not a source id") << true << "Parking" << -1 << "before";
    QTest::newRow("no device manager") << false << "5000000002$1$0$2" << -1 << "before";
}

void tst_HostCommon::transferUniqueId()
{
    QFETCH(bool, deviceManager);
    QFETCH(QString, source);
    QFETCH(int, result);
    QFETCH(QString, text);
    if (!deviceManager)
        QCommonStandin::SetDeviceManager(nullptr);
    const AlarmEvent_t event = makeEvent(49, source);
    // Filled in beforehand so that a failed call can be seen to leave the output text alone.
    QString plain = QStringLiteral("before");
    QString acs = QStringLiteral("before");
    QCOMPARE(QCommon::TransferiUniqueID(event, plain), result);
    // Both functions are expected to give the same result and text for the same event.
    QCOMPARE(QCommon::TransferACSiUniqueID(event, acs), result);
    QCOMPARE(plain, text);
    QCOMPARE(acs, text);
}

// Offsets are in seconds and belong to one device: -5 hours is -18000 and 8 hours is 28800. A
// device without an offset, such as 16, reads 0.
void tst_HostCommon::deviceUtcOffset()
{
    QCOMPARE(QCommon::GetDeviceUTCTime(5000000001), 0);
    QCommonStandin::SetDeviceUTCOffset(5000000001, -5 * 3600);
    QCommonStandin::SetDeviceUTCOffset(15, 8 * 3600);
    QCOMPARE(QCommon::GetDeviceUTCTime(5000000001), -5 * 3600);
    QCOMPARE(QCommon::GetDeviceUTCTime(15), 8 * 3600);
    QCOMPARE(QCommon::GetDeviceUTCTime(16), 0);
}

void tst_HostCommon::systemSettingsPersist()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QSystem *system = QSystem::GetInstance();
    QSystemStandin::SetDataFolder(folder.path());
    QCOMPARE(QSystemStandin::SettingsFilePath(), folder.filePath(QStringLiteral("system.ini")));
    // The folder is still empty, so these are the defaults that apply when there is no settings
    // file.
    QCOMPARE(system->GetVarnelSplitCount(), 4);
    QCOMPARE(system->GetSkinName(), QStringLiteral("White"));

    system->SetVarnelSplitCount(9);
    QSystemStandin::SetSkinName(QStringLiteral("Black"));
    QSystemStandin::SetIVSShowEnabled(true);
    // The path ends in a backslash, which is easily lost or taken for an escape in an ini file. It
    // has to come back unchanged.
    QSystemStandin::SetLocalRecordPath(QStringLiteral("D:\\Records\\"));
    QSystemStandin::SetSnapshotFormat(QSystem::SnapshotBmp);
    QSystemStandin::SetSnapshotPath(QStringLiteral("/srv/snapshots"));
    QVERIFY(system->WriteVarnelConfig());

    // Leaving the folder brings back the defaults, so the values compared after returning to it
    // must have been read from the file and not kept in memory.
    QSystemStandin::SetDataFolder(QString());
    QCOMPARE(system->GetVarnelSplitCount(), 4);
    QSystemStandin::SetDataFolder(folder.path());
    QCOMPARE(system->GetVarnelSplitCount(), 9);
    QCOMPARE(system->GetSkinName(), QStringLiteral("Black"));
    QVERIFY(system->IsIVSShowEnabled());
    QCOMPARE(system->GetLocalRecordPath(), QStringLiteral("D:\\Records\\"));
    QCOMPARE(system->GetSnapshotFormat(), QSystem::SnapshotBmp);
    QCOMPARE(system->GetSnapshotPath(), QStringLiteral("/srv/snapshots"));
}

void tst_HostCommon::systemSettingsUnwritable()
{
    QSystem *system = QSystem::GetInstance();
    QSystemStandin::SetDataFolder(QString());
    QVERIFY(!system->WriteVarnelConfig()); // no data folder named

    QTemporaryDir folder;
    // This path names an ordinary file. No system.ini can be created beneath it, so writing fails
    // whatever the user's rights are.
    const QString notAFolder = folder.filePath(QStringLiteral("plain-file"));
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QSystemStandin::SetDataFolder(notAFolder);
    system->SetVarnelSplitCount(1);
    QVERIFY(!system->WriteVarnelConfig());
    QCOMPARE(system->GetVarnelSplitCount(), 1); // kept in memory all the same
}

// The macro needs only the class declaration, so a test may still be defined after it.
QTEST_MAIN(tst_HostCommon)
void tst_HostCommon::operateLogWritesEachEntryAndCountsThem()
{
    using SystemCommon::Standin::ClientLogStandin;
    // The counts below cover the whole log, so entries from elsewhere have to go first.
    ClientLogStandin::Clear();
    ClientLogCtrl *log = ClientLogCtrl::GetInstance();
    // The expected message must be announced before the call that logs it. Qt Test fails the test
    // if it does not arrive, so this checks the wording too: operation 5 is the start of a
    // recording, and an empty text adds nothing at the end.
    QTest::ignoreMessage(QtInfoMsg, "operation 5 device 5000000001 channel 2");
    QCOMPARE(log->WriteClientOperateLog(Rkm::clientlog_localrecord_start, 5000000001, 2, ""), 0);
    // Outside text is logged as it is, never read as a format.
    QTest::ignoreMessage(QtInfoMsg, "operation 6 device 5000000001 channel 2 %s%n");
    log->WriteClientOperateLog(Rkm::clientlog_localrecord_stop, 5000000001, 2, "%s%n");
    QTest::ignoreMessage(QtInfoMsg, "operation 5 device 7 channel 0");
    log->WriteClientOperateLog(Rkm::clientlog_localrecord_start, 7, 0, "");

    // Entries are counted by operation, whatever the device: the two starts belong to different
    // devices.
    QCOMPARE(ClientLogStandin::Count(Rkm::clientlog_localrecord_start), 2);
    QCOMPARE(ClientLogStandin::Count(Rkm::clientlog_localrecord_stop), 1);
    // Entries are kept in the order they were written, so the stop, logged second, is at position
    // 1.
    const ClientLogStandin::Entry stop = ClientLogStandin::Entries().at(1);
    QCOMPARE(stop.deviceId, int64_t(5000000001));
    QCOMPARE(stop.channel, 2);
    QCOMPARE(stop.text, std::string("%s%n"));
    ClientLogStandin::Clear();
    QVERIFY(ClientLogStandin::Entries().isEmpty());
}

#include "tst_hostcommon.moc"
