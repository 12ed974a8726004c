#include "localrecord/LocalRecordModule.h"

#include "recordfile/RecordFile.h"

#include <support/SourceId.h>

#include <QDateTime>
#include <QDir>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Rkm::Standin {

namespace {

namespace SourceId = StandinSupport::SourceId;

const char kFileSuffix[] = ".vrec";
const char kStartFormat[] = "yyyyMMddhhmmsszzz";

// Copies text as UTF-8 into a fixed field; false (field left empty) when it does not fit whole
// with its NUL: a cut path would name another file.
template <size_t N>
bool putText(char (&field)[N], const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() >= int(N))
        return false;
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
    field[bytes.size()] = '\0';
    return true;
}

// A device name fit for one folder name: no separator, no parent reference, no control char.
QString folderSafe(const QString &name)
{
    QString safe;
    for (const QChar c : name)
        safe.append(c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c) ? QChar('_')
                                                                                    : c);
    safe = safe.trimmed();
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("device");
    return safe;
}

} // namespace

void LocalRecordModule::SetRecordFolder(const QString &folder)
{
    QMutexLocker lock(&m_mutex);
    m_folder = folder;
}

QString LocalRecordModule::RecordFolder() const
{
    QMutexLocker lock(&m_mutex);
    return m_folder;
}

QString LocalRecordModule::RecordingPath(const QString &baseFolder, const QString &deviceName,
                                         qint64 deviceId, int channel, qint64 startMs)
{
    if (baseFolder.isEmpty())
        return QString();
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(startMs);
    return QStringLiteral("%1/%2_%3@%4/ch%5_%6%7")
        .arg(baseFolder, folderSafe(deviceName), start.toString(QStringLiteral("yyyyMMdd")))
        .arg(deviceId)
        .arg(channel)
        .arg(start.toString(QLatin1String(kStartFormat)), QLatin1String(kFileSuffix));
}

int LocalRecordModule::QueryLocalRecords(int64_t alarmTime, int /*alarmType*/,
                                         const std::string &cameraId,
                                         std::list<LocalRecordEntry> &records)
{
    // The camera's device and channel, read as every host library reads a camera id.
    int64_t deviceId = 0;
    int64_t channel = 0;
    const QString base = RecordFolder();
    if (base.isEmpty()
        || !SourceId::DeviceAndChannel(QByteArray::fromStdString(cameraId), deviceId, channel))
        return 0;
    const qint64 fromMs = (alarmTime - kAroundAlarmSeconds) * 1000;
    const qint64 toMs = (alarmTime + kAroundAlarmSeconds) * 1000;
    const QString deviceSuffix = QStringLiteral("@%1").arg(deviceId);
    const QString filePrefix = QStringLiteral("ch%1_").arg(channel);

    std::vector<LocalRecordEntry> found;
    const QDir baseDir(base);
    for (const QString &dayFolder : baseDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const int at = dayFolder.lastIndexOf(QLatin1Char('@'));
        const int underscore = dayFolder.lastIndexOf(QLatin1Char('_'), at);
        if (at < 0 || underscore < 0 || dayFolder.mid(at) != deviceSuffix)
            continue;
        const QDir dir(baseDir.filePath(dayFolder));
        const QStringList files = dir.entryList({filePrefix + QLatin1Char('*') + kFileSuffix},
                                                QDir::Files, QDir::Name);
        for (const QString &file : files) {
            RecordFileReader reader;
            if (!reader.Open(dir.filePath(file)) || reader.FrameCount() == 0)
                continue;
            if (reader.EndTimeMs() < fromMs || reader.StartTimeMs() > toMs)
                continue;
            LocalRecordEntry entry;
            entry.tStartTime = reader.StartTimeMs();
            entry.tEndTime = reader.EndTimeMs();
            entry.iFileSize = reader.FileSize();
            entry.iStreamType = 1;
            const QDateTime start = QDateTime::fromMSecsSinceEpoch(entry.tStartTime);
            const QDateTime end = QDateTime::fromMSecsSinceEpoch(entry.tEndTime);
            const QString when = start.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                 + QStringLiteral(" - ") + end.toString(QStringLiteral("hh:mm:ss"));
            if (!putText(entry.szFolder, dir.path() + QLatin1Char('/'))
                || !putText(entry.szFileName, file)
                || !putText(entry.szCameraId, QString::fromStdString(cameraId))
                || !putText(entry.szNamePart1, dayFolder.left(underscore))
                || !putText(entry.szNamePart2, when))
                continue;
            found.push_back(entry);
        }
    }
    std::sort(found.begin(), found.end(), [](const LocalRecordEntry &a, const LocalRecordEntry &b) {
        return a.tStartTime < b.tStartTime;
    });
    records.insert(records.end(), found.begin(), found.end());
    return int(found.size());
}

namespace {
void dropFrame(int, const char *, int, int64_t, void *) {}
} // namespace

RealStreamSink LocalRecordModule::GetRecordSink()
{
    return &dropFrame;
}

int LocalRecordModule::OpenRecord(int, const std::string &, int, const std::string &,
                                  const std::string &, const std::string &, IRecordAccessListen *,
                                  int)
{
    return -1;
}

int LocalRecordModule::StartRecord(int)
{
    return -1;
}

int LocalRecordModule::CloseRecord(int recordHandle)
{
    return recordHandle < 0 ? 0 : -1;
}

std::string LocalRecordModule::GetRecordPath(int)
{
    return std::string();
}

} // namespace Rkm::Standin
