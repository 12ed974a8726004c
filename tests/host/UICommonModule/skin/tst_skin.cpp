// The skin folder that the build lays out beside the client: every image and style sheet the
// module opens is there, in each skin version, and the dark skin is dark.
#include <TqSkinStandin.h>
#include <UICommonModule/CommonFun.h>

#include <QImage>
#include <QtTest>

namespace {

// Each name is a folder below ./Skin and also a value for SetSkinVersion.
const QStringList kSkins{QStringLiteral("White"), QStringLiteral("Black")};

// Files the module addresses as "./Skin/<skin version>/VarnelUI/<file>".
const QStringList kSkinImages{
    QStringLiteral("default_ivsPic.png"),   QStringLiteral("default_flow.png"),
    QStringLiteral("default_flow_btn.png"), QStringLiteral("select-n.png"),
    QStringLiteral("unselect-n.png"),       QStringLiteral("handle-n.png"),
    QStringLiteral("handle-h.png"),         QStringLiteral("handle-p.png"),
    QStringLiteral("handle-d.png"),         QStringLiteral("shrink_hide-n.png"),
    QStringLiteral("shrink_hide-h.png"),    QStringLiteral("shrink_show-n.png"),
    QStringLiteral("shrink_show-h.png"),
};

// Counts a pixel as soon as its alpha is above 0, so faint edges count too.
int opaquePixels(const QImage &image)
{
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return opaque;
}

// Gives the mean grey from 0 to 255, or -1 if no pixel is fully opaque, which includes an image
// that failed to load.
double meanOpaqueGrey(const QImage &image)
{
    double sum = 0;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Partly transparent pixels are left out, since how bright they look depends on what
            // lies behind them.
            if (qAlpha(pixel) == 255) {
                sum += qGray(pixel);
                ++opaque;
            }
        }
    }
    return opaque ? sum / opaque : -1;
}

} // namespace

class tst_Skin : public QObject
{
    Q_OBJECT

private slots:
    // The skin version is shared by the whole process, so it is put back after each row.
    void cleanup() { TqGUI::Standin::SetSkinVersion(QStringLiteral("White")); }

    void imageIsDrawn_data();
    void imageIsDrawn();
    void styleSheetLoadsThroughSkinPath_data();
    void styleSheetLoadsThroughSkinPath();
    void skinNameNeverLeavesTheSkinFolder_data();
    void skinNameNeverLeavesTheSkinFolder();
    void darkSkinIsDarker_data();
    void darkSkinIsDarker();
};

void tst_Skin::imageIsDrawn_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &skin : kSkins) {
        for (const QString &file : kSkinImages) {
            // Relative to the working directory, so the test has to start in the folder that holds
            // Skin. The 13 images in two skins make 26 rows, and the tab icons add three.
            const QString path = QStringLiteral("./Skin/%1/VarnelUI/%2").arg(skin, file);
            QTest::newRow(qPrintable(path)) << path;
        }
    }
    // The tab icons come from the White folder whatever skin the host runs.
    for (const char *file : {"log.png", "logo-n.png", "logo-p.png"}) {
        const QString path = QStringLiteral("./Skin/White/VarnelUI/") + QLatin1String(file);
        QTest::newRow(qPrintable(path)) << path;
    }
}

void tst_Skin::imageIsDrawn()
{
    QFETCH(QString, path);
    const QImage image(path);
    // Must come first: a null image has width and height 0, so the check below would compare 0
    // with 0 and pass.
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(" does not load")));
    // A tenth of the area in whole pixels: a 32 by 32 icon needs at least 102 that are not fully
    // transparent.
    QVERIFY2(opaquePixels(image) >= image.width() * image.height() / 10,
             qPrintable(path + QStringLiteral(" is almost empty")));
}

void tst_Skin::styleSheetLoadsThroughSkinPath_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("objectName");
    for (const QString &skin : kSkins)
        QTest::newRow(qPrintable(skin + QStringLiteral(" main window")))
            << skin << QStringLiteral("QAlarmEventMainWnd");
}

void tst_Skin::styleSheetLoadsThroughSkinPath()
{
    QFETCH(QString, skin);
    QFETCH(QString, objectName);
    // Set before GetSkinPath, which builds the folder from the current version.
    TqGUI::Standin::SetSkinVersion(skin);
    QString styleSheet;
    const QString path = UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("VarnelUI"),
                                                             objectName + QStringLiteral(".qss"));
    QVERIFY2(UICommonMdl::CommonFun::loadStyleSheet(path, styleSheet), qPrintable(path));
    // Looks for the id selector, such as #QAlarmEventMainWnd; a sheet written for another object
    // name would load but leave the window unstyled.
    QVERIFY2(styleSheet.contains(QLatin1Char('#') + objectName),
             qPrintable(path + QStringLiteral(" does not style its widget")));
}

// The skin version is the host's setting and becomes a folder name: a name that would reach
// another folder (here the White sheets by a detour) loads nothing.
void tst_Skin::skinNameNeverLeavesTheSkinFolder_data()
{
    QTest::addColumn<QString>("skin");
    // Put into the path pattern, this gives ./Skin/../Skin/White/VarnelUI, a folder that exists.
    // Only a check of the name can refuse it; a test for the file would find one.
    QTest::newRow("parent folder") << QStringLiteral("../Skin/White");
    QTest::newRow("backslash") << QStringLiteral("White\\..\\White");
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("empty") << QString();
}

void tst_Skin::skinNameNeverLeavesTheSkinFolder()
{
    QFETCH(QString, skin);
    TqGUI::Standin::SetSkinVersion(skin);
    const QString path = UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("VarnelUI"),
                                                             QStringLiteral(
                                                                 "QAlarmEventMainWnd.qss"));
    // QString comparison treats null and empty alike, so either is accepted as a refusal.
    QCOMPARE(path, QString());
    QString styleSheet;
    // The refused path is passed on as a caller would do, and loading from it must fail too.
    QVERIFY(!UICommonMdl::CommonFun::loadStyleSheet(path, styleSheet));
}

void tst_Skin::darkSkinIsDarker_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("no-picture placeholder") << QStringLiteral("default_ivsPic.png");
    QTest::newRow("no-video placeholder") << QStringLiteral("default_flow.png");
    QTest::newRow("unselected box") << QStringLiteral("unselect-n.png");
}

void tst_Skin::darkSkinIsDarker()
{
    QFETCH(QString, file);
    const double light = meanOpaqueGrey(QImage(QStringLiteral("./Skin/White/VarnelUI/") + file));
    const double dark = meanOpaqueGrey(QImage(QStringLiteral("./Skin/Black/VarnelUI/") + file));
    // Without this, a missing Black image would pass below, since -1 + 40 is less than any light
    // mean above 39.
    QVERIFY2(dark >= 0 && light >= 0, "no opaque pixels");
    // Asks for a clear gap and not just a lower mean: with White at 200, Black has to stay under
    // 160.
    QVERIFY2(dark + 40 < light,
             qPrintable(QStringLiteral("mean grey: Black %1, White %2").arg(dark).arg(light)));
}

QTEST_MAIN(tst_Skin)
#include "tst_skin.moc"
