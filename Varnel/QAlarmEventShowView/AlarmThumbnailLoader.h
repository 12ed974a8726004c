#pragma once
#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>

namespace VarnelUI {

// Turns alarm snapshots into the list's thumbnails on threads of its own, so that the GUI
// thread never waits for a full-size decode: a request names an event and its picture file,
// a worker reads and decodes the file into a QImage scaled into 112 x 82, and the result comes
// back on the GUI thread, where the receiver makes its pixmap. At most one request per event
// waits or runs at a time; the newest waiting request is decoded first, so the newest cards get
// their pictures first. GUI thread only, apart from DecodeThumbnail.
class AlarmThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    static constexpr int kThumbnailWidth = 112;
    static constexpr int kThumbnailHeight = 82;

    explicit AlarmThumbnailLoader(QObject *parent = nullptr);
    // Drops the waiting requests and waits for the running decodes, whose results are dropped.
    ~AlarmThumbnailLoader() override;

    void Request(int eventId, const QString &path);
    // A waiting request is dropped; a running one still reports.
    void Cancel(int eventId);
    void CancelAll();

    // Any thread. The picture of the file scaled into 112 x 82 (aspect ratio kept, smooth), as
    // the list shows it; null while the file is not a whole picture: missing, empty, corrupt,
    // or still being written (a JPEG without its end-of-image marker).
    static QImage DecodeThumbnail(const QString &path);

signals:
    // The decode of a request ended; a null image: the file did not load.
    void SignalThumbnailDecoded(int eventId, const QString &path, const QImage &image);

private:
    void StartWaiting();
    void OnDecoded(int eventId, const QString &path, const QImage &image);

    QList<QPair<int, QString>> m_waiting; // oldest first
    QSet<int> m_pending;                  // events waiting or running
    int m_running = 0;
    QThreadPool m_pool; // last: waited for before the rest goes
};

} // namespace VarnelUI
