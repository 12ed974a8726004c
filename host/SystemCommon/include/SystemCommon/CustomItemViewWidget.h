#pragma once
#include <SystemCommon/CustomItemBtn.h>
#include <SystemCommon/CustomItemPic.h>
#include <SystemCommon/SystemCommonGlobal.h>

#include <QGraphicsView>
#include <QList>
#include <QSize>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsScene;
namespace TqGUI {
class TqSimpleTextItem;
}

namespace SystemCommon {

class CardPictures;
class CustomItemCard;

// The client's card view: a scrolling grid of cards, each carrying the caller's data as a
// QVariant, its pictures, its buttons and three text items (indices 0 to 2). The caller paints
// the cards: the view emits SignalDrawDataItem whenever it paints one.
//
// Cards are shown in display order, row by row, so many to a row (SetLimitNum), inside the
// scene margins, the cards of a row apart by the vertical spacing (the upright gaps between
// them) and the rows apart by the row spacing, 10, whatever the vertical spacing. A new card
// goes first: a page added from its last record to its first shows in its own order. With a
// maximum set, the card at the end is dropped when a new one exceeds it.
//
// A QGraphicsItem* passed to the view is only compared with the view's cards, never used
// otherwise: a card that has been dropped (or was never one) is simply not found, and the
// operation does nothing and returns false.
//
// Dropped cards disappear at once but are deleted later, never while a click signal is being
// delivered: SignalBtnClick and SignalDoubleClick carry a reference to the card's data, which
// stays valid until the slot returns, even when it drops the card or runs an event loop. For
// the same reason the two signals must be connected directly (the default within the GUI
// thread).
//
// Nothing here repaints synchronously: every change schedules a repaint, so a caller may change
// cards while holding a lock that its painting slot takes. GUI thread only.
class SYSTEMCOMMON_EXPORT CustomItemViewWidget : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CustomItemViewWidget(QWidget *parent = nullptr);
    ~CustomItemViewWidget() override;

    // --- Layout. The setters take effect at the next layout (RefreshLayout, a page change).
    // Cards of itemWidth x itemHeight, the cards on show too, laid out at once. The other
    // arguments are the client's own and take no effect here; callers pass 0, false, false.
    void InitLayout(int reserved1, int itemWidth, int itemHeight, bool reserved2, bool reserved3);
    // At most count cards; 0 or less: no limit (the default).
    void SetMaxItemNum(int count);
    // count cards to a row, at least 1 (the default).
    void SetLimitNum(int count);
    // Null pointers are skipped. Default margins: 10.
    void GetScenceMargins(int *left, int *top, int *right, int *bottom) const;
    void SetScenceMargins(int left, int top, int right, int bottom);
    // The gap between the cards of a row; default 10. Rows keep the row spacing.
    void SetVerticalSpacing(int spacing);
    void RefreshLayout();

    // --- Pages.
    // Drops every card and scrolls to the top.
    void ResetScence();
    // Starts a new page: drops every card; the cards added next keep the scroll position
    // where the new page is long enough.
    void ReLayout();
    // A new card, first in display order. Its pictures come from the descriptors (a null or
    // missing picture shows defaultPicPath's); its buttons from the records. The last three
    // arguments are the client's own and take no effect here; callers pass 0, 0, false.
    QGraphicsItem *AddVariantItem(const QVariant &data, const std::vector<CustomItemPic> &pictures,
                                  const std::vector<CustomItemBtn> &buttons,
                                  const QString &defaultPicPath, int reserved1, int reserved2,
                                  bool reserved3);
    // The cards in display order.
    QList<QGraphicsItem *> GetGraphicsItems() const;

    // --- One card.
    bool GetVariantItem(QGraphicsItem *item, QVariant &data) const;
    bool UpdateItemInfo(QGraphicsItem *item, const QVariant &data);
    // New pictures from the descriptors; descriptors waiting for their file have it read now.
    bool LoadPicPath(QGraphicsItem *item, const std::vector<CustomItemPic> &pictures,
                     const QString &defaultPicPath);
    // The pictures the card shows, one per descriptor; the vector is replaced.
    bool GetPicPixmap(QGraphicsItem *item, std::vector<QPixmap> &pictures) const;
    // Whether no picture of the card waits for its file any more.
    bool GetPictureLoadStatus(QGraphicsItem *item) const;
    bool GetMouseHover(QGraphicsItem *item) const;
    // *textItem = the card's text item of that index (0 to 2), or null; it stays the view's.
    bool GetTextItem(QGraphicsItem *item, int index, TqGUI::TqSimpleTextItem **textItem) const;

    // --- Buttons, named by CustomItemBtn::iIndex.
    bool SetBtnShow(QGraphicsItem *item, int index, bool show);
    // The card's button items (the view's) with a copy of their records; the map is replaced.
    bool GetOperateBtnItem(QGraphicsItem *item,
                           std::map<QGraphicsPixmapItem *, CustomItemBtn> &buttons) const;
    // Sets the button's changed flag (false: the painter has applied its image).
    bool SetBtnIsChecked(QGraphicsItem *item, int index, bool changed);
    // Turns a checkable button on or off, which selects or deselects the card. Emits nothing.
    bool SetBtnChecked(QGraphicsItem *item, int index, bool checked);
    // The selected cards, in display order.
    QList<QGraphicsItem *> GetAllSelectItems() const;
    bool GetItemIsSelected(QGraphicsItem *item) const;

    void SetVScrollBarValue(int value);

signals:
    // A card is being painted; painter is in the card's coordinates and valid only during the
    // call.
    void SignalDrawDataItem(QPainter *painter, QGraphicsItem *item);
    // A card's button was clicked (a checkable one has already toggled).
    void SignalBtnClick(int index, QVariant &data);
    // A card was double-clicked outside its buttons.
    void SignalDoubleClick(QVariant &data);
    // The vertical scroll bar moved.
    void SignalVScrollBarValueChanged(int minimum, int maximum, int value);
    // The wheel turned while the bar could not move that way: at its end, or on a page that
    // fits the view; down: towards the bottom. One signal for each turn.
    void SignalWheelPastEnd(bool down);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    class ClickScope;

    CustomItemCard *Live(QGraphicsItem *item) const;
    CustomItemCard *CardAt(const QPoint &viewportPos) const;
    void Press(const QPoint &viewportPos);
    void Hover(const QPoint &viewportPos, bool inside);
    void LayOut();
    void Retire(CustomItemCard *card);
    void RetireAll();
    void SchedulePurge();
    void Purge();
    void OnScrollValueChanged(int value);

    QGraphicsScene *m_scene; // Qt child: owns every card, shown or retired
    std::unique_ptr<CardPictures> m_pictures;
    std::vector<CustomItemCard *> m_cards;   // on show, in display order
    std::vector<CustomItemCard *> m_retired; // dropped, waiting to be deleted
    bool m_purgePosted = false;
    int m_clickDepth = 0;    // click signals being delivered
    bool m_barMoved = false; // the bar moved during the wheel event being handled
    int m_keptScroll = -1;   // the scroll value a new page keeps; -1: none

    CustomItemCard *m_hover = nullptr;
    CustomItemCard *m_pressedCard = nullptr;
    int m_pressedButton = -1; // position in the card's buttons

    QSize m_itemSize{500, 120};
    int m_maxItems = 0;
    int m_perRow = 1;
    int m_left = 10;
    int m_top = 10;
    int m_right = 10;
    int m_bottom = 10;
    int m_spacing = 10; // between the cards of a row
    static constexpr int kRowSpacing = 10;
};

} // namespace SystemCommon
