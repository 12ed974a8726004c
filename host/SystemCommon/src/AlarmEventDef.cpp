/*
 * An AlarmEventHandleInfo starts out with the default alarm picture as its pixPicture.
 */
#include <SystemCommon/AlarmEventDef.h>

#include "AlarmDefaultPicture.h"

AlarmEventHandleInfo::AlarmEventHandleInfo()
    : pixPicture(DefaultAlarmPicture())
{
}
