#include "CardEvents.h"

#include <SystemCommon/AlarmEventDef.h>
#include <SystemCommon/CustomItemViewWidget.h>

#include <QVariant>

namespace VarnelTest {

QList<int> CardEventIds(const SystemCommon::CustomItemViewWidget &view,
                        const QList<QGraphicsItem *> &cards)
{
    QList<int> ids;
    for (QGraphicsItem *card : cards) {
        QVariant data;
        view.GetVariantItem(card, data);
        ids << data.value<AlarmEventHandleInfo_t>().iEventId;
    }
    return ids;
}

} // namespace VarnelTest
