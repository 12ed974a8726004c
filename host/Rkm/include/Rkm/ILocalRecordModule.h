#pragma once
#include <Rkm/IRealStreamComponent.h>
#include <Rkm/RkmGlobal.h>
#include <libtql/VkStr.h>

#include <cstdint>
#include <list>
#include <string>

namespace Rkm {

class IRecordAccessListen;

// A text field of a host record: up to its NUL, or the whole field without one.
template <size_t N>
std::string ReadRecordText(const char (&field)[N])
{
    return std::string(field, tql::VkStr::strnlen_x(field, N));
}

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

    // The recording file's path: the folder and the file name, each read bounded to its field.
    std::string FilePath() const { return ReadRecordText(szFolder) + ReadRecordText(szFileName); }
};
static_assert(sizeof(LocalRecordEntry) == 1200, "LocalRecordEntry is 1200 bytes");

// The host's local-record module: writes live streams into local recording files and finds them
// again. Owned by the host. Safe to call from any thread, also from inside the real-stream
// component's callbacks and from inside its own listener's callbacks.
//
// Handles: a record handle is 0 or more; -1 (and any negative value) means none. The operations
// taking a handle accept -1 as "none" and then do nothing.
//
// One recording: OpenStream a camera on the real-stream component with GetRecordSink() as the
// sink and this module as the sink user; OpenRecord the stream's handle (before or after the
// stream reports its opening); StartRecord; ... CloseRecord. The frames are written on the
// stream's own thread (the sink's), never on the caller's. A write failure while recording (the
// disk full, the file gone) is reported once, on that thread, through the recording's listener
// (IRecordAccessListen::OnRecordAccessEvent1 with RecordAccess_WriteFailed or
// RecordAccess_DiskFull); the recording has ended then: nothing more is written, the frames
// written before the failure stay a whole recording, and a file without a single frame is
// removed. The handle stays valid until CloseRecord.
class RKM_EXPORT ILocalRecordModule
{
public:
    virtual ~ILocalRecordModule();

    // The sink to hand to IRealStreamComponent::OpenStream for a stream that is to be recorded;
    // its sink user must be this module (the ILocalRecordModule pointer). Frames of a stream
    // that has no started recording are dropped.
    virtual RealStreamSink GetRecordSink() = 0;

    // Prepares the recording of an opened (or opening) stream: cameraId ("device$x$y$channel")
    // and streamType (1 to 3) of the stream, folder (UTF-8, the folder the files go to, made
    // when missing; a trailing "/" is optional), deviceName and channelName (UTF-8 display
    // names; this host names a recording by its folder and does not keep them), listener
    // (borrowed; hears the recording's access events; may be null; must stay valid until
    // CloseRecord returns) and recordKind (1: a recording the operator started; the only kind
    // this host knows). Returns the record handle (0 or more), or -1 for a negative stream
    // handle, a stream that has a recording already, an empty folder, a camera id without
    // device and channel or a stream type out of range. Nothing is written yet.
    virtual int OpenRecord(int streamHandle, const std::string &cameraId, int streamType,
                           const std::string &folder, const std::string &deviceName,
                           const std::string &channelName, IRecordAccessListen *listener,
                           int recordKind)
        = 0;
    // Starts writing: makes the folder, creates the recording's file and writes the frames
    // that the stream delivers from now on. 0, or -1 (the recording stays idle; CloseRecord it)
    // for a handle that is not open, one started already, or a folder or file that cannot be
    // made. It touches the disk: the live view calls it from the open-result callback, on the
    // stream's thread.
    virtual int StartRecord(int recordHandle) = 0;
    // Ends the recording and frees the handle: once it returns, the file is finished (it plays
    // back whole) and the sink writes nothing more for it; a file without a frame is removed.
    // 0; -1 for a handle (0 or more) that is not open; a negative handle: nothing to do, 0.
    // Waits while the sink writes a frame of the recording or tells its listener of a failure
    // (unless called on that thread): the listener must not wait for the thread calling this.
    virtual int CloseRecord(int recordHandle) = 0;
    // The recording's file (UTF-8 path) once at least one frame of it is on disk; empty before
    // that, after a failure that left no frame, and for a handle that is not open.
    virtual std::string GetRecordPath(int recordHandle) = 0;

    // Appends to records the local recordings of the camera (cameraId, UTF-8) that run around
    // the alarm time (seconds since the epoch), oldest first. alarmType is the alarm's type.
    // Returns the number of entries appended; 0 when there are none.
    virtual int QueryLocalRecords(int64_t alarmTime, int alarmType, const std::string &cameraId,
                                  std::list<LocalRecordEntry> &records)
        = 0;
};

} // namespace Rkm
