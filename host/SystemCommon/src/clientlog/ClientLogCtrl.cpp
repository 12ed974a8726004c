#include <SystemCommon/ClientLogCtrl.h>

#include "clientlog/ClientLogStandin.h"

#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <algorithm>

Q_LOGGING_CATEGORY(lcClientOperateLog, "varnel.host.clientlog")

using SystemCommon::Standin::ClientLogStandin;

namespace {

// The shell runs for a whole shift: the oldest entries go first beyond this many.
constexpr int kKeptEntries = 10000;

struct Written
{
    QMutex mutex;
    QVector<ClientLogStandin::Entry> entries;
};

Written &written()
{
    static Written instance;
    return instance;
}

} // namespace

ClientLogCtrl *ClientLogCtrl::GetInstance()
{
    static ClientLogCtrl instance;
    return &instance;
}

int ClientLogCtrl::WriteClientOperateLog(int code, int64_t deviceId, int channel,
                                         const std::string &text)
{
    QString line
        = QStringLiteral("operation %1 device %2 channel %3").arg(code).arg(deviceId).arg(channel);
    // The caller's text is appended: it is never read as a pattern.
    if (!text.empty())
        line += QLatin1Char(' ') + QString::fromStdString(text);
    qCInfo(lcClientOperateLog).noquote() << line;
    Written &log = written();
    QMutexLocker lock(&log.mutex);
    if (log.entries.size() >= kKeptEntries)
        log.entries.removeFirst();
    log.entries.append({code, deviceId, channel, text});
    return 0;
}

namespace SystemCommon::Standin {

QVector<ClientLogStandin::Entry> ClientLogStandin::Entries()
{
    Written &log = written();
    QMutexLocker lock(&log.mutex);
    return log.entries;
}

int ClientLogStandin::Count(int code)
{
    const QVector<Entry> entries = Entries();
    return int(std::count_if(entries.begin(), entries.end(),
                             [code](const Entry &entry) { return entry.code == code; }));
}

void ClientLogStandin::Clear()
{
    Written &log = written();
    QMutexLocker lock(&log.mutex);
    log.entries.clear();
}

} // namespace SystemCommon::Standin
