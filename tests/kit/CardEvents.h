#pragma once
#include <QList>

class QGraphicsItem;
namespace SystemCommon {
class CustomItemViewWidget;
}

namespace VarnelTest {

// The event ids behind these cards of the alarm list's card view, in the same order.
QList<int> CardEventIds(const SystemCommon::CustomItemViewWidget &view,
                        const QList<QGraphicsItem *> &cards);

} // namespace VarnelTest
