#pragma once
#include <SystemCommon/AlarmEventDef.h>
#include <SystemCommon/SystemCommonGlobal.h>

// Registers "AlarmEvent_t", "AlarmEventHandleInfo_t" and "QList<AlarmEventHandleInfo_t>" by
// name, so that queued connections whose signatures name them can copy their arguments. Every
// caller runs it before its first such connection. Idempotent; safe from any thread.
SYSTEMCOMMON_EXPORT void RegisterAlarmEventMetaTypes();
