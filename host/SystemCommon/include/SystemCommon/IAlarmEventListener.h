#pragma once
#include <SystemCommon/AlarmEventDef.h>
#include <SystemCommon/SystemCommonGlobal.h>

// Receives the host's alarm events. The host calls it on a thread of the alarm event manager's
// own, never on the GUI thread; the record is the host's and lives only for the call, so a
// listener copies what it keeps. Each callback returns 0.
class SYSTEMCOMMON_EXPORT IAlarmEventListener
{
public:
    virtual ~IAlarmEventListener();
    virtual int OnAlarmEventOccurCallback(const AlarmEvent_t *event) = 0;
    virtual int OnAlarmEventDisappearCallback(const AlarmEvent_t *event) = 0;
};
