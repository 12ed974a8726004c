#pragma once
#include <Rkm/RkmDef.h>

namespace Rkm {

// The host's render component: decodes streams and files and draws them into native windows.
// Owned by the host. A port binds one native window to one source: a recording file
// (OpenFilePort, OpenFile) or a record fetched by the playback component (OpenPort, PlayStream
// with the handle the data sink is fed with). Decoding runs on a thread of each port; drawing
// into the window happens on the GUI thread.
//
// Operations are called on the GUI thread and return 0 on success, negative on failure (an
// unknown port among them). Stop, ClosePort and AbortPort return only once no event callback
// for that port runs, and none starts afterwards; the polled queries are safe while the port's
// thread plays.
class RKM_EXPORT IRenderComponent
{
public:
    virtual ~IRenderComponent();

    // Several callbacks at once; each hears the events of every port. RemoveEventCallback
    // returns once no call of that callback with that user runs, and none starts afterwards.
    virtual int AddEventCallback(RenderEventCallback callback, void *user) = 0;
    virtual int RemoveEventCallback(RenderEventCallback callback, void *user) = 0;

    // A port on the native window for a recording file; port is written on success.
    virtual int OpenFilePort(int mode, uintptr_t hWnd, int &port) = 0;
    // Opens the file (path in the local 8-bit encoding) and starts playing it.
    virtual int OpenFile(int port, const char *path) = 0;
    virtual int CloseFile(int port) = 0;

    // A port on the native window for a stream fed through GetDataSink.
    virtual int OpenPort(int mode, uintptr_t hWnd, int &port) = 0;
    // The sink that the playback component feeds; its user value is this component.
    virtual RenderDataSink GetDataSink() = 0;
    // Plays what the sink receives for the playback handle.
    virtual int PlayStream(int port, int handle) = 0;

    virtual int Pause(int port) = 0;
    virtual int Resume(int port) = 0;
    virtual int Stop(int port) = 0;
    virtual int ClosePort(int port) = 0;
    // Releases a port that never played; same guarantees as ClosePort.
    virtual int AbortPort(int port) = 0;

    // The shown frame's place in a file, 0..1; negative for a port without a file.
    virtual float GetPlayPos(int port) = 0;
    // Shows the frame at that place of the file (0..1), also while paused.
    virtual int SetPlayPos(int port, float pos) = 0;
    // The shown frame's recording time in seconds since the epoch; -1 before the first frame.
    virtual int64_t GetPlayTime(int port) = 0;
    // Bit rate in kbit/s of what the port plays, and its picture size; -1 before they are known.
    virtual int GetBitRate(int port, double &kbps) = 0;
    virtual int GetPictureSize(int port, int &width, int &height) = 0;

    // What an overlay component needs to draw into the port's pictures; null for no port.
    virtual void *GetRenderContext(int port) = 0;
    virtual int SetOverlayHook(int port, OverlayDrawHook hook, void *user) = 0;
    virtual int SetOverlayHook2(int port, OverlayTimeHook hook, void *user) = 0;
    virtual int SetOverlayHook3(int port, OverlaySizeHook hook, void *user) = 0;

    // Keeps the port's file from being removed while it plays; the outcome follows as the event
    // RenderEvent_FileRefDone. ReleaseFileRef gives the reference back.
    virtual int AddFileRef(int port, int flags) = 0;
    virtual int ReleaseFileRef(int port, int flags) = 0;

    // Audio volume 0..65535; GetVolume is negative for no port.
    virtual int GetVolume(int port) = 0;
    virtual int SetVolume(int port, unsigned volume) = 0;
};

} // namespace Rkm
