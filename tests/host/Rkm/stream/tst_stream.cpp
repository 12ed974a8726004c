/*
 * Tests RealStreamComponent on the default device fixture by opening streams from camera ids and
 * checking what comes back through a result listener and a frame callback. Results normally arrive
 * on another thread, so the helpers guard their records with a mutex and the tests wait before
 * reading them. A stream and a listener are matched by the user pointer both were given, with null
 * on the listener's side meaning every stream. The component works on a raw pointer to the device
 * manager, so it is built after the manager and destroyed before it.
 */
#include "stream/RealStreamComponent.h"

#include <DeviceManager.h>
#include <Rkm/IRealStreamListener.h>

#include <QImage>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

using Rkm::Standin::RealStreamComponent;

namespace {

// The id is a row of fields joined by '$'; the refused ids in openOutcomes_data show that the
// device field must be present and the channel must be a number.
const char kOnlineCamera[] = "5000000001$1$0$2";  // the gate NVR, online
const char kOfflineCamera[] = "5000000004$1$0$1"; // the warehouse encoder, offline

struct Result
{
    int error;
    int handle;
    // True when the callback ran on the thread that constructed the listener.
    bool onCallerThread;
};

// Records the open results it hears; optionally runs a hook inside each callback.
class ResultListener : public Rkm::IRealStreamListener
{
public:
    int OnRealStreamEvent1(int, int) override { return 0; }
    int OnRealStreamEvent2(int, int) override { return 0; }
    int OnRealStreamEvent3(int, int) override { return 0; }
    int OnRealStreamEvent4(int, int) override { return 0; }
    int OnStreamOpenResult(int error, int streamHandle) override
    {
        {
            // The lock ends before the hook runs. std::mutex is not recursive, so a hook that
            // called Results() under it would deadlock, and a slow hook would block readers.
            std::lock_guard<std::mutex> lock(mutex);
            results.push_back({error, streamHandle, std::this_thread::get_id() == caller});
        }
        // Runs on the thread that delivers the result, after the result is recorded, so whoever
        // sees the hook's effect also finds the entry in Results().
        if (hook)
            hook(streamHandle);
        return 0;
    }
    int OnRealStreamEvent6(int, int) override { return 0; }
    int OnRealStreamEvent7(int, int) override { return 0; }
    int OnRealStreamEvent8(int, int) override { return 0; }

    // Hands out a copy taken under the lock, so a test can walk through it while callbacks go on
    // adding entries.
    std::vector<Result> Results()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return results;
    }

    // Taken at construction, so the listener has to be created on the thread that will call
    // OpenStream for onCallerThread to mean anything.
    std::thread::id caller = std::this_thread::get_id();
    // Read without the lock, so it must be set before the stream that triggers it is opened.
    std::function<void(int)> hook;
    std::mutex mutex;
    std::vector<Result> results;
};

// The frames a sink was handed, by stream handle.
struct FrameSink
{
    // Static, so that it fits a plain callback with a user pointer. That pointer must be a
    // FrameSink that lives until the stream is closed.
    static void Take(int handle, const char *data, int size, int64_t, void *user)
    {
        auto *sink = static_cast<FrameSink *>(user);
        std::lock_guard<std::mutex> lock(sink->mutex);
        // This QByteArray constructor copies the bytes, so the frame can be decoded after the
        // callback has returned.
        sink->last = QByteArray(data, size);
        sink->handles.push_back(handle);
        ++sink->count;
    }
    int Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return count;
    }

    std::mutex mutex;
    QByteArray last;
    std::vector<int> handles;
    int count = 0;
};

} // namespace

class tst_Stream : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each test function, and again for each row of a
    // data-driven one, so no stream or injected failure carries over.
    void init();
    void cleanup();

    void anOpenStreamReportsFromItsThreadAndDeliversJpegFrames();
    void openOutcomes_data();
    void openOutcomes();
    void aResultMayArriveBeforeOpenStreamReturns();
    void listenersHearTheStreamsOfTheirUser();
    void removingAListenerWaitsForItsRunningCallback();
    void callbacksMayCallBackIntoTheComponent();

private:
    // Declared before m_streams because members are destroyed in reverse order and the component
    // is given a raw pointer to this object.
    std::unique_ptr<KelvoLogic::DeviceManager> m_devices;
    std::unique_ptr<RealStreamComponent> m_streams;
};

void tst_Stream::init()
{
    m_devices = std::make_unique<KelvoLogic::DeviceManager>();
    QVERIFY(m_devices->LoadDefaultFixture());
    m_streams = std::make_unique<RealStreamComponent>(m_devices.get());
    m_streams->SetFrameInterval(10);
}

void tst_Stream::cleanup()
{
    // Some tests leave streams open, so the component has to go while the device manager it points
    // to still exists.
    m_streams.reset();
    m_devices.reset();
}

void tst_Stream::anOpenStreamReportsFromItsThreadAndDeliversJpegFrames()
{
    ResultListener listener;
    FrameSink sink;
    QCOMPARE(m_streams->AddListener(&listener, this), 0);
    // The user pointer is the one the listener was added with; with a different one the listener
    // would not hear this stream's result.
    const int handle = m_streams->OpenStream(kOnlineCamera, 3, &FrameSink::Take, &sink, this, -1,
                                             -1);
    QVERIFY(handle > 0);
    // The result comes from another thread, so without this wait the list could still be empty.
    QVERIFY(m_streams->WaitForResults());
    const std::vector<Result> results = listener.Results();
    QCOMPARE(results.size(), size_t(1));
    QCOMPARE(results[0].error, 0);
    QCOMPARE(results[0].handle, handle);
    QVERIFY(!results[0].onCallerThread);

    QVERIFY(m_streams->WaitForFrames(handle, 3));
    {
        // The stream is still open here and Take may be replacing the frame, so the lock is held
        // while it is decoded.
        std::lock_guard<std::mutex> lock(sink.mutex);
        QImage frame;
        QVERIFY(frame.loadFromData(sink.last, "JPG"));
        QCOMPARE(frame.size(), QSize(176, 144)); // assist stream 2
    }
    QCOMPARE(m_streams->CloseStream(handle), 0);
    // Read right after CloseStream returns: the count must be the same 50 ms later, so closing may
    // not leave a frame callback running or still to come.
    const int afterClose = sink.Count();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    QCOMPARE(sink.Count(), afterClose);
    QCOMPARE(m_streams->CloseStream(handle), -1);
    QVERIFY(m_streams->Streams().empty());
    QCOMPARE(m_streams->RemoveListener(&listener, this), 0);
}

// The rows fall into two kinds. A malformed id or a bad stream type is refused at once, with no
// handle and no result; an unknown or offline device still gets a handle, and the failure follows
// as a result.
void tst_Stream::openOutcomes_data()
{
    QTest::addColumn<QByteArray>("cameraId");
    QTest::addColumn<int>("streamType");
    QTest::addColumn<int>("failNext");
    QTest::addColumn<bool>("handed"); // OpenStream gives a handle
    QTest::addColumn<int>("error");   // of the result, when handed
    QTest::newRow("online device") << QByteArray(kOnlineCamera) << 1 << 0 << true << 0;
    QTest::newRow("offline device") << QByteArray(kOfflineCamera) << 2 << 0 << true << -1;
    QTest::newRow("unknown device") << QByteArray("77$1$0$1") << 2 << 0 << true << -1;
    // The camera is online, so -2 can only come from the injected failure and is told apart from
    // the -1 of an unreachable device.
    QTest::newRow("failure injected") << QByteArray(kOnlineCamera) << 2 << 1 << true << -2;
    QTest::newRow("no device field") << QByteArray("$1$0$1") << 2 << 0 << false << 0;
    QTest::newRow("not a camera id") << QByteArray("5000000001") << 2 << 0 << false << 0;
    QTest::newRow("channel not a number") << QByteArray("5000000001$1$0$x") << 2 << 0 << false << 0;
    QTest::newRow("stream type 4") << QByteArray(kOnlineCamera) << 4 << 0 << false << 0;
}

void tst_Stream::openOutcomes()
{
    QFETCH(QByteArray, cameraId);
    QFETCH(int, streamType);
    QFETCH(int, failNext);
    QFETCH(bool, handed);
    QFETCH(int, error);
    ResultListener listener;
    m_streams->AddListener(&listener, nullptr);
    // The rows without an injected failure pass 0 here.
    m_streams->FailNextOpens(failNext);
    const int handle = m_streams->OpenStream(cameraId.toStdString(), streamType, nullptr, nullptr,
                                             nullptr, -1, -1);
    QCOMPARE(handle > 0, handed);
    // Must also succeed when the open was refused and no result is pending.
    QVERIFY(m_streams->WaitForResults());
    const std::vector<Result> results = listener.Results();
    QCOMPARE(results.size(), size_t(handed ? 1 : 0));
    if (handed) {
        QCOMPARE(results[0].error, error);
        // A failed stream is closed already; an open one stays until closed.
        QCOMPARE(m_streams->Streams().size(), size_t(error == 0 ? 1 : 0));
    }
    m_streams->RemoveListener(&listener, nullptr);
}

void tst_Stream::aResultMayArriveBeforeOpenStreamReturns()
{
    std::atomic<int> returned{-1};
    ResultListener listener;
    std::atomic<bool> early{false};
    // The variable still holds -1 until OpenStream has returned and its value is assigned, so
    // seeing -1 here proves that the callback ran inside the call.
    listener.hook = [&](int) { early = returned.load() == -1; };
    m_streams->AddListener(&listener, nullptr);
    m_streams->SetResultTiming(RealStreamComponent::ResultTiming::BeforeReturn);
    returned = m_streams->OpenStream(kOnlineCamera, 2, nullptr, nullptr, nullptr, -1, -1);
    // Read without WaitForResults: with this timing the result has to be there already.
    QCOMPARE(listener.Results().size(), size_t(1));
    QVERIFY(early);
    QCOMPARE(listener.Results()[0].handle, returned.load());
    m_streams->RemoveListener(&listener, nullptr);
}

void tst_Stream::listenersHearTheStreamsOfTheirUser()
{
    // Only the addresses of these two matter; they serve as distinct user pointers.
    int areaA = 0;
    int areaB = 0;
    ResultListener ofA;
    ResultListener ofEvery;
    QCOMPARE(m_streams->AddListener(&ofA, &areaA), 0);
    // The same listener and user pointer a second time is refused, as is a null listener below.
    QCOMPARE(m_streams->AddListener(&ofA, &areaA), -1);
    QCOMPARE(m_streams->AddListener(&ofEvery, nullptr), 0);
    QCOMPARE(m_streams->AddListener(nullptr, nullptr), -1);
    m_streams->OpenStream(kOnlineCamera, 2, nullptr, nullptr, &areaA, -1, -1);
    m_streams->OpenStream(kOnlineCamera, 2, nullptr, nullptr, &areaB, -1, -1);
    QVERIFY(m_streams->WaitForResults());
    // One of the two streams was opened for areaA, so ofA hears 1 result, while the listener added
    // with null hears both.
    QCOMPARE(ofA.Results().size(), size_t(1));
    QCOMPARE(ofEvery.Results().size(), size_t(2));
    // Removal needs the exact pair that was added: ofA with areaB is unknown and leaves the
    // registration in place.
    QCOMPARE(m_streams->RemoveListener(&ofA, &areaB), -1);
    QCOMPARE(m_streams->RemoveListener(&ofA, &areaA), 0);
    QCOMPARE(m_streams->RemoveListener(&ofEvery, nullptr), 0);
}

void tst_Stream::removingAListenerWaitsForItsRunningCallback()
{
    ResultListener listener;
    std::atomic<bool> entered{false};
    std::atomic<bool> finished{false};
    // The sleep holds the callback open for 100 ms. If RemoveListener returned during it, finished
    // would still be false at the check below.
    listener.hook = [&](int) {
        entered = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        finished = true;
    };
    m_streams->AddListener(&listener, nullptr);
    m_streams->OpenStream(kOnlineCamera, 2, nullptr, nullptr, nullptr, -1, -1);
    // Removal may start only once the callback is running, otherwise there would be nothing to
    // wait for.
    QTRY_VERIFY_WITH_TIMEOUT(entered.load(), 5000);
    QCOMPARE(m_streams->RemoveListener(&listener, nullptr), 0);
    QVERIFY(finished);
}

// The live view closes streams and removes itself from inside the component's callbacks.
void tst_Stream::callbacksMayCallBackIntoTheComponent()
{
    ResultListener listener;
    m_streams->AddListener(&listener, nullptr);
    // Both calls come from the thread that is running the callback, so the component must not wait
    // there for that same callback to end.
    listener.hook = [&](int handle) {
        m_streams->CloseStream(handle);
        m_streams->RemoveListener(&listener, nullptr);
    };
    m_streams->OpenStream(kOnlineCamera, 2, nullptr, nullptr, nullptr, -1, -1);
    QVERIFY(m_streams->WaitForResults());
    QVERIFY(m_streams->Streams().empty());
    // The hook has already removed the listener, so this second removal finds nothing.
    QCOMPARE(m_streams->RemoveListener(&listener, nullptr), -1);

    // Closes its own stream from the frame callback, on the first frame. The braces at the end set
    // only the component pointer; frames keeps its default of 0.
    struct ClosingSink
    {
        RealStreamComponent *streams;
        std::atomic<int> frames{0};
        static void Take(int handle, const char *, int, int64_t, void *user)
        {
            auto *self = static_cast<ClosingSink *>(user);
            ++self->frames;
            self->streams->CloseStream(handle);
        }
    } sink{m_streams.get()};
    const int handle = m_streams->OpenStream(kOnlineCamera, 2, &ClosingSink::Take, &sink, nullptr,
                                             -1, -1);
    QTRY_COMPARE_WITH_TIMEOUT(sink.frames.load(), 1, 5000);
    // A second frame must not come, so this wait is expected to run out and return false.
    QVERIFY(!m_streams->WaitForFrames(handle, 2, 100));
    QCOMPARE(sink.frames.load(), 1);
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(tst_Stream)
#include "tst_stream.moc"
