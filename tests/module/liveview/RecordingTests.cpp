// The live view's local recording and snapshot: the record button's start and
// stop, the stream's open result on the stream thread, the recording ending
// with its window or its area, the record folder of outside device names, the
// snapshot button, and starts and stops racing the stream thread.
#include "tst_liveview.h"

#include "LiveViewFixture.h"

#include <GuiTaskQueue.h>
#include <LocalRecordFolder.h>
#include <ModuleTable.h>
#include <clientlog/ClientLogStandin.h>
#include <devices/QSystemStandin.h>
#include <localrecord/LocalRecordModule.h>
#include <playctrl/PlayCallLog.h>
#include <stream/RealStreamComponent.h>

#include <Rkm/IRealStreamListener.h>
#include <Rkm/IRecordAccessListen.h>
#include <Rkm/RkmDef.h>
#include <SystemCommon/PlayWndInfo.h>
#include <SystemCommon/QRealPlayCtrl.h>
#include <TqGui/TqMessageNotify.h>

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

using namespace Fixture;
using Rkm::Standin::RealStreamComponent;
using SystemCommon::Standin::ClientLogStandin;
using SystemCommon::Standin::PlayCallLog;
using SystemCommon::Standin::QSystemStandin;

namespace {

constexpr int kRecordButton = 0;
constexpr int kSnapshotButton = 1;
constexpr int kWnd = 3; // "Window4" in the texts
const QDate kDay(2024, 1, 1);
const QString kGateFolder = QStringLiteral("/Main Gate NVR_20240101@5000000001/");

// The host settings' record and snapshot folders in a temporary folder, the
// module's day fixed to kDay, the client log empty; all given back at the end.
class RecordingHost
{
public:
    RecordingHost()
    {
        QSystemStandin::SetLocalRecordPath(RecordFolder());
        QSystemStandin::SetSnapshotPath(SnapshotFolder());
        VarnelTest::ModuleFixture::FixClock(QDateTime(kDay, QTime(12, 0)));
        ClientLogStandin::Clear();
    }
    ~RecordingHost()
    {
        QSystemStandin::SetLocalRecordPath(QString());
        QSystemStandin::SetSnapshotPath(QString());
        QSystemStandin::SetSnapshotFormat(QSystem::SnapshotJpeg);
        VarnelTest::ModuleFixture::FixClock(QDateTime());
    }

    QString RecordFolder() const { return m_dir.path() + QStringLiteral("/Rec"); }
    QString SnapshotFolder() const { return m_dir.path() + QStringLiteral("/Snapshot"); }
    // Files below the folder, relative to it.
    static QStringList FilesBelow(const QString &folder)
    {
        QStringList files;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(folder).relativeFilePath(it.next());
        files.sort();
        return files;
    }

private:
    QTemporaryDir m_dir;
};

RealStreamComponent &streams(LiveViewFixture &view)
{
    return view.Services().Modules().Streams();
}

int openRecords(LiveViewFixture &view)
{
    return view.Services().Modules().LocalRecords().OpenRecordCount();
}

bool recording(LiveViewFixture &view, int wnd)
{
    Play_Wnd_Info info;
    view.Ctrl().GetWndInfoByIndex(wnd, info);
    return info.iRecording != 0;
}

void press(LiveViewFixture &view, int wnd, int button = kRecordButton)
{
    view.Area().OnBtnClick(wnd, button, &view.Ctrl());
}

// Every open result reported, and its follow-ups run on the GUI thread (the area gone: none
// run).
void settle(LiveViewFixture &view)
{
    QVERIFY(streams(view).WaitForResults());
    QCoreApplication::processEvents();
    auto *followUps = view.Built() ? view.Area().findChild<VarnelUI::GuiTaskQueue *>() : nullptr;
    while (followUps && !followUps->IsIdle())
        QCoreApplication::processEvents();
}

// Holds the stream thread in every open result, ahead of the listeners added after it, until
// released: the streams opened meanwhile stay opening for them.
class HeldResults : public Rkm::IRealStreamListener
{
public:
    explicit HeldResults(RealStreamComponent &streams)
        : m_streams(streams)
    {
        m_streams.AddListener(this, nullptr);
    }
    ~HeldResults() override
    {
        Release();
        m_streams.RemoveListener(this, nullptr);
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held = false;
        m_released.notify_all();
    }

    int OnStreamOpenResult(int, int) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_released.wait(lock, [this] { return !m_held; });
        return 0;
    }
    int OnRealStreamEvent1(int, int) override { return 0; }
    int OnRealStreamEvent2(int, int) override { return 0; }
    int OnRealStreamEvent3(int, int) override { return 0; }
    int OnRealStreamEvent4(int, int) override { return 0; }
    int OnRealStreamEvent6(int, int) override { return 0; }
    int OnRealStreamEvent7(int, int) override { return 0; }
    int OnRealStreamEvent8(int, int) override { return 0; }

private:
    RealStreamComponent &m_streams;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_held = true;
};

// The one recording stream writes two more frames (the frames counted so far may have come
// before the writer started).
void writeFrames(LiveViewFixture &view)
{
    const std::vector<RealStreamComponent::StreamState> open = streams(view).Streams();
    QCOMPARE(open.size(), size_t(1));
    QVERIFY(streams(view).WaitForFrames(open.front().handle, open.front().frames + 2));
}

QStringList logEntries()
{
    QStringList lines;
    for (const ClientLogStandin::Entry &entry : ClientLogStandin::Entries())
        lines << QStringLiteral("%1 %2 %3").arg(entry.code).arg(entry.deviceId).arg(entry.channel);
    return lines;
}

// The camera plays in kWnd.
void play(LiveViewFixture &view, const QString &camera = kGateEntryCamera)
{
    view.Build();
    view.Area().OpenVideoInWnd(camera.toStdString(), kWnd, 2, true);
    QTRY_COMPARE(view.Playing(kWnd), camera);
}

const QString kStarted = QStringLiteral("Window4 local record start.");
const QString kFailed = QStringLiteral("Window4 local record failed.");

} // namespace

void tst_LiveView::theRecordButtonStartsAndStopsARecording()
{
    RecordingHost host;
    LiveViewFixture view;
    play(view);
    press(view, kWnd);
    QCOMPARE(view.Notes(), QStringList{kStarted});
    QCOMPARE(logEntries(), QStringList{"5 5000000001 1"});
    settle(view);
    QVERIFY(recording(view, kWnd));
    // The recording's first picture.
    QTRY_COMPARE(RecordingHost::FilesBelow(host.SnapshotFolder()).size(), 1);
    const std::vector<RealStreamComponent::StreamState> open = streams(view).Streams();
    QCOMPARE(open.size(), size_t(1));
    QCOMPARE(QString::fromStdString(open.front().cameraId), kGateEntryCamera);
    QCOMPARE(open.front().streamType, 2);
    // The device was readied for the recording's stream first.
    const QVector<Rkm::Standin::RecordPrepareModule::Request> prepared
        = view.Services().RecordPrepare().Requests();
    QCOMPARE(prepared.size(), 1);
    QCOMPARE(prepared.first().deviceId, int64_t(5000000001));
    QCOMPARE(prepared.first().channel, 1);
    QCOMPARE(prepared.first().streamType, 2);
    writeFrames(view);

    press(view, kWnd);
    QVERIFY(!recording(view, kWnd));
    const QVector<TqGUI::TqMessageNotify::Entry> shown
        = TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->Shown();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.last().kind, TqGUI::TqMessageNotify::Record);
    QCOMPARE(shown.last().title, QStringLiteral("Stop Record"));
    const QString path = shown.last().text;
    QVERIFY2(path.startsWith(host.RecordFolder() + kGateFolder), qPrintable(path));
    QVERIFY(QFileInfo(path).size() > 0);
    QCOMPARE(logEntries(), (QStringList{"5 5000000001 1", "6 5000000001 1"}));
    QVERIFY(streams(view).Streams().empty());
    QCOMPARE(openRecords(view), 0);
    QCOMPARE(RecordingHost::FilesBelow(host.RecordFolder()),
             QStringList{QDir(host.RecordFolder()).relativeFilePath(path)});
    // The record players find it where the module put it, by the camera.
    Rkm::Standin::LocalRecordModule &records = view.Services().Modules().LocalRecords();
    records.SetRecordFolder(host.RecordFolder());
    std::list<Rkm::LocalRecordEntry> found;
    QCOMPARE(records.QueryLocalRecords(QDateTime::currentSecsSinceEpoch(), 0,
                                       kGateEntryCamera.toStdString(), found),
             1);
    const Rkm::LocalRecordEntry &entry = found.front();
    QCOMPARE(QString::fromStdString(entry.FilePath()), path);
}

void tst_LiveView::aStopBeforeAnyFrameNamesNoFile()
{
    RecordingHost host;
    LiveViewFixture view;
    play(view);
    // No frame comes once the tick due at the old interval (200 ms) has passed.
    streams(view).SetFrameInterval(600000);
    QTest::qWait(300);
    press(view, kWnd);
    settle(view);
    QVERIFY(recording(view, kWnd));
    press(view, kWnd);
    QVERIFY(!recording(view, kWnd));
    QCOMPARE(view.Notes(), QStringList{kStarted}); // no stop notification without a file
    QCOMPARE(logEntries(), (QStringList{"5 5000000001 1", "6 5000000001 1"}));
    QVERIFY(streams(view).Streams().empty());
    QCOMPARE(openRecords(view), 0);
    QCOMPARE(RecordingHost::FilesBelow(host.RecordFolder()), QStringList());
}

void tst_LiveView::aStreamOpenResultFromTheStreamThread_data()
{
    QTest::addColumn<bool>("beforeReturn");
    QTest::addColumn<int>("failures");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QStringList>("notes");

    const QStringList started{kStarted};
    const QStringList failed{kStarted, kFailed};
    QTest::newRow("opened") << false << 0 << kGateEntryCamera << true << started;
    QTest::newRow("failed") << false << 1 << kGateEntryCamera << false << failed;
    QTest::newRow("opened before OpenStream returned")
        << true << 0 << kGateEntryCamera << true << started;
    QTest::newRow("failed before OpenStream returned")
        << true << 1 << kGateEntryCamera << false << failed;
    QTest::newRow("a camera id of no channel number")
        << false << 0 << QStringLiteral("5000000001$1$0$-1") << false << failed;
}

void tst_LiveView::aStreamOpenResultFromTheStreamThread()
{
    QFETCH(bool, beforeReturn);
    QFETCH(int, failures);
    QFETCH(QString, camera);
    QFETCH(bool, recorded);
    QFETCH(QStringList, notes);

    RecordingHost host;
    LiveViewFixture view;
    play(view, camera);
    streams(view).SetResultTiming(beforeReturn ? RealStreamComponent::ResultTiming::BeforeReturn
                                               : RealStreamComponent::ResultTiming::Free);
    streams(view).FailNextOpens(failures);
    const int opens = streams(view).OpenCount();
    press(view, kWnd);
    settle(view);
    QCOMPARE(recording(view, kWnd), recorded);
    QCOMPARE(view.Notes(), notes);
    QCOMPARE(streams(view).Streams().size(), size_t(recorded ? 1 : 0));
    QCOMPARE(streams(view).OpenCount(), opens + 1);
    if (recorded)
        return;
    // The slot is free again: the next press opens a new stream.
    press(view, kWnd);
    settle(view);
    QCOMPARE(streams(view).OpenCount(), opens + 2);
    QCOMPARE(recording(view, kWnd), camera == kGateEntryCamera);
}

void tst_LiveView::aStartWhileTheStreamOpensOpensNoSecondStream()
{
    RecordingHost host;
    LiveViewFixture view;
    HeldResults held(streams(view));
    play(view);
    const int opens = streams(view).OpenCount();
    press(view, kWnd);
    press(view, kWnd);
    held.Release();
    settle(view);
    QCOMPARE(streams(view).OpenCount(), opens + 1);
    QVERIFY(recording(view, kWnd));
    // A result for a stream no window records changes nothing.
    int result = -2;
    std::thread stray([&] { result = view.Area().OnStreamOpenResult(0, 987654); });
    stray.join();
    QCOMPARE(result, 0);
    QCoreApplication::processEvents();
    QVERIFY(recording(view, kWnd));
    QCOMPARE(view.Notes(), QStringList{kStarted});
}

void tst_LiveView::aWriteFailureEndsTheRecording()
{
    RecordingHost host;
    LiveViewFixture view;
    play(view);
    view.Services().Modules().LocalRecords().FailNextRecordAt(2, Rkm::RecordAccess_DiskFull);
    press(view, kWnd);
    settle(view);
    QTRY_VERIFY(streams(view).Streams().empty());
    QTRY_COMPARE(view.Notes(), (QStringList{kStarted, kFailed}));
    QVERIFY(!recording(view, kWnd));
    QCOMPARE(openRecords(view), 0);
    // The frames before the failure stay a recording.
    QCOMPARE(RecordingHost::FilesBelow(host.RecordFolder()).size(), 1);
    // A press starts anew instead of stopping what has ended.
    press(view, kWnd);
    settle(view);
    QVERIFY(recording(view, kWnd));
}

void tst_LiveView::aRecordingEndsWithItsWindowOrArea_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("unbound");
    QTest::newRow("close button") << "close" << true;
    QTest::newRow("stream type change") << "menu" << false;
    QTest::newRow("the area goes") << "drop" << false;
    QTest::newRow("the area goes while the stream opens") << "drop early" << false;
}

void tst_LiveView::aRecordingEndsWithItsWindowOrArea()
{
    QFETCH(QString, how);
    QFETCH(bool, unbound);

    RecordingHost host;
    LiveViewFixture view;
    play(view);
    press(view, kWnd);
    const bool opened = how != QLatin1String("drop early");
    if (opened) {
        settle(view);
        writeFrames(view);
    }
    PlayCallLog::Of(&view.Ctrl())->Clear();
    ClientLogStandin::Clear();
    const int closes = streams(view).CloseCount();
    if (how == QLatin1String("close")) {
        press(view, kWnd, 6);
    } else if (how == QLatin1String("menu")) {
        view.Area().DealMenuAction(kWnd, 8);
    } else {
        view.Drop();
        settle(view);
        QVERIFY(streams(view).Streams().empty());
        QCOMPARE(openRecords(view), 0);
        QCOMPARE(RecordingHost::FilesBelow(host.RecordFolder()).size(), opened ? 1 : 0);
        return;
    }
    QCOMPARE(streams(view).CloseCount(), closes + 1);
    QVERIFY(streams(view).Streams().empty());
    QCOMPARE(openRecords(view), 0);
    QVERIFY(!recording(view, kWnd));
    QCOMPARE(PlayCallLog::Of(&view.Ctrl())->Calls(QStringLiteral("UpdateLocalRecState")).size(), 1);
    QCOMPARE(view.Bindings().isEmpty(), unbound);
    QCOMPARE(view.Notes(), QStringList{kStarted});  // no stop text
    QVERIFY(ClientLogStandin::Entries().isEmpty()); // no stop entry
    QCOMPARE(RecordingHost::FilesBelow(host.RecordFolder()).size(), 1);
    // Pressed again, the window records anew.
    press(view, kWnd);
    settle(view);
    QCOMPARE(recording(view, kWnd), !unbound);
}

void tst_LiveView::theRecordFolderOfADeviceName_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");

    const QString longName(300, QLatin1Char('n'));
    const QString longWide(300, QChar(0x00fc)); // two bytes each in UTF-8
    QTest::newRow("a plain name stays as it is") << "D:\\Rec\\"
                                                 << "Gate"
                                                 << "D:/Rec/Gate_20240101@1001/";
    QTest::newRow("spaces and letters of other scripts stay")
        << "/data/rec" << QString::fromUtf8("Tor Süd 北门")
        << QString::fromUtf8("/data/rec/Tor Süd 北门_20240101@1001/");
    QTest::newRow("a separator") << "/data/rec"
                                 << "/"
                                 << "/data/rec/__20240101@1001/";
    QTest::newRow("a path up") << "/data/rec"
                               << ".."
                               << "/data/rec/.__20240101@1001/";
    QTest::newRow("a path up and down") << "/data/rec"
                                        << "../../etc\\x"
                                        << "/data/rec/.__.__etc_x_20240101@1001/";
    QTest::newRow("a place holder is not filled again") << "/data/rec"
                                                        << "%2%4"
                                                        << "/data/rec/%2%4_20240101@1001/";
    QTest::newRow("control characters") << "/data/rec"
                                        << "a\nb\tc"
                                        << "/data/rec/a_b_c_20240101@1001/";
    QTest::newRow("300 characters are cut")
        << "/data/rec" << longName << "/data/rec/" + longName.left(200) + "_20240101@1001/";
    QTest::newRow("never inside a character")
        << "/data/rec" << longWide << "/data/rec/" + longWide.left(100) + "_20240101@1001/";
    QTest::newRow("no record folder") << ""
                                      << "Gate"
                                      << "";
}

void tst_LiveView::theRecordFolderOfADeviceName()
{
    QFETCH(QString, base);
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QCOMPARE(VarnelUI::localRecordFolder(base, name, kDay, 1001), folder);
}

void tst_LiveView::aRecordingThatCannotStartOpensNothing_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<bool>("withFolder");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("no record folder")
        << kGateEntryCamera << false
        << QStringList{"Window4 local record failed: no local record folder is set."};
    QTest::newRow("a device the host does not know")
        << QStringLiteral("77$1$0$1") << true << QStringList();
    QTest::newRow("a device id that is no number")
        << QStringLiteral("5000000001x$1$0$1") << true << QStringList();
}

void tst_LiveView::aRecordingThatCannotStartOpensNothing()
{
    QFETCH(QString, camera);
    QFETCH(bool, withFolder);
    QFETCH(QStringList, notes);

    RecordingHost host;
    if (!withFolder)
        QSystemStandin::SetLocalRecordPath(QString());
    LiveViewFixture view;
    view.Build();
    view.Area().OpenVideoInWnd(camera.toStdString(), kWnd, 2, true);
    QCoreApplication::processEvents();
    const int opens = streams(view).OpenCount();
    press(view, kWnd);
    settle(view);
    QCOMPARE(streams(view).OpenCount(), opens);
    QCOMPARE(view.Notes(), notes);
    QVERIFY(ClientLogStandin::Entries().isEmpty());
    QVERIFY(!recording(view, kWnd));
}

void tst_LiveView::theSnapshotButtonWritesAPicture_data()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("JPEG") << true << int(QSystem::SnapshotJpeg) << QByteArray("jpeg");
    QTest::newRow("BMP") << true << int(QSystem::SnapshotBmp) << QByteArray("bmp");
    QTest::newRow("a window that does not play")
        << false << int(QSystem::SnapshotJpeg) << QByteArray();
}

void tst_LiveView::theSnapshotButtonWritesAPicture()
{
    QFETCH(bool, playing);
    QFETCH(int, format);
    QFETCH(QByteArray, kind);

    RecordingHost host;
    QSystemStandin::SetSnapshotFormat(QSystem::SnapshotFormat(format));
    LiveViewFixture view;
    view.Build();
    if (playing)
        play(view);
    press(view, kWnd, kSnapshotButton);
    const QStringList files = RecordingHost::FilesBelow(host.SnapshotFolder());
    QCOMPARE(files.size(), playing ? 1 : 0);
    if (files.isEmpty())
        return;
    QImageReader picture(host.SnapshotFolder() + QLatin1Char('/') + files.first());
    QCOMPARE(picture.format(), kind);
    QVERIFY(!picture.read().isNull());
    QCOMPARE(view.Notes(), QStringList());
}

void tst_LiveView::startsAndStopsRaceTheStreamThread()
{
    // Four windows of the gate's cameras; the stream thread reports openings and
    // failures while the GUI thread presses and switches stream types, in a
    // random order that is the same in every run.
    RecordingHost host;
    LiveViewFixture view;
    view.Build();
    constexpr int kWnds = 4;
    for (int wnd = 0; wnd < kWnds; ++wnd)
        view.Area().OpenVideoInWnd(QStringLiteral("5000000001$1$0$%1").arg(wnd + 1).toStdString(),
                                   wnd, 2, true);
    for (int wnd = 0; wnd < kWnds; ++wnd)
        QTRY_VERIFY(!view.Playing(wnd).isEmpty());
    streams(view).SetFrameInterval(10);
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        const int wnd = int(random() % kWnds);
        switch (random() % 5) {
        case 0:
        case 1: press(view, wnd); break;
        case 2: view.Area().DealMenuAction(wnd, 7 + int(random() % 2)); break;
        case 3: streams(view).FailNextOpens(1); break;
        default: QCoreApplication::processEvents(); break;
        }
    }
    streams(view).FailNextOpens(0);
    // Whatever still records stops by its button, with nothing left open.
    settle(view);
    for (int wnd = 0; wnd < kWnds; ++wnd) {
        if (recording(view, wnd))
            press(view, wnd);
        QVERIFY(!recording(view, wnd));
    }
    QVERIFY(streams(view).Streams().empty());
    QCOMPARE(openRecords(view), 0);
    // Every window starts and the area goes while the results come in.
    for (int wnd = 0; wnd < kWnds; ++wnd)
        press(view, wnd);
    view.Drop();
    settle(view);
    QVERIFY(streams(view).Streams().empty());
    QCOMPARE(openRecords(view), 0);
}
