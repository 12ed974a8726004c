#pragma once
#include <SystemCommon/AlarmSchemeCommon.h>

namespace SystemCommon::Standin {

// The stand-in host's control of its alarm names.
class SYSTEMCOMMON_EXPORT AlarmSchemeCommonStandin
{
public:
    // Names the type from now on (an operator renamed it).
    static void SetAlarmName(int alarmType, const QString &name);
    // Back to the host's built-in names.
    static void ResetAlarmNames();
};

} // namespace SystemCommon::Standin
