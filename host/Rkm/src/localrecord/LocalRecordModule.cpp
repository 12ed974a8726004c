/*
 * Records live streams into local files and finds such files again around an alarm time. A
 * recording goes through OpenRecord, then StartRecord, which chooses its file, and ends with
 * CloseRecord; in between, frames reach it through RecordSink and WriteFrame, matched by stream
 * handle. m_open holds the open recordings by record handle, and m_mutex guards it together with
 * the folder and fault settings. The mutex is released before a recording's own Start, Write or
 * Close runs. The search relies on the folder and file names that RecordingPath builds.
 */
#include "localrecord/LocalRecordModule.h"

#include "localrecord/LocalRecording.h"
#include "recordfile/RecordFile.h"

#include <Rkm/IRecordAccessListen.h>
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

// Used both to name new files and to filter the search, so a changed suffix hides recordings made
// before.
const char kFileSuffix[] = ".vrec";
const char kStartFormat[] = "yyyyMMddhhmmsszzz";

// Copies text as UTF-8 into a fixed field; false (field left empty) when it does not fit whole
// with its NUL: a cut path would name another file.
template <size_t N>
bool putText(char (&field)[N], const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Counts UTF-8 bytes, not characters, and keeps one for the NUL: a field of 4 takes "abc" but
    // not "abcd".
    if (bytes.size() >= int(N))
        return false;
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
    field[bytes.size()] = '\0';
    return true;
}

// A device name fit for one folder name: no separator, no parent reference, no control char.
QString folderSafe(const QString &name)
{
    // For example "a/b:c" becomes "a_b_c" and ".." becomes "device". Underscores and '@' may stay
    // in a name, because the search splits folder names from the right.
    QString safe;
    for (const QChar c : name)
        safe.append(c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c) ? QChar('_')
                                                                                    : c);
    safe = safe.trimmed();
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("device");
    return safe;
}

QString fileName(qint64 channel, qint64 startMs)
{
    // Channel 3 starting at 07:08:09.012 local time on 6 May 2024 gives
    // "ch3_20240506070809012.vrec".
    return QStringLiteral("ch%1_%2%3")
        .arg(channel)
        .arg(QDateTime::fromMSecsSinceEpoch(startMs).toString(QLatin1String(kStartFormat)),
             QLatin1String(kFileSuffix));
}

} // namespace

LocalRecordModule::LocalRecordModule() = default;

LocalRecordModule::~LocalRecordModule()
{
    std::map<int, Open> open;
    {
        QMutexLocker lock(&m_mutex);
        // The table is emptied under the lock but closed outside it, so a listener that calls back
        // into the module meanwhile can still take the mutex.
        open.swap(m_open);
    }
    for (auto &entry : open)
        entry.second.recording->Close();
}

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
    // With base "/rec", device "Gate" and id 12, a start on 6 May 2024 gives the folder
    // "/rec/Gate_20240506@12/". QueryLocalRecords parses this form, so the two must change
    // together.
    return QStringLiteral("%1/%2_%3@%4/")
               .arg(baseFolder, folderSafe(deviceName), start.toString(QStringLiteral("yyyyMMdd")))
               .arg(deviceId)
           + fileName(channel, startMs);
}

int LocalRecordModule::QueryLocalRecords(int64_t alarmTime, int /*alarmType*/,
                                         const std::string &cameraId,
                                         std::list<LocalRecordEntry> &records)
{
    // The camera's device and channel, read as every host library reads a camera id.
    int64_t deviceId = 0;
    int64_t channel = 0;
    // Works on a copy of the folder, so the mutex is not held during the disk scan.
    const QString base = RecordFolder();
    if (base.isEmpty()
        || !SourceId::DeviceAndChannel(QByteArray::fromStdString(cameraId), deviceId, channel))
        return 0;
    // The alarm time is in seconds, while recordings carry milliseconds.
    const qint64 fromMs = (alarmTime - kAroundAlarmSeconds) * 1000;
    const qint64 toMs = (alarmTime + kAroundAlarmSeconds) * 1000;
    const QString deviceSuffix = QStringLiteral("@%1").arg(deviceId);
    const QString filePrefix = QStringLiteral("ch%1_").arg(channel);

    std::vector<LocalRecordEntry> found;
    const QDir baseDir(base);
    for (const QString &dayFolder : baseDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // "Gate_North_20240506@12" splits at the last '@' and the last '_' before it, leaving
        // "Gate_North" as device name. The id is compared with its '@', so device 2 does not match
        // "@12".
        const int at = dayFolder.lastIndexOf(QLatin1Char('@'));
        const int underscore = dayFolder.lastIndexOf(QLatin1Char('_'), at);
        if (at < 0 || underscore < 0 || dayFolder.mid(at) != deviceSuffix)
            continue;
        const QDir dir(baseDir.filePath(dayFolder));
        // The underscore that ends the prefix keeps channel 1 from matching files of channel 12.
        const QStringList files = dir.entryList({filePrefix + QLatin1Char('*') + kFileSuffix},
                                                QDir::Files, QDir::Name);
        for (const QString &file : files) {
            RecordFileReader reader;
            if (!reader.Open(dir.filePath(file)) || reader.FrameCount() == 0)
                continue;
            // Keeps each recording that overlaps the window, edges included: for 100000 to 200000,
            // one that ends at 100000 stays and one that ends at 99999 is skipped.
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
            // One text that does not fit drops the whole entry, which is then not counted either.
            if (!putText(entry.szFolder, dir.path() + QLatin1Char('/'))
                || !putText(entry.szFileName, file)
                || !putText(entry.szCameraId, QString::fromStdString(cameraId))
                || !putText(entry.szNamePart1, dayFolder.left(underscore))
                || !putText(entry.szNamePart2, when))
                continue;
            found.push_back(entry);
        }
    }
    // Only the new entries are sorted; those already in records keep their place in front, and the
    // result counts the new ones alone.
    std::sort(found.begin(), found.end(), [](const LocalRecordEntry &a, const LocalRecordEntry &b) {
        return a.tStartTime < b.tStartTime;
    });
    records.insert(records.end(), found.begin(), found.end());
    return int(found.size());
}

void LocalRecordModule::FailNextRecordAt(int frame, int code)
{
    QMutexLocker lock(&m_mutex);
    // Applies to the next StartRecord only, which takes the setting away; a negative frame cancels
    // it.
    m_faultFrame = frame < 0 ? -1 : frame;
    m_faultCode = code;
}

int LocalRecordModule::OpenRecordCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_open.size());
}

RealStreamSink LocalRecordModule::GetRecordSink()
{
    return &LocalRecordModule::RecordSink;
}

void LocalRecordModule::RecordSink(int streamHandle, const char *data, int size, int64_t timeMs,
                                   void *sinkUser)
{
    // The caller hands this module over as its interface; the cast goes back the same way.
    auto *module = static_cast<LocalRecordModule *>(static_cast<ILocalRecordModule *>(sinkUser));
    if (module)
        module->WriteFrame(streamHandle, data, size, timeMs);
}

void LocalRecordModule::WriteFrame(int streamHandle, const char *data, int size, int64_t timeMs)
{
    std::shared_ptr<LocalRecording> recording;
    {
        QMutexLocker lock(&m_mutex);
        // The map is keyed by record handle, so the stream handle needs a search. Frames of a
        // stream without an open record are dropped.
        const auto found = std::find_if(m_open.begin(), m_open.end(), [&](const auto &entry) {
            return entry.second.streamHandle == streamHandle;
        });
        if (found == m_open.end())
            return;
        // This shared copy keeps the recording alive if CloseRecord erases its entry during the
        // write, even from the listener below.
        recording = found->second.recording;
    }
    const int failure = recording->Write(data, size, timeMs);
    if (failure == 0)
        return;
    if (IRecordAccessListen *listener = recording->Listener())
        listener->OnRecordAccessEvent1(recording->Handle(), failure);
    recording->EndReport();
}

int LocalRecordModule::OpenRecord(int streamHandle, const std::string &cameraId, int streamType,
                                  const std::string &folder, const std::string & /*deviceName*/,
                                  const std::string & /*channelName*/,
                                  IRecordAccessListen *listener, int /*recordKind*/)
{
    int64_t deviceId = 0;
    int channel = 0;
    // The id is parsed within this condition, so deviceId and channel are filled before the later
    // tests read them.
    if (streamHandle < 0 || folder.empty()
        || !SourceId::DeviceAndChannelNo(QByteArray::fromStdString(cameraId), deviceId, channel)
        || deviceId < 0 || channel < 0 || streamType < RealStream_StreamType_Main
        || streamType > RealStream_StreamType_Assist2)
        return -1;
    QMutexLocker lock(&m_mutex);
    // One recording per stream: WriteFrame stops at the first match, so a second one would get no
    // frames.
    for (const auto &entry : m_open) {
        if (entry.second.streamHandle == streamHandle)
            return -1;
    }
    LocalRecording::Setup setup;
    setup.handle = m_nextHandle++;
    setup.streamType = streamType;
    setup.folder = QDir::cleanPath(QString::fromStdString(folder));
    setup.channel = channel;
    setup.listener = listener;
    Open open;
    open.streamHandle = streamHandle;
    open.recording = std::make_shared<LocalRecording>(setup);
    m_open.emplace(setup.handle, open);
    return setup.handle;
}

int LocalRecordModule::StartRecord(int recordHandle)
{
    std::shared_ptr<LocalRecording> recording;
    QString path;
    int faultFrame = LocalRecording::kNoFault;
    int faultCode = 0;
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_open.find(recordHandle);
        // A path that is set marks the recording as started. It is set before Start runs, so even
        // after a failed Start another try needs a new OpenRecord.
        if (found == m_open.end() || !found->second.path.isEmpty())
            return -1;
        recording = found->second.recording;
        path = FreeFilePath(recording->Folder(), recording->Channel());
        // Stored under the same lock that chose it, so a StartRecord on another thread sees the
        // name as taken before the file exists.
        found->second.path = path;
        // Takes the pending fault and leaves kNoFault behind, so it hits one recording only.
        std::swap(faultFrame, m_faultFrame);
        faultCode = m_faultCode;
    }
    return recording->Start(path, faultFrame, faultCode) ? 0 : -1;
}

int LocalRecordModule::CloseRecord(int recordHandle)
{
    if (recordHandle < 0)
        return 0;
    std::shared_ptr<LocalRecording> recording;
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_open.find(recordHandle);
        if (found == m_open.end())
            return -1;
        recording = found->second.recording;
        // Removed before closing, so new frames no longer find the recording and a second
        // CloseRecord returns -1.
        m_open.erase(found);
    }
    recording->Close();
    return 0;
}

std::string LocalRecordModule::GetRecordPath(int recordHandle)
{
    const std::shared_ptr<LocalRecording> recording = Find(recordHandle);
    return recording ? recording->Path().toStdString() : std::string();
}

std::shared_ptr<LocalRecording> LocalRecordModule::Find(int recordHandle) const
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_open.find(recordHandle);
    return found == m_open.end() ? nullptr : found->second.recording;
}

QString LocalRecordModule::FreeFilePath(const QString &folder, int channel) const
{
    const QDir dir(folder);
    // Needs m_mutex held by the caller, since it reads m_open. If the name for the current
    // millisecond is taken, on disk or by an open recording, it tries the next one, so the time in
    // a name can lie slightly ahead of the clock.
    for (qint64 startMs = QDateTime::currentMSecsSinceEpoch();; ++startMs) {
        const QString path = dir.filePath(fileName(channel, startMs));
        const bool taken = QFile::exists(path)
                           || std::any_of(m_open.begin(), m_open.end(), [&](const auto &entry) {
                                  return entry.second.path == path;
                              });
        if (!taken)
            return path;
    }
}

} // namespace Rkm::Standin
