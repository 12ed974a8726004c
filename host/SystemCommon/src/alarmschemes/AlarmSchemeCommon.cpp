#include <SystemCommon/AlarmSchemeCommon.h>

#include "alarmschemes/AlarmSchemeCommonStandin.h"
#include "devices/HostDevices.h"
#include <support/SourceId.h>

#include <QHash>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QWriteLocker>

namespace SourceId = StandinSupport::SourceId;

using SystemCommon::Standin::AlarmSchemeCommonStandin;

namespace {

// Unit types of the channels that each kind of alarm comes from.
constexpr int kUnitVideo = 1;
constexpr int kUnitAlarmInput = 2;
constexpr int kUnitDoor = 7;

QHash<int, QString> builtInNames()
{
    return {
        {1, QStringLiteral("Video Loss")},
        {2, QStringLiteral("Video Tampering")},
        {3, QStringLiteral("Disk Full")},
        {4, QStringLiteral("Disk Error")},
        {5, QStringLiteral("Motion Detection")},
        {6, QStringLiteral("Network Disconnected")},
        {15, QStringLiteral("Face Recognition")},
        {24, QStringLiteral("Door Forced Open")},
        {25, QStringLiteral("Door Held Open")},
        {49, QStringLiteral("Zone Arming State")},
        {50, QStringLiteral("Zone Bypass State")},
        {52, QStringLiteral("Subsystem Arming State")},
        {53, QStringLiteral("Alarm Host Arming State")},
        {54, QStringLiteral("Zone Alarm")},
        {104, QStringLiteral("Alarm Host Report")},
        {183, QStringLiteral("Temperature Measurement")},
        {184, QStringLiteral("Mask and Temperature")},
        {302, QStringLiteral("Tripwire Crossing")},
        {303, QStringLiteral("Area Intrusion")},
        {316, QStringLiteral("People Counting")},
        {562, QStringLiteral("Vehicle Speeding")},
        {579, QStringLiteral("Face Access")},
        {826, QStringLiteral("People Number Detection")},
        {856, QStringLiteral("Crowd Density")},
    };
}

struct AlarmNames
{
    QReadWriteLock lock;
    QHash<int, QString> names = builtInNames();
};

AlarmNames &alarmNames()
{
    static AlarmNames names;
    return names;
}

int unitTypeOf(int alarmType)
{
    if (AlarmSchemeCommon::IsTypeBelongACSModule(alarmType))
        return kUnitDoor;
    if (AlarmSchemeCommon::IsTypeBelongAlarmModule(alarmType))
        return kUnitAlarmInput;
    return kUnitVideo;
}

} // namespace

AlarmSchemeCommon::AlarmSchemeCommon() = default;
AlarmSchemeCommon::~AlarmSchemeCommon() = default;

QString AlarmSchemeCommon::GetAlarmNameByType(int alarmType, bool flag, int option)
{
    Q_UNUSED(flag)
    Q_UNUSED(option)
    AlarmNames &names = alarmNames();
    QReadLocker lock(&names.lock);
    const auto it = names.names.constFind(alarmType);
    if (it != names.names.constEnd())
        return it.value();
    return QStringLiteral("Alarm type %1").arg(alarmType);
}

bool AlarmSchemeCommon::IsTypeBelongACSModule(int alarmType)
{
    return alarmType == 24 || alarmType == 25 || alarmType == 579;
}

bool AlarmSchemeCommon::IsTypeBelongAlarmModule(int alarmType)
{
    return alarmType == 49 || alarmType == 50 || alarmType == 52 || alarmType == 53
           || alarmType == 54;
}

QList<int> AlarmSchemeCommon::DeviceError()
{
    return {1, 2, 3, 4, 6};
}

QStringList AlarmSchemeCommon::ParseStrId(const QString &strId, int alarmType)
{
    const QStringList fields = strId.split(QLatin1Char('$'));
    QStringList texts{fields.first(), QString(), QString()};
    int64_t deviceId = 0;
    int channelNo = 0;
    if (SourceId::DeviceAndChannelNo(strId.toUtf8(), deviceId, channelNo)) {
        texts[1] = QString::fromStdString(HostDevices::DeviceName(deviceId));
        texts[2] = QString::fromStdString(
            HostDevices::ChannelName(deviceId, unitTypeOf(alarmType), channelNo));
    }
    return texts;
}

std::string AlarmSchemeCommon::GetDeviceName(int64_t deviceId)
{
    return HostDevices::DeviceName(deviceId);
}

std::string AlarmSchemeCommon::GetChannelName(int64_t deviceId, int channelNo, int unitType)
{
    if (channelNo <= 0)
        return std::string();
    return HostDevices::ChannelName(deviceId, unitType, channelNo);
}

void AlarmSchemeCommonStandin::SetAlarmName(int alarmType, const QString &name)
{
    AlarmNames &names = alarmNames();
    QWriteLocker lock(&names.lock);
    names.names.insert(alarmType, name);
}

void AlarmSchemeCommonStandin::ResetAlarmNames()
{
    AlarmNames &names = alarmNames();
    QWriteLocker lock(&names.lock);
    names.names = builtInNames();
}
