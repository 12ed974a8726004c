/*
 * Turns a page of alarm records into cards in the host view and keeps two tables in step with
 * them: each card's record key, and the toggle state last seen on it. Show rebuilds the cards and
 * both tables, so card pointers held from before that call are out of date. The methods that take
 * a result copy a card's record out of the view, change the copy and write it back. SetSelected
 * and TakeToggledCard share the toggle table, which is how a change made by code is told from a
 * click.
 */
#include "AlarmEventPage.h"

#include "AlarmTypeCodes.h"
#include "HandlingResult.h"
#include "AlarmEventCardPainter.h"
#include "AlarmThumbnailLoader.h"

#include <SystemCommon/CustomItemPic.h>
#include <SystemCommon/CustomItemViewWidget.h>

#include <QGraphicsItem>

#include <algorithm>
#include <vector>

namespace VarnelUI {

namespace {

// The width LayOut reckons with for each card, and the list width from which it sets even gaps.
constexpr int kCardWidth = 500;

} // namespace

AlarmEventPage::AlarmEventPage(SystemCommon::CustomItemViewWidget *view, const QAlarmCommon *texts,
                               const QString &skinVersion)
    : m_view(view)
    , m_painter(new AlarmEventCardPainter(view, texts, skinVersion))
{
}

AlarmEventPage::~AlarmEventPage() = default;

void AlarmEventPage::Init(int listWidth)
{
    m_view->SetMaxItemNum(kPageSize);
    m_view->InitLayout(0, AlarmEventCardPainter::CardWidth(listWidth),
                       AlarmEventCardPainter::kCardHeight, false, false);
    m_view->SetMaxItemNum(kPageSize);
}

void AlarmEventPage::Show(const QList<ListedAlarm> &records, bool batchMode)
{
    // ReLayout drops every earlier card, so a page shorter than the last leaves none behind.
    if (records.isEmpty())
        m_view->ResetScence();
    m_view->ReLayout();
    // Both tables are keyed by card pointers, so they have to go together with the cards that
    // ReLayout dropped.
    m_keys.clear();
    m_selected.clear();
    const QString defaultPath = m_painter->DefaultPicturePath();
    std::vector<CustomItemBtn> buttons;
    // Adding runs from the last record to the first; each card goes in ahead of those already
    // there, which gives the records' order.
    for (auto it = records.crbegin(); it != records.crend(); ++it) {
        const AlarmEventHandleInfo_t &info = it->info;
        m_painter->BuildItemButtons(buttons, info, batchMode);
        QGraphicsItem *card = m_view->AddVariantItem(QVariant::fromValue(info),
                                                     m_painter->BuildItemPictures(info), buttons,
                                                     defaultPath, 0, 0, false);
        m_keys.insert(card, it->key);
        // A card can start out selected. Its state is noted now, or TakeToggledCard would report
        // it as a click.
        if (m_view->GetItemIsSelected(card))
            m_selected.insert(card);
    }
}

void AlarmEventPage::LayOut(int listWidth)
{
    const bool wide = listWidth >= kCardWidth;
    const int perRow = wide ? std::max(1, listWidth / kCardWidth) : 1;
    m_view->SetLimitNum(perRow);
    int top = 0;
    int bottom = 0;
    // The setter takes all four margins, so top and bottom are read first and passed back
    // unchanged.
    m_view->GetScenceMargins(nullptr, &top, nullptr, &bottom);
    if (wide) {
        // At a list width of 1100 two cards fit, and the remaining 100 is divided by three, giving
        // gaps of 33.
        const int gap = (listWidth - perRow * kCardWidth) / (perRow + 1);
        m_view->SetScenceMargins(gap, top, gap, bottom);
        m_view->SetVerticalSpacing(gap);
    } else {
        m_view->SetScenceMargins(10, top, 10, bottom);
    }
    m_view->RefreshLayout();
}

void AlarmEventPage::ScrollTo(int value)
{
    m_view->SetVScrollBarValue(value);
}

void AlarmEventPage::Repaint()
{
    m_view->viewport()->update();
}

QList<QGraphicsItem *> AlarmEventPage::Cards() const
{
    return m_view->GetGraphicsItems();
}

AlarmEventHandleInfo_t AlarmEventPage::Record(QGraphicsItem *card) const
{
    QVariant data;
    m_view->GetVariantItem(card, data);
    return data.value<AlarmEventHandleInfo_t>();
}

QGraphicsItem *AlarmEventPage::CardOfKey(qint64 key) const
{
    // The view knows its cards on show; a card of an earlier page is no longer one of them.
    const QList<QGraphicsItem *> cards = Cards();
    const auto it = std::find_if(cards.cbegin(), cards.cend(), [this, key](QGraphicsItem *card) {
        // Keys start at 1, so a card without an entry, which reads as 0, matches no record's key.
        return m_keys.value(card) == key;
    });
    return it == cards.cend() ? nullptr : *it;
}

qint64 AlarmEventPage::KeyOf(QGraphicsItem *card) const
{
    // The pointer is only compared, never followed, so a card that is already gone may be passed.
    return Cards().contains(card) ? m_keys.value(card) : 0;
}

QList<QGraphicsItem *> AlarmEventPage::UnhandledCards() const
{
    QList<QGraphicsItem *> cards;
    for (QGraphicsItem *card : Cards()) {
        if (Record(card).iHandleState != kHandleStateHandled)
            cards.append(card);
    }
    return cards;
}

int AlarmEventPage::SelectedCount() const
{
    return m_view->GetAllSelectItems().size();
}

bool AlarmEventPage::IsSelected(QGraphicsItem *card) const
{
    return m_view->GetItemIsSelected(card);
}

void AlarmEventPage::SetSelected(const QList<QGraphicsItem *> &cards, bool selected)
{
    for (QGraphicsItem *card : cards) {
        m_view->SetBtnChecked(card, AlarmEventCardPainter::kSelectButton, selected);
        // The state is read back from the view rather than assumed, and noted so that
        // TakeToggledCard does not take this change for a click.
        if (m_view->GetItemIsSelected(card))
            m_selected.insert(card);
        else
            m_selected.remove(card);
    }
}

// Finds the first card whose toggle differs from the noted state and notes the new state, so each
// change is reported once. With two cards changed, a second call returns the other one.
QGraphicsItem *AlarmEventPage::TakeToggledCard()
{
    for (QGraphicsItem *card : Cards()) {
        const bool selected = m_view->GetItemIsSelected(card);
        if (selected == m_selected.contains(card))
            continue;
        if (selected)
            m_selected.insert(card);
        else
            m_selected.remove(card);
        return card;
    }
    return nullptr;
}

bool AlarmEventPage::TakeResult(const AlarmEventHandleInfo_t &result)
{
    // An event the database could not store (id 0) has no card that is surely its own.
    if (result.iEventId == 0)
        return false;
    for (QGraphicsItem *card : Cards()) {
        AlarmEventHandleInfo_t record = Record(card);
        if (record.iEventId != result.iEventId)
            continue;
        TakeHandlingFields(record, result);
        record.bChecked = false;
        return m_view->UpdateItemInfo(card, QVariant::fromValue(record));
    }
    return false;
}

bool AlarmEventPage::TakeBackResult(int eventId)
{
    // Events that could not be stored share id 0, so it cannot name one card.
    if (eventId == 0)
        return false;
    for (QGraphicsItem *card : Cards()) {
        AlarmEventHandleInfo_t record = Record(card);
        if (record.iEventId != eventId)
            continue;
        TakeBackHandling(record);
        return m_view->UpdateItemInfo(card, QVariant::fromValue(record));
    }
    return false;
}

void AlarmEventPage::TakePicture(QGraphicsItem *card, AlarmEventHandleInfo_t &info,
                                 const QPixmap &thumbnail)
{
    // The caller's record is changed in place and written back to the card at the end, so that
    // both hold the picture.
    info.pixPicture = thumbnail;
    info.bPicLoaded = true;
    CustomItemPic picture;
    picture.strPicPath = info.strPicPath;
    picture.iWidth = AlarmThumbnailLoader::kThumbnailWidth;
    picture.iHeight = AlarmThumbnailLoader::kThumbnailHeight;
    picture.bPixmapIsPicture = true;
    picture.pixPicture = thumbnail;
    m_view->LoadPicPath(card, {picture}, m_painter->DefaultPicturePath());
    m_view->UpdateItemInfo(card, QVariant::fromValue(info));
}

void AlarmEventPage::Paint(QPainter *painter, QGraphicsItem *card,
                           const AlarmEventHandleInfo_t &info, int listWidth, bool batchMode) const
{
    m_painter->Paint(painter, card, info, listWidth, batchMode);
}

} // namespace VarnelUI
