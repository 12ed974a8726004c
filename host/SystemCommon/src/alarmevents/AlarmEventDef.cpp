#include <SystemCommon/AlarmEventDef.h>

#include "alarmevents/AlarmDefaultPicture.h"

AlarmEventHandleInfo::AlarmEventHandleInfo()
    : pixPicture(DefaultAlarmPicture())
{
}
