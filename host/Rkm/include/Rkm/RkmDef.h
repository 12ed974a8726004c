#pragma once
#include <Rkm/RkmGlobal.h>

#include <cstddef>
#include <cstdint>

namespace Rkm {

class IPlaybackListener;

// What the render component reports to an event callback. Every field is a 32-bit integer at a
// fixed byte offset; the fields not named are the host's own and are zero here.
struct RenderEventInfo
{
    int32_t iReserved0 = 0;
    int32_t iReserved4 = 0;
    int32_t iResult = 0; // 0 success (file reference done)
    int32_t iReserved12 = 0;
    int32_t iCategory = 0; // kRenderEventCategoryPort for everything below
    int32_t iSubType = 0;  // RenderEventSubType_e
    int32_t iParam1 = 0;   // the render port
    int32_t iParam2 = 0;   // flow control: pause (low byte); data over: kind; size: width
    int32_t iParam3 = 0;   // picture size: height
};
static_assert(offsetof(RenderEventInfo, iResult) == 8, "render event record layout");
static_assert(offsetof(RenderEventInfo, iCategory) == 16, "render event record layout");
static_assert(offsetof(RenderEventInfo, iSubType) == 20, "render event record layout");
static_assert(offsetof(RenderEventInfo, iParam1) == 24, "render event record layout");
static_assert(offsetof(RenderEventInfo, iParam2) == 28, "render event record layout");
static_assert(offsetof(RenderEventInfo, iParam3) == 32, "render event record layout");

inline constexpr int32_t kRenderEventCategoryPort = 2;

enum RenderEventSubType_e : int32_t {
    RenderEvent_FlowControl = 3,  // iParam2: 1 the buffer is full (hold the data), 0 send again
    RenderEvent_DataOver = 4,     // iParam2: kRenderDataOverEnd when every frame was shown
    RenderEvent_FileRefDone = 5,  // iResult: 0 when the file reference was taken
    RenderEvent_PictureSize = 10, // iParam2 x iParam3, on the port's first frame
};

inline constexpr int32_t kRenderDataOverEnd = 1;

// A render event callback: context is the render component, user the value registered with it.
// Called on a thread of the render component, never on the GUI thread.
using RenderEventCallback = int (*)(void *context, const RenderEventInfo *info, void *user);

// One encoded frame handed to a render component's data sink.
struct StreamFrame
{
    int64_t iTimeMs = 0;            // recording time, milliseconds since the epoch (UTC)
    const uint8_t *pData = nullptr; // JPEG bytes
    uint32_t uLength = 0;
};

// A render component's data sink: the playback component calls it, on its own thread, with
// the record's handle and each frame in recording order; a null frame ends the record's data.
// sinkUser is the render component that handed out the sink. Returns 0 when the frame was
// taken, -1 when no port plays the handle (the frame is dropped).
using RenderDataSink = int (*)(void *sinkUser, int handle, const StreamFrame *frame);

// Overlay hooks a render component calls for every frame of a port, on its own thread, before
// the frame is shown. Hook 1 draws into the frame's 32-bit ARGB pixels; hook 2 hears the frame's
// recording time; hook 3 the frame's picture size.
using OverlayDrawHook = void (*)(void *user, int port, uint8_t *bits, int width, int height,
                                 int bytesPerLine);
using OverlayTimeHook = void (*)(void *user, int port, int64_t timeMs);
using OverlaySizeHook = void (*)(void *user, int port, int width, int height);

// The entries of the client operation log (ClientLogCtrl::WriteClientOperateLog) that the
// client writes about live video.
enum clientlog_decrinfo_e {
    clientlog_localrecord_start = 5, // a local recording was started
    clientlog_localrecord_stop = 6,  // a local recording was stopped
};

} // namespace Rkm
