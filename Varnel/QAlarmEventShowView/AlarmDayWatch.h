#pragma once
#include <QObject>
#include <QString>

#include <memory>

class ThreadTimer;

namespace VarnelUI {

// Tells the alarm list that the day has changed: once a second a timer thread of its own
// compares the date of the module's clock (AlarmDayClock) with the day it last saw.
// Construct, start, stop and destroy it on the GUI thread.
class AlarmDayWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCheckIntervalMs = 1000;

    // The day seen is today's.
    explicit AlarmDayWatch(QObject *parent = nullptr);
    // Stop().
    ~AlarmDayWatch() override;

    void Start();
    // Returns once no check runs and none will follow; the caller must hold no lock that a
    // receiver of SignalClearDate takes.
    void Stop();

signals:
    // On the watch's timer thread, once per change of date.
    void SignalClearDate();

protected slots:
    // Timer thread.
    void OnTimerRun();

private:
    QString m_today; // "yyyy-MM-dd"; the timer thread's once started
    std::unique_ptr<ThreadTimer> m_dayTimer;
};

} // namespace VarnelUI
