#include "recordfile/RecordFile.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace Rkm::Standin {

namespace {

using Format = RecordFileFormat;

bool setError(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

bool sideInRange(int side)
{
    return side >= 1 && side <= Format::kMaxPictureSide;
}

bool rateInRange(int rate)
{
    return rate >= 1 && rate <= Format::kMaxFrameRate;
}

QByteArray headerBytes(const QSize &pictureSize, int frameRate)
{
    QByteArray header(Format::kHeaderSize, '\0');
    uchar *data = reinterpret_cast<uchar *>(header.data());
    std::memcpy(data, Format::kMagic, sizeof Format::kMagic);
    qToLittleEndian<quint16>(Format::kVersion, data + 4);
    qToLittleEndian<quint16>(Format::kHeaderSize, data + 6);
    qToLittleEndian<quint32>(quint32(pictureSize.width()), data + 8);
    qToLittleEndian<quint32>(quint32(pictureSize.height()), data + 12);
    qToLittleEndian<quint32>(quint32(frameRate), data + 16);
    return header;
}

} // namespace

// ---- writer

RecordFileWriter::~RecordFileWriter()
{
    Close();
}

bool RecordFileWriter::Open(const QString &path, const QSize &pictureSize, int frameRate,
                            QString *error)
{
    Close();
    if (!sideInRange(pictureSize.width()) || !sideInRange(pictureSize.height()))
        return setError(error, QStringLiteral("%1: picture size %2x%3 out of range")
                                   .arg(path)
                                   .arg(pictureSize.width())
                                   .arg(pictureSize.height()));
    if (!rateInRange(frameRate))
        return setError(error,
                        QStringLiteral("%1: frame rate %2 out of range").arg(path).arg(frameRate));
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return setError(error, path + QStringLiteral(": ") + m_file.errorString());
    if (m_file.write(headerBytes(pictureSize, frameRate)) != Format::kHeaderSize) {
        setError(error, path + QStringLiteral(": ") + m_file.errorString());
        m_file.close();
        return false;
    }
    m_pictureSize = pictureSize;
    m_lastTimeMs = 0;
    m_frameCount = 0;
    return true;
}

bool RecordFileWriter::WriteFrame(qint64 timeMs, const QByteArray &jpeg)
{
    if (!m_file.isOpen() || jpeg.isEmpty() || quint32(jpeg.size()) > Format::kMaxFrameBytes)
        return false;
    if (m_frameCount > 0 && timeMs < m_lastTimeMs)
        return false;
    uchar frameHeader[Format::kFrameHeaderSize];
    qToLittleEndian<qint64>(timeMs, frameHeader);
    qToLittleEndian<quint32>(quint32(jpeg.size()), frameHeader + 8);
    if (m_file.write(reinterpret_cast<const char *>(frameHeader), sizeof frameHeader)
            != qint64(sizeof frameHeader)
        || m_file.write(jpeg) != jpeg.size())
        return false;
    m_lastTimeMs = timeMs;
    ++m_frameCount;
    return true;
}

bool RecordFileWriter::WriteImage(qint64 timeMs, const QImage &picture, int quality)
{
    if (!m_file.isOpen() || picture.isNull())
        return false;
    const QImage scaled = picture.size() == m_pictureSize
                              ? picture
                              : picture.scaled(m_pictureSize, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!scaled.save(&buffer, "JPEG", quality))
        return false;
    return WriteFrame(timeMs, jpeg);
}

bool RecordFileWriter::Flush()
{
    return m_file.isOpen() && m_file.flush();
}

bool RecordFileWriter::SetPictureFormat(const QSize &pictureSize, int frameRate)
{
    if (!m_file.isOpen() || !sideInRange(pictureSize.width()) || !sideInRange(pictureSize.height())
        || !rateInRange(frameRate))
        return false;
    const qint64 end = m_file.pos();
    const bool written = m_file.seek(0)
                         && m_file.write(headerBytes(pictureSize, frameRate))
                                == Format::kHeaderSize;
    if (!m_file.seek(end) || !written)
        return false;
    m_pictureSize = pictureSize;
    return true;
}

bool RecordFileWriter::Close()
{
    if (!m_file.isOpen())
        return true;
    const bool flushed = m_file.flush();
    m_file.close();
    return flushed && m_file.error() == QFileDevice::NoError;
}

// ---- reader

bool RecordFileReader::Fail(QString *error, const QString &reason)
{
    Close();
    return setError(error, m_file.fileName() + QStringLiteral(": ") + reason);
}

bool RecordFileReader::Open(const QString &path, QString *error)
{
    Close();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return setError(error, path + QStringLiteral(": ") + m_file.errorString());
    const QByteArray header = m_file.read(Format::kHeaderSize);
    if (header.size() != Format::kHeaderSize
        || std::memcmp(header.constData(), Format::kMagic, sizeof Format::kMagic) != 0)
        return Fail(error, QStringLiteral("not a recording file"));
    const uchar *data = reinterpret_cast<const uchar *>(header.constData());
    const quint16 version = qFromLittleEndian<quint16>(data + 4);
    const quint16 headerSize = qFromLittleEndian<quint16>(data + 6);
    if (version != Format::kVersion || headerSize != Format::kHeaderSize)
        return Fail(error,
                    QStringLiteral("recording format version %1 is not supported").arg(version));
    // Read as unsigned and range-checked before anything is sized from them.
    const quint32 width = qFromLittleEndian<quint32>(data + 8);
    const quint32 height = qFromLittleEndian<quint32>(data + 12);
    const quint32 rate = qFromLittleEndian<quint32>(data + 16);
    if (width < 1 || width > quint32(Format::kMaxPictureSide) || height < 1
        || height > quint32(Format::kMaxPictureSide))
        return Fail(error, QStringLiteral("picture size %1x%2 out of range").arg(width).arg(height));
    if (rate < 1 || rate > quint32(Format::kMaxFrameRate))
        return Fail(error, QStringLiteral("frame rate %1 out of range").arg(rate));
    m_pictureSize = QSize(int(width), int(height));
    m_frameRate = int(rate);
    m_fileSize = m_file.size();
    BuildIndex();
    return true;
}

void RecordFileReader::BuildIndex()
{
    m_index.clear();
    m_next = 0;
    qint64 offset = Format::kHeaderSize;
    while (offset + Format::kFrameHeaderSize <= m_fileSize) {
        if (!m_file.seek(offset))
            break;
        uchar frameHeader[Format::kFrameHeaderSize];
        if (m_file.read(reinterpret_cast<char *>(frameHeader), sizeof frameHeader)
            != qint64(sizeof frameHeader))
            break;
        const qint64 timeMs = qFromLittleEndian<qint64>(frameHeader);
        const quint32 length = qFromLittleEndian<quint32>(frameHeader + 8);
        const qint64 payload = offset + Format::kFrameHeaderSize;
        if (length == 0 || length > Format::kMaxFrameBytes || payload + length > m_fileSize)
            break;
        if (!m_index.isEmpty() && timeMs < m_index.constLast().timeMs)
            break;
        m_index.append(IndexEntry{timeMs, payload, length});
        offset = payload + length;
    }
}

void RecordFileReader::Close()
{
    m_file.close();
    m_pictureSize = QSize();
    m_frameRate = 0;
    m_fileSize = 0;
    m_index.clear();
    m_next = 0;
}

qint64 RecordFileReader::StartTimeMs() const
{
    return m_index.isEmpty() ? 0 : m_index.constFirst().timeMs;
}

qint64 RecordFileReader::EndTimeMs() const
{
    return m_index.isEmpty() ? 0 : m_index.constLast().timeMs;
}

qint64 RecordFileReader::DurationMs() const
{
    if (m_index.isEmpty())
        return 0;
    return EndTimeMs() - StartTimeMs() + 1000 / m_frameRate;
}

qint64 RecordFileReader::BitRate() const
{
    const qint64 duration = DurationMs();
    return duration > 0 ? m_fileSize * 8 * 1000 / duration : 0;
}

bool RecordFileReader::ReadNextFrame(RecordFrame &frame)
{
    if (m_next >= m_index.size())
        return false;
    const IndexEntry &entry = m_index.at(m_next);
    if (!m_file.seek(entry.offset))
        return false;
    QByteArray jpeg = m_file.read(entry.length);
    if (jpeg.size() != int(entry.length))
        return false;
    frame.timeMs = entry.timeMs;
    frame.jpeg = std::move(jpeg);
    ++m_next;
    return true;
}

int RecordFileReader::SeekToTime(qint64 timeMs)
{
    const auto found = std::lower_bound(m_index.cbegin(), m_index.cend(), timeMs,
                                        [](const IndexEntry &entry, qint64 time) {
                                            return entry.timeMs < time;
                                        });
    m_next = int(found - m_index.cbegin());
    return m_next;
}

void RecordFileReader::SeekToFrame(int index)
{
    m_next = std::clamp(index, 0, int(m_index.size()));
}

} // namespace Rkm::Standin
