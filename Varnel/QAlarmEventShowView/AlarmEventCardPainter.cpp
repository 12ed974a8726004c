/*
 * Builds the data of a card's picture and buttons, then draws the card and positions its scene
 * items. The constructor loads the skin images, which BuildItemButtons copies into the button
 * descriptions. Paint reads pictures, hover state and buttons back from the view, places the
 * select toggle first because its result fixes the x of the picture and texts, and then works from
 * the background upwards. Title, alarm name and detail go into text items with tool tips, while
 * the time and the fixed labels are painted directly through the text cache.
 */
#include "AlarmEventCardPainter.h"

#include "AlarmTypeCodes.h"
#include "QAlarmCommon.h"
#include "SkinStyle.h"

#include <SystemCommon/CustomItemViewWidget.h>
#include <TqGui/TqSimpleTextItem.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QPainter>
#include <QStringList>

#include <map>

namespace VarnelUI {

namespace {

constexpr int kWideList = 500;
constexpr int kPictureColumn = 34;
constexpr int kNarrowColumn = 5;
// The text column starts 5 beyond the 120 wide picture area. Vertically, 15 + 90 + 15 fills the
// card height of 120, so these values belong together.
constexpr int kTextColumnOffset = 125;
constexpr int kPictureAreaWidth = 120;
constexpr int kPictureAreaHeight = 90;
constexpr int kPictureAreaTop = 15;
constexpr int kTextBoxHeight = 20;
constexpr int kButtonSize = 24;

QString skinImagePath(const QString &skinVersion, const QString &file)
{
    return SkinFilePath(skinVersion, QStringLiteral("VarnelUI"), file);
}

// An image that fails to load stays in the result as a null pixmap, so that those after it keep
// their index: a button's state is used as that index.
std::vector<QPixmap> loadButtonImages(const QString &skinVersion, const QStringList &files)
{
    std::vector<QPixmap> images;
    for (const QString &file : files) {
        const QPixmap image(skinImagePath(skinVersion, file));
        images.push_back(image.isNull()
                             ? image
                             : image.scaled(kButtonSize, kButtonSize, Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation));
    }
    return images;
}

// A state without an image, negative or past the end, leaves the item's pixmap as it was.
void showStateImage(QGraphicsPixmapItem *item, const CustomItemBtn &button)
{
    if (button.iState >= 0 && static_cast<size_t>(button.iState) < button.vecPixmap.size())
        item->setPixmap(button.vecPixmap[static_cast<size_t>(button.iState)]);
}

// Shows a button at pos; a button that becomes visible shows the image of its state.
void showButton(QGraphicsPixmapItem *item, const CustomItemBtn &button, const QPointF &pos)
{
    item->setPos(pos);
    if (!item->isVisible()) {
        showStateImage(item, button);
        item->setVisible(true);
    }
}

// Both buttons depend on this test, so a handled record shows no select toggle even in batch mode.
bool isUnhandled(const AlarmEventHandleInfo_t &info)
{
    return info.iHandleState == kHandleStateUnhandled;
}

} // namespace

AlarmCardColours AlarmCardColours::Light()
{
    // The values are matched to the fields by position: background, hover, frame, text, detail,
    // badgeText, badge. Reordering the struct would swap colours without a compile error.
    return {QColor(255, 255, 255), QColor(228, 231, 236), QColor(228, 231, 236), QColor(0, 0, 0),
            QColor(152, 159, 167), QColor(255, 255, 255), QColor(89, 114, 145)};
}

AlarmCardColours AlarmCardColours::Dark()
{
    return {QColor(35, 38, 41),    QColor(63, 67, 72), QColor(46, 50, 54),  QColor(255, 255, 255),
            QColor(240, 248, 255), QColor(0, 0, 0),    QColor(89, 114, 145)};
}

AlarmCardColours AlarmCardColours::ForSkin(const QString &skinVersion)
{
    return skinVersion.contains(QLatin1String("White"), Qt::CaseInsensitive) ? Light() : Dark();
}

// The order of the file names matters, because a button's state is the index of its image: select
// state 0 shows the first file, state 1 the second. The default picture is kept as a path and not
// loaded here.
AlarmEventCardPainter::AlarmEventCardPainter(SystemCommon::CustomItemViewWidget *view,
                                             const QAlarmCommon *texts, const QString &skinVersion,
                                             CardKind kind)
    : m_view(view)
    , m_texts(texts)
    , m_kind(kind)
    , m_colours(AlarmCardColours::ForSkin(skinVersion))
    , m_defaultPicture(skinImagePath(skinVersion, QStringLiteral("default_ivsPic.png")))
    , m_font(QStringLiteral("Arial"), 9)
    , m_selectImages(loadButtonImages(skinVersion, {QStringLiteral("unselect-n.png"),
                                                    QStringLiteral("select-n.png")}))
    , m_handleImages(
          loadButtonImages(skinVersion,
                           {QStringLiteral("handle-n.png"), QStringLiteral("handle-h.png"),
                            QStringLiteral("handle-p.png"), QStringLiteral("handle-d.png")}))
{
    // The access-control module's people picture, from its fixed theme folder.
    if (kind == PopupCard)
        m_waitingPicture = QPixmap(QStringLiteral("./Skin/theme1/ACS/photo_peopleset.png"));
}

// The two kinds of card look texts up in different translation contexts, so a text used by both
// needs a translation in each. Without one, translate returns the source text.
QString AlarmEventCardPainter::Tr(const char *text) const
{
    return QCoreApplication::translate(m_kind == PopupCard ? "VarnelUI::AlarmListDetailDlg"
                                                           : "VarnelUI::QAlarmEventListsView",
                                       text);
}

int AlarmEventCardPainter::CardWidth(int listWidth)
{
    // The width jumps at the limit: a list 500 wide gives a card of 500, one 499 wide a card of
    // 469.
    return listWidth >= kWideList ? kWideList : listWidth - 30;
}

std::vector<CustomItemPic> AlarmEventCardPainter::BuildItemPictures(
    const AlarmEventHandleInfo_t &info) const
{
    CustomItemPic picture;
    picture.strPicPath = info.strPicPath;
    // 114 x 84 leaves a margin of 3 on all sides within the 120 x 90 picture area.
    picture.iWidth = 114;
    picture.iHeight = 84;
    picture.bPixmapIsPicture = m_kind == ListCard;
    picture.pixPicture = m_kind == ListCard ? info.pixPicture : m_waitingPicture;
    return {picture};
}

void AlarmEventCardPainter::BuildItemButtons(std::vector<CustomItemBtn> &buttons,
                                             const AlarmEventHandleInfo_t &info,
                                             bool batchMode) const
{
    buttons.clear();
    CustomItemBtn select;
    select.iIndex = kSelectButton;
    select.vecPixmap = m_selectImages;
    select.bShow = batchMode;
    select.bCheckable = true;
    select.bChanged = false;
    // State 1 picks the second select image, so a record already checked comes up ticked when its
    // card is built.
    select.iState = info.bChecked ? 1 : 0;
    buttons.push_back(select);

    CustomItemBtn handle;
    handle.iIndex = kHandleButton;
    handle.vecPixmap = m_handleImages;
    handle.bShow = true;
    handle.bCheckable = false;
    handle.bChanged = false;
    handle.iState = 0;
    buttons.push_back(handle);
}

void AlarmEventCardPainter::Paint(QPainter *painter, QGraphicsItem *card,
                                  const AlarmEventHandleInfo_t &info, int listWidth,
                                  bool batchMode) const
{
    if (!painter || !card)
        return;
    const bool wide = listWidth >= kWideList;
    const int cardWidth = CardWidth(listWidth);
    painter->setFont(m_font);
    const QFontMetrics metrics = painter->fontMetrics();

    std::vector<QPixmap> pictures;
    m_view->GetPicPixmap(card, pictures);
    const bool hover = m_view->GetMouseHover(card);
    // The mode goes to the view before the buttons are read back below, since PlaceSelectButton
    // decides by the bShow it finds there.
    m_view->SetBtnShow(card, kSelectButton, batchMode);
    // One look at the card's buttons serves both: placing the toggle leaves the handle's alone.
    ButtonItems buttons;
    m_view->GetOperateBtnItem(card, buttons);
    const int x0 = PlaceSelectButton(card, buttons, info);
    // With the toggle shown x0 is 34 and x1 is 159; without it they are 5 and 130, so picture and
    // texts move left together.
    const int x1 = x0 + kTextColumnOffset;

    // The background covers the whole card and must come before the other painting.
    painter->fillRect(QRect(0, 0, cardWidth, kCardHeight), m_colours.background);
    painter->fillRect(QRect(x0, kPictureAreaTop, kPictureAreaWidth, kPictureAreaHeight),
                      m_colours.frame);
    if (!pictures.empty() && !pictures.front().isNull()) {
        const QPixmap &picture = pictures.front();
        // Centres the picture in its area: one of 114 x 84 lands at x0 + 3, y 18.
        painter->drawPixmap(x0 + (kPictureAreaWidth - picture.width()) / 2,
                            kPictureAreaTop + (kPictureAreaHeight - picture.height()) / 2, picture);
    }

    // The source: device name, then the channel's in parentheses.
    const QStringList parts = m_texts->ParseSourceId(m_texts->GetAlarmSourceText(info),
                                                     info.iAlarmType);
    // value() gives an empty string for a missing part, so a source that splits into fewer parts
    // yields a shorter or empty title instead of an index error.
    QString title = parts.value(1);
    if (!parts.value(2).isEmpty())
        title += QLatin1Char('(') + parts.value(2) + QLatin1Char(')');
    const CardTextCache::Cut cutTitle = m_textCache.Fit(*painter, title, wide ? 300 : 200);
    // DrawItemText copies the painter's current pen to the text item, so the pen has to be set
    // before the call. The uncut title goes along as the tool tip.
    painter->setPen(m_colours.text);
    DrawItemText(painter, card, x1 + 2, 20, 0, cutTitle.width + 10, cutTitle.text, title);

    // The alarm name on its badge; the text item lies over the badge painted here.
    const QString name = m_texts->GetAlarmFullName(info);
    const CardTextCache::Cut cutName = m_textCache.Fit(*painter, name, wide ? 120 : 100);
    const int textHeight = metrics.height();
    const bool popup = m_kind == PopupCard;
    // With a text height of 14, a list card's badge spans y 50 to 72 and its text item starts at
    // 52; on a pop-up card both sit 2 higher.
    const int lift = popup ? 2 : 0;
    painter->setPen(m_colours.badgeText);
    DrawItemText(painter, card, x1 + 12, 66 - lift - textHeight, 1, cutName.width + 10,
                 cutName.text, name);
    painter->fillRect(QRect(x1 + 2, 64 - lift - textHeight, cutName.width + 15, textHeight + 8),
                      m_colours.badge);

    // A list card whose record has no time text falls back to the formatted alarm time, as a
    // pop-up card does.
    const QString time = !popup && !info.strTimeText.isEmpty()
                             ? info.strTimeText
                             : QDateTime::fromSecsSinceEpoch(info.tAlarmTime)
                                   .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    painter->setPen(m_colours.text);
    m_textCache.Draw(*painter, x1 + (wide ? 150 : 120), 64, time);

    const int detailLift = popup ? 1 : 0;
    const QString label = Tr("Event Detail:");
    painter->setPen(m_colours.detail);
    m_textCache.Draw(*painter, x1 + 2, 95 - detailLift, label);
    const QString detail = m_texts->GetAlarmObjectText(info);
    const CardTextCache::Cut cutDetail = m_textCache.Fit(*painter, detail, wide ? 300 : 200);
    // The detail starts after the measured label, because a translated label can have another
    // length: a label 70 wide puts it at x1 + 77.
    DrawItemText(painter, card, x1 + m_textCache.Width(*painter, label) + 7, 80 - detailLift, 2,
                 cutDetail.width + 10, cutDetail.text, detail);

    // PlaceHandleButton must stay the left operand: it also positions the button, and testing
    // popup first would skip that for pop-up cards.
    if (!PlaceHandleButton(card, buttons, info, listWidth) && !popup) {
        const QString handled = Tr("Handled");
        // The x is the middle of the word, so half its width is taken off: in a list 400 wide, a
        // word 40 wide starts at 315.
        const int centreX = wide ? 460 : listWidth - 65;
        m_textCache.Draw(*painter, centreX - m_textCache.Width(*painter, handled) / 2,
                         72 - textHeight / 2, handled);
    }

    if (hover) {
        painter->setPen(m_colours.hover);
        // The outline comes last so that no fill covers it, and without a brush, which would
        // otherwise fill the rectangle over the finished card.
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRect(0, 0, cardWidth, kCardHeight));
    }
}

// Nothing is painted here: the scene item is updated and draws itself. Its position, box, pen,
// font and text are set again at each paint, so changes of record or list width are carried over.
void AlarmEventCardPainter::DrawItemText(QPainter *painter, QGraphicsItem *card, int x, int y,
                                         int textIndex, int width, const QString &text,
                                         const QString &toolTip) const
{
    TqGUI::TqSimpleTextItem *item = nullptr;
    if (!m_view->GetTextItem(card, textIndex, &item) || !item)
        return;
    item->setPos(x, y);
    item->SetRect(QRectF(0, 0, width, kTextBoxHeight));
    item->SetTextPen(painter->pen());
    item->setFont(painter->font());
    item->SetWordWrap(false);
    item->setText(text);
    item->setToolTip(toolTip);
}

int AlarmEventCardPainter::PlaceSelectButton(QGraphicsItem *card, const ButtonItems &buttons,
                                             const AlarmEventHandleInfo_t &info) const
{
    int x0 = kNarrowColumn;
    for (const auto &entry : buttons) {
        QGraphicsPixmapItem *item = entry.first;
        const CustomItemBtn &button = entry.second;
        if (button.iIndex != kSelectButton)
            continue;
        // The item is hidden and x0 keeps its narrow value, so the picture and texts take up the
        // toggle's space.
        if (!button.bShow || !isUnhandled(info)) {
            item->setVisible(false);
            continue;
        }
        showButton(item, button, QPointF(5, 51));
        // showButton sets an image just when the item was hidden; a toggle already visible gets
        // its new state's image here.
        if (button.bChanged) {
            showStateImage(item, button);
            m_view->SetBtnIsChecked(card, kSelectButton, false);
        }
        x0 = kPictureColumn;
    }
    return x0;
}

bool AlarmEventCardPainter::PlaceHandleButton(QGraphicsItem *card, const ButtonItems &buttons,
                                              const AlarmEventHandleInfo_t &info,
                                              int listWidth) const
{
    bool shown = false;
    for (const auto &entry : buttons) {
        QGraphicsPixmapItem *item = entry.first;
        const CustomItemBtn &button = entry.second;
        if (button.iIndex != kHandleButton)
            continue;
        if (!button.bShow || !isUnhandled(info)) {
            // On a pop-up card the item keeps its visibility, yet the result is still false unless
            // a button was placed.
            if (m_kind == ListCard)
                item->setVisible(false);
            continue;
        }
        // Must be read before showButton, which makes the item visible; read afterwards it would
        // be false each time and a newly shown button would miss its tool tip.
        const bool appearing = !item->isVisible();
        // In a list 400 wide the card is 370 wide and the button starts at 340; being at most 24
        // wide, it ends at least 6 before the card's edge.
        showButton(item, button,
                   listWidth >= kWideList ? QPointF(450, 48) : QPointF(listWidth - 60, 48));
        if (button.bChanged || appearing) {
            showStateImage(item, button);
            item->setToolTip(Tr("Handle"));
            if (button.bChanged)
                m_view->SetBtnIsChecked(card, kHandleButton, false);
        }
        shown = true;
    }
    return shown;
}

} // namespace VarnelUI
