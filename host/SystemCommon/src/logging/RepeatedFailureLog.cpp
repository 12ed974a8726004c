#include "logging/RepeatedFailureLog.h"

#include <libtql/VkPrintLog.h>

#include <QElapsedTimer>
#include <QMutexLocker>

namespace SystemCommon::Standin {

namespace {

int64_t steadyMs()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

} // namespace

RepeatedFailureLog::RepeatedFailureLog(const char *module, int64_t intervalMs, Clock clock)
    : m_module(module)
    , m_intervalMs(intervalMs)
    , m_clock(clock ? std::move(clock) : Clock(steadyMs))
{
}

void RepeatedFailureLog::Failed(const char *file, int line, const char *operation, int level,
                                const QString &text)
{
    const int64_t now = m_clock();
    int64_t counted = 0;
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_streaks.find(operation);
        if (found != m_streaks.end() && now - found->lastLineMs < m_intervalMs) {
            ++found->counted;
            ++found->total;
            return;
        }
        Streak &streak = m_streaks[operation];
        counted = streak.counted;
        streak.lastLineMs = now;
        streak.counted = 0;
        ++streak.total;
        streak.level = level;
    }
    tql::VkPrintLog &log = tql::VkPrintLog::instance();
    if (counted == 0)
        log.Log(file, line, operation, m_module.constData(), level, "%s", text.toUtf8().constData());
    else
        log.Log(file, line, operation, m_module.constData(), level,
                "%s (%lld more failures since the last line)", text.toUtf8().constData(),
                static_cast<long long>(counted));
}

void RepeatedFailureLog::Succeeded(const char *file, int line, const char *operation)
{
    Streak streak;
    {
        QMutexLocker lock(&m_mutex);
        if (m_streaks.isEmpty())
            return;
        const auto found = m_streaks.find(operation);
        if (found == m_streaks.end())
            return;
        streak = *found;
        m_streaks.erase(found);
    }
    tql::VkPrintLog::instance().Log(file, line, operation, m_module.constData(), tql::VK_LOG_WARN,
                                    "works again after %lld failures",
                                    static_cast<long long>(streak.total));
}

} // namespace SystemCommon::Standin
