#pragma once
#include <SystemCommon/AlarmEventDef.h>
#include <SystemCommon/SystemCommonGlobal.h>

#include <QByteArray>
#include <QString>

// AlarmEvent::szInfo comes from devices and the host and may fill all 256 bytes without a NUL.
// These are the only ways to read and write it.

// The text up to its first NUL, or all 256 bytes when there is none, as raw bytes.
SYSTEMCOMMON_EXPORT QByteArray AlarmInfoBytes(const AlarmEvent &event);

// The same bytes read as UTF-8.
SYSTEMCOMMON_EXPORT QString AlarmInfoText(const AlarmEvent &event);

// Stores the text as UTF-8, cut to at most 255 bytes without splitting a character, followed by
// a NUL; the rest of the field is zeroed.
SYSTEMCOMMON_EXPORT void SetAlarmInfoText(AlarmEvent &event, const QString &text);
