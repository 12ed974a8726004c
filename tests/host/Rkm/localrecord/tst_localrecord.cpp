#include "localrecord/LocalRecordModule.h"
#include "recordfile/RecordFile.h"
#include "stream/RealStreamComponent.h"
#include "stream/TestPatternFrame.h"

#include <Rkm/IRecordAccessListen.h>

#include <QDate>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using Rkm::Standin::LocalRecordModule;
using Rkm::Standin::RealStreamComponent;
using Rkm::Standin::RecordFileReader;
using Rkm::Standin::RecordFrame;

namespace {

const char kCamera[] = "1001$1$0$2";
constexpr int64_t kDevice = 1001;

struct Report
{
    int handle;
    int code;
    bool onCallerThread;
};

// Hears the recordings' access events; optionally closes the recording from inside the call.
class AccessListener : public Rkm::IRecordAccessListen
{
public:
    int OnRecordAccessEvent1(int recordHandle, int code) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            reports.push_back({recordHandle, code, std::this_thread::get_id() == caller});
        }
        if (closeFrom)
            closeFrom->CloseRecord(recordHandle);
        return 0;
    }
    int OnRecordAccessEvent2(int, int) override { return 0; }

    std::vector<Report> Reports()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return reports;
    }

    const std::thread::id caller = std::this_thread::get_id();
    Rkm::ILocalRecordModule *closeFrom = nullptr;
    std::mutex mutex;
    std::vector<Report> reports;
};

// Stands between the stream and the module's sink and counts what the stream delivered.
struct CountingSink
{
    static void Take(int handle, const char *data, int size, int64_t timeMs, void *user)
    {
        auto *sink = static_cast<CountingSink *>(user);
        ++sink->delivered;
        sink->forward(handle, data, size, timeMs,
                      static_cast<Rkm::ILocalRecordModule *>(sink->module));
    }

    LocalRecordModule *module = nullptr;
    Rkm::RealStreamSink forward = nullptr;
    std::atomic<int> delivered{0};
};

// A stream of kCamera recorded by a module into the device's folder of the day below a folder
// of the test's own, which is the module's record folder too.
struct RecordingRig
{
    explicit RecordingRig(int frameIntervalMs)
    {
        module.SetRecordFolder(base.path());
        streams.SetFrameInterval(frameIntervalMs);
    }

    // Opens the stream into the module's sink through the counter and starts its recording;
    // the record handle, -1 when something did not start.
    int Start(AccessListener *listener = nullptr)
    {
        counter.delivered = 0;
        counter.module = &module;
        counter.forward = module.GetRecordSink();
        stream = streams.OpenStream(kCamera, 1, &CountingSink::Take, &counter, nullptr, -1, -1);
        const int record = stream < 0 ? -1
                                      : module.OpenRecord(stream, kCamera, 1, Folder(), "Gate",
                                                          "Door", listener, 1);
        return record >= 0 && module.StartRecord(record) == 0 ? record : -1;
    }

    // The folder the live view names for the device: "<base>/<name>_<yyyyMMdd>@<device id>/".
    std::string Folder() const
    {
        return QStringLiteral("%1/Gate_%2@%3/")
            .arg(base.path(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")))
            .arg(kDevice)
            .toStdString();
    }

    QTemporaryDir base;
    LocalRecordModule module;
    RealStreamComponent streams; // after the module: its thread, which feeds the module, ends first
    CountingSink counter;
    int stream = -1;
};

// Every frame of the file, read back; fails the test when the file does not read whole.
QVector<RecordFrame> readWhole(const QString &path)
{
    RecordFileReader reader;
    QString error;
    if (!reader.Open(path, &error)) {
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        return {};
    }
    QVector<RecordFrame> frames;
    RecordFrame frame;
    qint64 bytes = Rkm::Standin::RecordFileFormat::kHeaderSize;
    while (reader.ReadNextFrame(frame)) {
        bytes += Rkm::Standin::RecordFileFormat::kFrameHeaderSize + frame.jpeg.size();
        frames.append(frame);
    }
    // No torn frame after the last whole one.
    if (bytes != reader.FileSize())
        QTest::qFail("the file has bytes after its last whole frame", __FILE__, __LINE__);
    return frames;
}

} // namespace

class tst_LocalRecord : public QObject
{
    Q_OBJECT

private slots:
    void tenSecondsAt25FramesPerSecondPlayBackWhole();
    void queryFindsARecordingJustWritten();
    void writeFailureIsReportedOnceAndClaimsOnlyWhatIsOnDisk_data();
    void writeFailureIsReportedOnceAndClaimsOnlyWhatIsOnDisk();
    void folderThatCannotBeMadeFailsTheStart();
    void closeWhileWritingLeavesAWholeFile();
    void handlesStartAtZeroAndNoneIsMinusOne();
};

void tst_LocalRecord::tenSecondsAt25FramesPerSecondPlayBackWhole()
{
    RecordingRig rig(40);
    const int record = rig.Start();
    QVERIFY(record >= 0);
    QTest::qWait(10000);
    rig.streams.CloseStream(rig.stream); // no frame is being written once it returns
    const QString path = QString::fromStdString(rig.module.GetRecordPath(record));
    QVERIFY(!path.isEmpty());
    QCOMPARE(rig.module.CloseRecord(record), 0);

    const QVector<RecordFrame> frames = readWhole(path);
    QCOMPARE(frames.size(), rig.counter.delivered.load()); // not one frame dropped
    QVERIFY2(frames.size() >= 225, qPrintable(QString::number(frames.size())));
    RecordFileReader reader;
    QVERIFY(reader.Open(path));
    QVERIFY2(qAbs(reader.FrameRate() - 25) <= 1, qPrintable(QString::number(reader.FrameRate())));
    QCOMPARE(reader.PictureSize(), Rkm::Standin::TestPatternFrame::SizeOf(1));
    QVERIFY(qAbs(reader.DurationMs() - 10000) < 1000);
    for (int i = 1; i < frames.size(); ++i)
        QVERIFY(frames[i].timeMs >= frames[i - 1].timeMs);
    QImage last;
    QVERIFY(last.loadFromData(frames.constLast().jpeg, "JPEG"));
    QCOMPARE(last.size(), reader.PictureSize());
}

void tst_LocalRecord::queryFindsARecordingJustWritten()
{
    RecordingRig rig(10);
    LocalRecordModule &module = rig.module;
    const int record = rig.Start();
    QVERIFY(record >= 0);
    QVERIFY(rig.streams.WaitForFrames(rig.stream, 5));
    const std::string path = module.GetRecordPath(record);
    module.CloseRecord(record);
    rig.streams.CloseStream(rig.stream);

    std::list<Rkm::LocalRecordEntry> found;
    QCOMPARE(module.QueryLocalRecords(QDateTime::currentSecsSinceEpoch(), 1, kCamera, found), 1);
    const Rkm::LocalRecordEntry &entry = found.front();
    QCOMPARE(entry.FilePath(), path);
    QCOMPARE(QByteArray(entry.szNamePart1), QByteArray("Gate"));
    QVERIFY(entry.tEndTime >= entry.tStartTime);
    // Another channel of the device has none.
    found.clear();
    QCOMPARE(module.QueryLocalRecords(QDateTime::currentSecsSinceEpoch(), 1, "1001$1$0$3", found),
             0);
}

void tst_LocalRecord::writeFailureIsReportedOnceAndClaimsOnlyWhatIsOnDisk_data()
{
    QTest::addColumn<int>("failAt");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("listenerCloses");
    QTest::newRow("disk full at the first frame") << 0 << int(Rkm::RecordAccess_DiskFull) << false;
    QTest::newRow("disk full after five frames") << 5 << int(Rkm::RecordAccess_DiskFull) << false;
    QTest::newRow("file gone, listener closes at once")
        << 3 << int(Rkm::RecordAccess_WriteFailed) << true;
}

void tst_LocalRecord::writeFailureIsReportedOnceAndClaimsOnlyWhatIsOnDisk()
{
    QFETCH(int, failAt);
    QFETCH(int, code);
    QFETCH(bool, listenerCloses);
    RecordingRig rig(10);
    LocalRecordModule &module = rig.module;
    module.FailNextRecordAt(failAt, code);
    AccessListener listener;
    listener.closeFrom = listenerCloses ? &module : nullptr;
    const int record = rig.Start(&listener);
    QVERIFY(record >= 0);
    // Well past the failure: the frames after it are not written.
    QVERIFY(rig.streams.WaitForFrames(rig.stream, uint64_t(failAt) + 10));
    const std::string path = module.GetRecordPath(record);
    rig.streams.CloseStream(rig.stream);

    const std::vector<Report> reports = listener.Reports();
    QCOMPARE(int(reports.size()), 1);
    QCOMPARE(reports[0].handle, record);
    QCOMPARE(reports[0].code, code);
    QVERIFY(!reports[0].onCallerThread);
    QCOMPARE(module.CloseRecord(record), listenerCloses ? -1 : 0);
    QCOMPARE(module.OpenRecordCount(), 0);

    std::list<Rkm::LocalRecordEntry> found;
    module.QueryLocalRecords(QDateTime::currentSecsSinceEpoch(), 1, kCamera, found);
    const QDir folder(QString::fromStdString(rig.Folder()));
    const QStringList files = folder.entryList(QDir::Files);
    // A closed handle names no file; an open one names the file while it holds a frame.
    QCOMPARE(path.empty(), listenerCloses || failAt == 0);
    if (failAt == 0) {
        QVERIFY(found.empty());
        QVERIFY(files.isEmpty());
    } else {
        QCOMPARE(files.size(), 1);
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(QString(found.front().szFileName), files.first());
        QCOMPARE(readWhole(folder.filePath(files.first())).size(), failAt);
    }
}

void tst_LocalRecord::folderThatCannotBeMadeFailsTheStart()
{
    QTemporaryDir base;
    QFile blocker(base.filePath(QStringLiteral("taken")));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    LocalRecordModule module;
    AccessListener listener;
    const int record = module.OpenRecord(1, kCamera, 1, blocker.fileName().toStdString() + "/day/",
                                         "Gate", "Door", &listener, 1);
    QVERIFY(record >= 0);
    QCOMPARE(module.StartRecord(record), -1);
    QVERIFY(module.GetRecordPath(record).empty());
    QCOMPARE(module.CloseRecord(record), 0);
    QVERIFY(listener.Reports().empty()); // the result said it; the listener is not told again
}

void tst_LocalRecord::closeWhileWritingLeavesAWholeFile()
{
    RecordingRig rig(10);
    for (int round = 0; round < 20; ++round) {
        const int record = rig.Start();
        QVERIFY(record >= 0);
        QVERIFY(rig.streams.WaitForFrames(rig.stream, uint64_t(1 + round % 4)));
        const QString path = QString::fromStdString(rig.module.GetRecordPath(record));
        QCOMPARE(rig.module.CloseRecord(record), 0); // while the stream goes on delivering
        const qint64 size = QFileInfo(path).size();
        QVERIFY(rig.streams.WaitForFrames(rig.stream, rig.counter.delivered.load() + 2));
        rig.streams.CloseStream(rig.stream);
        QCOMPARE(QFileInfo(path).size(), size); // nothing written after the close
        const QVector<RecordFrame> frames = readWhole(path);
        QVERIFY(!frames.isEmpty());
        QImage last;
        QVERIFY(last.loadFromData(frames.constLast().jpeg, "JPEG"));
    }
}

void tst_LocalRecord::handlesStartAtZeroAndNoneIsMinusOne()
{
    RecordingRig rig(10);
    LocalRecordModule &module = rig.module;
    const std::string folder = rig.Folder();
    QCOMPARE(module.OpenRecord(0, kCamera, 1, folder, "", "", nullptr, 1), 0);
    QCOMPARE(module.OpenRecord(0, kCamera, 1, folder, "", "", nullptr, 1), -1); // one per stream
    QCOMPARE(module.OpenRecord(-1, kCamera, 1, folder, "", "", nullptr, 1), -1);
    QCOMPARE(module.OpenRecord(1, "not a camera", 1, folder, "", "", nullptr, 1), -1);
    QCOMPARE(module.OpenRecord(1, kCamera, 4, folder, "", "", nullptr, 1), -1);
    QCOMPARE(module.OpenRecord(1, kCamera, 1, "", "", "", nullptr, 1), -1);
    QCOMPARE(module.CloseRecord(-1), 0);
    QCOMPARE(module.StartRecord(-1), -1);
    QCOMPARE(module.CloseRecord(0), 0);
    QCOMPARE(module.CloseRecord(0), -1);
    QVERIFY(module.GetRecordPath(0).empty());
}

QTEST_MAIN(tst_LocalRecord)
#include "tst_localrecord.moc"
