#pragma once
#include <Rkm/IRealStreamComponent.h>
#include <Rkm/IRealStreamListener.h>

#include <support/ListenerSet.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace KelvoLogic {
class IDeviceManager;
}

namespace Rkm::Standin {

// The stand-in real-stream component. One stream thread of its own opens the streams asked
// for, reports each outcome to the listeners and delivers test-pattern JPEG frames to the open
// streams' sinks at a steady interval. A camera opens when its id names a device ("device$x$
// y$channel", decimal device id first) that the device manager reports online (with no device
// manager, any such id opens) and the stream type is 1 to 3. The component's lock is held for
// one step of bookkeeping and never across a listener or sink call, so both may call back into
// the component.
class RealStreamComponent : public IRealStreamComponent
{
public:
    // When OnStreamOpenResult runs, relative to OpenStream returning the handle.
    enum class ResultTiming {
        Free,         // whenever the stream thread gets to it, as a real component
        BeforeReturn, // OpenStream returns only after the listeners heard the result
    };

    // deviceManager: borrowed; it must outlive the component or be set to null first.
    explicit RealStreamComponent(KelvoLogic::IDeviceManager *deviceManager = nullptr);
    // Stops the stream thread; no callback runs once it returns.
    ~RealStreamComponent() override;

    RealStreamComponent(const RealStreamComponent &) = delete;
    RealStreamComponent &operator=(const RealStreamComponent &) = delete;

    // Host and test side, any thread.
    void SetDeviceManager(KelvoLogic::IDeviceManager *deviceManager);
    void SetResultTiming(ResultTiming timing);
    // Milliseconds between two frames of an open stream (at least 10; 200 at first).
    void SetFrameInterval(int intervalMs);
    // The next count opens fail with that error, whatever the camera.
    void FailNextOpens(int count, int error = -2);
    // Waits until every open asked for so far has been reported; false on timeout.
    bool WaitForResults(int timeoutMs = 5000);
    // Waits until the stream has had at least count frames; false on timeout or when the
    // stream is not open.
    bool WaitForFrames(int streamHandle, uint64_t count, int timeoutMs = 5000);

    struct StreamState
    {
        int handle = -1;
        std::string cameraId;
        int streamType = 0;
        bool opened = false; // reported open; false while the outcome is pending
        uint64_t frames = 0; // delivered to the sink so far
    };
    // The streams not closed, by handle.
    std::vector<StreamState> Streams() const;
    // OpenStream calls that returned a handle, CloseStream calls that closed one.
    int OpenCount() const;
    int CloseCount() const;

    int AddListener(IRealStreamListener *listener, void *user) override;
    int RemoveListener(IRealStreamListener *listener, void *user) override;
    int OpenStream(const std::string &cameraId, int streamType, RealStreamSink sink, void *sinkUser,
                   void *user, int picWidth, int picHeight) override;
    int CloseStream(int streamHandle) override;

private:
    struct Stream
    {
        StreamState state;
        RealStreamSink sink = nullptr;
        void *sinkUser = nullptr;
        void *user = nullptr;
        int width = 0;
        int height = 0;
        uint64_t openSeq = 0;
    };
    bool OnStreamThread() const;
    void Run();
    // Stream thread, m_mutex held on entry and on return.
    void ReportOpen(std::unique_lock<std::mutex> &lock, int handle);
    void DeliverFrames(std::unique_lock<std::mutex> &lock);
    int OpenOutcome(const Stream &stream); // m_mutex held

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;    // an open was asked for, or the thread is to end
    std::condition_variable m_changed; // a callback ended, an open was reported, a frame went out
    KelvoLogic::IDeviceManager *m_deviceManager;
    ResultTiming m_timing = ResultTiming::Free;
    int m_frameIntervalMs = 200;
    int m_failCount = 0;
    int m_failError = -2;
    std::map<int, Stream> m_streams;
    std::deque<int> m_pendingOpens;
    std::map<IRealStreamListener *, void *> m_listenerUsers; // the user each listener came with
    int m_runningSink = -1;                                  // the handle whose sink runs right now
    int m_nextHandle = 1;
    uint64_t m_openSeq = 0;     // opens asked for
    uint64_t m_reportedSeq = 0; // opens reported
    int m_openCount = 0;
    int m_closeCount = 0;
    bool m_stopping = false;
    StandinSupport::ListenerSet<IRealStreamListener> m_listeners; // taken after m_mutex, never before
    std::thread m_thread; // last: starts once the rest exists
};

} // namespace Rkm::Standin
