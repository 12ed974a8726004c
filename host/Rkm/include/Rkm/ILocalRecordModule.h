#pragma once
#include <Rkm/RkmGlobal.h>

#include <cstdint>
#include <list>
#include <string>

namespace Rkm {

// One local recording as the local-record module lists it: 1200 bytes, laid out as the host
// library has it. The texts are UTF-8 and NUL-terminated when they are shorter than their field;
// one that fills its field has no NUL, so read them bounded to the field.
struct LocalRecordEntry
{
    int64_t tStartTime = 0;  // first frame, milliseconds since the epoch
    int64_t tEndTime = 0;    // last frame, milliseconds since the epoch
    int64_t iFileSize = 0;   // bytes
    int32_t iStreamType = 0; // RealStream_StreamType_e
    int32_t iHost28 = 0;
    int64_t iHost32 = 0;
    char szFolder[512] = {};    // folder of the file, ending in "/"
    char szFileName[320] = {};  // file name, appended to the folder as it is
    char szCameraId[32] = {};   // "device$x$y$channel" of the recorded camera
    char szNamePart1[128] = {}; // first part of the display name: the device
    char szNamePart2[168] = {}; // second part: when the recording runs
};
static_assert(sizeof(LocalRecordEntry) == 1200, "LocalRecordEntry is 1200 bytes");

// The host's local-record module: writes live streams into local recording files and finds them
// again. Owned by the host. Safe to call from any thread.
class RKM_EXPORT ILocalRecordModule
{
public:
    virtual ~ILocalRecordModule();

    // Appends to records the local recordings of the camera (cameraId, UTF-8) that run around
    // the alarm time (seconds since the epoch), oldest first. alarmType is the alarm's type.
    // Returns the number of entries appended; 0 when there are none.
    virtual int QueryLocalRecords(int64_t alarmTime, int alarmType, const std::string &cameraId,
                                  std::list<LocalRecordEntry> &records)
        = 0;
};

} // namespace Rkm
