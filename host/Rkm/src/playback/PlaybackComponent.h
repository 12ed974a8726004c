#pragma once
#include "CallbackRegistry.h"

#include <Rkm/IPlaybackComponent.h>

#include <QSize>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Rkm::Standin {

class PlaybackRecord;

// The stand-in playback component. A device's recording is the live streams' test pattern, one
// frame every 40 ms of recording time, each stamped with its camera and recording time; every camera has a recording everywhere
// unless the host says otherwise. Each open record feeds its sink from a thread of its own,
// faster than real time (the render's flow control holds it back), and tells the listeners
// from there. Handles are numbered from 0, the lowest free number first. GUI thread.
class PlaybackComponent : public IPlaybackComponent
{
public:
    // One OpenRecord call, as received.
    struct OpenCall
    {
        std::string recordId;
        int64_t startSec = 0;
        int64_t endSec = 0;
        int handle = -1;
    };

    PlaybackComponent();
    ~PlaybackComponent() override; // closes every record

    PlaybackComponent(const PlaybackComponent &) = delete;
    PlaybackComponent &operator=(const PlaybackComponent &) = delete;

    // Host side. cameraId: the record id up to its first "#".
    void SetHasRecording(const std::string &cameraId, bool hasRecording);
    // How many times faster than real time records opened afterwards are fed (4 by default).
    void SetDeliveryRate(double timesRealTime);
    void SetPictureSize(const QSize &size) { m_pictureSize = size; }
    // The open record breaks off with the error code once it has fed that many more frames.
    bool FailRecordAfter(int handle, int frames, int code);
    std::vector<OpenCall> OpenCalls() const;
    // Records open now, and the PauseRecord/ResumeRecord calls received (true = pause).
    int OpenRecordCount() const;
    std::vector<bool> FlowCalls() const;

    int AddListener(IPlaybackListener *listener, void *reserved) override;
    int RemoveListener(IPlaybackListener *listener) override;
    int OpenRecord(const char *recordId, int64_t startSec, int64_t endSec, RenderDataSink sink,
                   void *sinkUser, IPlaybackListener *listener, int streamType, int reserved1,
                   int reserved2, int reserved3) override;
    int PauseRecord(int handle) override;
    int ResumeRecord(int handle, float speed) override;
    int CloseRecord(int handle) override;

private:
    friend class PlaybackRecord;
    PlaybackRecord *Find(int handle) const;

    CallbackRegistry<IPlaybackListener *> m_listeners;
    mutable std::mutex m_mutex; // guards the fields below for one operation
    std::map<int, std::unique_ptr<PlaybackRecord>> m_records;
    std::set<std::string> m_withoutRecording;
    std::vector<OpenCall> m_openCalls;
    std::vector<bool> m_flowCalls;
    double m_deliveryRate = 4.0;
    QSize m_pictureSize{352, 288};
};

} // namespace Rkm::Standin
