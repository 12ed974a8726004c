#pragma once
#include <SystemCommon/AlarmEventDef.h>
#include <SystemCommon/SystemCommonGlobal.h>

// Receives the host's access-control alarm events, on the same terms as IAlarmEventListener:
// called on the alarm event manager's own thread, the record valid only for the call, 0 returned.
class SYSTEMCOMMON_EXPORT IACSAlarmEventListener
{
public:
    virtual ~IACSAlarmEventListener();
    virtual int OnACSAlarmEventOccurCallback(const AlarmEvent_t *event) = 0;
    virtual int OnACSAlarmEventDisappearCallback(const AlarmEvent_t *event) = 0;
};
