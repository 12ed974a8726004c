/*
 * Paints single cards into images and checks their colours, layout and titles against tables.
 * CardFixture adds a record to a view as a card, Paint runs the card painter over it, and the
 * tests then read pixels as well as the card's button and text items. They paint before reading
 * those items, because painting places them. The skin version is set outside the fixture object,
 * so the fixture puts it back to White when it ends.
 */
#include "tst_listpages.h"

#include <ModuleFixture.h>
#include <QAlarmCommon.h>
#include <AlarmEventCardPainter.h>

#include <SystemCommon/CustomItemViewWidget.h>
#include <TqGui/TqSimpleTextItem.h>
#include <TqSkinStandin.h>

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

#include <map>
#include <memory>
#include <vector>

using VarnelUI::AlarmCardColours;
using VarnelUI::AlarmEventCardPainter;

namespace {

// The channel's id 3 differs from its number 1, so a title with "Entry" for source "12$1$0$1"
// shows that the 1 was looked up as a number and not as an id.
const char kDevices[] = R"({
  "devices": [
    { "id": 12, "name": "Gate", "type": 3, "channels": [
        { "id": 3, "number": 1, "name": "Entry" } ] } ],
  "alarmSchemes": []
})";

// One card of an alarm record in a card view of its own, painted by the list's card painter
// into an image as the view would paint it on a 96-dpi screen.
class CardFixture
{
public:
    explicit CardFixture(const QString &skin = QStringLiteral("White"))
        : m_host(kDevices)
    {
        // The skin version is set before the painter is created, and the same name goes to the
        // painter, so both agree on the skin.
        TqGUI::Standin::SetSkinVersion(skin);
        m_painter = std::make_unique<AlarmEventCardPainter>(&view, &m_texts, skin);
        view.resize(560, 420);
    }
    // The skin version outlives this object. Without the reset, a test that ran with "Black" would
    // leave it behind for the tests after it.
    ~CardFixture() { TqGUI::Standin::SetSkinVersion(QStringLiteral("White")); }

    // In the tables below, state 16 stands for an unhandled record and state 2 for a handled one.
    // The source id doubles as the key.
    static AlarmEventHandleInfo_t Record(const QString &sourceId, int handleState = 16)
    {
        AlarmEventHandleInfo_t info;
        info.strSourceId = sourceId;
        info.strSourceKey = sourceId;
        info.iAlarmType = 302;
        info.iAction = 1;
        info.iEventId = 1;
        info.strTimeText = QStringLiteral("2031-03-14 09:00:00");
        info.iHandleState = handleState;
        return info;
    }

    // The buttons are built for one mode, so batchMode here should be the same value that is later
    // given to Paint. The record travels inside the card as a QVariant.
    QGraphicsItem *Add(const AlarmEventHandleInfo_t &info, bool batchMode)
    {
        std::vector<CustomItemBtn> buttons;
        m_painter->BuildItemButtons(buttons, info, batchMode);
        return view.AddVariantItem(QVariant::fromValue(info), m_painter->BuildItemPictures(info),
                                   buttons, m_painter->DefaultPicturePath(), 0, 0, false);
    }

    QImage Paint(QGraphicsItem *card, const AlarmEventHandleInfo_t &info, int listWidth,
                 bool batchMode)
    {
        // At 560 pixels the image is wider than the widest card, 500, so untouched pixels remain
        // to the right of it and show where the card ends.
        QImage image(560, 122, QImage::Format_ARGB32_Premultiplied);
        // 3780 dots per metre times 0.0254 is about 96 dots per inch. Fonts sized in points take
        // their pixel size from this, so the layout does not depend on the screen of the test
        // machine.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        m_painter->Paint(&painter, card, info, listWidth, batchMode);
        return image;
    }

    void HoverOver(QGraphicsItem *card)
    {
        // The point (200, 60) lies inside the narrowest card tested, 370 wide. Mouse events carry
        // viewport coordinates, so the scene position is mapped first. The event goes straight to
        // the viewport, and the real cursor plays no part.
        QMouseEvent move(QEvent::MouseMove, view.mapFromScene(card->scenePos() + QPointF(200, 60)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
    }

    // The map is ordered by item address, which says nothing about the button, so the search goes
    // by iIndex. The result is null when the card has no such button.
    QGraphicsPixmapItem *Button(QGraphicsItem *card, int index) const
    {
        std::map<QGraphicsPixmapItem *, CustomItemBtn> buttons;
        view.GetOperateBtnItem(card, buttons);
        for (const auto &entry : buttons) {
            if (entry.second.iIndex == index)
                return entry.first;
        }
        return nullptr;
    }

    TqGUI::TqSimpleTextItem *Text(QGraphicsItem *card, int index) const
    {
        // Starting from null keeps the result defined if the view sets nothing for this index.
        TqGUI::TqSimpleTextItem *item = nullptr;
        view.GetTextItem(card, index, &item);
        return item;
    }

    const AlarmEventCardPainter &Painter() const { return *m_painter; }

    // Declared first and therefore destroyed last: the painter holds a pointer to the view and one
    // to m_texts, and both must outlive it. Keep m_painter as the last member.
    SystemCommon::CustomItemViewWidget view;

private:
    VarnelTest::ModuleFixture m_host;
    VarnelUI::QAlarmCommon m_texts;
    std::unique_ptr<AlarmEventCardPainter> m_painter;
};

QColor pixelAt(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Whether some pixel inside the rectangle has exactly the colour (the core of a glyph does).
bool paintedIn(const QImage &image, const QRect &rect, const QColor &colour)
{
    // QRect's right() and bottom() are inclusive, hence <=. QRect(435, 52, 50, 20) covers x 435 to
    // 484 and y 52 to 71.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

void tst_ListPages::cardColoursOfSkin_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("hover");
    QTest::addColumn<QColor>("frame");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("detail");
    QTest::addColumn<QColor>("badgeText");
    QTest::addColumn<QColor>("badge");

    // The colours stand in the order of the columns after "skin", because row() streams them by
    // position. In the light set hover and frame are equal, so only the dark rows can tell a
    // mix-up of these two.
    const QList<QColor> light{QColor(255, 255, 255), QColor(228, 231, 236), QColor(228, 231, 236),
                              QColor(0, 0, 0),       QColor(152, 159, 167), QColor(255, 255, 255),
                              QColor(89, 114, 145)};
    const QList<QColor> dark{QColor(35, 38, 41),    QColor(63, 67, 72),    QColor(46, 50, 54),
                             QColor(255, 255, 255), QColor(240, 248, 255), QColor(0, 0, 0),
                             QColor(89, 114, 145)};
    const auto row = [](const char *name, const QString &skin, const QList<QColor> &c) {
        QTest::newRow(name) << skin << c[0] << c[1] << c[2] << c[3] << c[4] << c[5] << c[6];
    };
    row("White is light", QStringLiteral("White"), light);
    // The light colours apply when the skin name contains "white" in any case; it need not be the
    // whole name.
    row("any case of White is light", QStringLiteral("myWHITEskin"), light);
    row("Black is dark", QStringLiteral("Black"), dark);
    row("any other skin is dark", QStringLiteral("Blue"), dark);
}

void tst_ListPages::cardColoursOfSkin()
{
    QFETCH(QString, skin);
    QFETCH(QColor, background);
    QFETCH(QColor, hover);
    QFETCH(QColor, frame);
    QFETCH(QColor, text);
    QFETCH(QColor, detail);
    QFETCH(QColor, badgeText);
    QFETCH(QColor, badge);

    CardFixture fixture(skin);
    const AlarmEventHandleInfo_t info = CardFixture::Record(QStringLiteral("12$1$0$1"));
    QGraphicsItem *card = fixture.Add(info, false);
    const QImage still = fixture.Paint(card, info, 540, false);
    // Without the select toggle the picture area starts at x 5 and the text column at 130;
    // the badge ends 8 below the text's height over the time's base line at 64, that is at 72.
    QCOMPARE(pixelAt(still, 250, 5), background);
    QCOMPARE(pixelAt(still, 0, 60), background);
    QCOMPARE(pixelAt(still, 6, 16), frame);
    QCOMPARE(pixelAt(still, 134, 70), badge);
    // Text colours are read from the pens, since smoothed glyph edges blend with what lies behind
    // them. Item 0 is the title, 1 the badge text and 2 a detail line.
    QCOMPARE(fixture.Text(card, 0)->TextPen().color(), text);
    QCOMPARE(fixture.Text(card, 1)->TextPen().color(), badgeText);
    QCOMPARE(fixture.Text(card, 2)->TextPen().color(), detail);

    fixture.HoverOver(card);
    // Checked before painting, so that a missed hover fails here and does not look like a wrong
    // colour below.
    QVERIFY(fixture.view.GetMouseHover(card));
    const QImage hovered = fixture.Paint(card, info, 540, false);
    QCOMPARE(pixelAt(hovered, 0, 60), hover);
    QCOMPARE(pixelAt(hovered, 500, 60), hover);
    // The hover colour fills a band that includes y 60 but leaves the card's top edge at y 5 in
    // the background colour.
    QCOMPARE(pixelAt(hovered, 250, 5), background);
}

void tst_ListPages::cardLayout_data()
{
    QTest::addColumn<int>("listWidth");
    QTest::addColumn<bool>("batchMode");
    QTest::addColumn<int>("handleState");
    QTest::addColumn<int>("cardWidth");
    QTest::addColumn<bool>("toggleShown");
    QTest::addColumn<QPoint>("handleAt"); // (-1, -1): hidden, "Handled" drawn instead
    QTest::addColumn<int>("titleX");

    const QPoint hidden(-1, -1);
    QTest::newRow("wide, batch mode, unhandled")
        << 540 << true << 16 << 500 << true << QPoint(450, 48) << 161;
    QTest::newRow("wide, unhandled")
        << 540 << false << 16 << 500 << false << QPoint(450, 48) << 132;
    // A handled record gets no toggle even in batch mode, so its title stays at 132. Where the
    // toggle is shown, the title moves 29 to the right, to 161.
    QTest::newRow("wide, batch mode, handled") << 540 << true << 2 << 500 << false << hidden << 132;
    QTest::newRow("exactly 500 is wide")
        << 500 << false << 16 << 500 << false << QPoint(450, 48) << 132;
    // Below 500 the card follows the list: 400 - 30 = 370 wide, with the handle button at 400 - 60
    // = 340. From 500 on the width stays 500 and the button at 450.
    QTest::newRow("400 wide, batch mode, unhandled")
        << 400 << true << 16 << 370 << true << QPoint(340, 48) << 161;
    QTest::newRow("400 wide, handled") << 400 << false << 2 << 370 << false << hidden << 132;
}

void tst_ListPages::cardLayout()
{
    QFETCH(int, listWidth);
    QFETCH(bool, batchMode);
    QFETCH(int, handleState);
    QFETCH(int, cardWidth);
    QFETCH(bool, toggleShown);
    QFETCH(QPoint, handleAt);
    QFETCH(int, titleX);

    CardFixture fixture;
    const AlarmEventHandleInfo_t info = CardFixture::Record(QStringLiteral("12$1$0$1"), handleState);
    QGraphicsItem *card = fixture.Add(info, batchMode);
    const QImage image = fixture.Paint(card, info, listWidth, batchMode);
    const QColor background = fixture.Painter().Colours().background;

    // One pixel inside the right edge must be painted and one beyond it must still be transparent.
    // This relies on Paint clearing the image first.
    QCOMPARE(pixelAt(image, cardWidth - 1, 5), background);
    QCOMPARE(pixelAt(image, cardWidth + 1, 5).alpha(), 0);

    QGraphicsPixmapItem *toggle = fixture.Button(card, AlarmEventCardPainter::kSelectButton);
    // The toggle item has to exist even in rows where it is hidden; only its visibility differs.
    QVERIFY(toggle);
    QCOMPARE(toggle->isVisible(), toggleShown);
    if (toggleShown)
        QCOMPARE(toggle->pos(), QPointF(5, 51));
    QCOMPARE(qRound(fixture.Text(card, 0)->pos().x()), titleX);

    QGraphicsPixmapItem *handle = fixture.Button(card, AlarmEventCardPainter::kHandleButton);
    QVERIFY(handle);
    const bool handled = handleAt == QPoint(-1, -1);
    QCOMPARE(handle->isVisible(), !handled);
    // "Handled" is the only text in the detail colour on the time's line.
    const int handledX = listWidth >= 500 ? 460 : listWidth - 65;
    // The comparison works both ways: the word must be there for a handled record and absent where
    // the handle button is shown.
    QCOMPARE(paintedIn(image, QRect(handledX - 25, 52, 50, 20), fixture.Painter().Colours().detail),
             handled);
    if (!handled) {
        QCOMPARE(handle->pos(), QPointF(handleAt));
        QCOMPARE(handle->pixmap().size(), QSize(24, 24));
        QVERIFY(!handle->toolTip().isEmpty());
    }
}

void tst_ListPages::cardTitleOfShortSourceId_data()
{
    QTest::addColumn<QString>("sourceId");
    QTest::addColumn<QString>("title");

    // Qt Test stores a plain literal streamed into a row as QString, which fits both columns.
    QTest::newRow("four fields: device and channel") << "12$1$0$1"
                                                     << "Gate(Entry)";
    QTest::newRow("device and channel fields only") << "12$1"
                                                    << "Gate(Entry)";
    QTest::newRow("a whole device id") << "12"
                                       << "Gate";
    // An unknown device gives an empty title; the raw id is not shown in its place.
    QTest::newRow("an unknown device") << "99$1"
                                       << "";
    QTest::newRow("no source at all") << ""
                                      << "";
}

void tst_ListPages::cardTitleOfShortSourceId()
{
    QFETCH(QString, sourceId);

    CardFixture fixture;
    const AlarmEventHandleInfo_t info = CardFixture::Record(sourceId);
    QGraphicsItem *card = fixture.Add(info, false);
    // The image is not needed here; the call is made for the title and tooltip that painting
    // leaves on the text item.
    fixture.Paint(card, info, 540, false);
    QTEST(fixture.Text(card, 0)->text(), "title");
    QCOMPARE(fixture.Text(card, 0)->toolTip(), fixture.Text(card, 0)->text());
}
