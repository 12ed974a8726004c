#include "tst_listintake.h"
#include "IntakeFixture.h"

#include <AlarmThumbnailLoader.h>
#include <OversizedPicture.h>
#include <SamePicture.h>

#include <SystemCommon/CustomItemViewWidget.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

using VarnelUI::AlarmThumbnailLoader;
using Outcome = AlarmThumbnailLoader::Outcome;

Q_DECLARE_METATYPE(Outcome)

namespace {

// A 1920 x 1080 snapshot as a camera writes it, in its own colour.
QByteArray snapshotJpeg(const QColor &background = QColor(30, 60, 90))
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    for (int i = 0; i < 12; ++i)
        painter.fillRect(QRect(i * 150, (i * 97) % 900, 300, 180),
                         QColor::fromHsv(i * 30, 200, 220));
    painter.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return data;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage rgb(const QPixmap &pixmap)
{
    return rgb(pixmap.toImage());
}

// What the list shows for a snapshot: the whole picture scaled into 112 x 82.
QImage expectedThumbnail(const QString &path)
{
    return rgb(QImage(path).scaled(112, 82, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

void tst_ListIntake::thumbnailDecodes_data()
{
    // Two attempts on the same file, unchanged between them, as two ticks of the list make.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("sparseSize"); // > 0: the file is made this long, sparse
    QTest::addColumn<Outcome>("first");
    QTest::addColumn<Outcome>("second");
    QTest::addColumn<bool>("whole"); // what loads is the whole picture
    const QByteArray jpeg = snapshotJpeg();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(640, 480, QImage::Format_RGB32).save(&buffer, "PNG");

    QTest::newRow("whole JPEG") << jpeg << qint64(0) << Outcome::Loaded << Outcome::Loaded << true;
    QTest::newRow("whole JPEG, zero padding after its end")
        << jpeg + QByteArray(16, '\0') << qint64(0) << Outcome::Loaded << Outcome::Loaded << true;
    QTest::newRow("JPEG with bytes after its end: shown once it stops changing")
        << jpeg + QByteArray("camera trailer") << qint64(0) << Outcome::NotYet << Outcome::Loaded
        << true;
    QTest::newRow("half a JPEG that stopped changing: what decodes")
        << jpeg.left(jpeg.size() / 2) << qint64(0) << Outcome::NotYet << Outcome::Loaded << false;
    QTest::newRow("JPEG without its last byte")
        << jpeg.left(jpeg.size() - 1) << qint64(0) << Outcome::NotYet << Outcome::Loaded << false;
    QTest::newRow("half a PNG: given up once it stops changing")
        << png.left(png.size() / 2) << qint64(0) << Outcome::NotYet << Outcome::GivenUp << false;
    QTest::newRow("not a picture: given up once it stops changing")
        << QByteArray("snapshot pending") << qint64(0) << Outcome::NotYet << Outcome::GivenUp
        << false;
    QTest::newRow("empty file: not written to yet")
        << QByteArray() << qint64(0) << Outcome::NotYet << Outcome::NotYet << false;
    QTest::newRow("file above the size cap: given up unread")
        << jpeg.left(16) << qint64(33 * 1024 * 1024) << Outcome::GivenUp << Outcome::GivenUp
        << false;
    QTest::newRow("picture above the pixel cap: given up undecoded")
        << VarnelTest::bmpHeaderOnly(16000, 16000) << qint64(0) << Outcome::GivenUp
        << Outcome::GivenUp << false;
}

void tst_ListIntake::thumbnailDecodes()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, sparseSize);
    QFETCH(Outcome, first);
    QFETCH(Outcome, second);
    QFETCH(bool, whole);
    QTemporaryDir dir;
    const QString path = dir.filePath("snapshot.jpg");
    QVERIFY(writeFile(path, content));
    if (sparseSize > 0)
        QVERIFY(QFile::resize(path, sparseSize));

    const AlarmThumbnailLoader::Decoded once
        = AlarmThumbnailLoader::DecodeThumbnail(path, AlarmThumbnailLoader::FileStamp());
    QCOMPARE(once.outcome, first);
    const AlarmThumbnailLoader::Decoded twice = AlarmThumbnailLoader::DecodeThumbnail(path,
                                                                                      once.stamp);
    QCOMPARE(twice.outcome, second);
    QCOMPARE(twice.image.isNull(), second != Outcome::Loaded);
    if (second == Outcome::Loaded)
        QCOMPARE(twice.image.size(), QSize(112, 63));
    if (whole)
        QVERIFY(VarnelTest::samePicture(twice.image, expectedThumbnail(path)));
}

void tst_ListIntake::givenUpSnapshotNotReadAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("broken.jpg");
    QVERIFY(writeFile(path, "\xFF\xD8 not really a picture"));
    AlarmThumbnailLoader loader;
    QSignalSpy attempts(&loader, &AlarmThumbnailLoader::SignalThumbnailDecoded);
    const auto attempt = [&] {
        const int before = attempts.count();
        loader.Request(7, path);
        return attempts.wait(2000) && attempts.count() == before + 1;
    };

    QVERIFY(attempt()); // may still be being written
    QVERIFY(attempt()); // unchanged: given up
    loader.Request(7, path);
    QTest::qWait(200);
    QCOMPARE(attempts.count(), 2);
    QVERIFY(attempts.last().at(2).value<QImage>().isNull());

    // Written again, it is tried again.
    QVERIFY(writeFile(path, snapshotJpeg()));
    QVERIFY(attempt());
    QVERIFY(VarnelTest::samePicture(attempts.last().at(2).value<QImage>(), expectedThumbnail(path)));
}

void tst_ListIntake::growingSnapshotShownOnceWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("late.jpg");
    AlarmEvent_t event = IntakeFixture::Event(9, 302);
    event.strPicPath = path;
    m_fixture->List().AddAlarmEvent(event);
    const QImage defaultThumbnail = rgb(AlarmEventHandleInfo_t().pixPicture);

    // No file yet (nothing to read), then a file that grows from attempt to attempt: the default
    // stays. Each part is written as the attempt on the part before ends, on the GUI thread,
    // before a later tick can ask again; after a wait that two ticks may fall in, two attempts in
    // a row would find the file the same and show what decodes of it.
    const QByteArray jpeg = snapshotJpeg();
    IntakeFixture::WaitPastTick();
    int written = 1;
    bool shownEarly = false;
    QVERIFY(writeFile(path, jpeg.left(jpeg.size() / 4)));
    const QMetaObject::Connection growing = QObject::connect(
        m_fixture->List().findChild<VarnelUI::AlarmThumbnailLoader *>(),
        &VarnelUI::AlarmThumbnailLoader::SignalThumbnailDecoded, &m_fixture->List(), [&] {
            if (written == 4)
                return;
            const AlarmEventHandleInfo_t record = m_fixture->List().GetAlarmList().value(0);
            shownEarly = shownEarly || record.bPicLoaded
                         || rgb(record.pixPicture) != defaultThumbnail;
            // The whole snapshot last: shown from the next tick on.
            ++written;
            writeFile(path, jpeg.left(written * jpeg.size() / 4));
        });
    QTRY_COMPARE_WITH_TIMEOUT(written, 4, 6000);
    QObject::disconnect(growing);
    QVERIFY(!shownEarly);
    QTRY_VERIFY_WITH_TIMEOUT(m_fixture->List().GetAlarmList().value(0).bPicLoaded, 1500);
    const AlarmEventHandleInfo_t record = m_fixture->List().GetAlarmList().value(0);
    QVERIFY(VarnelTest::samePicture(record.pixPicture.toImage(), expectedThumbnail(path)));
    auto *view = m_fixture->List().findChild<SystemCommon::CustomItemViewWidget *>(
        "wgtAlarmEventView");
    QTRY_VERIFY_WITH_TIMEOUT(
        m_fixture->Cards().size() == 1 &&
            [&] {
                std::vector<QPixmap> shown;
                view->GetPicPixmap(m_fixture->Cards().first(), shown);
                return !shown.empty() && rgb(shown.front()) == rgb(record.pixPicture);
            }(),
        1500);
}

void tst_ListIntake::snapshotWithTrailerShownOnceSettled()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("trailer.jpg");
    QVERIFY(writeFile(path, snapshotJpeg() + QByteArray("camera trailer")));
    AlarmEvent_t event = IntakeFixture::Event(9, 302);
    event.strPicPath = path;
    m_fixture->List().AddAlarmEvent(event);

    QTRY_VERIFY_WITH_TIMEOUT(m_fixture->List().GetAlarmList().value(0).bPicLoaded, 2500);
    QVERIFY(VarnelTest::samePicture(m_fixture->List().GetAlarmList().value(0).pixPicture.toImage(),
                                    expectedThumbnail(path)));
}

void tst_ListIntake::eventsOfIdZeroKeptApart()
{
    // Events the host database could not store: all of event id 0, each with its own snapshot.
    QTemporaryDir dir;
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
    QStringList paths;
    for (int i = 0; i < colours.size(); ++i) {
        paths << dir.filePath(QStringLiteral("unstored-%1.jpg").arg(i));
        QVERIFY(writeFile(paths.last(), snapshotJpeg(colours.at(i))));
        AlarmEvent_t event = IntakeFixture::Event(0, 302);
        event.strPicPath = paths.last();
        m_fixture->List().AddAlarmEvent(event);
    }

    // All at once, before the first tick, and each its own.
    const auto loaded = [this] {
        const QList<AlarmEventHandleInfo_t> listed = m_fixture->List().GetAlarmList();
        return std::all_of(listed.cbegin(), listed.cend(),
                           [](const AlarmEventHandleInfo_t &info) { return info.bPicLoaded; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(loaded(), 900);
    const QList<AlarmEventHandleInfo_t> listed = m_fixture->List().GetAlarmList();
    QCOMPARE(listed.size(), 3);
    for (int i = 0; i < listed.size(); ++i) {
        // Newest first: the last event added is listed first.
        const QString path = paths.at(listed.size() - 1 - i);
        QVERIFY2(VarnelTest::samePicture(listed.at(i).pixPicture.toImage(), expectedThumbnail(path)),
                 qPrintable(path));
    }
}
