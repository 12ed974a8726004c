#pragma once
#include <Rkm/RkmGlobal.h>

#include <cstdint>

namespace Rkm {

// The host's record-prepare module: readies a device channel before a local record stream
// opens. Owned by the host; safe to call from any thread.
class RKM_EXPORT IRecordPrepareModule
{
public:
    virtual ~IRecordPrepareModule();

    // Readies the channel (channel number, 0 or more) of the device for a record stream of
    // streamType (1 main, 2 assist 1, 3 assist 2). 0, or -1 for a negative device id or channel
    // or a stream type out of range. Opening the stream does not depend on the result.
    virtual int PrepareRecord(int64_t deviceId, int channel, int streamType) = 0;
};

} // namespace Rkm
