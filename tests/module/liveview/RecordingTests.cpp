// The live view's local recording and snapshot: the record button's start and stop, the stream's
// open result on the stream thread, the recording ending with its window or its area, the record
// folder of outside device names, the snapshot button, and starts and stops racing the stream
// thread.
#include "tst_liveview.h"

#include "LiveViewFixture.h"

#include <LocalRecordFolder.h>
#include <ModuleTable.h>
#include <clientlog/ClientLogStandin.h>
#include <devices/QSystemStandin.h>
#include <playctrl/PlayCallLog.h>
#include <stream/RealStreamComponent.h>

#include <Rkm/RkmDef.h>
#include <SystemCommon/PlayWndInfo.h>
#include <SystemCommon/QRealPlayCtrl.h>
#include <TqGui/TqMessageNotify.h>

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <random>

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

// The host settings' record and snapshot folders in a temporary folder, the module's day fixed
// to kDay, the client log empty; all given back at the end.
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

// Every open result reported, and its follow-ups run on the GUI thread.
void settle(LiveViewFixture &view)
{
    QVERIFY(streams(view).WaitForResults());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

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

void tst_LiveView::startsAndStopsRaceTheStreamThread()
{
    // Four windows of the gate's cameras; the stream thread reports openings and failures
    // while the GUI thread presses and switches stream types, in a random order that is the
    // same in every run.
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
    // Whatever still records stops by its button; the area then goes with nothing left open.
    settle(view);
    for (int wnd = 0; wnd < kWnds; ++wnd) {
        if (recording(view, wnd))
            press(view, wnd);
        QVERIFY(!recording(view, wnd));
    }
    QVERIFY(streams(view).Streams().empty());
}
