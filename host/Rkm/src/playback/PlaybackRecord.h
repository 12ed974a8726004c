#pragma once
#include "CallbackRegistry.h"

#include <Rkm/RkmDef.h>

#include <QSize>

#include <condition_variable>
#include <cstdint>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace Rkm {
class IPlaybackListener;
}

namespace Rkm::Standin {

// One open record of the playback component: a thread that makes the pattern frames between
// the record's two times and feeds them into the sink in order, waiting while the record is
// held and retrying a frame the sink does not take yet, then tells the listeners how it went.
// Construction starts the thread; destruction (on the GUI thread) stops and joins it, after
// which no frame and no event of the record follows.
class PlaybackRecord
{
public:
    struct Setup
    {
        int handle = -1;
        std::string cameraId; // stamped on the pictures
        int64_t startSec = 0;
        int64_t endSec = 0;
        RenderDataSink sink = nullptr;
        void *sinkUser = nullptr;
        void *listenerUser = nullptr; // handed to every listener's callbacks
        double deliveryRate = 4.0;
        QSize pictureSize;
    };

    PlaybackRecord(const Setup &setup, CallbackRegistry<IPlaybackListener *> &listeners);
    ~PlaybackRecord();

    void SetHeld(bool held);
    // The record breaks off with code after that many more frames.
    void FailAfter(int frames, int code);

    static constexpr int kFrameIntervalMs = 40;

private:
    void Run();
    // Waits for the delivery time and while the record is held (due then moves to the moment
    // it is let go); false when stopping.
    bool WaitDue(std::chrono::steady_clock::time_point &due);

    const Setup m_setup;
    CallbackRegistry<IPlaybackListener *> &m_listeners;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    bool m_held = false;
    int m_failAfter = -1; // frames still to feed before the failure; -1 none
    int m_failCode = 0;
    std::thread m_thread; // last: starts once the rest exists
};

} // namespace Rkm::Standin
