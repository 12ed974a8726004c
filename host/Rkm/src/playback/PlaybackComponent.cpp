/*
 * Keeps the open records by handle and turns the host's and the player's calls into operations on
 * them. OpenRecord checks the request, logs it and creates a PlaybackRecord, whose own thread then
 * feeds the sink and calls the listeners until CloseRecord or the destructor joins it. Because
 * those listeners may call back in here, m_mutex is held only for short bookkeeping and is
 * released before a record is destroyed.
 */
#include "playback/PlaybackComponent.h"

#include "playback/PlaybackRecord.h"

#include <algorithm>
#include <cstring>

namespace Rkm::Standin {

PlaybackComponent::PlaybackComponent() = default;

PlaybackComponent::~PlaybackComponent()
{
    // Swapped out under the lock but destroyed after it is released: each record's destructor
    // joins a thread that may be in a listener waiting for m_mutex. m_listeners, which those
    // threads use, outlives this body.
    std::map<int, std::unique_ptr<PlaybackRecord>> records;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        records.swap(m_records);
    }
}

void PlaybackComponent::SetHasRecording(const std::string &cameraId, bool hasRecording)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (hasRecording)
        m_withoutRecording.erase(cameraId);
    else
        m_withoutRecording.insert(cameraId);
}

void PlaybackComponent::SetDeliveryRate(double timesRealTime)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Copied into a record when it opens, so records already open keep their pace.
    m_deliveryRate = std::max(0.01, timesRealTime);
}

bool PlaybackComponent::FailRecordAfter(int handle, int frames, int code)
{
    // Find locks m_mutex itself, so it must not be called with the lock held. The pointer it
    // returns is good only until the record is closed.
    PlaybackRecord *record = Find(handle);
    if (!record || code == 0)
        return false;
    record->FailAfter(frames, code);
    return true;
}

std::vector<PlaybackComponent::OpenCall> PlaybackComponent::OpenCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openCalls;
}

int PlaybackComponent::OpenRecordCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_records.size());
}

std::vector<bool> PlaybackComponent::FlowCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_flowCalls;
}

int PlaybackComponent::AddListener(IPlaybackListener *listener, void *reserved)
{
    (void) reserved;
    return listener && m_listeners.Add(listener) ? 0 : -1;
}

int PlaybackComponent::RemoveListener(IPlaybackListener *listener)
{
    return m_listeners.Remove(listener) ? 0 : -1;
}

int PlaybackComponent::OpenRecord(const char *recordId, int64_t startSec, int64_t endSec,
                                  RenderDataSink sink, void *sinkUser, IPlaybackListener *listener,
                                  int streamType, int reserved1, int reserved2, int reserved3)
{
    (void) streamType;
    (void) reserved1;
    (void) reserved2;
    (void) reserved3;
    if (!recordId || !sink)
        return -1;
    // Reads at most 1024 characters, even if no terminator comes before that.
    const std::string id(recordId, strnlen(recordId, 1024));
    // "cam1#7" gives "cam1"; an id without "#" is taken whole.
    const std::string cameraId = id.substr(0, id.find('#'));

    std::lock_guard<std::mutex> lock(m_mutex);
    OpenCall call{id, startSec, endSec, -1};
    // A refused request is still logged, with handle -1; one with a null id or sink has returned
    // before this.
    if (startSec >= endSec || m_withoutRecording.count(cameraId) || cameraId.empty()) {
        m_openCalls.push_back(call);
        return -1;
    }
    int handle = 0;
    // With 0 and 2 open, the new record gets 1.
    while (m_records.count(handle))
        ++handle;
    PlaybackRecord::Setup setup;
    setup.handle = handle;
    setup.cameraId = cameraId;
    setup.startSec = startSec;
    setup.endSec = endSec;
    setup.sink = sink;
    setup.sinkUser = sinkUser;
    // Not registered here: it is only the user value passed with every event to the listeners
    // added by AddListener.
    setup.listenerUser = listener;
    setup.deliveryRate = m_deliveryRate;
    setup.pictureSize = m_pictureSize;
    // The record's thread starts in this constructor, so the sink and the listeners may see the
    // handle before the caller does. A listener that calls back in here waits until this call
    // releases m_mutex.
    m_records[handle] = std::make_unique<PlaybackRecord>(setup, m_listeners);
    call.handle = handle;
    m_openCalls.push_back(call);
    return handle;
}

PlaybackRecord *PlaybackComponent::Find(int handle) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_records.find(handle);
    return it == m_records.end() ? nullptr : it->second.get();
}

int PlaybackComponent::PauseRecord(int handle)
{
    PlaybackRecord *record = Find(handle);
    if (!record)
        return -1;
    record->SetHeld(true);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_flowCalls.push_back(true);
    return 0;
}

int PlaybackComponent::ResumeRecord(int handle, float speed)
{
    PlaybackRecord *record = Find(handle);
    // The speed is only checked; the record goes on at the delivery rate it was opened with.
    if (!record || speed <= 0)
        return -1;
    record->SetHeld(false);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_flowCalls.push_back(false);
    return 0;
}

// The record's thread is joined outside the lock: its listeners may call back into queries.
int PlaybackComponent::CloseRecord(int handle)
{
    std::unique_ptr<PlaybackRecord> record;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_records.find(handle);
        if (it == m_records.end())
            return -1;
        record = std::move(it->second);
        m_records.erase(it);
    }
    record.reset();
    return 0;
}

} // namespace Rkm::Standin
