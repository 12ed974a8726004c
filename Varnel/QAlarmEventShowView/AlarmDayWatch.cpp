/*
 * Compares the clock's formatted date with a remembered one on a repeating timer and emits a
 * signal when they differ. The constructor takes the first date, so starting the timer emits
 * nothing by itself.
 */
#include "AlarmDayWatch.h"

#include "AlarmDayClock.h"

#include <SystemCommon/ThreadTimer.h>

namespace VarnelUI {

namespace {

QString todayText()
{
    return AlarmDayClock::CurrentDateTime().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

AlarmDayWatch::AlarmDayWatch(QObject *parent)
    : QObject(parent)
    , m_today(todayText())
    , m_dayTimer(new ThreadTimer)
{
    // Direct: the check runs on the timer's thread.
    connect(m_dayTimer.get(), &ThreadTimer::SignalThreadRun, this, &AlarmDayWatch::OnTimerRun,
            Qt::DirectConnection);
}

AlarmDayWatch::~AlarmDayWatch()
{
    Stop();
}

void AlarmDayWatch::Start()
{
    m_dayTimer->Stop();
    m_dayTimer->InitTmer(kCheckIntervalMs);
    m_dayTimer->Start();
}

void AlarmDayWatch::Stop()
{
    m_dayTimer->Stop();
    m_dayTimer->ExitTimer();
}

void AlarmDayWatch::OnTimerRun()
{
    const QString today = todayText();
    // The test is for difference, not for a later day, so a clock set back past midnight emits
    // too.
    if (today == m_today)
        return;
    emit SignalClearDate();
    m_today = today;
}

} // namespace VarnelUI
