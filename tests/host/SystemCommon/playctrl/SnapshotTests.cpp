/*
 * Opens windows, asks the snapshot control for pictures by port and camera, and examines the files
 * that end up in a temporary folder. The first test reads the written file back and compares its
 * format, size and colours with the window's record. The second makes requests that match no
 * playing window or name a bad format, and checks that nothing is written. Each test creates its
 * SnapshotFolder before the first capture, because captures go to the path it sets.
 */
#include "tst_playctrl.h"

#include "PlayCtrlTestKit.h"

#include "devices/QSystemStandin.h"
#include "playctrl/VideoWndPainter.h"
#include "snapshot/QPicAccessCtrlStandin.h"

#include <SystemCommon/QPicAccessCtrl.h>

#include <QImageReader>
#include <QtTest>

#include <algorithm>

using SystemCommon::Standin::QPicAccessCtrlStandin;
using SystemCommon::Standin::QSystemStandin;

using namespace PlayCtrlTest;

// Snapshots of the windows' frames.

namespace {

// The snapshot folder is a new one for the test's life.
struct SnapshotFolder
{
    // dir is declared further down but is still constructed before this body runs, so its path
    // exists here.
    SnapshotFolder() { QSystemStandin::SetSnapshotPath(dir.path()); }
    // The body runs before dir is destroyed and its folder deleted.
    ~SnapshotFolder() { QSystemStandin::SetDataFolder(QString()); }
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files); }

    QTemporaryDir dir;
};

// The pattern's colours met along a line through the upper part of the picture, each within
// what JPEG coding shifts a colour.
int patternColoursNear(const QImage &picture)
{
    const QVector<QColor> &colours = VideoWndPainter::PatternColours();
    // One flag for each colour, so a wide bar met at many pixels still counts once.
    QVector<bool> seen(colours.size(), false);
    const int y = picture.height() / 5;
    for (int x = 0; x < picture.width(); ++x) {
        const QColor pixel = picture.pixelColor(x, y);
        for (int i = 0; i < colours.size(); ++i) {
            const QColor &c = colours[i];
            // The three channel differences are added up: 8 + 8 + 7 = 23 still counts as the
            // colour, 8 + 8 + 8 = 24 does not.
            if (qAbs(c.red() - pixel.red()) + qAbs(c.green() - pixel.green())
                    + qAbs(c.blue() - pixel.blue())
                < 24)
                seen[i] = true;
        }
    }
    return int(std::count(seen.begin(), seen.end(), true));
}

// The names are those of the fixture's first device. The camera id is left to the caller, so that
// it can also ask for a camera the window is not playing.
CapPicDevInfo devInfoOf(const std::string &cameraId)
{
    CapPicDevInfo info;
    info.strDeviceName = "Gate";
    info.strCameraId = cameraId;
    info.strChannelName = "Gate 1";
    return info;
}

} // namespace

void tst_PlayCtrl::snapshotIsTheWindowsWholeFrame_data()
{
    QTest::addColumn<bool>("forRecord");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("openedSize"); // invalid: the stream type's own
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<QByteArray>("fileFormat");
    QTest::newRow("operator's snapshot, JPEG")
        << false << int(PicFormat_Jpeg) << QSize() << false << QByteArray("jpeg");
    QTest::newRow("operator's snapshot, BMP")
        << false << int(PicFormat_Bmp) << QSize() << false << QByteArray("bmp");
    QTest::newRow("zoomed window, whole frame")
        << false << int(PicFormat_Jpeg) << QSize() << true << QByteArray("jpeg");
    QTest::newRow("picture size asked for at opening")
        << false << int(PicFormat_Jpeg) << QSize(640, 360) << false << QByteArray("jpeg");
    QTest::newRow("recording's picture")
        << true << int(PicFormat_Jpeg) << QSize() << false << QByteArray("jpeg");
}

void tst_PlayCtrl::snapshotIsTheWindowsWholeFrame()
{
    QFETCH(bool, forRecord);
    QFETCH(int, format);
    QFETCH(QSize, openedSize);
    QFETCH(bool, zoomed);
    QFETCH(QByteArray, fileFormat);
    SnapshotFolder folder;
    Grid grid(4);
    // -1 for both sides asks for the stream type's own picture size.
    const int width = openedSize.isValid() ? openedSize.width() : -1;
    const int height = openedSize.isValid() ? openedSize.height() : -1;
    QCOMPARE(grid.ctrl.OpenVideo(3, kOnlineCamera, 2, 1, false, false, true, width, height, false),
             0);
    if (zoomed)
        QCOMPARE(grid.ctrl.setDisplayRegionByMouseWheel(3, 10, 10, 40, 30, true, 1, true), 0);
    // Port, camera and stream type for the request come from the record, so it describes the
    // window exactly as it was opened.
    const Play_Wnd_Info record = grid.Record(3);
    QPicAccessCtrl ctrl;

    // Both ways of capturing are held to the same checks. They differ below just in the end of the
    // file name.
    const int result = forRecord
                           ? ctrl.CapturePicForRecord(record.iPort, record.strCameraId,
                                                      record.iStreamType, format, QString(), true)
                           : ctrl.CaptureSingle(devInfoOf(record.strCameraId), record.iPort, format,
                                                record.iStreamType, false, QDateTime(), false);
    QCOMPARE(result, 0);
    const QStringList written = QPicAccessCtrlStandin::Written(ctrl);
    QCOMPARE(written.size(), 1);
    QCOMPARE(QFileInfo(written.first()).dir(), QDir(folder.dir.path()));
    QImageReader reader(written.first());
    QCOMPARE(reader.format(), fileFormat);
    const QImage picture = reader.read();
    // Compared with the record, not with fixed numbers, so the same line serves the rows with and
    // without a size of their own.
    QCOMPARE(picture.size(), QSize(record.iPicWidth, record.iPicHeight));
    // Every bar of the pattern: the whole frame, not the window's zoomed part.
    QCOMPARE(patternColoursNear(picture), VideoWndPainter::PatternColours().size());
    // Both sides are bools: a recording's picture must end in _record.jpg, and an operator's
    // snapshot must not have such an ending. JPEG files carry jpg, not the reader's name jpeg.
    QCOMPARE(written.first().endsWith(QStringLiteral("_record.")
                                      + (fileFormat == "bmp" ? "bmp" : "jpg")),
             forRecord);

    // A second one at once is a file of its own.
    QCOMPARE(ctrl.CaptureSingle(devInfoOf(record.strCameraId), record.iPort, format,
                                record.iStreamType, false, QDateTime(), false),
             0);
    // Two files in the folder mean that the second capture did not overwrite the first, even
    // though it followed immediately.
    QCOMPARE(folder.Files().size(), 2);
}

void tst_PlayCtrl::snapshotWithoutItsPlayingWindowWritesNothing_data()
{
    QTest::addColumn<int>("wnd"); // whose port is asked for
    QTest::addColumn<QString>("cameraId");
    QTest::addColumn<int>("format");
    const QString online = QString::fromStdString(kOnlineCamera);
    QTest::newRow("an empty window's port") << 2 << online << int(PicFormat_Jpeg);
    // Window 0 plays channel 1 of this device, so its port is valid but the camera does not belong
    // to it. Port and camera have to match together.
    QTest::newRow("another camera") << 0 << QStringLiteral("1001$1$0$2") << int(PicFormat_Jpeg);
    QTest::newRow("offline camera waiting")
        << 1 << QString::fromStdString(kOfflineCamera) << int(PicFormat_Jpeg);
    // Window 0 is playing the camera asked for, so the format is the one reason left for the -1.
    QTest::newRow("format 0") << 0 << online << 0;
    QTest::newRow("format 3") << 0 << online << 3;
}

void tst_PlayCtrl::snapshotWithoutItsPlayingWindowWritesNothing()
{
    QFETCH(int, wnd);
    QFETCH(QString, cameraId);
    QFETCH(int, format);
    SnapshotFolder folder;
    Grid grid(4);
    QCOMPARE(grid.Open(0, kOnlineCamera), 0);
    // The result is -1 and not checked here. The window keeps its camera but plays nothing, which
    // the offline row needs.
    grid.Open(1, kOfflineCamera); // waits for its device
    // Read after both openings, so each row gets the port that its window has at the time of the
    // request.
    const int port = grid.Record(wnd).iPort;
    QPicAccessCtrl ctrl;
    QCOMPARE(ctrl.CaptureSingle(devInfoOf(cameraId.toStdString()), port, format, 2, false,
                                QDateTime(), false),
             -1);
    QCOMPARE(ctrl.CapturePicForRecord(port, cameraId.toStdString(), 2, format, QString(), true), -1);
    // Looks at the folder itself as well as at the control's own list, so a file left behind by a
    // failed capture would be noticed.
    QVERIFY(folder.Files().isEmpty());
    QVERIFY(QPicAccessCtrlStandin::Written(ctrl).isEmpty());
}
