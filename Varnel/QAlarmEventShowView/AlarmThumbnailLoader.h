#pragma once
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

namespace VarnelUI {

// Turns alarm snapshots into the list's thumbnails on threads of its own, so that the GUI
// thread never waits for a decode: a request names a record (by the list's key for it) and its
// picture file, a worker decodes the file into a QImage scaled into 112 x 82, and the result
// comes back on the GUI thread, where the receiver makes its pixmap. At most one request per
// record waits or runs at a time; the newest waiting request is decoded first, so the newest
// cards get their pictures first.
//
// A camera may still be writing a snapshot when it is asked for. A file that does not look
// whole yet is left for the next request; once it is the same at two requests in a row (its
// size and time unchanged) it has stopped changing, and what decodes of it is shown. A file that
// still does not decode then, or that is too large to be read (SnapshotReader), is given up: its
// record keeps the default picture and the file is not read again while it stays as it is.
// GUI thread only, apart from DecodeThumbnail.
class AlarmThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    static constexpr int kThumbnailWidth = 112;
    static constexpr int kThumbnailHeight = 82;

    // A file as it stood when it was read.
    struct FileStamp
    {
        qint64 size = -1; // -1: no such file
        QDateTime modified;
        bool operator==(const FileStamp &other) const
        {
            return size == other.size && modified == other.modified;
        }
    };
    enum class Outcome {
        Loaded,  // the image is the thumbnail
        NotYet,  // the file may still be being written: ask again
        GivenUp, // the file stopped changing and is no picture, or cannot be read at all
    };
    struct Decoded
    {
        Outcome outcome = Outcome::NotYet;
        QImage image;    // null unless loaded
        FileStamp stamp; // the file as it was read
    };

    explicit AlarmThumbnailLoader(QObject *parent = nullptr);
    // Drops the waiting requests and waits for the running decodes, whose results are dropped.
    ~AlarmThumbnailLoader() override;

    // Nothing for a record whose request waits or runs, or whose file was given up and has not
    // changed since.
    void Request(qint64 key, const QString &path);
    // Forgets the record: its waiting request is dropped, a running one's result too.
    void Cancel(qint64 key);
    void CancelAll();

    // Any thread. The picture of the file scaled into 112 x 82 (aspect ratio kept, smooth), as
    // the list shows it. previous: the file as the last attempt on it found it (a default stamp
    // for none); a file found unchanged since then has stopped being written.
    static Decoded DecodeThumbnail(const QString &path, const FileStamp &previous);

signals:
    // An attempt on a request ended; a null image: the picture did not load (yet).
    void SignalThumbnailDecoded(qint64 key, const QString &path, const QImage &image);

private:
    struct Job
    {
        qint64 key = 0;
        QString path;
        FileStamp previous;
    };
    void StartWaiting();
    void OnDecoded(const Job &job, const Decoded &decoded);

    QList<Job> m_waiting;                  // oldest first
    QSet<qint64> m_pending;                // records waiting or running, not forgotten
    QHash<qint64, FileStamp> m_unfinished; // the file as the last attempt found it
    QHash<qint64, FileStamp> m_givenUp;    // the file as it was given up
    int m_running = 0;
    QThreadPool m_pool; // last: waited for before the rest goes
};

} // namespace VarnelUI
