// The render stand-in on its own: frames of a recording file shown once each, in order, a file
// that is cut short or no recording at all, a frame claiming a huge picture, and the promises
// its callers rely on when they remove a callback or stop a port.
#include <TestRecordings.h>
#include <recordfile/RecordFile.h>
#include <render/RenderComponent.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

using Rkm::RenderEventInfo;
using Rkm::Standin::RenderComponent;

namespace {

constexpr int64_t kStartMs = 1767000000000;

// Counts the events of one subtype; can be made to linger in each call.
struct EventCounter
{
    static int Callback(void *, const RenderEventInfo *info, void *user)
    {
        auto *self = static_cast<EventCounter *>(user);
        self->running = true;
        if (info->iSubType == self->subType)
            ++self->count;
        if (self->lingerMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(self->lingerMs));
        self->running = false;
        return 0;
    }
    int subType = 0;
    int lingerMs = 0;
    std::atomic<int> count{0};
    std::atomic<bool> running{false};
};

struct Window
{
    Window()
    {
        widget.resize(320, 240);
        widget.show();
        if (!QTest::qWaitForWindowExposed(&widget))
            qFatal("the window did not show");
    }
    uintptr_t Id() { return uintptr_t(widget.winId()); }
    QWidget widget;
};

// Opens a file port on the window and plays the file; the port, or -1.
int playFile(RenderComponent &render, Window &window, const QString &path)
{
    int port = -1;
    if (render.OpenFilePort(1, window.Id(), port) != 0
        || render.OpenFile(port, QFile::encodeName(path).constData()) != 0)
        return -1;
    return port;
}

} // namespace

class tst_Render : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileFramesAreShownOnceInOrderThenDataOver_data();
    void fileFramesAreShownOnceInOrderThenDataOver();
    void aFileNotOfTheFormatFailsOpenFile();
    void aFrameClaimingAHugePictureIsSkipped();
    void removingACallbackWaitsForItsRunningCall();
    void noEventOfAPortAfterStopReturns();

private:
    QString Write(int frames, const QByteArray &tail = QByteArray());

    QTemporaryDir m_dir;
    int m_files = 0;
};

void tst_Render::init()
{
    QVERIFY(m_dir.isValid());
}

QString tst_Render::Write(int frames, const QByteArray &tail)
{
    const QString path = m_dir.filePath(QStringLiteral("rec%1.vrec").arg(++m_files));
    if (!VarnelTest::writeTestRecording(path, frames, QSize(160, 120), 25, kStartMs))
        qFatal("cannot write the recording");
    QFile file(path);
    if (!tail.isEmpty() && (!file.open(QIODevice::Append) || file.write(tail) != tail.size()))
        qFatal("cannot append to the recording");
    return path;
}

void tst_Render::fileFramesAreShownOnceInOrderThenDataOver_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("whole file") << QByteArray();
    // A writer that stopped in the middle of a frame: its header and part of the picture.
    QByteArray cut(12, '\0');
    const int64_t timeMs = kStartMs + 20 * 40;
    memcpy(cut.data(), &timeMs, 8);
    const quint32 length = 5000;
    memcpy(cut.data() + 8, &length, 4);
    QTest::newRow("frame cut short") << cut + QByteArray(700, 'x');
}

void tst_Render::fileFramesAreShownOnceInOrderThenDataOver()
{
    QFETCH(QByteArray, tail);
    const QString path = Write(20, tail);
    RenderComponent render;
    QVector<int64_t> shown;
    render.SetShownObserver([&](int, int64_t timeMs) { shown.append(timeMs); });
    EventCounter over;
    over.subType = Rkm::RenderEvent_DataOver;
    QCOMPARE(render.AddEventCallback(&EventCounter::Callback, &over), 0);
    Window window;
    const int port = playFile(render, window, path);
    QVERIFY(port >= 0);
    QTRY_COMPARE(over.count.load(), 1);
    QTRY_COMPARE(shown.size(), 20);
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(shown[i], kStartMs + i * 40);
    QCOMPARE(render.GetPlayTime(port), (kStartMs + 19 * 40) / 1000);
    int width = 0, height = 0;
    QCOMPARE(render.GetPictureSize(port, width, height), 0);
    QCOMPARE(QSize(width, height), QSize(160, 120));
    QCOMPARE(render.ClosePort(port), 0);
    QCOMPARE(render.RemoveEventCallback(&EventCounter::Callback, &over), 0);
}

void tst_Render::aFileNotOfTheFormatFailsOpenFile()
{
    const QString path = m_dir.filePath(QStringLiteral("noise.vrec"));
    QByteArray noise(8192, '\0');
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    QVERIFY(VarnelTest::writeBytes(path, noise));
    RenderComponent render;
    Window window;
    int port = -1;
    QCOMPARE(render.OpenFilePort(1, window.Id(), port), 0);
    QCOMPARE(render.OpenFile(port, QFile::encodeName(path).constData()), -1);
    QCOMPARE(render.OpenFile(port, "/no/such/file.vrec"), -1);
    QCOMPARE(render.GetPlayPos(port), -1.0f);
    QCOMPARE(render.ClosePort(port), 0);
    QCOMPARE(render.PortCount(), 0);
}

// The picture's size is read from the JPEG header before anything is decoded: the frame that
// claims 65535 x 65535 pixels is passed over and the next one is shown.
void tst_Render::aFrameClaimingAHugePictureIsSkipped()
{
    const QString source = Write(3);
    Rkm::Standin::RecordFileReader reader;
    QVERIFY(reader.Open(source));
    QVector<Rkm::Standin::RecordFrame> frames(3);
    for (auto &frame : frames)
        QVERIFY(reader.ReadNextFrame(frame));
    QByteArray &huge = frames[1].jpeg;
    const int sof = huge.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(sof > 0);
    huge[sof + 5] = '\xFF'; // height
    huge[sof + 6] = '\xFF';
    huge[sof + 7] = '\xFF'; // width
    huge[sof + 8] = '\xFF';
    const QString path = m_dir.filePath(QStringLiteral("huge.vrec"));
    Rkm::Standin::RecordFileWriter writer;
    QVERIFY(writer.Open(path, QSize(160, 120), 25));
    for (const auto &frame : frames)
        QVERIFY(writer.WriteFrame(frame.timeMs, frame.jpeg));
    QVERIFY(writer.Close());

    RenderComponent render;
    QVector<int64_t> shown;
    render.SetShownObserver([&](int, int64_t timeMs) { shown.append(timeMs); });
    Window window;
    const int port = playFile(render, window, path);
    QVERIFY(port >= 0);
    QTRY_COMPARE(shown.size(), 2);
    QTest::qWait(100);
    QCOMPARE(shown, (QVector<int64_t>{kStartMs, kStartMs + 80}));
}

void tst_Render::removingACallbackWaitsForItsRunningCall()
{
    const QString path = Write(50);
    RenderComponent render;
    EventCounter slow;
    slow.subType = Rkm::RenderEvent_PictureSize;
    slow.lingerMs = 150;
    QCOMPARE(render.AddEventCallback(&EventCounter::Callback, &slow), 0);
    QCOMPARE(render.AddEventCallback(&EventCounter::Callback, &slow), -1);
    Window window;
    const int port = playFile(render, window, path);
    QVERIFY(port >= 0);
    for (int waited = 0; !slow.running && waited < 2000; waited += 1)
        QThread::msleep(1);
    QVERIFY(slow.running);
    QCOMPARE(render.RemoveEventCallback(&EventCounter::Callback, &slow), 0);
    QVERIFY(!slow.running);
    const int count = slow.count;
    QCOMPARE(render.AddFileRef(port, 0), 0);
    QTest::qWait(100);
    QCOMPARE(slow.count.load(), count);
    QCOMPARE(render.RemoveEventCallback(&EventCounter::Callback, &slow), -1);
}

void tst_Render::noEventOfAPortAfterStopReturns()
{
    const QString path = Write(50);
    RenderComponent render;
    EventCounter refs;
    refs.subType = Rkm::RenderEvent_FileRefDone;
    refs.lingerMs = 20;
    QCOMPARE(render.AddEventCallback(&EventCounter::Callback, &refs), 0);
    Window window;
    const int port = playFile(render, window, path);
    QVERIFY(port >= 0);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(render.AddFileRef(port, 0), 0);
    QCOMPARE(render.Stop(port), 0);
    QVERIFY(!refs.running);
    const int count = refs.count;
    QTest::qWait(100);
    QCOMPARE(refs.count.load(), count);
    QCOMPARE(render.AddFileRef(port, 0), -1); // no thread to report from any more
    QCOMPARE(render.ClosePort(port), 0);
    QCOMPARE(render.RemoveEventCallback(&EventCounter::Callback, &refs), 0);
}

QTEST_MAIN(tst_Render)
#include "tst_render.moc"
