#pragma once
#include <SystemCommon/SystemCommonGlobal.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

// The host's knowledge of alarm types and alarm sources. Every function is safe to call from
// any thread.
class SYSTEMCOMMON_EXPORT AlarmSchemeCommon
{
public:
    AlarmSchemeCommon();
    ~AlarmSchemeCommon();

    // The display name of an alarm type; "Alarm type N" for a type the host does not name.
    // The last two arguments are the host's own: false and 0 from every caller.
    static QString GetAlarmNameByType(int alarmType, bool flag, int option);

    // Access-control alarm types, and the alarm types of alarm hosts (zones, arming).
    static bool IsTypeBelongACSModule(int alarmType);
    static bool IsTypeBelongAlarmModule(int alarmType);
    // The alarm types that report a fault of the device rather than an alarm it detected.
    static QList<int> DeviceError();

    // Three texts of a source id "device$x$y$channel": the device field as it stands, the
    // device's name and the name of its channel (a door for access-control types, an alarm
    // input for alarm-module types, a video channel otherwise); a name the host does not
    // know is empty.
    static QStringList ParseStrId(const QString &strId, int alarmType);

    // Display names, UTF-8; empty when the host does not know the device or channel (channel
    // -1 or 0 names no channel).
    std::string GetDeviceName(int64_t deviceId);
    std::string GetChannelName(int64_t deviceId, int channelNo, int unitType);
};
