/*
 * Funnels four listener callbacks into record(), which stores a copy of the event under the mutex,
 * raises the count and then runs the hook.
 */
#include "AlarmEventRecorder.h"

#include <QMutexLocker>

namespace VarnelTest {

int AlarmEventRecorder::OnAlarmEventOccurCallback(const AlarmEvent_t *event)
{
    return record(Occur, event);
}

int AlarmEventRecorder::OnAlarmEventDisappearCallback(const AlarmEvent_t *event)
{
    return record(Disappear, event);
}

int AlarmEventRecorder::OnACSAlarmEventOccurCallback(const AlarmEvent_t *event)
{
    return record(ACSOccur, event);
}

int AlarmEventRecorder::OnACSAlarmEventDisappearCallback(const AlarmEvent_t *event)
{
    return record(ACSDisappear, event);
}

QVector<AlarmEventRecorder::Call> AlarmEventRecorder::Calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

int AlarmEventRecorder::record(Callback callback, const AlarmEvent_t *event)
{
    {
        // Released before the hook runs, so a hook can call Calls() without deadlock.
        QMutexLocker lock(&m_mutex);
        m_calls.append({callback, *event, QThread::currentThread()});
    }
    // Raised after the append: whoever reads n from Count() finds at least n entries in Calls().
    ++m_count;
    if (hook)
        hook(callback);
    return 0;
}

} // namespace VarnelTest
