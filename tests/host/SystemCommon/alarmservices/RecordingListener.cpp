#include "RecordingListener.h"

#include <QMutexLocker>

int RecordingListener::OnAlarmEventOccurCallback(const AlarmEvent_t *event)
{
    return record(Occur, event);
}

int RecordingListener::OnAlarmEventDisappearCallback(const AlarmEvent_t *event)
{
    return record(Disappear, event);
}

int RecordingListener::OnACSAlarmEventOccurCallback(const AlarmEvent_t *event)
{
    return record(ACSOccur, event);
}

int RecordingListener::OnACSAlarmEventDisappearCallback(const AlarmEvent_t *event)
{
    return record(ACSDisappear, event);
}

QVector<RecordingListener::Call> RecordingListener::Calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

int RecordingListener::record(Callback callback, const AlarmEvent_t *event)
{
    {
        QMutexLocker lock(&m_mutex);
        m_calls.append({callback, *event, QThread::currentThread()});
    }
    ++m_count;
    if (hook)
        hook(callback);
    return 0;
}
