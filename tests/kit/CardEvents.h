#pragma once
#include <QList>

class QGraphicsItem;
namespace SystemCommon {
class CustomItemViewWidget;
}

namespace VarnelTest {

// The event ids behind these cards of a card view, in the same order.
QList<int> CardEventIds(const SystemCommon::CustomItemViewWidget &view,
                        const QList<QGraphicsItem *> &cards);

// Clicks the card's button of that index as the operator does, once the card's painter has
// placed it; the card must be in sight. False when the button does not show within a second.
bool ClickCardButton(SystemCommon::CustomItemViewWidget &view, QGraphicsItem *card, int index);

} // namespace VarnelTest
