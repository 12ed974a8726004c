#pragma once
#include <Rkm/IRecordPrepareModule.h>

#include <QMutex>
#include <QVector>

namespace Rkm::Standin {

// The stand-in host's record-prepare module: there is no device to ready here, so it checks
// the arguments and keeps every request it took, for tests. Any thread.
class RKM_EXPORT RecordPrepareModule : public IRecordPrepareModule
{
public:
    struct Request
    {
        int64_t deviceId = 0;
        int channel = 0;
        int streamType = 0;
    };

    int PrepareRecord(int64_t deviceId, int channel, int streamType) override;

    // The requests taken (result 0), oldest first.
    QVector<Request> Requests() const;

private:
    mutable QMutex m_mutex;
    QVector<Request> m_requests;
};

} // namespace Rkm::Standin
