#include "AlarmThumbnailLoader.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QRunnable>
#include <QThread>

#include <algorithm>

namespace VarnelUI {

namespace {

// Enough to keep a page of new cards coming while leaving the machine to the host.
int DecodeThreads()
{
    return std::max(1, std::min(4, QThread::idealThreadCount() / 2));
}

// A JPEG that a camera is still writing decodes without an error, its missing part grey; only
// its end-of-image marker (zero padding after it allowed) shows that it is whole.
bool IsUnfinishedJpeg(const QByteArray &data)
{
    if (!data.startsWith("\xFF\xD8"))
        return false;
    int end = data.size();
    while (end > 0 && data.at(end - 1) == '\0')
        --end;
    return end < 4 || data.at(end - 2) != '\xFF' || data.at(end - 1) != '\xD9';
}

} // namespace

AlarmThumbnailLoader::AlarmThumbnailLoader(QObject *parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(DecodeThreads());
}

AlarmThumbnailLoader::~AlarmThumbnailLoader()
{
    m_waiting.clear();
    m_pool.waitForDone();
}

void AlarmThumbnailLoader::Request(int eventId, const QString &path)
{
    if (m_pending.contains(eventId))
        return;
    m_pending.insert(eventId);
    m_waiting.append(qMakePair(eventId, path));
    StartWaiting();
}

void AlarmThumbnailLoader::Cancel(int eventId)
{
    for (int i = 0; i < m_waiting.size(); ++i) {
        if (m_waiting.at(i).first == eventId) {
            m_waiting.removeAt(i);
            m_pending.remove(eventId);
            return;
        }
    }
}

void AlarmThumbnailLoader::CancelAll()
{
    for (const auto &request : qAsConst(m_waiting))
        m_pending.remove(request.first);
    m_waiting.clear();
}

QImage AlarmThumbnailLoader::DecodeThumbnail(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QByteArray data = file.readAll();
    if (data.isEmpty() || IsUnfinishedJpeg(data))
        return QImage();
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    QImage picture;
    if (!reader.read(&picture))
        return QImage();
    return picture.scaled(kThumbnailWidth, kThumbnailHeight, Qt::KeepAspectRatio,
                          Qt::SmoothTransformation);
}

void AlarmThumbnailLoader::StartWaiting()
{
    while (m_running < m_pool.maxThreadCount() && !m_waiting.isEmpty()) {
        const QPair<int, QString> request = m_waiting.takeLast();
        ++m_running;
        // The job holds copies only; its result comes back queued, and the destructor waits
        // for the job before this object goes.
        m_pool.start(QRunnable::create([this, request] {
            const QImage image = DecodeThumbnail(request.second);
            QMetaObject::invokeMethod(
                this, [this, request, image] { OnDecoded(request.first, request.second, image); },
                Qt::QueuedConnection);
        }));
    }
}

void AlarmThumbnailLoader::OnDecoded(int eventId, const QString &path, const QImage &image)
{
    --m_running;
    m_pending.remove(eventId);
    StartWaiting();
    emit SignalThumbnailDecoded(eventId, path, image);
}

} // namespace VarnelUI
