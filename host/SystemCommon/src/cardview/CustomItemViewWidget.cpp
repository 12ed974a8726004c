/*
 * Lays out caller data as a grid of cards in a graphics scene and turns mouse and wheel input into
 * signals. m_cards holds the live cards, newest first; LayOut() places them by their position in
 * it, and calls that take a QGraphicsItem look it up there through Live() first. A card that is
 * dropped goes through Retire() into m_retired, and a queued Purge() deletes it once no click
 * signal is in delivery. Press, release and hover share m_pressedCard, m_pressedButton and
 * m_hover, which Retire() clears when their card goes.
 */
#include <SystemCommon/CustomItemViewWidget.h>

#include "cardview/CardPictures.h"
#include "cardview/CustomItemCard.h"

#include <TqGui/TqSimpleTextItem.h>

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace SystemCommon {

namespace {

// Non-checkable button states.
const int kNormal = 0;
const int kHover = 1;
// Hover() leaves a button in this state alone, so mouse moves do not replace the pressed image
// before the release.
const int kPressed = 2;

} // namespace

// Marks a click signal in delivery: no retired card is deleted until the outermost one ends.
class CustomItemViewWidget::ClickScope
{
public:
    // The depth is a count, not a flag, because a slot may run an event loop in which another
    // click is delivered: 1, 2, 1, 0, and only the last step schedules the purge.
    explicit ClickScope(CustomItemViewWidget &view)
        : m_view(view)
    {
        ++m_view.m_clickDepth;
    }
    ~ClickScope()
    {
        // A purge that ran during the click gave up without deleting, so a new one has to be
        // posted here.
        if (--m_view.m_clickDepth == 0)
            m_view.SchedulePurge();
    }
    ClickScope(const ClickScope &) = delete;
    ClickScope &operator=(const ClickScope &) = delete;

private:
    CustomItemViewWidget &m_view;
};

CustomItemViewWidget::CustomItemViewWidget(QWidget *parent)
    : QGraphicsView(parent)
    , m_scene(new QGraphicsScene(this))
    , m_pictures(std::make_unique<CardPictures>())
{
    setScene(m_scene);
    setFrameShape(QFrame::NoFrame);
    // Keeps scene point (0, 0) at the viewport's top left when the scene is smaller than the view;
    // the default would centre it.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without tracking, move events arrive only while a button is held, and hovering would go
    // unnoticed.
    viewport()->setMouseTracking(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CustomItemViewWidget::OnScrollValueChanged);
    LayOut();
}

CustomItemViewWidget::~CustomItemViewWidget() = default;

void CustomItemViewWidget::InitLayout(int reserved1, int itemWidth, int itemHeight, bool reserved2,
                                      bool reserved3)
{
    Q_UNUSED(reserved1)
    Q_UNUSED(reserved2)
    Q_UNUSED(reserved3)
    m_itemSize = QSize(std::max(0, itemWidth), std::max(0, itemHeight));
    for (CustomItemCard *card : m_cards)
        card->SetSize(m_itemSize);
    LayOut();
}

// Zero, or a negative count, means no limit. Surplus cards are not dropped here but on the next
// AddVariantItem().
void CustomItemViewWidget::SetMaxItemNum(int count)
{
    m_maxItems = std::max(0, count);
}

// At least 1, because LayOut() divides by it. Cards move on the next LayOut().
void CustomItemViewWidget::SetLimitNum(int count)
{
    m_perRow = std::max(1, count);
}

void CustomItemViewWidget::GetScenceMargins(int *left, int *top, int *right, int *bottom) const
{
    if (left)
        *left = m_left;
    if (top)
        *top = m_top;
    if (right)
        *right = m_right;
    if (bottom)
        *bottom = m_bottom;
}

// Only stores the values; the cards move on the next LayOut(), for instance through
// RefreshLayout().
void CustomItemViewWidget::SetScenceMargins(int left, int top, int right, int bottom)
{
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
}

// LayOut() puts this gap between columns; the gap between rows is kRowSpacing.
void CustomItemViewWidget::SetVerticalSpacing(int spacing)
{
    m_spacing = spacing;
}

void CustomItemViewWidget::RefreshLayout()
{
    LayOut();
}

void CustomItemViewWidget::ResetScence()
{
    RetireAll();
    // Must come before LayOut(), which would otherwise put the bar back to a position kept by
    // ReLayout().
    m_keptScroll = -1;
    LayOut();
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

// Empties the view but keeps the scroll position for cards added again in the same event loop
// turn. With 300 kept, the bar drops while the page is short, then each added card's LayOut()
// moves it to the smaller of 300 and the current maximum.
void CustomItemViewWidget::ReLayout()
{
    // Read before LayOut() shrinks the scene, which would pull the bar's value down with its
    // range.
    m_keptScroll = verticalScrollBar()->value();
    RetireAll();
    LayOut();
    // The page is complete once control is back in the event loop; from then on the scroll
    // bar is the user's again.
    QMetaObject::invokeMethod(
        this, [this] { m_keptScroll = -1; }, Qt::QueuedConnection);
}

// The new card takes the first place and pushes the others back by one. The returned pointer
// belongs to the scene; once the card is retired, the calls here no longer accept it.
QGraphicsItem *CustomItemViewWidget::AddVariantItem(const QVariant &data,
                                                    const std::vector<CustomItemPic> &pictures,
                                                    const std::vector<CustomItemBtn> &buttons,
                                                    const QString &defaultPicPath, int reserved1,
                                                    int reserved2, bool reserved3)
{
    Q_UNUSED(reserved1)
    Q_UNUSED(reserved2)
    Q_UNUSED(reserved3)
    auto *card = new CustomItemCard(m_itemSize, buttons,
                                    [this](QPainter *painter, QGraphicsItem *item) {
                                        emit SignalDrawDataItem(painter, item);
                                    });
    m_scene->addItem(card); // the scene owns it from here
    card->SetData(data);
    // Initial() may change this; its result becomes the card's loaded status.
    bool settled = true;
    std::vector<QPixmap> shown = m_pictures->Initial(pictures, defaultPicPath, settled);
    card->SetPictures(std::move(shown), settled);
    m_cards.insert(m_cards.begin(), card);
    // With a limit of 3 and 3 cards present, the insertion makes 4 and the oldest, at the back, is
    // retired. The limit is at least 1 here, so the new card itself stays.
    while (m_maxItems > 0 && m_cards.size() > static_cast<size_t>(m_maxItems))
        Retire(m_cards.back());
    LayOut();
    return card;
}

QList<QGraphicsItem *> CustomItemViewWidget::GetGraphicsItems() const
{
    QList<QGraphicsItem *> items;
    for (CustomItemCard *card : m_cards)
        items.append(card);
    return items;
}

bool CustomItemViewWidget::GetVariantItem(QGraphicsItem *item, QVariant &data) const
{
    CustomItemCard *card = Live(item);
    if (!card)
        return false;
    data = card->Data();
    return true;
}

bool CustomItemViewWidget::UpdateItemInfo(QGraphicsItem *item, const QVariant &data)
{
    CustomItemCard *card = Live(item);
    if (!card)
        return false;
    card->SetData(data);
    return true;
}

// Replaces the card's pictures and passes true as the loaded flag, whatever Loaded() returned.
bool CustomItemViewWidget::LoadPicPath(QGraphicsItem *item,
                                       const std::vector<CustomItemPic> &pictures,
                                       const QString &defaultPicPath)
{
    CustomItemCard *card = Live(item);
    if (!card)
        return false;
    card->SetPictures(m_pictures->Loaded(pictures, defaultPicPath), true);
    return true;
}

bool CustomItemViewWidget::GetPicPixmap(QGraphicsItem *item, std::vector<QPixmap> &pictures) const
{
    CustomItemCard *card = Live(item);
    if (!card)
        return false;
    pictures = card->Pictures();
    return true;
}

bool CustomItemViewWidget::GetPictureLoadStatus(QGraphicsItem *item) const
{
    CustomItemCard *card = Live(item);
    return card && card->PicturesLoaded();
}

bool CustomItemViewWidget::GetMouseHover(QGraphicsItem *item) const
{
    const CustomItemCard *card = Live(item);
    return card && card == m_hover;
}

// On a false return *textItem has been set to null, unless textItem itself was null.
bool CustomItemViewWidget::GetTextItem(QGraphicsItem *item, int index,
                                       TqGUI::TqSimpleTextItem **textItem) const
{
    if (!textItem)
        return false;
    CustomItemCard *card = Live(item);
    *textItem = card ? card->TextItem(index) : nullptr;
    return *textItem != nullptr;
}

// True means that the button was found, not that its visibility changed.
bool CustomItemViewWidget::SetBtnShow(QGraphicsItem *item, int index, bool show)
{
    CustomItemCard *card = Live(item);
    CustomItemCard::Button *button = card ? card->FindButton(index) : nullptr;
    if (!button)
        return false;
    if (button->record.bShow != show) {
        button->record.bShow = show;
        card->update();
    }
    return true;
}

// Hands out copies of the records, so changing the map does not change the card. The map is
// ordered by item address, not by button order.
bool CustomItemViewWidget::GetOperateBtnItem(
    QGraphicsItem *item, std::map<QGraphicsPixmapItem *, CustomItemBtn> &buttons) const
{
    buttons.clear();
    CustomItemCard *card = Live(item);
    if (!card)
        return false;
    for (const CustomItemCard::Button &button : card->Buttons())
        buttons[button.item] = button.record;
    return true;
}

// Sets the bChanged flag alone; the button's state and image stay as they are. SetBtnChecked() is
// the call that switches a button on or off.
bool CustomItemViewWidget::SetBtnIsChecked(QGraphicsItem *item, int index, bool changed)
{
    CustomItemCard *card = Live(item);
    CustomItemCard::Button *button = card ? card->FindButton(index) : nullptr;
    if (!button)
        return false;
    button->record.bChanged = changed;
    return true;
}

bool CustomItemViewWidget::SetBtnChecked(QGraphicsItem *item, int index, bool checked)
{
    CustomItemCard *card = Live(item);
    CustomItemCard::Button *button = card ? card->FindButton(index) : nullptr;
    // State 1 means "on" for a checkable button but kHover for the others, so those are refused.
    if (!button || !button->record.bCheckable)
        return false;
    card->SetButtonState(*button, checked ? 1 : 0);
    return true;
}

QList<QGraphicsItem *> CustomItemViewWidget::GetAllSelectItems() const
{
    QList<QGraphicsItem *> items;
    for (CustomItemCard *card : m_cards) {
        if (card->IsSelected())
            items.append(card);
    }
    return items;
}

bool CustomItemViewWidget::GetItemIsSelected(QGraphicsItem *item) const
{
    CustomItemCard *card = Live(item);
    return card && card->IsSelected();
}

// An explicit position overrides the one kept by ReLayout(), so later LayOut() calls do not undo
// it.
void CustomItemViewWidget::SetVScrollBarValue(int value)
{
    m_keptScroll = -1;
    verticalScrollBar()->setValue(value);
}

// The base class is not called, so the scene's items get no press; this view finds the button
// itself.
void CustomItemViewWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Press(event->pos());
}

void CustomItemViewWidget::mouseReleaseEvent(QMouseEvent *event)
{
    CustomItemCard *card = m_pressedCard;
    const int pressed = m_pressedButton;
    // Cleared before any signal goes out, so a press recorded while a slot runs is not wiped on
    // return.
    m_pressedCard = nullptr;
    m_pressedButton = -1;
    if (event->button() != Qt::LeftButton || !card || pressed < 0)
        return;
    // The card is still live at this point, because Retire() clears m_pressedCard together with
    // the index.
    CustomItemCard::Button &button = card->Buttons()[static_cast<size_t>(pressed)];
    // A click needs the release on the very button that was pressed; dragging off it cancels the
    // click. Comparing addresses works because Buttons() returns the card's own vector.
    const bool inside = CardAt(event->pos()) == card
                        && card->ButtonAt(mapToScene(event->pos())) == &button;
    if (button.record.bCheckable) {
        if (inside)
            card->SetButtonState(button, button.record.iState == 0 ? 1 : 0);
    } else {
        // After a release inside, the cursor is still over the button, so it returns to hover, not
        // to normal.
        card->SetButtonState(button, inside ? kHover : kNormal);
    }
    if (!inside)
        return;
    const int index = button.record.iIndex;
    // A slot may reset the view and run an event loop; the scope keeps the card, whose data is
    // being delivered, from being deleted meanwhile.
    ClickScope scope(*this);
    emit SignalBtnClick(index, card->Data());
    // A slot may have dropped the card: it is not touched after this.
}

void CustomItemViewWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    CustomItemCard *card = CardAt(event->pos());
    if (!card)
        return;
    // Qt sends a double-click event in place of the second press. Without Press() the release that
    // follows would find no pressed button, and every second fast click would be lost.
    if (card->ButtonAt(mapToScene(event->pos()))) {
        Press(event->pos()); // a button takes a double-click as a second click
        return;
    }
    ClickScope scope(*this);
    emit SignalDoubleClick(card->Data());
}

void CustomItemViewWidget::mouseMoveEvent(QMouseEvent *event)
{
    Hover(event->pos(), true);
}

void CustomItemViewWidget::wheelEvent(QWheelEvent *event)
{
    // Whether the bar moved at all: a listener may put it back where it was before the turn ends.
    const QScopedValueRollback<bool> moved(m_barMoved, false);
    // If the base class moves the bar, OnScrollValueChanged() sets m_barMoved before this call
    // returns.
    QGraphicsView::wheelEvent(event);
    // Turning past the end of the page is a request too: the caller pages on it.
    const int turned = event->angleDelta().y();
    // Turning down at the bottom (-120) emits true, turning up at the top (120) emits false. A
    // page too short to scroll emits on every vertical turn.
    if (!m_barMoved && turned != 0)
        emit SignalWheelPastEnd(turned < 0);
}

bool CustomItemViewWidget::viewportEvent(QEvent *event)
{
    // Once the cursor is outside no more moves arrive, so the hover state has to be ended here.
    if (event->type() == QEvent::Leave)
        Hover(QPoint(), false);
    return QGraphicsView::viewportEvent(event);
}

// Compares addresses without reading through the pointer, so it can also be asked about a card
// that has been deleted; retired cards give null as well.
CustomItemCard *CustomItemViewWidget::Live(QGraphicsItem *item) const
{
    if (!item)
        return nullptr;
    const auto it = std::find(m_cards.begin(), m_cards.end(), item);
    return it == m_cards.end() ? nullptr : *it;
}

// Considers live cards only; a point in a margin or between cards gives null.
CustomItemCard *CustomItemViewWidget::CardAt(const QPoint &viewportPos) const
{
    const QPointF scenePos = mapToScene(viewportPos);
    for (CustomItemCard *card : m_cards) {
        if (card->CardRect().contains(scenePos))
            return card;
    }
    return nullptr;
}

// Records the pressed button for mouseReleaseEvent(), or forgets the former one when the point is
// on no button. A checkable button keeps its look until the release toggles it.
void CustomItemViewWidget::Press(const QPoint &viewportPos)
{
    CustomItemCard *card = CardAt(viewportPos);
    CustomItemCard::Button *button = card ? card->ButtonAt(mapToScene(viewportPos)) : nullptr;
    if (!button) {
        m_pressedCard = nullptr;
        m_pressedButton = -1;
        return;
    }
    m_pressedCard = card;
    m_pressedButton = static_cast<int>(button - card->Buttons().data());
    if (!button->record.bCheckable)
        card->SetButtonState(*button, kPressed);
}

void CustomItemViewWidget::Hover(const QPoint &viewportPos, bool inside)
{
    CustomItemCard *card = inside ? CardAt(viewportPos) : nullptr;
    if (card != m_hover) {
        if (m_hover) {
            for (CustomItemCard::Button &button : m_hover->Buttons()) {
                // Checkable buttons are skipped because their state 1 means "on", not hover.
                if (!button.record.bCheckable && button.record.iState == kHover)
                    m_hover->SetButtonState(button, kNormal);
            }
            // Both the card left and the card entered are repainted, as a paint slot may ask
            // GetMouseHover().
            m_hover->update();
        }
        m_hover = card;
        if (card)
            card->update();
    }
    if (!card)
        return;
    CustomItemCard::Button *under = card->ButtonAt(mapToScene(viewportPos));
    for (CustomItemCard::Button &button : card->Buttons()) {
        if (button.record.bCheckable || button.record.iState == kPressed)
            continue;
        card->SetButtonState(button, &button == under ? kHover : kNormal);
    }
}

// Places cards row by row. With 3 per row, width 100, spacing 10 and left margin 5, card 4 falls
// in column 1, row 1, at x = 5 + 110 = 115.
void CustomItemViewWidget::LayOut()
{
    const int width = m_itemSize.width();
    const int height = m_itemSize.height();
    for (size_t i = 0; i < m_cards.size(); ++i) {
        const int column = static_cast<int>(i) % m_perRow;
        const int row = static_cast<int>(i) / m_perRow;
        m_cards[i]->setPos(m_left + column * (width + m_spacing),
                           m_top + row * (height + kRowSpacing));
    }
    // Rounds up: 7 cards at 3 per row give (7 + 2) / 3 = 3 rows, and no cards give 0.
    const int rows = (static_cast<int>(m_cards.size()) + m_perRow - 1) / m_perRow;
    const int sceneWidth = m_left + m_perRow * width + (m_perRow - 1) * m_spacing + m_right;
    const int sceneHeight = m_top + rows * height + std::max(0, rows - 1) * kRowSpacing + m_bottom;
    // A null rectangle would make the view follow the items, the hidden retired ones too.
    setSceneRect(0, 0, std::max(1, sceneWidth), std::max(1, sceneHeight));
    // Has to follow setSceneRect(), which updates the bar's range.
    if (m_keptScroll >= 0)
        verticalScrollBar()->setValue(std::min(m_keptScroll, verticalScrollBar()->maximum()));
}

// Takes a card out of use at once but leaves its deletion to Purge(), since the caller may be a
// slot called for this very card. The remaining cards are not moved; callers run LayOut()
// afterwards.
void CustomItemViewWidget::Retire(CustomItemCard *card)
{
    card->hide();
    m_cards.erase(std::remove(m_cards.begin(), m_cards.end(), card), m_cards.end());
    // These pointers would dangle after the purge, and the next mouse event would use them.
    if (m_hover == card)
        m_hover = nullptr;
    if (m_pressedCard == card) {
        m_pressedCard = nullptr;
        m_pressedButton = -1;
    }
    m_retired.push_back(card);
    SchedulePurge();
}

void CustomItemViewWidget::RetireAll()
{
    while (!m_cards.empty())
        Retire(m_cards.back());
}

// Posts at most one purge at a time, however many cards are retired in a row.
void CustomItemViewWidget::SchedulePurge()
{
    if (m_purgePosted || m_retired.empty())
        return;
    m_purgePosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Lowered before Purge(), so that when Purge() gives up during a click the end of that
            // click can post another.
            m_purgePosted = false;
            Purge();
        },
        Qt::QueuedConnection);
}

void CustomItemViewWidget::Purge()
{
    if (m_clickDepth > 0)
        return; // the end of the outermost click schedules the purge again
    std::vector<CustomItemCard *> retired;
    // The member list is emptied before the deletions start, so it does not hold pointers to
    // deleted cards.
    retired.swap(m_retired);
    for (CustomItemCard *card : retired)
        delete card; // leaves the scene on deletion
}

void CustomItemViewWidget::OnScrollValueChanged(int value)
{
    // Set before the signal, so a listener that puts the bar back does not hide the movement from
    // wheelEvent().
    m_barMoved = true;
    const QScrollBar *bar = verticalScrollBar();
    emit SignalVScrollBarValueChanged(bar->minimum(), bar->maximum(), value);
}

} // namespace SystemCommon
