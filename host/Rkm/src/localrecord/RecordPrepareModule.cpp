#include "localrecord/RecordPrepareModule.h"

#include <Rkm/IRealStreamComponent.h>

#include <QMutexLocker>

namespace Rkm::Standin {

namespace {
// A shell runs for a whole shift: the oldest requests go first beyond this many.
constexpr int kKeptRequests = 1000;
} // namespace

int RecordPrepareModule::PrepareRecord(int64_t deviceId, int channel, int streamType)
{
    if (deviceId < 0 || channel < 0 || streamType < RealStream_StreamType_Main
        || streamType > RealStream_StreamType_Assist2)
        return -1;
    QMutexLocker lock(&m_mutex);
    if (m_requests.size() >= kKeptRequests)
        m_requests.removeFirst();
    m_requests.append({deviceId, channel, streamType});
    return 0;
}

QVector<RecordPrepareModule::Request> RecordPrepareModule::Requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

} // namespace Rkm::Standin
