#pragma once
#include "CardTextCache.h"

#include <SystemCommon/AlarmEventDef.h>
#include <SystemCommon/CustomItemBtn.h>
#include <SystemCommon/CustomItemPic.h>

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include <map>
#include <vector>

class QGraphicsItem;
class QGraphicsPixmapItem;
class QPainter;
namespace SystemCommon {
class CustomItemViewWidget;
}

namespace VarnelUI {

class QAlarmCommon;

// The colours of an alarm card in one skin.
struct AlarmCardColours
{
    QColor background; // the card's area
    QColor hover;      // the card's outline while the mouse is over it
    QColor frame;      // the picture area
    QColor text;       // title and time
    QColor detail;     // "Event Detail:", the detail text and "Handled"
    QColor badgeText;  // the alarm name
    QColor badge;      // the alarm name's background

    static AlarmCardColours Light();
    static AlarmCardColours Dark();
    // Light for a skin version containing "White" in any letter case, else dark.
    static AlarmCardColours ForSkin(const QString &skinVersion);
};

// The look of an alarm card: what a card is made of (its picture, its select toggle and handle
// button with their skin images) and how it is painted into the card view, in the colours of
// the skin it was made for. A card is 120 high and 500 wide, or the list's width less 30 in a
// list narrower than 500; its texts are set into the card's three text items, which lie over
// what it paints. GUI thread only.
//
// Two kinds of card share the look. A list card shows the record's own thumbnail, its time
// text, and "Handled" in place of the handle button of a handled record. A pop-up card (the
// list of unhandled events) has its picture loaded by the view from the snapshot file as it is
// painted, shows the alarm time as local time, sits its badge and detail line a little higher,
// and leaves a handled record's handle button as it stands.
class AlarmEventCardPainter
{
public:
    static constexpr int kSelectButton = 0;
    static constexpr int kHandleButton = 1;
    static constexpr int kCardHeight = 120;

    enum CardKind { ListCard, PopupCard };

    // view and texts are borrowed and must outlive the painter. The skin images are read here,
    // once; the skin version also chooses the colours.
    AlarmEventCardPainter(SystemCommon::CustomItemViewWidget *view, const QAlarmCommon *texts,
                          const QString &skinVersion, CardKind kind = ListCard);

    const AlarmCardColours &Colours() const { return m_colours; }

    static int CardWidth(int listWidth);
    QString DefaultPicturePath() const { return m_defaultPicture; }

    // The picture of a new card: a list card's is the record's thumbnail as it stands, a pop-up
    // card's the record's snapshot file, shown as the view loads it.
    std::vector<CustomItemPic> BuildItemPictures(const AlarmEventHandleInfo_t &info) const;
    // The select toggle (shown in batch mode, on while the record is checked) and the handle
    // button; buttons is replaced. Pop-up cards are always in batch mode.
    void BuildItemButtons(std::vector<CustomItemBtn> &buttons, const AlarmEventHandleInfo_t &info,
                          bool batchMode) const;

    // Paints the card of info, which is the card's record. painter is in card coordinates.
    void Paint(QPainter *painter, QGraphicsItem *card, const AlarmEventHandleInfo_t &info,
               int listWidth, bool batchMode) const;

private:
    // Places text item textIndex of the card at (x, y) in a box width x 20, with the painter's
    // pen and font; a card without that item gets no text.
    void DrawItemText(QPainter *painter, QGraphicsItem *card, int x, int y, int textIndex,
                      int width, const QString &text, const QString &toolTip) const;
    using ButtonItems = std::map<QGraphicsPixmapItem *, CustomItemBtn>;
    // The x of the text column: 5 + 29 with the select toggle shown, else 5.
    int PlaceSelectButton(QGraphicsItem *card, const ButtonItems &buttons,
                          const AlarmEventHandleInfo_t &info) const;
    // Shows the handle button of an unhandled record; false when it is hidden.
    bool PlaceHandleButton(QGraphicsItem *card, const ButtonItems &buttons,
                           const AlarmEventHandleInfo_t &info, int listWidth) const;

    QString Tr(const char *text) const;

    SystemCommon::CustomItemViewWidget *const m_view;
    const QAlarmCommon *const m_texts;
    const CardKind m_kind;
    const AlarmCardColours m_colours;
    const QString m_defaultPicture;
    const QFont m_font;
    std::vector<QPixmap> m_selectImages; // unselected, selected
    std::vector<QPixmap> m_handleImages; // normal, hover, pressed, disabled
    // What a paint measures and lays out, kept from paint to paint; it changes no result.
    mutable CardTextCache m_textCache;
    QPixmap m_waitingPicture; // a pop-up card's until its snapshot is loaded
};

} // namespace VarnelUI
