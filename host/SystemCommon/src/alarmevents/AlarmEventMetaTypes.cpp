#include <SystemCommon/AlarmEventMetaTypes.h>

#include <QList>
#include <QMetaType>

void RegisterAlarmEventMetaTypes()
{
    // A function-local static runs its initialiser once, even when several threads arrive at once.
    static const bool registered = [] {
        qRegisterMetaType<AlarmEvent_t>("AlarmEvent_t");
        qRegisterMetaType<AlarmEventHandleInfo_t>("AlarmEventHandleInfo_t");
        qRegisterMetaType<QList<AlarmEventHandleInfo_t>>("QList<AlarmEventHandleInfo_t>");
        return true;
    }();
    Q_UNUSED(registered)
}
