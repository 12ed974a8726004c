#include "QAlarmCommon.h"

#include "AlarmTypeCodes.h"
#include "ModuleTable.h"

#include <KelvoLogic/IDeviceManager.h>
#include <SystemCommon/AlarmInfoText.h>
#include <SystemCommon/AlarmSchemeCommon.h>
#include <SystemCommon/CDictionaryInfo.h>
#include <SystemCommon/QCommon.h>

#include <QtEndian>

#include <cstring>

namespace VarnelUI {

namespace {

// Device types whose sources the host never translates.
constexpr int kDeviceTypePlatform = 12;
constexpr int kDeviceTypeAccessController = 21;

// State flags of the host's current-state object.
constexpr int kFlagArming = 1;
constexpr int kFlagDisarm = 2;
constexpr int kFlagBypass = 4;
constexpr int kFlagNormal = 16;
constexpr int kFlagIsolate = 32;

// Where a temperature event's extra data keeps its reading.
constexpr int kExtTemperatureOffset = 272;
constexpr int kExtUnitOffset = 276;
constexpr int kExtMinimumSize = 280;

constexpr int kActionOccur = 1;
constexpr int kActionDisappear = 2;

enum class KeywordGroup { ObjectKind, CountingDirection, CrowdArea };

struct Keyword
{
    const char *keyword;
    const char *text; // translated in the context of QAlarmCommon
    KeywordGroup group;
};

const Keyword kKeywords[] = {
    {"human", QT_TRANSLATE_NOOP("VarnelUI::QAlarmCommon", "Human"), KeywordGroup::ObjectKind},
    {"vehicle", QT_TRANSLATE_NOOP("VarnelUI::QAlarmCommon", "Vehicle"), KeywordGroup::ObjectKind},
    {"nonmotor", QT_TRANSLATE_NOOP("VarnelUI::QAlarmCommon", "Non-motor Vehicle"),
     KeywordGroup::ObjectKind},
    {"motor", QT_TRANSLATE_NOOP("VarnelUI::QAlarmCommon", "Motor Vehicle"),
     KeywordGroup::ObjectKind},
    {"crowd_exceed", QT_TRANSLATE_NOOP("VarnelUI::QAlarmCommon", "crowd_area"),
     KeywordGroup::CrowdArea},
    {"crowd_density", QT_TRANSLATE_NOOP("VarnelUI::QAlarmCommon", "crowd_overall"),
     KeywordGroup::CrowdArea},
    {"crowd_density_exceed", QT_TRANSLATE_NOOP("VarnelUI::QAlarmCommon", "area and overall"),
     KeywordGroup::CrowdArea},
    {"number_enter", QT_TRANSLATE_NOOP("VarnelUI::QAlarmCommon", "Enter"),
     KeywordGroup::CountingDirection},
    {"number_exit", QT_TRANSLATE_NOOP("VarnelUI::QAlarmCommon", "Exit"),
     KeywordGroup::CountingDirection},
    {"number_inside", QT_TRANSLATE_NOOP("VarnelUI::QAlarmCommon", "number_inside"),
     KeywordGroup::CountingDirection},
};

const Keyword *findKeyword(const QString &info)
{
    for (const Keyword &entry : kKeywords) {
        if (info == QLatin1String(entry.keyword))
            return &entry;
    }
    return nullptr;
}

// The keyword's text when it belongs to the group the alarm type reads, "N/A" otherwise.
QString groupKeywordText(const QString &info, KeywordGroup group)
{
    const Keyword *entry = findKeyword(info);
    if (entry && entry->group == group)
        return QAlarmCommon::tr(entry->text);
    return QAlarmCommon::tr("N/A");
}

// A people count is "NumDetection$N"; false for any other text, a second "$" included.
bool readPeopleCount(const QString &info, QString &count)
{
    if (!info.startsWith(QLatin1String("NumDetection")))
        return false;
    const QStringList parts = info.split(QLatin1Char('$'));
    if (parts.size() != 2)
        return false;
    count = parts.at(1);
    return true;
}

QString peopleCountText(const QString &count)
{
    return QLatin1Char('(') + count + QAlarmCommon::tr("person") + QLatin1Char(')');
}

// The leading field of a packed text stands in front of the rest, when there is one.
QString withLeadingField(const QString &leading, const QString &rest)
{
    return leading.isEmpty() ? rest : leading + QLatin1Char(';') + rest;
}

// The value with one decimal and its unit; null for a unit without a symbol.
QString valueWithUnit(float value, int unit)
{
    const QChar degree(0x00B0);
    QString symbol;
    switch (unit) {
    case 0: symbol = QString(degree) + QLatin1Char('C'); break;
    case 1: symbol = QString(degree) + QLatin1Char('F'); break;
    case 2: symbol = QStringLiteral("K"); break;
    default: return QString();
    }
    return QString::number(value, 'f', 1) + symbol;
}

template <class T>
T readLittleEndian(const QByteArray &data, int offset)
{
    static_assert(sizeof(T) == sizeof(quint32), "four-byte fields only");
    quint32 raw = qFromLittleEndian<quint32>(data.constData() + offset);
    T value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

// The host's device type of the source's device; 0 without a device manager.
int sourceDeviceType(const QString &sourceId)
{
    KelvoLogic::IDeviceManager *deviceManager = ModuleTable::DeviceManager(); // borrowed
    if (!deviceManager)
        return 0;
    return deviceManager->GetDeviceType(QCommon::GetDevInfo(sourceId).first);
}

} // namespace

QAlarmCommon::QAlarmCommon(QObject *parent)
    : QObject(parent)
    , m_dictionary(new CDictionaryInfo)
{
}

QAlarmCommon::~QAlarmCommon()
{
    delete m_dictionary;
}

QString QAlarmCommon::GetAlarmFullName(const AlarmEvent_t &event) const
{
    const int type = event.iAlarmType;
    QString name = AlarmSchemeCommon::GetAlarmNameByType(type, false, 0);
    if (type == AlarmType::kZoneBypass || type == AlarmType::kZoneAlarm)
        return name;

    const QString info = AlarmInfoText(event);
    QString count;
    if (const Keyword *entry = findKeyword(info))
        name += QLatin1Char('/') + tr(entry->text);
    else if (readPeopleCount(info, count))
        name += peopleCountText(count);

    if (event.iAction == kActionOccur && !AlarmType::IsArming(type))
        name += QLatin1Char('/') + tr("Occur");
    else if (event.iAction == kActionDisappear)
        name += QLatin1Char('/') + tr("Disappear");
    return name;
}

QString QAlarmCommon::GetAlarmObjectText(const AlarmEvent_t &event) const
{
    const QString info = AlarmInfoText(event);
    const QString text = info.isEmpty() ? tr("N/A") : info;
    switch (event.iAlarmType) {
    case AlarmType::kTripwire:
    case AlarmType::kIntrusion: return groupKeywordText(info, KeywordGroup::ObjectKind);
    case AlarmType::kPeopleCounting: return groupKeywordText(info, KeywordGroup::CountingDirection);
    case AlarmType::kCrowdDensity: return groupKeywordText(info, KeywordGroup::CrowdArea);
    case AlarmType::kPeopleNumber: {
        QString count;
        return readPeopleCount(info, count) ? peopleCountText(count) : text;
    }
    case AlarmType::kTemperature: return GetAlarmExtraInfoText(AlarmType::kTemperature, info);
    case AlarmType::kMaskTemperature: {
        const QString temperature = GetTemperatureMaskText(event.baExtData);
        return temperature.isEmpty() ? text : temperature;
    }
    default: return text;
    }
}

QString QAlarmCommon::GetAlarmSourceText(const AlarmEvent_t &event) const
{
    const int type = event.iAlarmType;
    const int deviceType = sourceDeviceType(event.strSourceId);
    QString result = event.strSourceId;

    if (AlarmSchemeCommon::IsTypeBelongACSModule(type)) {
        if (AlarmType::IsDoor(type))
            result = event.strSourceKey;
        else if (deviceType == kDeviceTypeAccessController)
            return event.strSourceKey;
        else if (QCommon::TransferACSiUniqueID(event, result) != 0)
            result = event.strSourceKey;
    }
    if (deviceType == kDeviceTypePlatform || deviceType == kDeviceTypeAccessController)
        return result;
    if (AlarmSchemeCommon::IsTypeBelongAlarmModule(type)
        && QCommon::TransferiUniqueID(event, result) != 0)
        result = event.strSourceKey;
    return result;
}

QStringList QAlarmCommon::ParseSourceId(const QString &sourceId, int alarmType) const
{
    constexpr int kTextCount = 3;
    QStringList texts;
    if (sourceId.contains(QLatin1Char('$'))) {
        // The cards read all three texts, whatever the host hands back.
        texts = AlarmSchemeCommon::ParseStrId(sourceId, alarmType).mid(0, kTextCount);
        while (texts.size() < kTextCount)
            texts.append(QString());
        return texts;
    }

    texts = QStringList{QString(), QString(), QString()};
    KelvoLogic::IDeviceManager *deviceManager = ModuleTable::DeviceManager(); // borrowed
    bool isNumber = false;
    const qlonglong deviceId = sourceId.toLongLong(&isNumber, 10);
    KelvoLogic::DeviceInfo info;
    if (deviceManager && isNumber && deviceManager->GetDeviceInfo(deviceId, info) == 0)
        texts[1] = QString::fromStdString(info.Name());
    return texts;
}

QString QAlarmCommon::GetArmingStateText(const AlarmEvent_t &event, int stateFlags) const
{
    const int type = event.iAlarmType;
    if (type == AlarmType::kZoneBypass) {
        if (stateFlags & kFlagBypass)
            return QObject::tr("Bypass");
        if (stateFlags & kFlagNormal)
            return QObject::tr("Normal");
        if (stateFlags & kFlagIsolate)
            return QObject::tr("Isolate");
    } else if (AlarmType::IsArming(type)) {
        if (stateFlags & kFlagArming)
            return QObject::tr("Arming");
        if (stateFlags & kFlagDisarm)
            return QObject::tr("Disarm");
    }
    return QString();
}

QString QAlarmCommon::GetAlarmExtraInfoText(int alarmType, const QString &text) const
{
    switch (alarmType) {
    case AlarmType::kSpeeding: {
        const QStringList parts = text.split(QLatin1Char('$'));
        if (parts.size() != 2)
            return text;
        return withLeadingField(parts.at(0), tr("Car Speed") + QLatin1Char(':') + parts.at(1));
    }
    case AlarmType::kFaceRecognition:
    case AlarmType::kFaceAccess: {
        const QStringList parts = text.split(QLatin1Char('|'));
        if (parts.size() != 3)
            return text;
        return withLeadingField(parts.at(0), tr("User ID") + QLatin1Char(':') + parts.at(1)
                                                 + QLatin1Char(';') + tr("Person Name")
                                                 + QLatin1Char(':') + parts.at(2));
    }
    case AlarmType::kTemperature: {
        const QStringList parts = text.split(QLatin1Char('$'));
        if (parts.size() != 4)
            return text;
        return withLeadingField(parts.at(0),
                                GetTemperatureText(parts.at(1).toFloat(), parts.at(2).toInt()));
    }
    default: return QStringLiteral("");
    }
}

QString QAlarmCommon::GetTemperatureText(float value, int unit) const
{
    if (value == 0.0f)
        return QString();
    return QObject::tr("Temperature:") + valueWithUnit(value, unit);
}

QString QAlarmCommon::GetTemperatureMaskText(const QByteArray &extData) const
{
    if (extData.size() < kExtMinimumSize)
        return QString();
    const float value = readLittleEndian<float>(extData, kExtTemperatureOffset);
    const int unit = readLittleEndian<qint32>(extData, kExtUnitOffset);
    if (value == 0.0f)
        return QString();
    return valueWithUnit(value, unit);
}

} // namespace VarnelUI
