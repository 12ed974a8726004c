/*
 * Reads the event ids behind a view's cards and presses card buttons with simulated mouse clicks.
 */
#include "CardEvents.h"

#include <SystemCommon/AlarmEventDef.h>
#include <SystemCommon/CustomItemViewWidget.h>

#include <QGraphicsPixmapItem>
#include <QTest>
#include <QVariant>

#include <map>

namespace VarnelTest {

QList<int> CardEventIds(const SystemCommon::CustomItemViewWidget &view,
                        const QList<QGraphicsItem *> &cards)
{
    QList<int> ids;
    for (QGraphicsItem *card : cards) {
        QVariant data;
        view.GetVariantItem(card, data);
        // Data of another type yields a default record's id, so the result still has one entry per
        // card.
        ids << data.value<AlarmEventHandleInfo_t>().iEventId;
    }
    return ids;
}

bool ClickCardButton(SystemCommon::CustomItemViewWidget &view, QGraphicsItem *card, int index)
{
    QGraphicsPixmapItem *button = nullptr;
    // Asks the view afresh on each poll; qWaitFor processes events in between, which lets the
    // painter place the button.
    const auto shown = [&] {
        std::map<QGraphicsPixmapItem *, CustomItemBtn> buttons;
        view.GetOperateBtnItem(card, buttons);
        for (const auto &entry : buttons) {
            if (entry.second.iIndex == index)
                button = entry.first;
        }
        return button && button->isVisible();
    };
    if (!QTest::qWaitFor(shown, 1000))
        return false;
    // The mouse event goes to the viewport, so the button's centre is mapped from scene to view
    // coordinates.
    const QPoint at = view.mapFromScene(button->sceneBoundingRect().center());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

} // namespace VarnelTest
