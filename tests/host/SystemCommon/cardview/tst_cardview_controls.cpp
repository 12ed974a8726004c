/*
 * Checks what a card holds and the small controls around it: pictures shown before and after
 * loading, text items and their box, text cut to a width, and a combo box with check marks. The
 * picture and per-card text tests go through CardViewFixture, while the others work directly on
 * one item, function or widget. Several combo tests start from fillTypes, whose rows 0 to 3 are
 * "All", 302, 303 and 304, and compare the data they read back as strings through texts(). The
 * slots belong to tst_CardView and run from the QTEST_MAIN in tst_cardview.cpp.
 */
#include "tst_cardview.h"
#include "CardViewFixture.h"

#include <SystemCommon/QCommon.h>
#include <TqGui/TqSimpleTextItem.h>
#include <UICommonModule/CCheckComboBox.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

// Painting and measuring tests share this font, so both work with the same glyph sizes.
QFont cardFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    return font;
}

// Turns the values into strings in their given order, so a comparison checks the order of the
// items along with their data.
QStringList texts(const std::vector<QVariant> &values)
{
    QStringList list;
    for (const QVariant &value : values)
        list.append(value.toString());
    return list;
}

// "All" and three alarm types, everything checked, as the alarm list fills its type filter.
void fillTypes(UICommonMdl::CCheckComboBox &box)
{
    // "All" goes in first, which makes it row 0, and it is unchecked until SetAllCheckState. The
    // types must then be added as checked, since an unchecked one would take the check off "All"
    // again.
    box.AppendItem(QStringLiteral("All"), QStringLiteral("-1"),
                   UICommonMdl::CCheckComboBox::SelectAllItem, Qt::Unchecked);
    box.SetAllCheckState(true);
    box.AppendItem(QStringLiteral("Motion"), QStringLiteral("302"), 0, Qt::Checked);
    box.AppendItem(QStringLiteral("Tamper"), QStringLiteral("303"), 0, Qt::Checked);
    box.AppendItem(QStringLiteral("Video Loss"), QStringLiteral("304"), 0, Qt::Checked);
}

// The box of fillTypes on show with its drop-down open and ready for clicks; its list, or null
// when it did not open.
QAbstractItemView *openTypes(UICommonMdl::CCheckComboBox &box)
{
    fillTypes(box);
    box.resize(180, 26);
    box.show();
    // Waits here and for the list below because clicks need real geometry: visualRect of a list
    // that is not laid out yet gives no usable point.
    if (!QTest::qWaitForWindowExposed(&box))
        return nullptr;
    box.showPopup();
    QAbstractItemView *list = box.view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }))
        return nullptr;
    QTest::qWait(QApplication::doubleClickInterval() + 50); // a combo box ignores early releases
    return list;
}

// The left button pressed and released at a point of the box, delivered as the window system
// does once the press has opened a drop-down: the release goes to what lies under the pointer
// in the open popup.
void clickAsTheScreenDelivers(QComboBox &box, const QPoint &at)
{
    // The press alone has to open the drop-down; without an active popup the next check fails.
    // QVERIFY in a helper returns from the helper only, so the calling test goes on and is still
    // reported as failed.
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, at);
    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    const QPoint global = box.mapToGlobal(at);
    // childAt gives null when the point is on no child, for instance when the popup opened beside
    // the box. The release then goes to the popup itself, at a point that may lie outside it.
    QWidget *under = popup->childAt(popup->mapFromGlobal(global));
    QWidget *target = under ? under : popup;
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->mapFromGlobal(global));
}

} // namespace

void tst_CardView::pictures_data()
{
    QTest::addColumn<bool>("isPicture");
    QTest::addColumn<QPixmap>("given");
    QTest::addColumn<QString>("file"); // in the test's folder
    QTest::addColumn<QSize>("size");
    // The shown values hold right after the card is added, the loaded ones after LoadPicPath;
    // settled is the load status in between.
    QTest::addColumn<QColor>("shownColour");
    QTest::addColumn<QSize>("shownSize");
    QTest::addColumn<bool>("settled");
    QTest::addColumn<QColor>("loadedColour");
    QTest::addColumn<QSize>("loadedSize");
    const QPixmap red = CardViewFixture::Filled(Qt::red, QSize(40, 30));
    const QPixmap blue = CardViewFixture::Filled(Qt::blue, QSize(20, 20));
    // default.png is 224 x 164 and green, snapshot.png 400 x 200 and yellow.
    const QSize defaultIn114x84 = QSize(224, 164).scaled(114, 84, Qt::KeepAspectRatio);
    // A given picture that is smaller than its place keeps its 40 x 30 and is not enlarged, before
    // loading or after.
    QTest::newRow("given picture") << true << red << "" << QSize(112, 82) << QColor(Qt::red)
                                   << QSize(40, 30) << true << QColor(Qt::red) << QSize(40, 30);
    // A null pixmap falls back to the default at once. Its 224 x 164 is exactly twice 112 x 82, so
    // no rounding comes in.
    QTest::newRow("no picture yet: the default")
        << true << QPixmap() << "" << QSize(112, 82) << QColor(Qt::green) << QSize(112, 82) << true
        << QColor(Qt::green) << QSize(112, 82);
    // Here the given pixmap only fills in, so the load status starts as false. The file is fitted
    // by its width: 400 x 200 in 114 x 84 becomes 114 x 57.
    QTest::newRow("stand-in until the file is read")
        << false << blue << "snapshot.png" << QSize(114, 84) << QColor(Qt::blue) << QSize(20, 20)
        << false << QColor(Qt::yellow) << QSize(114, 57);
    // The default does not fit 114 x 84 exactly, as a height of 84 would need a width of 114.7, so
    // the expected size is left to the rounding of QSize::scaled.
    QTest::newRow("missing file: the default")
        << false << blue << "missing.png" << QSize(114, 84) << QColor(Qt::blue) << QSize(20, 20)
        << false << QColor(Qt::green) << defaultIn114x84;
}

void tst_CardView::pictures()
{
    QFETCH(bool, isPicture);
    QFETCH(QPixmap, given);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QColor, shownColour);
    QFETCH(QSize, shownSize);
    QFETCH(bool, settled);
    QFETCH(QColor, loadedColour);
    QFETCH(QSize, loadedSize);
    // Declared before the fixture and so destroyed after it: the picture files exist for as long
    // as the view does.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // PNG keeps colours without loss, which allows the exact colour comparisons below.
    QVERIFY(CardViewFixture::Filled(Qt::green, QSize(224, 164)).save(dir.filePath("default.png")));
    QVERIFY(CardViewFixture::Filled(Qt::yellow, QSize(400, 200)).save(dir.filePath("snapshot.png")));
    // The same descriptor is used to add the card and to load its picture, so a change between the
    // two checks comes from the loading alone.
    const std::vector<CustomItemPic> descriptor{
        CustomItemPic{file.isEmpty() ? QString() : dir.filePath(file), size.width(), size.height(),
                      isPicture, given}};
    CardViewFixture f;
    QGraphicsItem *card = f.view.AddVariantItem(QVariant(1), descriptor, {},
                                                dir.filePath("default.png"), 0, 0, false);

    // A failing check returns from the lambda only, so the test runs on to the next one and is
    // still reported as failed.
    auto check = [&](const QColor &colour, const QSize &expectedSize) {
        std::vector<QPixmap> pictures;
        QVERIFY(f.view.GetPicPixmap(card, pictures));
        QCOMPARE(pictures.size(), size_t(1));
        QCOMPARE(pictures.front().size(), expectedSize);
        const QImage image = pictures.front().toImage();
        // The centre is far from the edges, where scaling could blend colours.
        QCOMPARE(image.pixelColor(image.rect().center()), colour);
    };
    check(shownColour, shownSize);
    QCOMPARE(f.view.GetPictureLoadStatus(card), settled);

    // No events run between this call and the checks after it, so the picture has to be loaded by
    // the time LoadPicPath returns.
    QVERIFY(f.view.LoadPicPath(card, descriptor, dir.filePath("default.png")));
    check(loadedColour, loadedSize);
    QVERIFY(f.view.GetPictureLoadStatus(card));
}

void tst_CardView::textItemsPerCard()
{
    CardViewFixture f;
    f.AddPage({1, 2});
    QGraphicsItem *card = f.Card(1);
    // Hides the helper function of the same name within this test.
    QList<TqGUI::TqSimpleTextItem *> texts;
    for (int index = 0; index < 3; ++index) {
        TqGUI::TqSimpleTextItem *text = nullptr;
        QVERIFY(f.view.GetTextItem(card, index, &text));
        QCOMPARE(text->parentItem(), card);
        // Three indexes must give three different items, not one item handed out again.
        QVERIFY(!texts.contains(text));
        texts.append(text);
    }
    // Starts from a valid pointer, so that the null found afterwards shows that the failed call
    // has written to it. The same is done again for index -1.
    TqGUI::TqSimpleTextItem *text = texts.first();
    QVERIFY(!f.view.GetTextItem(card, 3, &text));
    QCOMPARE(text, nullptr);
    text = texts.first();
    QVERIFY(!f.view.GetTextItem(card, -1, &text));
    QCOMPARE(text, nullptr);

    f.view.ReLayout();
    QVERIFY(!f.view.GetTextItem(card, 0, &text)); // a dropped card has none
    QCOMPARE(text, nullptr);
}

void tst_CardView::textItemBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boxWidth");
    QTest::newRow("short text") << "Gate 1" << 80;
    QTest::newRow("long text cut at the box") << "Entrance camera of the north hall" << 60;
}

// A text sits in its box: left-aligned, centred in the box's height, never beyond it.
void tst_CardView::textItemBox()
{
    QFETCH(QString, text);
    QFETCH(int, boxWidth);
    QGraphicsScene scene(0, 0, 300, 60);
    auto *item = new TqGUI::TqSimpleTextItem; // owned by the scene
    scene.addItem(item);
    item->setPos(10, 10);
    // The box is 40 high and the item stands at y 10, so the middle of the text is expected at y
    // 30 of the scene.
    item->SetRect(QRectF(0, 0, boxWidth, 40));
    item->SetTextPen(QPen(Qt::red));
    item->setFont(cardFont());
    // Keeps the long text on a single line, so that it has to be cut at the box's width and cannot
    // go on in a second line.
    item->SetWordWrap(false);
    item->setText(text);
    QImage image(300, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Source and target have the same size, so a pixel of the image has the same coordinates as
    // its point in the scene.
    scene.render(&painter, QRectF(0, 0, 300, 60), QRectF(0, 0, 300, 60));
    painter.end();

    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Smoothed glyph edges mix red with white. A pixel half covered is about (255, 128,
            // 128) and counts as ink; a faint one such as (255, 200, 200) does not.
            if (colour.red() > 200 && colour.green() < 160 && colour.blue() < 160)
                inked |= QRect(x, y, 1, 1);
        }
    }
    // Without ink the bounds that follow would say nothing about the text.
    QVERIFY(!inked.isEmpty());
    // right() is the last inked column itself. For a box 60 wide the ink must lie in columns 10 to
    // 69.
    QVERIFY2(inked.left() >= 10 && inked.right() < 10 + boxWidth,
             qPrintable(QString::number(inked.right())));
    // The ink is rarely centred to the pixel, since capitals and descenders reach differently far
    // from the middle of the line; 3 pixels allow for that.
    QVERIFY2(qAbs(inked.center().y() - 30) <= 3, qPrintable(QString::number(inked.center().y())));
}

void tst_CardView::suitableText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<bool>("cut");
    QTest::newRow("fits") << "Gate 1(Channel 1)" << 300 << false;
    QTest::newRow("badge of 120") << "Intrusion Detection Alarm of the Perimeter" << 120 << true;
    // One long word with no spaces, so the cut has to fall inside a word.
    QTest::newRow("title of 300") << QString(80, QLatin1Char('W')) << 300 << true;
}

void tst_CardView::suitableText()
{
    QFETCH(QString, text);
    QFETCH(int, maxWidth);
    QFETCH(bool, cut);
    const QFontMetrics metrics(cardFont());
    QString out;
    // The result is 0 whether the text was cut or not; only the output tells the two cases apart.
    QCOMPARE(QCommon::GetSuitableText(metrics, maxWidth, text, out), 0);
    QVERIFY(metrics.horizontalAdvance(out) <= maxWidth);
    if (cut) {
        // The ellipsis is the single character U+2026, so taking off one character leaves the part
        // of the text that was kept, which must be its beginning.
        QVERIFY(out.endsWith(QChar(0x2026)));
        QVERIFY(text.startsWith(out.chopped(1)));
    } else {
        QCOMPARE(out, text);
    }
}

void tst_CardView::checkComboClicks_data()
{
    QTest::addColumn<QList<int>>("rows"); // clicked in the drop-down; 0 is "All"
    QTest::addColumn<QStringList>("checked");
    const QStringList everything{"-1", "302", "303", "304"};
    QTest::newRow("everything checked at first") << QList<int>() << everything;
    // Row 2 is 303. Unchecking it also takes the check off "All", which leaves 302 and 304.
    QTest::newRow("unchecking a type unchecks All") << QList<int>{2} << QStringList{"302", "304"};
    QTest::newRow("checking it again checks All") << QList<int>{2, 2} << everything;
    QTest::newRow("All unchecks everything") << QList<int>{0} << QStringList();
    QTest::newRow("All checks everything again") << QList<int>{0, 0} << everything;
    // The click on "All" clears everything, then the types are checked one by one; with the third
    // of them "All" comes back by itself.
    QTest::newRow("checking every type checks All") << QList<int>{0, 1, 2, 3} << everything;
    // With one type unchecked, "All" is unchecked too, so a click on it checks everything and does
    // not clear the rest.
    QTest::newRow("All after a type was unchecked") << QList<int>{1, 0} << everything;
}

void tst_CardView::checkComboClicks()
{
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, checked);
    UICommonMdl::CCheckComboBox box;
    QAbstractItemView *list = openTypes(box);
    QVERIFY(list);
    QSignalSpy clicked(&box, &UICommonMdl::CCheckComboBox::SignalItemClicked);

    QStringList clickedTexts;
    for (int row : qAsConst(rows)) {
        const QModelIndex index = box.model()->index(row, 0);
        clickedTexts.append(index.data().toString());
        list->setCurrentIndex(index); // as the mouse moving onto the item does
        // Item views receive their mouse events on the viewport, and visualRect is given in its
        // coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(index).center());
    }

    std::vector<QVariant> data;
    box.GetAllCheckedData(data);
    QCOMPARE(texts(data), checked);
    QStringList reported;
    for (const QList<QVariant> &signal : qAsConst(clicked))
        reported.append(signal.at(0).toString());
    // One signal per click, in click order: a click on "All" reports "All" and not the types that
    // change along with it.
    QCOMPARE(reported, clickedTexts);
    QVERIFY(list->isVisible()); // several items can be checked in one go
}

void tst_CardView::checkComboOpensBesideTheBox_data()
{
    QTest::addColumn<bool>("nearScreenBottom");
    QTest::newRow("room below: opens below") << false;
    QTest::newRow("no room below: opens above") << true;
}

void tst_CardView::checkComboOpensBesideTheBox()
{
    QFETCH(bool, nearScreenBottom);
    UICommonMdl::CCheckComboBox box;
    fillTypes(box);
    // Sets how much room the list needs. Near the bottom the box starts 60 above the screen's edge
    // and is 26 high, so only about 34 remain below it, far less than 200.
    box.SetPopupViewMinimumHeight(200);
    box.resize(180, 26);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    box.move(screen.left() + 40, nearScreenBottom ? screen.bottom() - 60 : screen.top() + 40);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // One click on the box, on its text, where the list would lie if it opened over the box.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    clickAsTheScreenDelivers(box, QPoint(40, box.height() / 2));
    QWidget *dropDown = box.view()->window();
    QTRY_VERIFY(dropDown->isVisible());
    // The release must not land on an item of the list just opened. Had it done so, a check would
    // have changed and this list would be shorter.
    std::vector<QVariant> data;
    box.GetAllCheckedData(data);
    QCOMPARE(texts(data), (QStringList{"-1", "302", "303", "304"}));

    // QRect::bottom() is the last row inside the rectangle, so neighbours differ by 1: a box 26
    // high at y 100 ends at 125 and a list below it starts at 126.
    const QRect boxOnScreen(box.mapToGlobal(QPoint(0, 0)), box.size());
    if (nearScreenBottom)
        QCOMPARE(dropDown->geometry().bottom(), boxOnScreen.top() - 1);
    else
        QCOMPARE(dropDown->geometry().top(), boxOnScreen.bottom() + 1);
}

void tst_CardView::checkComboStrayReleaseTogglesNothing()
{
    UICommonMdl::CCheckComboBox box;
    QAbstractItemView *list = openTypes(box);
    QVERIFY(list);
    QSignalSpy clicked(&box, &UICommonMdl::CCheckComboBox::SignalItemClicked);

    // A release over "All" whose press was elsewhere, then a whole click on "Motion".
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                        list->visualRect(box.model()->index(0, 0)).center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(box.model()->index(1, 0)).center());

    std::vector<QVariant> data;
    box.GetAllCheckedData(data);
    // Only "Motion" was toggled, which also unchecks "All". Had the stray release counted, it
    // would have cleared everything and the click would then have checked "Motion", leaving just
    // 302.
    QCOMPARE(texts(data), (QStringList{"303", "304"}));
    QCOMPARE(clicked.count(), 1);
}

void tst_CardView::checkComboAppend_data()
{
    QTest::addColumn<QList<int>>("appended"); // check states of types appended after "All"
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("only All, set checked") << QList<int>() << QStringList{"-1"};
    QTest::newRow("a checked type keeps All")
        << QList<int>{Qt::Checked} << QStringList{"-1", "100"};
    // Type 0 keeps its check while type 1 arrives unchecked, so "All" has to give up its own and
    // 100 alone remains.
    QTest::newRow("an unchecked type unchecks All")
        << QList<int>{Qt::Checked, Qt::Unchecked} << QStringList{"100"};
}

void tst_CardView::checkComboAppend()
{
    QFETCH(QList<int>, appended);
    QFETCH(QStringList, checked);
    UICommonMdl::CCheckComboBox box;
    box.AppendItem(QStringLiteral("All"), QStringLiteral("-1"),
                   UICommonMdl::CCheckComboBox::SelectAllItem, Qt::Unchecked);
    box.SetAllCheckState(true);
    // Collects the data of all items, checked or not, in the order they are added.
    QStringList all{"-1"};
    for (int i = 0; i < appended.size(); ++i) {
        box.AppendItem(QStringLiteral("Type %1").arg(i), QString::number(100 + i), 0,
                       static_cast<Qt::CheckState>(appended.at(i)));
        all.append(QString::number(100 + i));
    }

    std::vector<QVariant> data;
    box.GetAllCheckedData(data);
    QCOMPARE(texts(data), checked);
    // The vector still holds the checked data from above. The comparison passes only if GetAllData
    // replaces the old content and does not append to it.
    box.GetAllData(data);
    QCOMPARE(texts(data), all);
}

void tst_CardView::checkComboModifyItem()
{
    UICommonMdl::CCheckComboBox box;
    fillTypes(box);
    // The item is found by its data, not by its text or row: 303 belongs to row 2. Data that no
    // item has gives false.
    QVERIFY(box.ModifyItem(QStringLiteral("Renamed"), QStringLiteral("303")));
    QCOMPARE(box.itemText(2), QStringLiteral("Renamed"));
    QVERIFY(!box.ModifyItem(QStringLiteral("Nobody"), QStringLiteral("999")));

    box.RemoveAllItem();
    std::vector<QVariant> data;
    box.GetAllData(data);
    QVERIFY(data.empty());
}
