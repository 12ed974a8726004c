#pragma once
#include <SystemCommon/IACSAlarmEventListener.h>
#include <SystemCommon/IAlarmEventListener.h>

#include <QMutex>
#include <QThread>
#include <QVector>

#include <atomic>
#include <functional>

namespace VarnelTest {

// Listens to both kinds of alarm events and keeps a copy of every call it gets, with the thread
// it came on. Any thread.
class AlarmEventRecorder : public IAlarmEventListener, public IACSAlarmEventListener
{
public:
    enum Callback { Occur, Disappear, ACSOccur, ACSDisappear };

    struct Call
    {
        Callback callback;
        AlarmEvent_t event;
        QThread *thread;

        bool AccessControl() const { return callback == ACSOccur || callback == ACSDisappear; }
    };

    // Runs inside every callback, after the call is recorded, on the manager's thread.
    std::function<void(Callback)> hook;

    int OnAlarmEventOccurCallback(const AlarmEvent_t *event) override;
    int OnAlarmEventDisappearCallback(const AlarmEvent_t *event) override;
    int OnACSAlarmEventOccurCallback(const AlarmEvent_t *event) override;
    int OnACSAlarmEventDisappearCallback(const AlarmEvent_t *event) override;

    QVector<Call> Calls() const;
    int Count() const { return m_count; }

private:
    int record(Callback callback, const AlarmEvent_t *event);

    mutable QMutex m_mutex;
    QVector<Call> m_calls;
    std::atomic<int> m_count{0};
};

} // namespace VarnelTest
