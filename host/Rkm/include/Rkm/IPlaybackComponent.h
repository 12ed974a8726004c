#pragma once
#include <Rkm/RkmDef.h>

namespace Rkm {

class IPlaybackListener;

// The host's playback component: fetches recordings stored on a device and feeds them, frame by
// frame in recording order, into a render component's data sink. Owned by the host. Calls come
// on the GUI thread; the data and the listener events come on a thread of each open record.
// Operations return 0, or negative on failure.
class RKM_EXPORT IPlaybackComponent
{
public:
    virtual ~IPlaybackComponent();

    // RemoveListener returns once no callback to that listener runs, and none starts afterwards.
    virtual int AddListener(IPlaybackListener *listener, void *reserved) = 0;
    virtual int RemoveListener(IPlaybackListener *listener) = 0;

    // Opens the recording of a record id ("<camera id>#<device id>#<channel number>") between
    // two times (seconds since the epoch) and starts feeding it into sink(sinkUser, handle, ...).
    // listener is handed to every listener's callbacks as their user value. Returns the record's
    // handle (0 or more), negative when the device has no recording there.
    virtual int OpenRecord(const char *recordId, int64_t startSec, int64_t endSec,
                           RenderDataSink sink, void *sinkUser, IPlaybackListener *listener,
                           int streamType, int reserved1, int reserved2, int reserved3)
        = 0;
    // Holds and resumes the feeding (flow control); speed 1.0 is the device's normal rate.
    virtual int PauseRecord(int handle) = 0;
    virtual int ResumeRecord(int handle, float speed) = 0;
    // Returns once nothing of the record runs any more: no frame is fed and no event follows.
    virtual int CloseRecord(int handle) = 0;
};

} // namespace Rkm
