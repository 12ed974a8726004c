#include "recordfile/RecordFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

using Rkm::Standin::RecordFileFormat;
using Rkm::Standin::RecordFileReader;
using Rkm::Standin::RecordFileWriter;
using Rkm::Standin::RecordFrame;

class tst_RecordFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void framesComeBackAsWritten();
    void seekFindsTheFirstFrameAtOrAfterATime_data();
    void seekFindsTheFirstFrameAtOrAfterATime();
    void aFileNotOfTheFormatIsRefused_data();
    void aFileNotOfTheFormatIsRefused();
    void aDamagedTailEndsTheRecording_data();
    void aDamagedTailEndsTheRecording();
    void theWriterRefusesWhatTheReaderWouldDrop();

private:
    // Three frames at 1000, 1500 and 2000 ms with bodies "a", "bb", "ccc".
    QString writeThreeFrames();
    QByteArray header(quint32 width, quint32 height, quint32 rate, quint16 version = 1);
    static QByteArray frameHeader(qint64 timeMs, quint32 length);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_RecordFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString tst_RecordFile::writeThreeFrames()
{
    const QString path = m_dir->filePath("three.vrec");
    RecordFileWriter writer;
    QString error;
    if (!writer.Open(path, QSize(64, 48), 2, &error))
        qFatal("%s", qPrintable(error));
    writer.WriteFrame(1000, "a");
    writer.WriteFrame(1500, "bb");
    writer.WriteFrame(2000, "ccc");
    writer.Close();
    return path;
}

QByteArray tst_RecordFile::header(quint32 width, quint32 height, quint32 rate, quint16 version)
{
    QByteArray bytes(RecordFileFormat::kHeaderSize, '\0');
    uchar *data = reinterpret_cast<uchar *>(bytes.data());
    std::memcpy(data, RecordFileFormat::kMagic, 4);
    qToLittleEndian<quint16>(version, data + 4);
    qToLittleEndian<quint16>(RecordFileFormat::kHeaderSize, data + 6);
    qToLittleEndian<quint32>(width, data + 8);
    qToLittleEndian<quint32>(height, data + 12);
    qToLittleEndian<quint32>(rate, data + 16);
    return bytes;
}

QByteArray tst_RecordFile::frameHeader(qint64 timeMs, quint32 length)
{
    QByteArray bytes(RecordFileFormat::kFrameHeaderSize, '\0');
    uchar *data = reinterpret_cast<uchar *>(bytes.data());
    qToLittleEndian<qint64>(timeMs, data);
    qToLittleEndian<quint32>(length, data + 8);
    return bytes;
}

void tst_RecordFile::framesComeBackAsWritten()
{
    const QString path = m_dir->filePath("pattern.vrec");
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    {
        RecordFileWriter writer;
        QVERIFY(writer.Open(path, QSize(160, 120), 25));
        QVERIFY(writer.WriteImage(1'700'000'000'000, picture));
        QVERIFY(writer.WriteFrame(1'700'000'000'040, "not decoded here"));
        QCOMPARE(writer.FrameCount(), 2);
    } // the destructor closes

    RecordFileReader reader;
    QString error;
    QVERIFY2(reader.Open(path, &error), qPrintable(error));
    QCOMPARE(reader.PictureSize(), QSize(160, 120));
    QCOMPARE(reader.FrameRate(), 25);
    QCOMPARE(reader.FrameCount(), 2);
    QCOMPARE(reader.StartTimeMs(), 1'700'000'000'000);
    QCOMPARE(reader.DurationMs(), 40 + 1000 / 25);
    QCOMPARE(reader.FileSize(), QFileInfo(path).size());
    QVERIFY(reader.BitRate() > 0);

    RecordFrame frame;
    QVERIFY(reader.ReadNextFrame(frame));
    const QImage decoded = QImage::fromData(frame.jpeg, "JPEG");
    QCOMPARE(decoded.size(), QSize(160, 120)); // scaled to the file's picture size
    QVERIFY(reader.ReadNextFrame(frame));
    QCOMPARE(frame.timeMs, 1'700'000'000'040);
    QCOMPARE(frame.jpeg, QByteArray("not decoded here"));
    QVERIFY(!reader.ReadNextFrame(frame));
}

void tst_RecordFile::seekFindsTheFirstFrameAtOrAfterATime_data()
{
    QTest::addColumn<qint64>("timeMs");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("before the start") << qint64(0) << 0 << QByteArray("a");
    QTest::newRow("exactly a frame") << qint64(1500) << 1 << QByteArray("bb");
    QTest::newRow("between frames") << qint64(1501) << 2 << QByteArray("ccc");
    QTest::newRow("past the end") << qint64(2001) << 3 << QByteArray();
}

void tst_RecordFile::seekFindsTheFirstFrameAtOrAfterATime()
{
    QFETCH(qint64, timeMs);
    QFETCH(int, index);
    QFETCH(QByteArray, body);
    RecordFileReader reader;
    QVERIFY(reader.Open(writeThreeFrames()));
    RecordFrame frame;
    QVERIFY(reader.ReadNextFrame(frame)); // seeking works from anywhere
    QCOMPARE(reader.SeekToTime(timeMs), index);
    QCOMPARE(reader.ReadNextFrame(frame), !body.isEmpty());
    if (!body.isEmpty())
        QCOMPARE(frame.jpeg, body);
}

void tst_RecordFile::aFileNotOfTheFormatIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a JPEG") << QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(40, '\0');
    QTest::newRow("header cut short") << header(64, 48, 25).left(20);
    QTest::newRow("later version") << header(64, 48, 25, 2);
    QTest::newRow("zero width") << header(0, 48, 25);
    QTest::newRow("width past the cap") << header(RecordFileFormat::kMaxPictureSide + 1, 48, 25);
    QTest::newRow("height as a negative int") << header(64, 0xFFFFFFF0u, 25);
    QTest::newRow("zero frame rate") << header(64, 48, 0);
}

void tst_RecordFile::aFileNotOfTheFormatIsRefused()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir->filePath("other.bin");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    RecordFileReader reader;
    QString error;
    QVERIFY(!reader.Open(path, &error));
    QVERIFY(error.startsWith(path));
    QVERIFY(!reader.IsOpen());
    RecordFrame frame;
    QVERIFY(!reader.ReadNextFrame(frame));
}

void tst_RecordFile::aDamagedTailEndsTheRecording_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<int>("frames");
    QTest::newRow("nothing after the last frame") << QByteArray() << 3;
    QTest::newRow("frame header cut short") << frameHeader(2500, 4).left(7) << 3;
    QTest::newRow("payload cut short") << frameHeader(2500, 4) + "dd" << 3;
    QTest::newRow("length past the cap") << frameHeader(2500, 0xFFFFFFFFu) + "dddd" << 3;
    QTest::newRow("zero length") << frameHeader(2500, 0) + frameHeader(3000, 1) + "e" << 3;
    QTest::newRow("time going back") << frameHeader(1999, 1) + "d" << 3;
    QTest::newRow("one more whole frame") << frameHeader(2500, 4) + "dddd" << 4;
}

void tst_RecordFile::aDamagedTailEndsTheRecording()
{
    QFETCH(QByteArray, tail);
    QFETCH(int, frames);
    const QString path = writeThreeFrames();
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write(tail);
    file.close();

    RecordFileReader reader;
    QVERIFY(reader.Open(path));
    QCOMPARE(reader.FrameCount(), frames);
    QCOMPARE(reader.FileSize(), QFileInfo(path).size());
    RecordFrame frame;
    int read = 0;
    while (reader.ReadNextFrame(frame))
        ++read;
    QCOMPARE(read, frames);
}

void tst_RecordFile::theWriterRefusesWhatTheReaderWouldDrop()
{
    RecordFileWriter writer;
    QString error;
    QVERIFY(!writer.Open(m_dir->filePath("big.vrec"),
                         QSize(RecordFileFormat::kMaxPictureSide + 1, 8), 25, &error));
    QVERIFY(error.contains("picture size"));
    QVERIFY(!writer.Open(m_dir->filePath("fast.vrec"), QSize(8, 8),
                         RecordFileFormat::kMaxFrameRate + 1));
    QVERIFY(!writer.Open(m_dir->filePath("no-such-folder/x.vrec"), QSize(8, 8), 25, &error));

    const QString path = m_dir->filePath("ok.vrec");
    QVERIFY(writer.Open(path, QSize(8, 8), 25));
    QVERIFY(writer.WriteFrame(2000, "a"));
    QVERIFY(!writer.WriteFrame(1999, "b"));
    QVERIFY(!writer.WriteFrame(2001, QByteArray()));
    QVERIFY(writer.WriteFrame(2000, "c")); // the same time twice is fine
    QVERIFY(writer.Close());
    QVERIFY(!writer.WriteFrame(2002, "d"));

    RecordFileReader reader;
    QVERIFY(reader.Open(path));
    QCOMPARE(reader.FrameCount(), 2);
}

QTEST_GUILESS_MAIN(tst_RecordFile)
#include "tst_recordfile.moc"
