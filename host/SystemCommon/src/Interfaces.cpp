// The interfaces' key functions: their vtables and type information live in this library once.
#include <SystemCommon/AlarmEventManager.h>
#include <SystemCommon/AlarmSchemeManager.h>
#include <SystemCommon/IACSAlarmEventListener.h>
#include <SystemCommon/IAlarmEventListener.h>
#include <SystemCommon/IPlayCtrlListener.h>

IAlarmEventNotifier::~IAlarmEventNotifier() = default;
IAlarmEventListener::~IAlarmEventListener() = default;
IACSAlarmEventListener::~IACSAlarmEventListener() = default;
IAlarmScheme::~IAlarmScheme() = default;
IPlayCtrlListener::~IPlayCtrlListener() = default;
