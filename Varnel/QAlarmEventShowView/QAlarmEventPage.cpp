/*
 * Shows one page of alarm events as cards and keeps each event's record inside its card as a
 * QVariant. Lookups by event id or handling state therefore scan the cards and unpack their
 * records instead of using a separate index. Show rebuilds the cards, LayOut spaces them for the
 * list's width, and TakePicture later replaces one card's picture and record. Pictures, buttons
 * and painting are delegated to the card painter.
 */
#include "QAlarmEventPage.h"

#include "AlarmTypeCodes.h"
#include "QAlarmEventCardPainter.h"
#include "QAlarmThumbnailLoader.h"

#include <SystemCommon/CustomItemPic.h>
#include <SystemCommon/CustomItemViewWidget.h>

#include <QGraphicsItem>

#include <algorithm>
#include <vector>

namespace VarnelUI {

namespace {

constexpr int kCardWidth = 500;

} // namespace

QAlarmEventPage::QAlarmEventPage(SystemCommon::CustomItemViewWidget *view,
                                 const QAlarmCommon *texts, const QString &skinVersion)
    : m_view(view)
    , m_painter(new QAlarmEventCardPainter(view, texts, skinVersion))
{
}

QAlarmEventPage::~QAlarmEventPage() = default;

void QAlarmEventPage::Init(int listWidth)
{
    m_view->SetMaxItemNum(kPageSize);
    m_view->InitLayout(0, QAlarmEventCardPainter::CardWidth(listWidth),
                       QAlarmEventCardPainter::kCardHeight, false, false);
    m_view->SetMaxItemNum(kPageSize);
}

void QAlarmEventPage::Show(const QList<AlarmEventHandleInfo_t> &records, bool batchMode)
{
    // ReLayout drops every earlier card, so a page shorter than the last leaves none behind.
    if (records.isEmpty())
        m_view->ResetScence();
    m_view->ReLayout();
    const QString defaultPath = m_painter->DefaultPicturePath();
    std::vector<CustomItemBtn> buttons;
    // Runs backwards: the last record of the list is the first one added to the view.
    for (auto it = records.crbegin(); it != records.crend(); ++it) {
        m_painter->BuildItemButtons(buttons, *it, batchMode);
        m_view->AddVariantItem(QVariant::fromValue(*it), m_painter->BuildItemPictures(*it), buttons,
                               defaultPath, 0, 0, false);
    }
}

// From 500 pixels up, as many 500-wide columns as fit are used; below that there is one column
// with side margins of 10, and the vertical spacing stays as last set.
void QAlarmEventPage::LayOut(int listWidth)
{
    const bool wide = listWidth >= kCardWidth;
    const int perRow = wide ? std::max(1, listWidth / kCardWidth) : 1;
    m_view->SetLimitNum(perRow);
    int top = 0;
    int bottom = 0;
    // The setter takes all four margins at once, so top and bottom are read first and passed back
    // unchanged.
    m_view->GetScenceMargins(nullptr, &top, nullptr, &bottom);
    if (wide) {
        // The spare width is split into one part more than there are columns: a width of 1100
        // gives 2 columns and (1100 - 1000) / 3 = 33 pixels. At exactly 500 the gap is 0.
        const int gap = (listWidth - perRow * kCardWidth) / (perRow + 1);
        m_view->SetScenceMargins(gap, top, gap, bottom);
        m_view->SetVerticalSpacing(gap);
    } else {
        m_view->SetScenceMargins(10, top, 10, bottom);
    }
    m_view->RefreshLayout();
}

void QAlarmEventPage::ScrollTo(int value)
{
    m_view->SetVScrollBarValue(value);
}

void QAlarmEventPage::Repaint()
{
    m_view->viewport()->update();
}

QList<QGraphicsItem *> QAlarmEventPage::Cards() const
{
    return m_view->GetGraphicsItems();
}

// Returns a copy, default-constructed when the card holds no such record. Changes to it reach the
// card only through UpdateItemInfo.
AlarmEventHandleInfo_t QAlarmEventPage::Record(QGraphicsItem *card) const
{
    QVariant data;
    m_view->GetVariantItem(card, data);
    return data.value<AlarmEventHandleInfo_t>();
}

// Gives the first card with that id, or null when the page does not hold the event.
QGraphicsItem *QAlarmEventPage::CardOfEvent(int eventId) const
{
    const QList<QGraphicsItem *> cards = Cards();
    const auto it = std::find_if(cards.cbegin(), cards.cend(), [this, eventId](QGraphicsItem *card) {
        return Record(card).iEventId == eventId;
    });
    return it == cards.cend() ? nullptr : *it;
}

QList<QGraphicsItem *> QAlarmEventPage::UnhandledCards() const
{
    QList<QGraphicsItem *> cards;
    for (QGraphicsItem *card : Cards()) {
        if (Record(card).iHandleState != kHandleStateHandled)
            cards.append(card);
    }
    return cards;
}

int QAlarmEventPage::SelectedCount() const
{
    return m_view->GetAllSelectItems().size();
}

bool QAlarmEventPage::IsSelected(QGraphicsItem *card) const
{
    return m_view->GetItemIsSelected(card);
}

void QAlarmEventPage::SetSelected(const QList<QGraphicsItem *> &cards, bool selected)
{
    for (QGraphicsItem *card : cards)
        m_view->SetBtnChecked(card, QAlarmEventCardPainter::kSelectButton, selected);
}

// Updates the caller's record in place as well as the card. The card's picture and its record are
// set separately: without the final UpdateItemInfo, Record would still return the old record with
// no picture loaded.
void QAlarmEventPage::TakePicture(QGraphicsItem *card, AlarmEventHandleInfo_t &info,
                                  const QPixmap &thumbnail)
{
    info.pixPicture = thumbnail;
    info.bPicLoaded = true;
    CustomItemPic picture;
    picture.strPicPath = info.strPicPath;
    picture.iWidth = QAlarmThumbnailLoader::kThumbnailWidth;
    picture.iHeight = QAlarmThumbnailLoader::kThumbnailHeight;
    picture.bPixmapIsPicture = true;
    picture.pixPicture = thumbnail;
    m_view->LoadPicPath(card, {picture}, m_painter->DefaultPicturePath());
    m_view->UpdateItemInfo(card, QVariant::fromValue(info));
}

void QAlarmEventPage::Paint(QPainter *painter, QGraphicsItem *card,
                            const AlarmEventHandleInfo_t &info, int listWidth, bool batchMode) const
{
    m_painter->Paint(painter, card, info, listWidth, batchMode);
}

} // namespace VarnelUI
