#pragma once
#include <Rkm/RkmGlobal.h>

#include <cstdint>

namespace Rkm {

// What the playback component tells its listeners about an opened record. Every listener added
// hears every record's events, on a thread of the playback component; user is the listener
// given to OpenRecord, so a listener tells its own records by it. code is 0 on success and a
// non-zero error otherwise; a record that ends normally reports no error.
class RKM_EXPORT IPlaybackListener
{
public:
    virtual ~IPlaybackListener();
    // The record was opened on the device (code 0) or could not be (non-zero).
    virtual int OnPlaybackEvent1(int code, int handle, int64_t startSec, int64_t endSec,
                                 int reserved, void *user)
        = 0;
    // Data of the record reached the sink up to timeSec.
    virtual int OnPlaybackEvent2(int code, int handle, int64_t timeSec, int64_t reserved1,
                                 int reserved2, void *user)
        = 0;
    // Every frame of the record reached the sink.
    virtual int OnPlaybackEvent3(int code, int handle, int64_t endSec, int64_t reserved1,
                                 int reserved2, void *user)
        = 0;
    // The record broke off while its data was being fetched (non-zero code).
    virtual int OnPlaybackEvent4(int code, int handle, int64_t timeSec, int64_t reserved1,
                                 int reserved2, void *user)
        = 0;
};

} // namespace Rkm
