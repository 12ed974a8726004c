#pragma once
#include <Rkm/RkmGlobal.h>

#include <cstdint>
#include <string>

namespace Rkm {

// The stream types of a camera.
enum RealStream_StreamType_e {
    RealStream_StreamType_Main = 1,
    RealStream_StreamType_Assist1 = 2,
    RealStream_StreamType_Assist2 = 3,
};

class IRealStreamListener;

// Where an open stream's frames go: called on the component's stream thread with one encoded
// frame (JPEG here) of size bytes and its time in milliseconds since the epoch. data is valid
// only during the call.
using RealStreamSink = void (*)(int streamHandle, const char *data, int size, int64_t timeMs,
                                void *sinkUser);

// The host's real-stream component: opens live streams of cameras next to what the play
// control shows, for writers such as the local recorder. Owned by the host; safe to call from
// any thread, also from inside its own callbacks. Results are 0 on success unless stated.
class RKM_EXPORT IRealStreamComponent
{
public:
    virtual ~IRealStreamComponent();

    // The listener hears the open results of the streams opened with the same user pointer (a
    // null user: of every stream). -1 for a null listener or one added already.
    virtual int AddListener(IRealStreamListener *listener, void *user) = 0;
    // Returns once no callback to the listener runs and none will follow (from inside one of
    // its own callbacks it returns at once). -1 when it was not added with that user.
    virtual int RemoveListener(IRealStreamListener *listener, void *user) = 0;

    // Starts opening a camera id ("device$x$y$channel") with a stream type (1 main, 2 assist
    // 1, 3 assist 2) and returns its handle (0 or more; -1 is none) at once; the outcome follows through
    // OnStreamOpenResult, and frames then go to sink with sinkUser until CloseStream.
    // picWidth and picHeight ask for a frame size (-1: the stream type's own). Negative for an
    // argument the component cannot take (nothing follows then).
    virtual int OpenStream(const std::string &cameraId, int streamType, RealStreamSink sink,
                           void *sinkUser, void *user, int picWidth, int picHeight)
        = 0;
    // Stops a stream: once it returns, its sink is not called again (unless the call comes
    // from inside that sink). -1 for a handle that is not open; -1 and a negative handle are
    // accepted as "none".
    virtual int CloseStream(int streamHandle) = 0;
};

} // namespace Rkm
