/*
 * Measures how long a thread's event loop keeps a 1-ms timer waiting. The loop of the thread that
 * made the probe must run between Start and Stop. Stop keeps the delays for reading, and the next
 * Start discards them.
 */
#pragma once
#include "BenchResults.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <vector>

// Notes, at every timeout of a 1-ms timer, how much later than 1 ms after the one before it
// came.
class LatenessProbe
{
public:
    LatenessProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            // The first timeout has no predecessor and only sets the mark. Timeouts at 5 ms and
            // 8.5 ms note 2.5 ms; one that comes early notes 0.
            if (m_last >= 0)
                m_delays.push_back(std::max<qint64>(0, now - m_last - 1000000) / 1e6);
            m_last = now;
        });
    }

    void Start()
    {
        m_delays.clear();
        // Without this, the first timeout would be measured against a time from the previous run's
        // clock.
        m_last = -1;
        m_clock.start();
        m_timer.start();
    }
    void Stop() { m_timer.stop(); }

    // In milliseconds.
    double Max() const
    {
        return m_delays.empty() ? 0 : *std::max_element(m_delays.begin(), m_delays.end());
    }
    double Percentile(double fraction) const
    {
        return BenchResults::Percentile(m_delays, fraction);
    }
    size_t Count() const { return m_delays.size(); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    std::vector<double> m_delays;
};
