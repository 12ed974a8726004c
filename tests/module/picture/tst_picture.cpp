/*
 * Checks what the alarm picture view draws, how its magnifier follows the mouse and how snapshots
 * are decoded, using pictures generated as the tests run. Drawing cases choose a skin, size the
 * view, hand SetImage a path and compare pixels of a grab; an empty path asks for the skin's
 * default snapshot. Mouse cases send events straight to the view, which is never shown, and then
 * inspect its child label. The skin version and the current folder are process-wide, so they have
 * to be put back between cases. The last case skips the widget and calls the decoder directly.
 */
#include "QAlarmPicture.h"
#include "SnapshotReader.h"

#include <OversizedPicture.h>
#include <SamePicture.h>
#include <TqSkinStandin.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using VarnelUI::QAlarmPicture;

namespace {

// The probe points and the magnifier rows are worked out for this size, so they have to be
// recalculated if it changes.
const QSize kViewSize(540, 362);
// The light background belongs to skin names that contain "white" in any letter case, the dark one
// to all others, the empty name included.
const QColor kLight(246, 246, 246);
const QColor kDark(25, 28, 32);

// A picture whose every pixel tells its own coordinates, so that a magnified copy shows
// which part of the picture it came from.
QColor coordinateColour(int x, int y)
{
    // Red and green take the low eight bits of x and y. Blue takes the higher bits, x in its low
    // half and y in its high half, so coordinates up to 4095 stay distinct. The point (510, 330)
    // gives red 254, green 74 and blue 17.
    return QColor(x & 0xFF, y & 0xFF, (x >> 8) | ((y >> 8) << 4));
}

// Undoes coordinateColour: red 254, green 74 and blue 17 give 254 + 256 = 510 and 74 + 256 = 330.
// This holds only for a pixel copied unchanged, as a blend of neighbours can decode to an
// unrelated point.
QPoint coordinateOf(QRgb pixel)
{
    const int b = qBlue(pixel);
    return QPoint(qRed(pixel) | ((b & 0x0F) << 8), qGreen(pixel) | ((b >> 4) << 8));
}

QImage coordinateImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, coordinateColour(x, y));
    }
    return image;
}

// Delivers the event synchronously, without a visible window or a real pointer. A move names no
// button of its own but always reports the given one as held, even if no press was sent. The row
// "move without a button" therefore shows that the view waits for a press event and does not go by
// the held buttons of a move.
void sendMouse(QWidget *widget, QEvent::Type type, QPoint pos,
               Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                                     : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void sendPlain(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

// Takes the first label found below the view, so a second QLabel added to the widget could be
// returned instead.
QLabel *magnifierOf(QAlarmPicture &view)
{
    return view.findChild<QLabel *>();
}

} // namespace

// QtTest runs the private slots as tests, each with the rows of its _data function. WritePicture
// is kept out of that section so that it is not run as one.
class tst_Picture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void background_data();
    void background();
    void defaultSnapshot_data();
    void defaultSnapshot();
    void defaultSnapshotStaysInTheSkinFolder_data();
    void defaultSnapshotStaysInTheSkinFolder();
    void pictureFillsView();
    void magnifierAtCorners_data();
    void magnifierAtCorners();
    void mouseSequences_data();
    void mouseSequences();
    void missingPictureMagnifiesNothing();
    void oversizedSnapshotNotRead_data();
    void oversizedSnapshotNotRead();
    void snapshotDecodedAtTheSizeShown_data();
    void snapshotDecodedAtTheSizeShown();

private:
    QString WritePicture(const QImage &image);

    // Lives as long as the test object, so files from earlier rows are still there. The name
    // "no-such-file.png" must therefore never be written.
    QTemporaryDir m_dir;
};

// Runs before every row. Rows that set no skin rely on it when they expect the light background.
void tst_Picture::init()
{
    TqGUI::Standin::SetSkinVersion(QStringLiteral("White"));
}

// The counter gives each picture a new path, so no picture replaces one written earlier. PNG keeps
// the colours exact, which the coordinate pictures need. A failed write ends the run with qFatal
// because QVERIFY cannot be used in a function that returns a value.
QString tst_Picture::WritePicture(const QImage &image)
{
    static int serial = 0;
    const QString path = m_dir.filePath(QStringLiteral("picture%1.png").arg(++serial));
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_Picture::background_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("missingAfterPicture");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("White") << "White" << false << kLight;
    QTest::newRow("white in lower case") << "white" << false << kLight;
    QTest::newRow("White inside a longer name") << "NewWHITE2" << false << kLight;
    QTest::newRow("Black") << "Black" << false << kDark;
    QTest::newRow("no skin name") << "" << false << kDark;
    QTest::newRow("missing file replaces a picture") << "White" << true << kLight;
    QTest::newRow("missing file, dark skin") << "Black" << true << kDark;
}

void tst_Picture::background()
{
    QFETCH(QString, skin);
    QFETCH(bool, missingAfterPicture);
    QFETCH(QColor, expected);

    TqGUI::Standin::SetSkinVersion(skin);
    QAlarmPicture view;
    view.resize(kViewSize);
    // The red picture is loaded first, so a view that kept its old picture after a failed load
    // would show red at the probes. The other rows never call SetImage and check the view in its
    // initial state.
    if (missingAfterPicture) {
        QImage red(400, 300, QImage::Format_RGB32);
        red.fill(Qt::red);
        view.SetImage(WritePicture(red).toStdString());
        view.SetImage(m_dir.filePath(QStringLiteral("no-such-file.png")).toStdString());
    }
    const QImage shown = view.grab().toImage();
    for (const QPoint &probe : {QPoint(0, 0), QPoint(270, 181), QPoint(539, 361)})
        QCOMPARE(shown.pixelColor(probe), expected);
}

void tst_Picture::defaultSnapshot_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("light") << "White";
    QTest::newRow("dark") << "Black";
}

void tst_Picture::defaultSnapshot()
{
    QFETCH(QString, skin);

    TqGUI::Standin::SetSkinVersion(skin);
    // The path is relative, so the test has to run from a folder that holds the Skin tree.
    const QImage snapshot(QStringLiteral("./Skin/%1/VarnelUI/default_ivsPic.png").arg(skin));
    QVERIFY2(!snapshot.isNull(), "the skin's default snapshot is missing");
    QAlarmPicture view;
    view.resize(kViewSize);
    view.SetImage(std::string());

    // A flat area of the snapshot's panel, where scaling cannot change the colour.
    const QPoint inView(270, 44);
    // Maps the probe to the matching snapshot pixel, given that the picture is stretched over the
    // view. For a snapshot of 1080x724, (270, 44) would become (540, 88). Multiplying before
    // dividing keeps the integer division from losing the position.
    const QPoint inSnapshot(inView.x() * snapshot.width() / kViewSize.width(),
                            inView.y() * snapshot.height() / kViewSize.height());
    QCOMPARE(view.grab().toImage().pixelColor(inView), snapshot.pixelColor(inSnapshot));
}

// With "../Probe" the path Skin/../Probe/VarnelUI/default_ivsPic.png does lead to the picture that
// was written. Only a view that refuses such a skin version leaves it undrawn.
void tst_Picture::defaultSnapshotStaysInTheSkinFolder_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("pictureAt");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("snapshot of the skin") << "Probe"
                                          << "Skin/Probe/VarnelUI/default_ivsPic.png" << true;
    QTest::newRow("skin version leaving the skin folder")
        << "../Probe"
        << "Probe/VarnelUI/default_ivsPic.png" << false;
}

void tst_Picture::defaultSnapshotStaysInTheSkinFolder()
{
    QFETCH(QString, skin);
    QFETCH(QString, pictureAt);
    QFETCH(bool, drawn);
    // A failing QVERIFY returns from the function at once, so the folder is restored by a
    // destructor. Other cases look up ./Skin from the original folder.
    struct RestoreFolder
    {
        const QString path = QDir::currentPath();
        ~RestoreFolder() { QDir::setCurrent(path); }
    } restore;
    QTemporaryDir client;
    QVERIFY(client.isValid());
    QVERIFY(QDir::setCurrent(client.path()));
    // Needed even when the picture lies outside it: where the system resolves ".." step by step, a
    // missing Skin folder would make the load fail for the wrong reason.
    QVERIFY(QDir().mkpath(QStringLiteral("Skin")));
    QVERIFY(QDir().mkpath(QFileInfo(pictureAt).path()));
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(pictureAt));

    TqGUI::Standin::SetSkinVersion(skin);
    QAlarmPicture view;
    view.resize(kViewSize);
    view.SetImage(std::string());
    // Neither skin name contains "white", so the background to expect is the dark one, although
    // init had set White.
    QCOMPARE(view.grab().toImage().pixelColor(270, 181), drawn ? QColor(Qt::red) : kDark);
}

// If the proportions were kept, a 4:3 picture 362 high would be only about 483 wide and leave
// background at the sides. Red in all four corners shows that it is stretched instead.
void tst_Picture::pictureFillsView()
{
    QImage picture(400, 300, QImage::Format_RGB32); // 4:3 in a wider view
    picture.fill(Qt::red);
    QAlarmPicture view;
    view.resize(kViewSize);
    view.SetImage(WritePicture(picture).toStdString());

    const QImage shown = view.grab().toImage();
    for (const QPoint &probe :
         {QPoint(0, 0), QPoint(539, 0), QPoint(0, 361), QPoint(539, 361), QPoint(270, 181)})
        QCOMPARE(shown.pixelColor(probe), QColor(Qt::red));
}

// The label normally sits 15 pixels right of and below the cursor, and the source is a 40x40
// square starting 20 before it. At (530, 350) the label flips to 530 - 15 - 120 = 395 and 350 -
// 135 = 215, while the source starts at (510, 330) and has 539 - 510 = 29 by 361 - 330 = 31 pixels
// left. At (10, 10) the origin of -10 is raised to 0 and the square keeps its full 40 pixels.
void tst_Picture::magnifierAtCorners_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QPoint>("labelAt");
    QTest::addColumn<QPoint>("firstSource");
    QTest::addColumn<QPoint>("lastSource");
    // The picture is scaled to 539x361, one pixel less than the view each way.
    QTest::newRow("top left: both origins raised to 0")
        << QPoint(10, 10) << QPoint(25, 25) << QPoint(0, 0) << QPoint(39, 39);
    QTest::newRow("bottom right: label flips, square cut to 29x31")
        << QPoint(530, 350) << QPoint(395, 215) << QPoint(510, 330) << QPoint(538, 360);
    QTest::newRow("top right") << QPoint(530, 10) << QPoint(395, 25) << QPoint(510, 0)
                               << QPoint(538, 39);
    QTest::newRow("bottom left") << QPoint(10, 350) << QPoint(25, 215) << QPoint(0, 330)
                                 << QPoint(39, 360);
    QTest::newRow("centre") << QPoint(270, 181) << QPoint(285, 196) << QPoint(250, 161)
                            << QPoint(289, 200);
    // Here 420 + 120 = 540 and 242 + 120 = 362 just equal the view's size, and the label does not
    // flip yet.
    QTest::newRow("exactly at the right edge rule")
        << QPoint(420, 242) << QPoint(435, 257) << QPoint(400, 222) << QPoint(439, 261);
}

void tst_Picture::magnifierAtCorners()
{
    QFETCH(QPoint, cursor);
    QFETCH(QPoint, labelAt);
    QFETCH(QPoint, firstSource);
    QFETCH(QPoint, lastSource);

    QAlarmPicture view;
    view.resize(kViewSize);
    // The picture already has the size it is scaled to, so no pixel is blended and each colour
    // still names its own position.
    view.SetImage(WritePicture(coordinateImage(kViewSize - QSize(1, 1))).toStdString());
    sendPlain(&view, QEvent::Enter);
    sendMouse(&view, QEvent::MouseButtonPress, cursor);
    sendMouse(&view, QEvent::MouseMove, cursor);

    QLabel *magnifier = magnifierOf(view);
    // isHidden is used because the view is never shown, and isVisible would be false for its child
    // in any case.
    QVERIFY(magnifier && !magnifier->isHidden());
    QCOMPARE(magnifier->geometry(), QRect(labelAt, QSize(120, 120)));
    const QImage magnified = magnifier->pixmap(Qt::ReturnByValue).toImage();
    // The magnified picture fills the label even when the source square was cut short, so the last
    // pixel always shows the last source point.
    QCOMPARE(magnified.size(), QSize(120, 120));
    QCOMPARE(coordinateOf(magnified.pixel(0, 0)), firstSource);
    QCOMPARE(coordinateOf(magnified.pixel(119, 119)), lastSource);
}

// Each sequence is a list of steps: enter, leave, press, release, move, dblclick.
void tst_Picture::mouseSequences_data()
{
    // The magnifier needs both a press and a pointer inside the view, and it appears on a move,
    // not on the press. Leaving hides it but does not forget the press: in "back inside" a move
    // after re-entering shows it again without a second press.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("magnifierShown");
    QTest::addColumn<int>("doubleClicks");
    const auto steps = [](const char *text) {
        return QString::fromLatin1(text).split(QLatin1Char(' '));
    };
    QTest::newRow("press without movement") << steps("enter press") << false << 0;
    QTest::newRow("move without a button") << steps("enter move") << false << 0;
    QTest::newRow("press and move") << steps("enter press move") << true << 0;
    QTest::newRow("release hides") << steps("enter press move release") << false << 0;
    QTest::newRow("move after release") << steps("enter press move release move") << false << 0;
    QTest::newRow("leave hides") << steps("enter press move leave") << false << 0;
    QTest::newRow("move while outside") << steps("enter press leave move") << false << 0;
    QTest::newRow("back inside") << steps("enter press move leave move enter move") << true << 0;
    QTest::newRow("never entered") << steps("press move") << false << 0;
    QTest::newRow("double-click is no press") << steps("enter dblclick move") << false << 1;
    QTest::newRow("full double-click, button held")
        << steps("enter press release dblclick move") << false << 1;
    QTest::newRow("two double-clicks")
        << steps("enter dblclick release dblclick release") << false << 2;
}

void tst_Picture::mouseSequences()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, magnifierShown);
    QFETCH(int, doubleClicks);

    QAlarmPicture view;
    view.resize(kViewSize);
    // Loads the default snapshot. These rows look only at whether the label is hidden, not at what
    // it contains.
    view.SetImage(std::string());
    QSignalSpy doubleClicked(&view, &QAlarmPicture::SignalMouseDBClicked);
    const QPoint at(100, 100);
    for (const QString &step : qAsConst(steps)) {
        // Double-clicks are sent with the right button, so the counts also show that the signal is
        // not limited to the left one. An unknown word fails the row, so a typing error cannot
        // pass as a step that did nothing.
        if (step == QLatin1String("enter"))
            sendPlain(&view, QEvent::Enter);
        else if (step == QLatin1String("leave"))
            sendPlain(&view, QEvent::Leave);
        else if (step == QLatin1String("press"))
            sendMouse(&view, QEvent::MouseButtonPress, at);
        else if (step == QLatin1String("release"))
            sendMouse(&view, QEvent::MouseButtonRelease, at);
        else if (step == QLatin1String("move"))
            sendMouse(&view, QEvent::MouseMove, at);
        else if (step == QLatin1String("dblclick"))
            sendMouse(&view, QEvent::MouseButtonDblClick, at, Qt::RightButton);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
    QCOMPARE(!magnifierOf(view)->isHidden(), magnifierShown);
    QCOMPARE(doubleClicked.count(), doubleClicks);
}

// Without a picture the label still appears on the move, but it must hold neither a pixmap nor
// text left from before.
void tst_Picture::missingPictureMagnifiesNothing()
{
    QAlarmPicture view;
    view.resize(kViewSize);
    view.SetImage(m_dir.filePath(QStringLiteral("no-such-file.png")).toStdString());
    sendPlain(&view, QEvent::Enter);
    sendMouse(&view, QEvent::MouseButtonPress, QPoint(200, 200));
    sendMouse(&view, QEvent::MouseMove, QPoint(200, 200));

    QLabel *magnifier = magnifierOf(view);
    QVERIFY(!magnifier->isHidden());
    QVERIFY(magnifier->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(magnifier->text().isEmpty());
}

void tst_Picture::oversizedSnapshotNotRead_data()
{
    // A file above 32 MiB, or a picture above 32 megapixels, shows only the background.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("sparseSize"); // > 0: the file is made this long, sparse
    QTest::addColumn<bool>("shown");
    QImage red(400, 300, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    QTest::newRow("within the caps") << png << qint64(0) << true;
    // 33 MiB is just above the file limit, and the PNG data at the front stays intact. The first
    // row shows that the same bytes are drawn when the file is small, so only the length can make
    // the difference.
    QTest::newRow("the same picture in a file above the size cap")
        << png << qint64(33 * 1024 * 1024) << false;
    // 16000 x 16000 is 256 million pixels, while the file itself stays far below the size limit.
    QTest::newRow("a picture above the pixel cap")
        << VarnelTest::bmpHeaderOnly(16000, 16000) << qint64(0) << false;
}

void tst_Picture::oversizedSnapshotNotRead()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, sparseSize);
    QFETCH(bool, shown);
    // Each row reuses this path; opening with WriteOnly truncates what the row before left,
    // including its extended length.
    const QString path = m_dir.filePath(QStringLiteral("snapshot.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    // Closing writes out the buffered bytes before the file is extended by its path and read by
    // the view.
    file.close();
    if (sparseSize > 0)
        QVERIFY(QFile::resize(path, sparseSize));

    QAlarmPicture view;
    view.resize(kViewSize);
    view.SetImage(path.toStdString());
    QCOMPARE(view.grab().toImage().pixelColor(270, 181), shown ? QColor(Qt::red) : kLight);
}

// The size shown is the largest that fits the bounds in the picture's proportions, with fractions
// dropped: 540 x 1080 / 1920 = 303.75 gives 303. A smaller picture is enlarged by the same rule.
// Halving 1920 leaves 960, still above 540, but a quarter would be 480 and too small. For the
// thumbnail 704 / 4 = 176 is enough for 100, while an eighth would be 88.
void tst_Picture::snapshotDecodedAtTheSizeShown_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("bounds");
    QTest::addColumn<QSize>("shown");
    // The handling dialog's picture page and the list's thumbnail.
    const QSize page(540, 362);
    const QSize thumbnail(112, 82);
    QTest::newRow("full-HD JPEG, halved first")
        << QSize(1920, 1080) << QByteArray("JPEG") << page << QSize(540, 303);
    QTest::newRow("odd-sized JPEG, not halved")
        << QSize(1921, 1081) << QByteArray("JPEG") << page << QSize(540, 303);
    QTest::newRow("D1 JPEG thumbnail, quartered first")
        << QSize(704, 576) << QByteArray("JPEG") << thumbnail << QSize(100, 82);
    QTest::newRow("JPEG smaller than shown")
        << QSize(320, 180) << QByteArray("JPEG") << page << QSize(540, 303);
    QTest::newRow("full-HD PNG") << QSize(1920, 1080) << QByteArray("PNG") << page
                                 << QSize(540, 303);
}

// Whatever way the decoder takes to the size shown, the picture is the full picture scaled.
void tst_Picture::snapshotDecodedAtTheSizeShown()
{
    QFETCH(QSize, pictureSize);
    QFETCH(QByteArray, format);
    QFETCH(QSize, bounds);
    QFETCH(QSize, shown);
    QImage picture(pictureSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, pictureSize.width(), pictureSize.height());
    gradient.setColorAt(0, QColor(20, 40, 200));
    gradient.setColorAt(1, QColor(230, 180, 30));
    painter.fillRect(picture.rect(), gradient);
    // Bars fine enough that a picture decoded smaller than shown and scaled up shows them
    // blurred.
    for (int x = 0; x < pictureSize.width(); x += 32)
        painter.fillRect(QRect(x, pictureSize.height() / 4, 16, pictureSize.height() / 2),
                         Qt::black);
    // The painter has to let go of the image before it is saved.
    painter.end();
    QByteArray data;
    QBuffer buffer(&data);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, format.constData(), 90));
    // The buffer was open for writing, so it is closed and opened again to let the decoder read
    // from the first byte.
    buffer.close();

    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const QImage decoded
        = VarnelUI::SnapshotReader::Decode(&buffer, bounds,
                                           VarnelUI::SnapshotReader::Fit::ScaleToFit);
    QCOMPARE(decoded.size(), shown);
    // The reference is decoded from the encoded bytes and not taken from the painted picture, so
    // JPEG losses are in both sides of the comparison. The aspect ratio is ignored when scaling
    // because shown is already the exact target size.
    const QImage whole = QImage::fromData(data, format.constData());
    QVERIFY(VarnelTest::samePicture(decoded, whole.scaled(shown, Qt::IgnoreAspectRatio,
                                                          Qt::SmoothTransformation)));
}

// Widgets and pixmaps need a QApplication, which this macro creates.
QTEST_MAIN(tst_Picture)
#include "tst_picture.moc"
