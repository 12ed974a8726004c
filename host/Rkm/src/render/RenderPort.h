#pragma once
#include "render/FrameSource.h"

#include <Rkm/RkmDef.h>

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QWidget;

namespace Rkm::Standin {

struct FrameHandoff;
class StreamSource;

// Overlay hooks of one port, called for every frame on its decoding thread.
struct OverlayHooks
{
    OverlayDrawHook draw = nullptr;
    void *drawUser = nullptr;
    OverlayTimeHook time = nullptr;
    void *timeUser = nullptr;
    OverlaySizeHook size = nullptr;
    void *sizeUser = nullptr;
};

// One render port: a native window, a frame source and, while it plays, a decoding thread of
// its own that decodes, scales and paces the frames and hands each one to the GUI thread, which
// draws it. Events go out through the fire function, on the decoding thread only.
// Construction, the controls and destruction run on the GUI thread; the queries on any thread.
class RenderPort
{
public:
    using FireFn = std::function<void(const RenderEventInfo &)>;
    // Called on the GUI thread when a frame was handed to the window: port, recording time.
    using ShownFn = std::function<void(int, int64_t)>;

    // window: the widget of the native window; presenter: a GUI-thread object that outlives
    // the port, through which frames reach the window.
    // speed: how many times faster than real time the frames are shown.
    RenderPort(int id, QWidget *window, double speed, QObject *presenter, FireFn fire,
               ShownFn shown);
    ~RenderPort(); // stops the thread and takes the surface off the window

    int Id() const { return m_id; }

    // Starts playing the source; -1 while the port plays or has a source already.
    int Play(std::unique_ptr<FrameSource> source);
    // The stream source of a port that plays one, or null; valid while the port plays.
    StreamSource *Stream() const { return m_stream; }
    // Joins the thread; afterwards no event of the port is fired. The source is kept.
    void Stop();
    // Stop, then forgets the source.
    void DropSource();
    bool HasSource() const { return bool(m_source); }
    bool IsPlaying() const { return m_thread.joinable(); }

    void SetPaused(bool paused);
    // Shows the frame at pos (0..1) of the file, also while paused; false for a stream.
    bool Seek(float pos);
    // The thread reports RenderEvent_FileRefDone with this result; false when not playing.
    bool PostFileRefResult(int result);
    void SetHooks(const OverlayHooks &hooks);

    // Any thread.
    float PlayPos() const;
    int64_t PlayTimeSec() const;
    bool BitRate(double &kbps) const;
    bool PictureSize(int &width, int &height) const;
    int Volume() const { return m_volume; }
    void SetVolume(int volume) { m_volume = volume; }

    // Decoding thread of a stream port: wakes the thread (the source changed).
    void Wake();

private:
    struct Decoded
    {
        int64_t timeMs = 0;
        int bytes = 0;
        QImage picture;
    };
    using Clock = std::chrono::steady_clock;

    void Run();
    bool Decode(const EncodedFrame &frame, Decoded &out);
    void Present(Decoded &frame);
    void Fire(int subType, int param2, int param3, int result);

    const int m_id;
    const double m_speed;
    QObject *const m_presenter;
    const FireFn m_fire;
    const ShownFn m_shown;
    const std::shared_ptr<FrameHandoff> m_handoff;

    std::unique_ptr<FrameSource> m_source;
    StreamSource *m_stream = nullptr; // m_source, when it is a stream
    std::thread m_thread;
    std::atomic<bool> m_stop{false};

    // Guarded by m_mutex: the controls the GUI thread hands to the decoding thread.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_paused = false;
    uint64_t m_wakeCount = 0;          // bumped by every change the thread must see
    float m_seekPos = -1.0f;           // a seek not yet done
    std::vector<int> m_fileRefResults; // to report
    OverlayHooks m_hooks;

    // Decoding thread only.
    std::optional<Decoded> m_ready; // decoded, waiting for its time
    bool m_showWhilePaused = false; // the frame after a seek shows even while paused
    bool m_anchored = false;
    Clock::time_point m_anchorWall;
    int64_t m_anchorMediaMs = 0;
    bool m_overSent = false;
    bool m_sizeSent = false;
    uint64_t m_handed = 0;

    // Written by the decoding thread, read by anyone.
    std::atomic<int64_t> m_shownMs{-1};
    std::atomic<int64_t> m_firstShownMs{-1};
    std::atomic<int64_t> m_shownBytes{0};
    std::atomic<int> m_pictureWidth{0};
    std::atomic<int> m_pictureHeight{0};
    std::atomic<int> m_volume{0x7fff};
};

} // namespace Rkm::Standin
