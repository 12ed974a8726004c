#pragma once
#include "SchemeSources.h"

#include <SystemCommon/AlarmEventDef.h>

#include <QString>

#include <cstdint>

class QRandomGenerator;

namespace VarnelHost {

// Builds the records that the shell's alarm source raises, filled as devices fill them. Any
// thread.
namespace AlarmEventFactory {

// An occurrence (action 1) from the source at the time (seconds since the epoch), with the
// detail text (and, for temperature alarms, the extra data) that its alarm type carries.
// Access-control events mostly come to be shown; some carry the host's marks that hide them.
AlarmEvent_t Occurrence(const SchemeSource &source, int64_t time, const QString &picturePath,
                        QRandomGenerator &random);

// The disappearance (action 2) of an occurrence, at the time.
AlarmEvent_t Disappearance(const AlarmEvent_t &occurrence, int64_t time, const QString &picturePath,
                           QRandomGenerator &random);

// Whether the host hands the type to its access-control listeners.
bool IsAccessControl(int alarmType);

} // namespace AlarmEventFactory
} // namespace VarnelHost
