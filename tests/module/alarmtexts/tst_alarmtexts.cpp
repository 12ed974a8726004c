#include <AlarmEventBuilder.h>

#include "ModuleTable.h"
#include "QAlarmCommon.h"

#include <SystemCommon/AlarmEventDef.h>

#include "alarmschemes/AlarmSchemeCommonStandin.h"
#include "DeviceManager.h"
#include "devices/QCommonStandin.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <vector>

using SystemCommon::Standin::AlarmSchemeCommonStandin;
using SystemCommon::Standin::QCommonStandin;

using VarnelUI::ModuleTable;
using VarnelUI::QAlarmCommon;

namespace {

AlarmEvent_t makeEvent(int type, int action, const QByteArray &info = QByteArray())
{
    return VarnelTest::AlarmEventBuilder(type).Action(action).Info(info).Event();
}

// A temperature event's extra data of the given size, with the reading where the host puts it
// when the size leaves room for it.
QByteArray temperatureData(int size, float value, qint32 unit)
{
    std::vector<char> data(static_cast<size_t>(size), '\xAB');
    quint32 raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    if (size >= 276)
        qToLittleEndian(raw, data.data() + 272);
    if (size >= 280)
        qToLittleEndian(unit, data.data() + 276);
    return QByteArray(data.data(), size);
}

// Marks every text with the context it was translated in.
class ContextTagger : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        return QLatin1Char('[') + QLatin1String(context) + QLatin1Char(']')
               + QString::fromUtf8(sourceText);
    }
};

const QString kDegree(QChar(0x00B0));

} // namespace

class tst_AlarmTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void fullName_data();
    void fullName();
    void fullNameFollowsHostRename();
    void objectText_data();
    void objectText();
    void temperatureMaskText_data();
    void temperatureMaskText();
    void temperatureText_data();
    void temperatureText();
    void extraInfo_data();
    void extraInfo();
    void armingState_data();
    void armingState();
    void sourceText_data();
    void sourceText();
    void parseSourceId_data();
    void parseSourceId();
    void translationContexts();

private:
    void setModuleDeviceManager(bool present);

    KelvoLogic::DeviceManager m_devices;
    QAlarmCommon m_texts;
};

void tst_AlarmTexts::initTestCase()
{
    QString error;
    QVERIFY2(m_devices.LoadDefaultFixture(&error), qPrintable(error));
    QCommonStandin::SetDeviceManager(&m_devices);
}

void tst_AlarmTexts::init()
{
    setModuleDeviceManager(true);
}

void tst_AlarmTexts::cleanup()
{
    AlarmSchemeCommonStandin::ResetAlarmNames();
}

void tst_AlarmTexts::cleanupTestCase()
{
    setModuleDeviceManager(false);
    QCommonStandin::SetDeviceManager(nullptr);
}

void tst_AlarmTexts::setModuleDeviceManager(bool present)
{
    ModuleTable::Global().SetEntry(ModuleTable::DeviceManagerIndex, present ? &m_devices : nullptr);
}

void tst_AlarmTexts::fullName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QString>("expected");

    const QString tripwire = QStringLiteral("Tripwire Crossing");
    const struct
    {
        const char *keyword;
        const char *text;
    } keywords[] = {
        {"human", "Human"},
        {"vehicle", "Vehicle"},
        {"nonmotor", "Non-motor Vehicle"},
        {"motor", "Motor Vehicle"},
        {"crowd_exceed", "crowd_area"},
        {"crowd_density", "crowd_overall"},
        {"crowd_density_exceed", "area and overall"},
        {"number_enter", "Enter"},
        {"number_exit", "Exit"},
        {"number_inside", "number_inside"},
    };
    for (const auto &keyword : keywords) {
        QTest::addRow("keyword %s", keyword.keyword)
            << 302 << 1 << QByteArray(keyword.keyword) << tripwire + "/" + keyword.text + "/Occur";
    }
    QTest::newRow("any keyword names the kind, whatever the type")
        << 856 << 1 << QByteArray("human") << QString("Crowd Density/Human/Occur");
    QTest::newRow("keywords are case-sensitive")
        << 302 << 1 << QByteArray("Motor") << tripwire + "/Occur";
    QTest::newRow("a keyword inside a longer word is none")
        << 302 << 1 << QByteArray("motorcycle") << tripwire + "/Occur";
    QTest::newRow("text ends at its NUL")
        << 302 << 1 << QByteArray("human\0junk", 10) << tripwire + "/Human/Occur";
    QTest::newRow("256 bytes without NUL are no keyword")
        << 302 << 1 << QByteArray(256, 'x') << tripwire + "/Occur";
    QTest::newRow("disappear keeps the kind")
        << 302 << 2 << QByteArray("vehicle") << tripwire + "/Vehicle/Disappear";

    const QString people = QStringLiteral("People Number Detection");
    QTest::newRow("people count joins the name without slash")
        << 826 << 1 << QByteArray("NumDetection$12") << people + "(12person)/Occur";
    QTest::newRow("people count with a second $ is none")
        << 826 << 1 << QByteArray("NumDetection$12$3") << people + "/Occur";
    QTest::newRow("people count without number is none")
        << 826 << 1 << QByteArray("NumDetection") << people + "/Occur";
    QTest::newRow("people count is case-sensitive")
        << 826 << 1 << QByteArray("numdetection$12") << people + "/Occur";

    QTest::newRow("zone bypass is the name alone")
        << 50 << 1 << QByteArray("human") << QString("Zone Bypass State");
    QTest::newRow("zone alarm is the name alone, also disappearing")
        << 54 << 2 << QByteArray("NumDetection$3") << QString("Zone Alarm");
    QTest::newRow("zone arming never occurs")
        << 49 << 1 << QByteArray() << QString("Zone Arming State");
    QTest::newRow("subsystem arming never occurs")
        << 52 << 1 << QByteArray() << QString("Subsystem Arming State");
    QTest::newRow("alarm host arming never occurs")
        << 53 << 1 << QByteArray() << QString("Alarm Host Arming State");
    QTest::newRow("arming state disappears")
        << 49 << 2 << QByteArray() << QString("Zone Arming State/Disappear");
    QTest::newRow("unknown action adds nothing")
        << 302 << 3 << QByteArray("human") << tripwire + "/Human";
    QTest::newRow("default action adds nothing") << 302 << -1 << QByteArray() << tripwire;
    QTest::newRow("type the host does not name")
        << 9999 << 1 << QByteArray() << QString("Alarm type 9999/Occur");
}

void tst_AlarmTexts::fullName()
{
    QFETCH(int, type);
    QFETCH(int, action);
    QFETCH(QByteArray, info);
    QFETCH(QString, expected);
    QCOMPARE(m_texts.GetAlarmFullName(makeEvent(type, action, info)), expected);
}

void tst_AlarmTexts::fullNameFollowsHostRename()
{
    AlarmSchemeCommonStandin::SetAlarmName(302, QStringLiteral("Line Cross"));
    QCOMPARE(m_texts.GetAlarmFullName(makeEvent(302, 1, "human")),
             QString("Line Cross/Human/Occur"));
}

void tst_AlarmTexts::objectText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QByteArray>("extData");
    QTest::addColumn<QString>("expected");

    const QByteArray none;
    QTest::newRow("302 human") << 302 << QByteArray("human") << none << QString("Human");
    QTest::newRow("302 vehicle") << 302 << QByteArray("vehicle") << none << QString("Vehicle");
    QTest::newRow("303 nonmotor") << 303 << QByteArray("nonmotor") << none
                                  << QString("Non-motor Vehicle");
    QTest::newRow("303 motor is not nonmotor")
        << 303 << QByteArray("motor") << none << QString("Motor Vehicle");
    QTest::newRow("302 counting keyword is not its own")
        << 302 << QByteArray("number_enter") << none << QString("N/A");
    QTest::newRow("302 wrong case") << 302 << QByteArray("Human") << none << QString("N/A");
    QTest::newRow("302 no text") << 302 << QByteArray() << none << QString("N/A");
    QTest::newRow("316 enter") << 316 << QByteArray("number_enter") << none << QString("Enter");
    QTest::newRow("316 exit") << 316 << QByteArray("number_exit") << none << QString("Exit");
    QTest::newRow("316 inside") << 316 << QByteArray("number_inside") << none
                                << QString("number_inside");
    QTest::newRow("316 object keyword is not its own")
        << 316 << QByteArray("human") << none << QString("N/A");
    QTest::newRow("856 area") << 856 << QByteArray("crowd_exceed") << none << QString("crowd_area");
    QTest::newRow("856 overall") << 856 << QByteArray("crowd_density") << none
                                 << QString("crowd_overall");
    QTest::newRow("856 both") << 856 << QByteArray("crowd_density_exceed") << none
                              << QString("area and overall");
    QTest::newRow("856 other text") << 856 << QByteArray("number_exit") << none << QString("N/A");
    QTest::newRow("826 people count")
        << 826 << QByteArray("NumDetection$5") << none << QString("(5person)");
    QTest::newRow("826 three parts stay")
        << 826 << QByteArray("NumDetection$5$6") << none << QString("NumDetection$5$6");
    QTest::newRow("826 other text stays") << 826 << QByteArray("queue") << none << QString("queue");
    QTest::newRow("826 no text") << 826 << QByteArray() << none << QString("N/A");
    QTest::newRow("183 no text is empty") << 183 << QByteArray() << none << QString("");
    QTest::newRow("183 reading") << 183 << QByteArray("$36.5$0$1") << none
                                 << QString("Temperature:36.5" + kDegree + "C");
    QTest::newRow("183 other text stays") << 183 << QByteArray("hot") << none << QString("hot");
    QTest::newRow("184 reading from extra data")
        << 184 << QByteArray("mask") << temperatureData(280, 36.5f, 0)
        << QString("36.5" + kDegree + "C");
    QTest::newRow("184 short extra data keeps the text")
        << 184 << QByteArray("mask") << temperatureData(279, 36.5f, 0) << QString("mask");
    QTest::newRow("184 short extra data, no text")
        << 184 << QByteArray() << temperatureData(279, 36.5f, 0) << QString("N/A");
    QTest::newRow("184 unknown unit keeps the text")
        << 184 << QByteArray("mask") << temperatureData(280, 36.5f, 5) << QString("mask");
    QTest::newRow("other type shows its text")
        << 5 << QByteArray("left door") << none << QString("left door");
    QTest::newRow("other type without text") << 5 << QByteArray() << none << QString("N/A");
    QTest::newRow("other type, 256 bytes without NUL")
        << 5 << QByteArray(256, 'x') << none << QString(256, QLatin1Char('x'));
    QTest::newRow("text is read as UTF-8")
        << 5 << QByteArray("T\xC3\xBCr") << none << QString::fromUtf8("T\xC3\xBCr");
}

void tst_AlarmTexts::objectText()
{
    QFETCH(int, type);
    QFETCH(QByteArray, info);
    QFETCH(QByteArray, extData);
    QFETCH(QString, expected);
    AlarmEvent_t event = makeEvent(type, 1, info);
    event.baExtData = extData;
    QCOMPARE(m_texts.GetAlarmObjectText(event), expected);
}

void tst_AlarmTexts::temperatureMaskText_data()
{
    QTest::addColumn<QByteArray>("extData");
    QTest::addColumn<QString>("expected");

    QTest::newRow("279 bytes") << temperatureData(279, 36.5f, 0) << QString();
    QTest::newRow("280 bytes, Celsius")
        << temperatureData(280, 36.5f, 0) << QString("36.5" + kDegree + "C");
    QTest::newRow("Fahrenheit") << temperatureData(281, 98.6f, 1)
                                << QString("98.6" + kDegree + "F");
    QTest::newRow("kelvin") << temperatureData(281, 309.6f, 2) << QString("309.6K");
    QTest::newRow("unit 3") << temperatureData(281, 36.5f, 3) << QString();
    QTest::newRow("negative unit") << temperatureData(281, 36.5f, -1) << QString();
    QTest::newRow("no value") << temperatureData(281, 0.0f, 0) << QString();
    QTest::newRow("below zero") << temperatureData(281, -12.5f, 0)
                                << QString("-12.5" + kDegree + "C");
    QTest::newRow("one decimal") << temperatureData(281, 37.04f, 0)
                                 << QString("37.0" + kDegree + "C");
    QTest::newRow("long extra data")
        << temperatureData(4096, 36.5f, 0) << QString("36.5" + kDegree + "C");
    QTest::newRow("empty") << QByteArray() << QString();
}

void tst_AlarmTexts::temperatureMaskText()
{
    QFETCH(QByteArray, extData);
    QFETCH(QString, expected);
    QCOMPARE(m_texts.GetTemperatureMaskText(extData), expected);
}

void tst_AlarmTexts::temperatureText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Celsius") << 36.5f << 0 << QString("Temperature:36.5" + kDegree + "C");
    QTest::newRow("Fahrenheit") << 100.0f << 1 << QString("Temperature:100.0" + kDegree + "F");
    QTest::newRow("kelvin") << 309.6f << 2 << QString("Temperature:309.6K");
    QTest::newRow("unknown unit: label alone") << 36.5f << 7 << QString("Temperature:");
    QTest::newRow("no value: no label") << 0.0f << 0 << QString();
}

void tst_AlarmTexts::temperatureText()
{
    QFETCH(float, value);
    QFETCH(int, unit);
    QFETCH(QString, expected);
    QCOMPARE(m_texts.GetTemperatureText(value, unit), expected);
}

void tst_AlarmTexts::extraInfo_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("speed") << 562 << QString("$80") << QString("Car Speed:80");
    QTest::newRow("speed with plate")
        << 562 << QString("AB123$80") << QString("AB123;Car Speed:80");
    QTest::newRow("speed without $") << 562 << QString("80") << QString("80");
    QTest::newRow("speed with two $") << 562 << QString("a$80$b") << QString("a$80$b");
    QTest::newRow("face access") << 579 << QString("|1001|Alice")
                                 << QString("User ID:1001;Person Name:Alice");
    QTest::newRow("face access with door")
        << 579 << QString("North|1001|Alice") << QString("North;User ID:1001;Person Name:Alice");
    QTest::newRow("face recognition")
        << 15 << QString("|7|Bob") << QString("User ID:7;Person Name:Bob");
    QTest::newRow("person with two parts") << 15 << QString("1001|Alice") << QString("1001|Alice");
    QTest::newRow("person splits at | only")
        << 579 << QString("$1001$Alice") << QString("$1001$Alice");
    QTest::newRow("temperature") << 183 << QString("$36.5$0$1")
                                 << QString("Temperature:36.5" + kDegree + "C");
    QTest::newRow("temperature with zone")
        << 183 << QString("Zone 2$98.6$1$0") << QString("Zone 2;Temperature:98.6" + kDegree + "F");
    QTest::newRow("temperature without value") << 183 << QString("$0$0$1") << QString();
    QTest::newRow("temperature, unknown unit")
        << 183 << QString("$36.5$7$1") << QString("Temperature:");
    QTest::newRow("temperature, value not a number") << 183 << QString("$warm$0$1") << QString();
    QTest::newRow("temperature with three parts")
        << 183 << QString("$36.5$0") << QString("$36.5$0");
    QTest::newRow("other type") << 302 << QString("$80") << QString("");
    QTest::newRow("other type, person text") << 24 << QString("|1|A") << QString("");
}

void tst_AlarmTexts::extraInfo()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString actual = m_texts.GetAlarmExtraInfoText(type, text);
    QCOMPARE(actual, expected);
    // The callers tell "no extra information for this type" from "nothing measured".
    if (!expected.isNull())
        QVERIFY(!actual.isNull());
}

void tst_AlarmTexts::armingState_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zone: bypass before normal") << 50 << (4 | 16) << QString("Bypass");
    QTest::newRow("zone: bypass, disarm flag ignored") << 50 << 6 << QString("Bypass");
    QTest::newRow("zone: normal before isolate") << 50 << (16 | 32) << QString("Normal");
    QTest::newRow("zone: isolate") << 50 << 32 << QString("Isolate");
    QTest::newRow("zone: arming flags say nothing") << 50 << 3 << QString();
    QTest::newRow("zone arming: arming before disarm") << 49 << 3 << QString("Arming");
    QTest::newRow("subsystem: arming") << 52 << 3 << QString("Arming");
    QTest::newRow("alarm host: disarm") << 53 << 2 << QString("Disarm");
    QTest::newRow("arming state: zone flags say nothing") << 49 << (4 | 16 | 32) << QString();
    QTest::newRow("zone alarm has no state") << 54 << 63 << QString();
    QTest::newRow("video alarm has no state") << 302 << 63 << QString();
}

void tst_AlarmTexts::armingState()
{
    QFETCH(int, type);
    QFETCH(int, flags);
    QFETCH(QString, expected);
    QCOMPARE(m_texts.GetArmingStateText(makeEvent(type, 1), flags), expected);
}

void tst_AlarmTexts::sourceText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("sourceId");
    QTest::addColumn<bool>("moduleHasDevices");
    QTest::addColumn<QString>("expected");

    // The source key is always "KEY"; device 77 is unknown to the host.
    QTest::newRow("door forced open: key although translatable")
        << 24 << "5000000001$1$0$1" << true << "KEY";
    QTest::newRow("door held open at a platform: key") << 25 << "5000000005$1$0$1" << true << "KEY";
    QTest::newRow("access at an access controller: key")
        << 579 << "5000000006$3$3$1" << true << "KEY";
    QTest::newRow("access elsewhere: translated")
        << 579 << "5000000001$7$7$2" << true << "5000000001$1$0$2";
    QTest::newRow("access at an unknown device: key") << 579 << "77$1$0$1" << true << "KEY";
    QTest::newRow("access with a word for source: key") << 579 << "gate" << true << "KEY";
    QTest::newRow("alarm host zone: translated")
        << 54 << "5000000003$9$9$2" << true << "5000000003$1$0$2";
    QTest::newRow("alarm host zone, unknown device: key") << 54 << "77$1$0$2" << true << "KEY";
    QTest::newRow("alarm host zone at a platform: as given")
        << 54 << "5000000005$9$9$1" << true << "5000000005$9$9$1";
    QTest::newRow("video alarm: as given")
        << 302 << "5000000001$9$9$1" << true << "5000000001$9$9$1";
    QTest::newRow("video alarm, unknown device: as given")
        << 302 << "77$1$0$1" << true << "77$1$0$1";
    QTest::newRow("no device manager: access controller not recognised")
        << 579 << "5000000006$3$3$1" << false << "5000000006$1$0$1";
    QTest::newRow("no device manager: platform not recognised")
        << 54 << "5000000005$9$9$1" << false << "5000000005$1$0$1";
}

void tst_AlarmTexts::sourceText()
{
    QFETCH(int, type);
    QFETCH(QString, sourceId);
    QFETCH(bool, moduleHasDevices);
    QFETCH(QString, expected);
    setModuleDeviceManager(moduleHasDevices);
    AlarmEvent_t event = makeEvent(type, 1);
    event.strSourceId = sourceId;
    event.strSourceKey = QStringLiteral("KEY");
    QCOMPARE(m_texts.GetAlarmSourceText(event), expected);
}

void tst_AlarmTexts::parseSourceId_data()
{
    QTest::addColumn<QString>("sourceId");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("moduleHasDevices");
    QTest::addColumn<QStringList>("expected");

    const QStringList empty{QString(), QString(), QString()};
    QTest::newRow("camera channel") << "5000000001$1$0$2" << 302 << true
                                    << QStringList{"5000000001", "Main Gate NVR", "Gate Exit"};
    QTest::newRow("door of an access controller")
        << "5000000006$1$0$2" << 579 << true
        << QStringList{"5000000006", "Staff Entrance Doors", "Staff Door South"};
    QTest::newRow("unknown device with fields")
        << "77$1$0$1" << 302 << true << QStringList{"77", "", ""};
    QTest::newRow("lone $") << "$" << 302 << true << empty;
    QTest::newRow("whole device id")
        << "5000000002" << 302 << true << QStringList{"", "Parking DVR", ""};
    QTest::newRow("number that is no device") << "123" << 302 << true << empty;
    QTest::newRow("not a number") << "gate" << 302 << true << empty;
    QTest::newRow("empty") << "" << 302 << true << empty;
    QTest::newRow("no device manager") << "5000000002" << 302 << false << empty;
}

void tst_AlarmTexts::parseSourceId()
{
    QFETCH(QString, sourceId);
    QFETCH(int, type);
    QFETCH(bool, moduleHasDevices);
    QFETCH(QStringList, expected);
    setModuleDeviceManager(moduleHasDevices);
    QCOMPARE(m_texts.ParseSourceId(sourceId, type), expected);
}

void tst_AlarmTexts::translationContexts()
{
    ContextTagger tagger;
    QCoreApplication::installTranslator(&tagger);
    const AlarmEvent_t tripwire = makeEvent(302, 1, "human");
    const QString fullName = m_texts.GetAlarmFullName(tripwire);
    const QString speed = m_texts.GetAlarmExtraInfoText(562, "$80");
    const QString temperature = m_texts.GetTemperatureText(36.5f, 2);
    const QString arming = m_texts.GetArmingStateText(makeEvent(52, 1), 1);
    const QString noObject = m_texts.GetAlarmObjectText(makeEvent(302, 1));
    QCoreApplication::removeTranslator(&tagger);

    QCOMPARE(fullName,
             QString(
                 "Tripwire Crossing/[VarnelUI::QAlarmCommon]Human/[VarnelUI::QAlarmCommon]Occur"));
    QCOMPARE(speed, QString("[VarnelUI::QAlarmCommon]Car Speed:80"));
    QCOMPARE(temperature, QString("[QObject]Temperature:36.5K"));
    QCOMPARE(arming, QString("[QObject]Arming"));
    QCOMPARE(noObject, QString("[VarnelUI::QAlarmCommon]N/A"));
}

QTEST_GUILESS_MAIN(tst_AlarmTexts)
#include "tst_alarmtexts.moc"
