#pragma once
#include <Rkm/RkmGlobal.h>

namespace Rkm {

// The codes of IRecordAccessListen::OnRecordAccessEvent1.
enum RecordAccessCode_e {
    RecordAccess_WriteFailed = 1, // the file could not be written (gone, not writable)
    RecordAccess_DiskFull = 2,    // the disk is full
};

// What the host's record access (local recording files being written or read) tells a
// listener. Called on the thread that writes the recording (the real-stream component's stream
// thread), with no lock of the record module held: the listener may call the module back
// (CloseRecord included). Callbacks return 0 when handled.
class RKM_EXPORT IRecordAccessListen
{
public:
    virtual ~IRecordAccessListen();

    // A write failure (RecordAccess_WriteFailed, RecordAccess_DiskFull) ended the recording of
    // recordHandle: reported once per recording; the handle stays open until CloseRecord.
    virtual int OnRecordAccessEvent1(int recordHandle, int code) = 0;
    // File switches of long recordings, which this host does not raise.
    virtual int OnRecordAccessEvent2(int recordHandle, int code) = 0;
};

} // namespace Rkm
