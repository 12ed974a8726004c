// The alarm records as the host library lays them out.
#include <FieldLayout.h>

#include <SystemCommon/AlarmEventDef.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// The numbers after each field name are its offset and size in bytes. A field added, moved or
// resized stops the build here, instead of letting the host read the wrong bytes at run time.
static_assert(sizeof(AlarmEvent) == 392, "AlarmEvent changed size");
VARNEL_CHECK_FIELD(AlarmEvent, strSourceKey, 0, 8);
VARNEL_CHECK_FIELD(AlarmEvent, iAlarmType, 8, 4);
VARNEL_CHECK_FIELD(AlarmEvent, iHost12, 12, 4);
VARNEL_CHECK_FIELD(AlarmEvent, iHost16, 16, 4);
VARNEL_CHECK_FIELD(AlarmEvent, iHost20, 20, 4);
VARNEL_CHECK_FIELD(AlarmEvent, iHost24, 24, 4);
VARNEL_CHECK_FIELD(AlarmEvent, bSkipAcs, 28, 1);
// The flag at 28 takes one byte; three bytes of padding bring this string to its 8-byte alignment.
VARNEL_CHECK_FIELD(AlarmEvent, strSourceId, 32, 8);
VARNEL_CHECK_FIELD(AlarmEvent, iAction, 40, 4);
VARNEL_CHECK_FIELD(AlarmEvent, strHost48, 48, 8);
VARNEL_CHECK_FIELD(AlarmEvent, strPicPath, 56, 8);
VARNEL_CHECK_FIELD(AlarmEvent, iHost64, 64, 4);
VARNEL_CHECK_FIELD(AlarmEvent, strHost72, 72, 8);
VARNEL_CHECK_FIELD(AlarmEvent, dtAlarmTime, 80, 8);
VARNEL_CHECK_FIELD(AlarmEvent, tAlarmTime, 88, 8);
VARNEL_CHECK_FIELD(AlarmEvent, baExtData, 96, 8);
VARNEL_CHECK_FIELD(AlarmEvent, bValid, 104, 1);
// Text bytes need no alignment, so the field follows the flag at 104 directly and ends at 361.
// Seven bytes of padding come before the string at 368.
VARNEL_CHECK_FIELD(AlarmEvent, szInfo, 105, 256);
VARNEL_CHECK_FIELD(AlarmEvent, strHost368, 368, 8);
VARNEL_CHECK_FIELD(AlarmEvent, iEventId, 376, 4);
// The last field ends at 384 + 8 = 392, the size of the whole event.
VARNEL_CHECK_FIELD(AlarmEvent, strTimeText, 384, 8);

// The whole event comes first, at its own offsets.
static_assert(sizeof(AlarmEventHandleInfo) == 456, "AlarmEventHandleInfo changed size");
VARNEL_CHECK_FIELD(AlarmEventHandleInfo, strSourceKey, 0, 8);
VARNEL_CHECK_FIELD(AlarmEventHandleInfo, szInfo, 105, 256);
VARNEL_CHECK_FIELD(AlarmEventHandleInfo, strTimeText, 384, 8);
// The fields added to the event start at 392, right where it ends, so the same address serves for
// reading the event part.
VARNEL_CHECK_FIELD(AlarmEventHandleInfo, strHandler, 392, 8);
VARNEL_CHECK_FIELD(AlarmEventHandleInfo, dtHandleTime, 400, 8);
VARNEL_CHECK_FIELD(AlarmEventHandleInfo, strRemark, 408, 8);
VARNEL_CHECK_FIELD(AlarmEventHandleInfo, iHandleState, 416, 4);
VARNEL_CHECK_FIELD(AlarmEventHandleInfo, bHost420, 420, 1);
VARNEL_CHECK_FIELD(AlarmEventHandleInfo, bChecked, 421, 1);
VARNEL_CHECK_FIELD(AlarmEventHandleInfo, bPicLoaded, 422, 1);
// Ends at 424 + 32 = 456, the full size, with no padding behind it.
VARNEL_CHECK_FIELD(AlarmEventHandleInfo, pixPicture, 424, 32);

static_assert(sizeof(AlarmQueryCondition) == 136, "AlarmQueryCondition changed size");
VARNEL_CHECK_FIELD(AlarmQueryCondition, strDevices, 0, 32);
VARNEL_CHECK_FIELD(AlarmQueryCondition, tStart, 32, 8);
VARNEL_CHECK_FIELD(AlarmQueryCondition, tEnd, 40, 8);
VARNEL_CHECK_FIELD(AlarmQueryCondition, strAlarmTypes, 48, 32);
VARNEL_CHECK_FIELD(AlarmQueryCondition, strHost80, 80, 32);
VARNEL_CHECK_FIELD(AlarmQueryCondition, iHost112, 112, 4);
VARNEL_CHECK_FIELD(AlarmQueryCondition, iHost116, 116, 4);
VARNEL_CHECK_FIELD(AlarmQueryCondition, iHost120, 120, 4);
VARNEL_CHECK_FIELD(AlarmQueryCondition, iHost124, 124, 4);
// Ends at 132; the record is rounded up to 136 to keep its 8-byte alignment.
VARNEL_CHECK_FIELD(AlarmQueryCondition, iChannel, 128, 4);

#pragma GCC diagnostic pop
