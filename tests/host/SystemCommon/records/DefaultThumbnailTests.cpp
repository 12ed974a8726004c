/*
 * Checks the default picture that a new AlarmEventHandleInfo carries in pixPicture: its scaling,
 * its sharing, its absence and its loading across threads. Each test writes a picture under a skin
 * folder, selects that skin version and then builds a record. The skin names differ from test to
 * test, so a picture kept from an earlier one cannot satisfy a later one. Paths are relative to
 * the current folder, which initTestCase must have set.
 */
#include "tst_records.h"

#include <TqSkinStandin.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

using namespace RecordsTest;

namespace {

// The thumbnail of a default record built off the GUI thread (0: null).
qint64 workerThumbnailKey()
{
    // A null pixmap has key 0, so -1 stays distinct from every expected result if the job never
    // ran. Capturing by reference is fine because runOnWorker waits for the job.
    qint64 key = -1;
    runOnWorker([&key] { key = AlarmEventHandleInfo().pixPicture.cacheKey(); });
    return key;
}

} // namespace

void tst_Records::writePicture(const QString &skinPath, const QSize &size)
{
    const QString folder = skinPath + QStringLiteral("/VarnelUI");
    QVERIFY(QDir().mkpath(folder));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(folder + QStringLiteral("/default_ivsPic.png")));
}

void tst_Records::defaultThumbnailScaledIntoBox_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QSize>("file");
    QTest::addColumn<QSize>("thumbnail");
    // The box is 112 by 82. Width limits here: 112 * 100 / 300 = 37.
    QTest::newRow("wide") << "tstWide" << QSize(300, 100) << QSize(112, 37);
    // Height limits here: 82 * 41 / 164 = 20.5, cut to 20.
    QTest::newRow("tall") << "tstTall" << QSize(41, 164) << QSize(20, 82);
    QTest::newRow("exact box") << "tstExact" << QSize(112, 82) << QSize(112, 82);
    QTest::newRow("small, grown to the box") << "tstSmall" << QSize(28, 20) << QSize(112, 80);
}

void tst_Records::defaultThumbnailScaledIntoBox()
{
    QFETCH(QString, skin);
    QFETCH(QSize, file);
    QFETCH(QSize, thumbnail);
    writePicture(QStringLiteral("Skin/") + skin, file);
    TqGUI::Standin::SetSkinVersion(skin);

    const AlarmEventHandleInfo info;
    QCOMPARE(info.pixPicture.size(), thumbnail);
    const QImage image = info.pixPicture.toImage();
    // The centre of a plain red picture stays red under scaling, so this shows that the file's
    // content arrived, not just a pixmap of the right size.
    QCOMPARE(image.pixelColor(image.rect().center()), QColor(Qt::red));
}

void tst_Records::defaultThumbnailLoadedOnceAndShared()
{
    writePicture(QStringLiteral("Skin/tstOnce"), QSize(224, 164));
    TqGUI::Standin::SetSkinVersion(QStringLiteral("tstOnce"));

    const AlarmEventHandleInfo first;
    QVERIFY(!first.pixPicture.isNull());
    // With the file gone, the second record cannot load it again; an equal cache key then means
    // shared pixmap data.
    QVERIFY(QFile::remove(QStringLiteral("Skin/tstOnce/VarnelUI/default_ivsPic.png")));

    const AlarmEventHandleInfo second;
    QCOMPARE(second.pixPicture.cacheKey(), first.pixPicture.cacheKey());
    QCOMPARE(workerThumbnailKey(), first.pixPicture.cacheKey());
}

void tst_Records::defaultThumbnailNullWithoutFile_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("pictureAt");
    QTest::newRow("no picture file") << "tstMissing" << QString();
    // "./Skin/../tstEscape/VarnelUI/..." would find this one.
    QTest::newRow("version leaving the skin folder") << "../tstEscape"
                                                     << "tstEscape";
}

void tst_Records::defaultThumbnailNullWithoutFile()
{
    QFETCH(QString, skin);
    QFETCH(QString, pictureAt);
    // An empty pictureAt stands for the row in which no file is written.
    if (!pictureAt.isEmpty())
        writePicture(pictureAt, QSize(112, 82));
    TqGUI::Standin::SetSkinVersion(skin);

    const AlarmEventHandleInfo info;
    QVERIFY(info.pixPicture.isNull());
    // A missing picture leaves the rest of the record at its defaults.
    QCOMPARE(info.iHandleState, 16);
}

void tst_Records::defaultThumbnailNeverLoadedOffGuiThread()
{
    writePicture(QStringLiteral("Skin/tstThread"), QSize(112, 82));
    TqGUI::Standin::SetSkinVersion(QStringLiteral("tstThread"));

    // QPixmap belongs to the GUI thread, and that thread is blocked while the worker runs, so the
    // first answer must be null. The retry below lets events run between attempts, which gives the
    // requested load its chance.
    QCOMPARE(workerThumbnailKey(), qint64(0));
    // The worker's miss asks the GUI thread to load the picture; later workers share it.
    QTRY_VERIFY(workerThumbnailKey() != 0);
    const AlarmEventHandleInfo onGui;
    QCOMPARE(workerThumbnailKey(), onGui.pixPicture.cacheKey());
}
