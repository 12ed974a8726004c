#include "AlarmThumbnailLoader.h"

#include "SnapshotReader.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRunnable>
#include <QThread>

#include <algorithm>

namespace VarnelUI {

namespace {

// How much of a file's end is read to find a JPEG's end-of-image marker behind zero padding.
constexpr qint64 kTailBytes = 4096;

// Enough to keep a page of new cards coming while leaving the machine to the host.
int decodeThreads()
{
    return std::max(1, std::min(4, QThread::idealThreadCount() / 2));
}

AlarmThumbnailLoader::FileStamp stampOf(const QString &path)
{
    const QFileInfo info(path);
    AlarmThumbnailLoader::FileStamp stamp;
    if (info.isFile()) {
        stamp.size = info.size();
        stamp.modified = info.lastModified();
    }
    return stamp;
}

// A JPEG that a camera is still writing decodes without an error, its missing part grey; only
// its end-of-image marker (zero padding after it allowed) shows that it is whole.
bool looksUnfinished(QFile &file)
{
    const QByteArray head = file.read(2);
    if (head != QByteArray("\xFF\xD8", 2))
        return false;
    const qint64 from = std::max<qint64>(0, file.size() - kTailBytes);
    if (!file.seek(from))
        return true;
    const QByteArray tail = file.read(kTailBytes);
    int end = tail.size();
    while (end > 0 && tail.at(end - 1) == '\0')
        --end;
    return end < 2 || tail.at(end - 2) != '\xFF' || tail.at(end - 1) != '\xD9';
}

} // namespace

AlarmThumbnailLoader::AlarmThumbnailLoader(QObject *parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(decodeThreads());
}

AlarmThumbnailLoader::~AlarmThumbnailLoader()
{
    m_waiting.clear();
    m_pool.waitForDone();
}

void AlarmThumbnailLoader::Request(qint64 key, const QString &path)
{
    if (m_pending.contains(key))
        return;
    const auto givenUp = m_givenUp.constFind(key);
    if (givenUp != m_givenUp.constEnd()) {
        if (givenUp.value() == stampOf(path))
            return;
        m_givenUp.erase(givenUp); // the file changed: a new try
    }
    m_pending.insert(key);
    m_waiting.append(Job{key, path, m_unfinished.value(key)});
    StartWaiting();
}

void AlarmThumbnailLoader::Cancel(qint64 key)
{
    m_pending.remove(key);
    m_unfinished.remove(key);
    m_givenUp.remove(key);
    for (int i = 0; i < m_waiting.size(); ++i) {
        if (m_waiting.at(i).key == key) {
            m_waiting.removeAt(i);
            return;
        }
    }
}

void AlarmThumbnailLoader::CancelAll()
{
    m_pending.clear();
    m_waiting.clear();
    m_unfinished.clear();
    m_givenUp.clear();
}

AlarmThumbnailLoader::Decoded AlarmThumbnailLoader::DecodeThumbnail(const QString &path,
                                                                    const FileStamp &previous)
{
    Decoded decoded;
    decoded.stamp = stampOf(path);
    if (decoded.stamp.size <= 0)
        return decoded; // not there yet, or not written to yet
    const bool settled = decoded.stamp == previous;
    QFile file(path);
    if (!SnapshotReader::SizeAllowed(decoded.stamp.size) || !file.open(QIODevice::ReadOnly)) {
        decoded.outcome = Outcome::GivenUp;
        return decoded;
    }
    if (looksUnfinished(file) && !settled)
        return decoded;
    if (!file.seek(0))
        return decoded;
    bool tooLarge = false;
    decoded.image = SnapshotReader::Decode(&file, QSize(kThumbnailWidth, kThumbnailHeight),
                                           SnapshotReader::Fit::ScaleToFit, &tooLarge);
    if (!decoded.image.isNull())
        decoded.outcome = Outcome::Loaded;
    else if (settled || tooLarge)
        decoded.outcome = Outcome::GivenUp;
    return decoded;
}

void AlarmThumbnailLoader::StartWaiting()
{
    while (m_running < m_pool.maxThreadCount() && !m_waiting.isEmpty()) {
        const Job job = m_waiting.takeLast();
        ++m_running;
        // The job holds copies only; its result comes back queued, and the destructor waits
        // for the job before this object goes.
        m_pool.start(QRunnable::create([this, job] {
            const Decoded decoded = DecodeThumbnail(job.path, job.previous);
            QMetaObject::invokeMethod(
                this, [this, job, decoded] { OnDecoded(job, decoded); }, Qt::QueuedConnection);
        }));
    }
}

void AlarmThumbnailLoader::OnDecoded(const Job &job, const Decoded &decoded)
{
    --m_running;
    if (!m_pending.remove(job.key)) {
        StartWaiting(); // the record was forgotten while its file was read
        return;
    }
    switch (decoded.outcome) {
    case Outcome::Loaded: m_unfinished.remove(job.key); break;
    case Outcome::NotYet: m_unfinished.insert(job.key, decoded.stamp); break;
    case Outcome::GivenUp:
        m_unfinished.remove(job.key);
        m_givenUp.insert(job.key, decoded.stamp);
        break;
    }
    StartWaiting();
    emit SignalThumbnailDecoded(job.key, job.path, decoded.image);
}

} // namespace VarnelUI
