#pragma once
#include "AlarmEventRecordList.h"

#include <SystemCommon/AlarmEventDef.h>

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QString>

#include <memory>

class QGraphicsItem;
class QPainter;
namespace SystemCommon {
class CustomItemViewWidget;
}

namespace VarnelUI {

class QAlarmCommon;
class AlarmEventCardPainter;

// The alarm list's page in the host card view: it turns the page's records into cards, finds
// a card again by its record's key, sets the cards' select toggles, lays the cards out for the
// list's width and paints them. Each card holds a copy of its record; the list keeps the records
// themselves. Nothing here repaints at once, so the list may call it while it holds a lock that
// painting takes. GUI thread only.
class AlarmEventPage
{
public:
    static constexpr int kPageSize = 18;

    // view and texts are borrowed and must outlive the page; the skin version chooses the
    // cards' colours and images.
    AlarmEventPage(SystemCommon::CustomItemViewWidget *view, const QAlarmCommon *texts,
                   const QString &skinVersion);
    ~AlarmEventPage();

    AlarmEventPage(const AlarmEventPage &) = delete;
    AlarmEventPage &operator=(const AlarmEventPage &) = delete;

    // Pages of kPageSize cards, as wide as a list of that width shows them.
    void Init(int listWidth);
    // The records' cards, in the records' order, in place of every card before; an empty page
    // also scrolls back to the top. batchMode: the toggles are shown.
    void Show(const QList<ListedAlarm> &records, bool batchMode);
    // As many cards to a row as fit the list's width, with even gaps around them.
    void LayOut(int listWidth);
    void ScrollTo(int value);
    // Paints every card again, so that the select toggles follow batch mode.
    void Repaint();

    QList<QGraphicsItem *> Cards() const;
    // A card's record; a default record for a card that is gone.
    AlarmEventHandleInfo_t Record(QGraphicsItem *card) const;
    // The card of the record with that key, or null; the key of a card's record, or 0.
    QGraphicsItem *CardOfKey(qint64 key) const;
    qint64 KeyOf(QGraphicsItem *card) const;
    // The cards whose record is not handled.
    QList<QGraphicsItem *> UnhandledCards() const;
    int SelectedCount() const;
    bool IsSelected(QGraphicsItem *card) const;
    // Turns the cards' select toggles on or off; nothing is emitted.
    void SetSelected(const QList<QGraphicsItem *> &cards, bool selected);
    // The card whose toggle the operator turned since the page last looked, or null. A click
    // reports only the card's record, which alone cannot tell two events of id 0 apart.
    QGraphicsItem *TakeToggledCard();
    // The first card of the result's event takes its handling fields; false without one.
    bool TakeResult(const AlarmEventHandleInfo_t &result);
    // The first card of the event shows it unhandled again (TakeBackHandling); false without one.
    bool TakeBackResult(int eventId);
    // The card shows the thumbnail, and info, its record, now holds it too.
    void TakePicture(QGraphicsItem *card, AlarmEventHandleInfo_t &info, const QPixmap &thumbnail);

    // Paints the card of info (the card's record) in card coordinates.
    void Paint(QPainter *painter, QGraphicsItem *card, const AlarmEventHandleInfo_t &info,
               int listWidth, bool batchMode) const;

private:
    SystemCommon::CustomItemViewWidget *const m_view;
    const std::unique_ptr<AlarmEventCardPainter> m_painter;
    QHash<QGraphicsItem *, qint64> m_keys; // the cards on show, by their records' keys
    QSet<QGraphicsItem *> m_selected;      // the cards whose toggle was on when last looked at
};

} // namespace VarnelUI
