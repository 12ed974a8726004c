/*
 * Paints a title and a series of labelled horizontal bars, stacked in rows or set side by side.
 * The setters store into the shared GraphState and call update(); paintEvent() starts at firstRow,
 * stops at the first bar that does not fit and records what it drew. The wheel moves firstRow, and
 * AddItems() returns it to the start.
 */
#include <SystemCommon/GraphDataBar.h>

#include "charts/ChartPen.h"
#include "charts/ChartReadback.h"

#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace SystemCommon {

using Standin::GraphState;

namespace {

constexpr int kBarHeight = 10;
constexpr int kTextGap = 8;

const QColor kFillColours[] = {{66, 133, 244}, {52, 168, 83}, {251, 188, 5}, {234, 67, 53}};

QColor fillColour(int index)
{
    constexpr int count = int(sizeof(kFillColours) / sizeof(kFillColours[0]));
    // The second modulo handles negative indexes, as % keeps the sign in C++: with 4 colours, -1
    // gives -1 + 4 = 3, and 5 gives 1.
    return kFillColours[((index % count) + count) % count];
}

} // namespace

GraphDataBar::GraphDataBar(QWidget *parent)
    : QWidget(parent)
    , d(new GraphState)
{
}

GraphDataBar::~GraphDataBar() = default;

void GraphDataBar::SetTitle(const QString &title)
{
    d->title = title;
    update();
}

void GraphDataBar::SetLayoutSpace(int space)
{
    d->space = std::max(0, space);
    update();
}

// Replaces the whole list instead of appending to it, and scrolls back to the first bar.
void GraphDataBar::AddItems(const std::vector<SingleBarParam> &items, LayoutType_e layout)
{
    d->items = items;
    d->layout = layout;
    d->firstRow = 0;
    ++d->addCalls;
    update();
}

// Replaces the first bar with the same iIndex as a whole. An unknown iIndex changes no bar, though
// the call is still counted.
void GraphDataBar::SetItemData(const SingleBarParam &item)
{
    ++d->updateCalls;
    const auto found = std::find_if(d->items.begin(), d->items.end(),
                                    [&item](const SingleBarParam &bar) {
                                        return bar.iIndex == item.iIndex;
                                    });
    if (found == d->items.end())
        return;
    *found = item;
    update();
}

QSize GraphDataBar::sizeHint() const
{
    return QSize(500, 180);
}

void GraphDataBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QColor text = Standin::chartTextColour(*this);
    const QColor track = Standin::chartTrackColour(*this);
    painter.setPen(text);
    const QRect titleRect(0, 0, width(), Standin::kChartTitleHeight);
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, d->title);

    d->drawn.clear();
    const int rowHeight = std::max(kBarHeight, metrics.height());
    int x = 0;
    // QRect::bottom() is the last row inside the rectangle, hence the + 1.
    int y = titleRect.bottom() + 1;
    for (size_t i = size_t(std::max(0, d->firstRow)); i < d->items.size(); ++i) {
        const SingleBarParam &item = d->items[i];
        const int blockWidth = item.iNameWidth + kTextGap + item.iBarWidth + kTextGap
                               + metrics.horizontalAdvance(item.strText);
        // Stacked bars are limited by the height only, side-by-side bars by the width only.
        if (d->layout == Layout_Vertical ? y + rowHeight > height() : x + blockWidth > width())
            break;
        const QRect nameRect(x, y, item.iNameWidth, rowHeight);
        const QRect bar(nameRect.right() + 1 + kTextGap, y + (rowHeight - kBarHeight) / 2,
                        item.iBarWidth, kBarHeight);
        // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
        const int value = std::clamp(item.iValue, 0, std::max(0, item.iTotal));
        // Multiplies in 64 bits before dividing: a 120 pixel bar at 30 of 40 fills 90. A total of
        // 0 or less fills nothing.
        const int filled = item.iTotal > 0 ? static_cast<int>(static_cast<qint64>(bar.width())
                                                              * value / item.iTotal)
                                           : 0;
        painter.setPen(text);
        painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(item.strName, Qt::ElideRight, item.iNameWidth));
        painter.fillRect(bar, track);
        painter.fillRect(QRect(bar.topLeft(), QSize(filled, bar.height())),
                         fillColour(item.iColorIndex));
        if (item.bShowRate && item.iTotal > 0) {
            // Uses the clamped value and rounds down: 1 of 3 shows "33%" at scale 100 and "3/10"
            // at scale 10.
            const qint64 rate = static_cast<qint64>(value) * item.iRateScale / item.iTotal;
            const QString share = item.iRateScale == 100
                                      ? QStringLiteral("%1%").arg(rate)
                                      : QStringLiteral("%1/%2").arg(rate).arg(item.iRateScale);
            painter.drawText(bar, Qt::AlignCenter, share);
        }
        painter.drawText(QRect(bar.right() + 1 + kTextGap, y, width(), rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, item.strText);
        // Records the full name, even where the painted one was elided.
        d->drawn.push_back({item.iIndex, bar, filled, item.strName, item.strText});
        if (d->layout == Layout_Vertical)
            y += rowHeight + d->space;
        else
            x += blockWidth + d->space;
    }
    ++d->paints;
}

void GraphDataBar::wheelEvent(QWheelEvent *event)
{
    // The last bar can become the first one shown but not scroll away; an empty list keeps
    // firstRow at 0.
    const int last = std::max(0, int(d->items.size()) - 1);
    const int step = event->angleDelta().y() > 0 ? -1 : 1;
    d->firstRow = std::clamp(d->firstRow + step, 0, last);
    update();
    // Keeps the wheel from also scrolling a parent widget.
    event->accept();
}

} // namespace SystemCommon
