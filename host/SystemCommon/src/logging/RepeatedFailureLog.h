#pragma once
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

#include <cstdint>
#include <functional>

namespace SystemCommon::Standin {

// Keeps a failure that repeats (a full disk fails every store of every alarm) from filling
// the host's log. The first failure of an operation is logged whole. Later ones are counted,
// and once an interval has passed since the operation's last line, the next failure is logged
// with the number counted since. The first success after failures logs how many there were.
// Any thread; the log is written outside the lock.
class RepeatedFailureLog
{
public:
    static constexpr int64_t kDefaultIntervalMs = 60000;
    // Milliseconds of a clock that never goes back.
    using Clock = std::function<int64_t()>;

    explicit RepeatedFailureLog(const char *module, int64_t intervalMs = kDefaultIntervalMs,
                                Clock clock = Clock());

    // A failure of the operation, at the log level, with what went wrong (outside text is
    // fine: it is never a format).
    void Failed(const char *file, int line, const char *operation, int level, const QString &text);
    // The operation worked.
    void Succeeded(const char *file, int line, const char *operation);

private:
    struct Streak
    {
        int64_t lastLineMs = 0;
        int64_t counted = 0; // failures since the last line
        int64_t total = 0;   // failures since the last success
        int level = 0;
    };

    const QByteArray m_module;
    const int64_t m_intervalMs;
    const Clock m_clock;
    QMutex m_mutex;
    QHash<QByteArray, Streak> m_streaks; // by operation; guarded by m_mutex
};

} // namespace SystemCommon::Standin
