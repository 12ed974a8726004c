#pragma once
#include "CallbackRegistry.h"

#include <Rkm/IRenderComponent.h>

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace Rkm::Standin {

class RenderPort;

// The stand-in render component. Ports are numbered from 0, the lowest free number first (a
// port closed and a new one opened may get the same number). A port needs a native window of
// a widget of this process. Event callbacks run on the ports' decoding threads. GUI thread,
// apart from the data sink (the playback component's threads) and the polled queries.
class RenderComponent : public IRenderComponent
{
public:
    RenderComponent();
    ~RenderComponent() override; // closes every port; GUI thread

    RenderComponent(const RenderComponent &) = delete;
    RenderComponent &operator=(const RenderComponent &) = delete;

    // Host side. Flow-control marks of stream ports opened afterwards, in milliseconds of
    // recording time held.
    void SetFlowMarks(int highMarkMs, int lowMarkMs);
    int HighMarkMs() const { return m_highMarkMs; }
    // How many times faster than real time ports opened afterwards show their frames (1 by
    // default); tests use it to play long windows quickly.
    void SetPlaySpeed(double timesRealTime)
    {
        m_playSpeed = timesRealTime > 0 ? timesRealTime : 1.0;
    }
    // Every frame handed to a window: port and recording time, on the GUI thread.
    void SetShownObserver(std::function<void(int port, int64_t timeMs)> observer);
    // The most recording time a stream port held since PlayStream; -1 for no such port.
    int64_t MaxHeldMs(int port) const;
    // The result the next file references report (0 by default).
    void SetFileRefResult(int result) { m_fileRefResult = result; }
    // Ports open now.
    int PortCount() const;
    // The next OpenFilePort or OpenPort fails, and the next PlayStream; once each.
    void FailNextPortOpen() { m_failPortOpen = true; }
    void FailNextPlayStream() { m_failPlayStream = true; }

    int AddEventCallback(RenderEventCallback callback, void *user) override;
    int RemoveEventCallback(RenderEventCallback callback, void *user) override;
    int OpenFilePort(int mode, uintptr_t hWnd, int &port) override;
    int OpenFile(int port, const char *path) override;
    int CloseFile(int port) override;
    int OpenPort(int mode, uintptr_t hWnd, int &port) override;
    RenderDataSink GetDataSink() override;
    int PlayStream(int port, int handle) override;
    int Pause(int port) override;
    int Resume(int port) override;
    int Stop(int port) override;
    int ClosePort(int port) override;
    int AbortPort(int port) override;
    float GetPlayPos(int port) override;
    int SetPlayPos(int port, float pos) override;
    int64_t GetPlayTime(int port) override;
    int GetBitRate(int port, double &kbps) override;
    int GetPictureSize(int port, int &width, int &height) override;
    void *GetRenderContext(int port) override;
    int SetOverlayHook(int port, OverlayDrawHook hook, void *user) override;
    int SetOverlayHook2(int port, OverlayTimeHook hook, void *user) override;
    int SetOverlayHook3(int port, OverlaySizeHook hook, void *user) override;
    int AddFileRef(int port, int flags) override;
    int ReleaseFileRef(int port, int flags) override;
    int GetVolume(int port) override;
    int SetVolume(int port, unsigned volume) override;

private:
    struct PortEntry;
    using CallbackKey = std::pair<RenderEventCallback, void *>;

    int OpenAnyPort(bool filePort, uintptr_t hWnd, int &port);
    PortEntry *Find(int port) const; // GUI thread
    int UpdateHooks(int port, const std::function<void(PortEntry &)> &change);
    void Fire(const RenderEventInfo &info);
    static int SinkEntry(void *sinkUser, int handle, const StreamFrame *frame);
    int Sink(int handle, const StreamFrame *frame);

    CallbackRegistry<CallbackKey> m_callbacks;
    QObject m_presenter;             // lives on the GUI thread; frames go through it
    mutable std::mutex m_portsMutex; // guards m_ports' map (not the ports)
    std::map<int, std::unique_ptr<PortEntry>> m_ports;
    std::function<void(int, int64_t)> m_shownObserver;
    int m_highMarkMs = 1000;
    int m_lowMarkMs = 400;
    double m_playSpeed = 1.0;
    std::atomic<int> m_fileRefResult{0};
    bool m_failPortOpen = false;
    bool m_failPlayStream = false;
};

} // namespace Rkm::Standin
