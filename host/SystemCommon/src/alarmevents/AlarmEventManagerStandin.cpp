#include "alarmevents/AlarmEventManagerStandin.h"

using SystemCommon::Standin::AlarmEventManagerStandin;

AlarmEventManagerStandin::AlarmEventManagerStandin(AlarmEventDBManager *dbManager,
                                                   AlarmEventStatusManager *statusManager)
    : AlarmEventManager(dbManager, statusManager)
{
}

AlarmEventManagerStandin::~AlarmEventManagerStandin() = default;

void AlarmEventManagerStandin::Install(const QSharedPointer<AlarmEventManager> &manager)
{
    SetInstance(manager);
}

void AlarmEventManagerStandin::RaiseAlarmEvent(const AlarmEvent_t &event)
{
    PostAlarmEvent(event, false);
}

void AlarmEventManagerStandin::RaiseACSAlarmEvent(const AlarmEvent_t &event)
{
    PostAlarmEvent(event, true);
}

void AlarmEventManagerStandin::Flush()
{
    WaitUntilDelivered();
}
