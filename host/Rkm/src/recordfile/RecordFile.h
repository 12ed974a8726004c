#pragma once
#include <Rkm/RkmGlobal.h>

#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QString>
#include <QVector>

#include <cstdint>

class QImage;

namespace Rkm::Standin {

// The stand-in host's local recording file: a header, then the frames one after another, each a
// JPEG picture with the time it was captured. All numbers are little-endian.
//
//   header, 32 bytes
//     0   4  magic "VRec"
//     4   2  format version, 1
//     6   2  header size in bytes, 32
//     8   4  picture width in pixels, 1..kMaxPictureSide
//    12   4  picture height in pixels, 1..kMaxPictureSide
//    16   4  frame rate in frames per second, 1..kMaxFrameRate
//    20  12  reserved, zero
//   frame, 12 bytes + JPEG
//     0   8  capture time, milliseconds since the epoch (UTC), never less than the frame before
//     8   4  JPEG length in bytes, 1..kMaxFrameBytes
//    12   n  the JPEG bytes
//
// A file ends after its last whole frame: a frame cut short by a writer that stopped (a crash, a
// full disk) is not part of the recording, nor is anything after a frame header that breaks the
// rules above.
struct RKM_EXPORT RecordFileFormat
{
    static constexpr char kMagic[4] = {'V', 'R', 'e', 'c'};
    static constexpr quint16 kVersion = 1;
    static constexpr int kHeaderSize = 32;
    static constexpr int kFrameHeaderSize = 12;
    static constexpr int kMaxPictureSide = 8192;
    static constexpr int kMaxFrameRate = 240;
    static constexpr quint32 kMaxFrameBytes = 16 * 1024 * 1024;
};

// One frame as it is stored: the capture time and the JPEG bytes.
struct RKM_EXPORT RecordFrame
{
    qint64 timeMs = 0;
    QByteArray jpeg;
};

// Writes one recording file. One thread at a time (the thread that records owns it).
class RKM_EXPORT RecordFileWriter
{
public:
    RecordFileWriter() = default;
    ~RecordFileWriter(); // closes the file
    RecordFileWriter(const RecordFileWriter &) = delete;
    RecordFileWriter &operator=(const RecordFileWriter &) = delete;

    // Creates (or replaces) the file at path and writes the header. False, with the reason in
    // error, for a picture size or frame rate out of range or a file that cannot be written.
    bool Open(const QString &path, const QSize &pictureSize, int frameRate,
              QString *error = nullptr);
    // Appends one frame. False for a closed writer, an empty or oversized JPEG, a time before
    // the previous frame's or a failed write.
    bool WriteFrame(qint64 timeMs, const QByteArray &jpeg);
    // Encodes the picture as JPEG (scaled to the file's picture size when it differs) and
    // appends it as WriteFrame does.
    bool WriteImage(qint64 timeMs, const QImage &picture, int quality = 80);
    // Hands what was written to the system; false when that failed (a full disk).
    bool Flush();
    // Rewrites the header's picture size and frame rate (once they are known better than at
    // Open) and goes on at the end. False for values out of range, a closed writer or a failed
    // write.
    bool SetPictureFormat(const QSize &pictureSize, int frameRate);
    // Flushes and closes; false when the last writes did not reach the disk.
    bool Close();

    bool IsOpen() const { return m_file.isOpen(); }
    int FrameCount() const { return m_frameCount; }
    QSize PictureSize() const { return m_pictureSize; }

private:
    QFile m_file;
    QSize m_pictureSize;
    qint64 m_lastTimeMs = 0;
    int m_frameCount = 0;
};

// Reads one recording file. Open indexes every whole frame (reading only the frame headers), so
// that the frame count, the duration and seeking are known at once. One thread at a time (a
// render thread may own it).
class RKM_EXPORT RecordFileReader
{
public:
    RecordFileReader() = default;
    RecordFileReader(const RecordFileReader &) = delete;
    RecordFileReader &operator=(const RecordFileReader &) = delete;

    // Opens the file and indexes its frames; the next frame read is the first. False, with the
    // reason in error, for a file that cannot be read or is not a recording of this format.
    bool Open(const QString &path, QString *error = nullptr);
    void Close();
    bool IsOpen() const { return m_file.isOpen(); }

    QSize PictureSize() const { return m_pictureSize; }
    int FrameRate() const { return m_frameRate; }
    int FrameCount() const { return m_index.size(); }
    // Capture times of the first and the last frame; 0 without frames.
    qint64 StartTimeMs() const;
    qint64 EndTimeMs() const;
    // From the first frame's time to the last one's plus one frame interval; 0 without frames.
    qint64 DurationMs() const;
    // The size of the file on disk, header and a cut-off tail included.
    qint64 FileSize() const { return m_fileSize; }
    // The recording's bits per second over its duration; 0 without frames.
    qint64 BitRate() const;

    // The index of the frame that ReadNextFrame returns next; FrameCount() at the end.
    int CurrentFrame() const { return m_next; }
    // Reads the next frame and moves on. False at the end or when the file cannot be read.
    bool ReadNextFrame(RecordFrame &frame);
    // The next frame read becomes the first one captured at or after timeMs (the end when there
    // is none); returns its index.
    int SeekToTime(qint64 timeMs);
    // The next frame read becomes the one at index (clamped to 0..FrameCount()).
    void SeekToFrame(int index);

private:
    struct IndexEntry
    {
        qint64 timeMs;
        qint64 offset; // of the JPEG bytes
        quint32 length;
    };

    bool Fail(QString *error, const QString &reason);
    void BuildIndex();

    QFile m_file;
    QSize m_pictureSize;
    int m_frameRate = 0;
    qint64 m_fileSize = 0;
    QVector<IndexEntry> m_index;
    int m_next = 0;
};

} // namespace Rkm::Standin
