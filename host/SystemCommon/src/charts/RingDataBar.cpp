/*
 * Paints a value's share of a total as a ring with text in its centre and, when expanded, two rows
 * below it, and reports clicks on those areas. The setters store into the shared RingState and
 * call update(). paintEvent() and AreaAt() both take their geometry from layOut(), so the
 * clickable areas follow what is painted. A press remembers its area, and the release emits the
 * signal only if it ends in the same one.
 */
#include <SystemCommon/RingDataBar.h>

#include "charts/ChartPen.h"
#include "charts/ChartReadback.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace SystemCommon {

using Standin::RingState;

namespace {

constexpr int kRowHeight = 18;

struct RingLayout
{
    QRect title;
    QRectF ring; // the ring's square, inside the pen
    qreal penWidth = 0;
    QRect rows[2];
};

// Splits the widget into title, ring and rows. At 200 x 200 without rows, the body below the title
// is 178 high, the side is min(184, 170) = 170 and the pen about 18.9; expanding takes 36 from the
// height and leaves a side of 134.
RingLayout layOut(const QRect &rect, bool expand)
{
    RingLayout layout;
    layout.title = QRect(rect.left(), rect.top(), rect.width(), Standin::kChartTitleHeight);
    const int rowsHeight = expand ? 2 * kRowHeight : 0;
    const QRect body(rect.left(), layout.title.bottom() + 1, rect.width(),
                     rect.height() - layout.title.height() - rowsHeight);
    // Zero when the widget is too small for the margins, instead of a negative side.
    const int side = std::max(0, std::min(body.width() - 16, body.height() - 8));
    layout.penWidth = std::max<qreal>(4, side / 9.0);
    const QRectF square(body.center().x() - side / 2.0 + 0.5, body.center().y() - side / 2.0 + 0.5,
                        side, side);
    // A pen is centred on its outline, so moving the outline in by half the pen width keeps the
    // stroke inside the square.
    const qreal inset = layout.penWidth / 2;
    layout.ring = square.adjusted(inset, inset, -inset, -inset);
    for (int i = 0; i < 2; ++i) {
        // Filled in without expand too, but then the rows lie below the widget's rectangle, so
        // users of the layout check expand first.
        layout.rows[i] = QRect(rect.left(), body.bottom() + 1 + i * kRowHeight, rect.width(),
                               kRowHeight);
    }
    return layout;
}

// The widget's font, a little smaller where that makes a long title fit.
QFont titleFont(QFont font, const QString &title, int width)
{
    // Three steps at most; paintEvent() elides a title that is still too wide.
    for (int step = 0; step < 3 && QFontMetrics(font).horizontalAdvance(title) > width; ++step) {
        // pixelSize() is -1 for a font set in points, so each kind is reduced in its own unit.
        if (font.pixelSize() > 0)
            font.setPixelSize(font.pixelSize() - 1);
        else
            font.setPointSizeF(font.pointSizeF() - 0.75);
    }
    return font;
}

// Rounds to the nearest percent in integers by adding half a divisor: 1 of 3 gives 203 / 6 = 33, 2
// of 3 gives 403 / 6 = 67. The value is not clamped, so 150 of 100 gives 150.
int sharePercent(int value, int total)
{
    if (total <= 0)
        return 0;
    return static_cast<int>((static_cast<qint64>(value) * 200 + total)
                            / (2 * static_cast<qint64>(total)));
}

} // namespace

RingDataBar::RingDataBar(QWidget *parent)
    : QWidget(parent)
    , d(new RingState)
{
    // Lets the enum travel through queued connections under its qualified name.
    qRegisterMetaType<RingAreaType_e>("SystemCommon::RingAreaType_e");
}

RingDataBar::~RingDataBar() = default;

void RingDataBar::SetData(int value, int total, bool bPercentOnly)
{
    d->value = value;
    d->total = total;
    d->percentOnly = bPercentOnly;
    update();
}

void RingDataBar::SetTitle(const QString &title)
{
    d->title = title;
    update();
}

void RingDataBar::SetNumInRadius(bool inRadius)
{
    d->numInRadius = inRadius;
    update();
}

void RingDataBar::SetShadowColor(const QColor &colour)
{
    d->shadowColor = colour;
    update();
}

// Applies to the centre text only; title and rows keep the palette's colour. An invalid colour
// returns the centre to the palette too.
void RingDataBar::SetTextColor(const QColor &colour)
{
    d->textColor = colour;
    update();
}

void RingDataBar::SetExpand(bool expand)
{
    d->expand = expand;
    update();
}

void RingDataBar::SetExpandTitle(const QString &valueTitle, const QString &restTitle)
{
    d->valueTitle = valueTitle;
    d->restTitle = restTitle;
    update();
}

// Tests the title first, then the ring, then the rows, so a point belongs to one area at most.
RingAreaType_e RingDataBar::AreaAt(const QPoint &pos) const
{
    const RingLayout layout = layOut(rect(), d->expand);
    if (layout.title.contains(pos))
        return RingArea_Title;
    const QPointF offset = QPointF(pos) - layout.ring.center();
    // The stroke reaches half a pen width beyond the outline. The test covers the whole disc, so a
    // click on the centre text counts as the ring.
    const qreal outer = layout.ring.width() / 2 + layout.penWidth / 2;
    if (offset.x() * offset.x() + offset.y() * offset.y() <= outer * outer)
        return RingArea_Ring;
    if (d->expand && layout.rows[0].contains(pos))
        return RingArea_Value;
    if (d->expand && layout.rows[1].contains(pos))
        return RingArea_Rest;
    return RingArea_None;
}

QSize RingDataBar::sizeHint() const
{
    return QSize(200, 200);
}

QSize RingDataBar::minimumSizeHint() const
{
    return QSize(80, 80);
}

void RingDataBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const RingLayout layout = layOut(rect(), d->expand);
    const QColor text = Standin::chartTextColour(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(text);
    painter.setFont(titleFont(font(), d->title, layout.title.width()));
    painter.drawText(layout.title, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(d->title, Qt::ElideRight,
                                                      layout.title.width()));
    // The title may have used a smaller font; the centre and the rows are measured with the
    // widget's own.
    painter.setFont(font());

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Standin::chartTrackColour(*this), layout.penWidth));
    painter.drawEllipse(layout.ring);
    // Clamped for the arc only, which thus stops at a full circle; the texts below show the value
    // as given.
    const int value = std::clamp(d->value, 0, std::max(0, d->total));
    // Qt measures arcs in 1/16 degree, 5760 to a circle: 1 of 4 gives 1440. The product is taken
    // in 64 bits so large values do not overflow.
    d->drawnSpan16 = d->total > 0
                         ? static_cast<int>(static_cast<qint64>(value) * 360 * 16 / d->total)
                         : 0;
    if (d->drawnSpan16 > 0) {
        // The default square cap would lengthen both ends of the arc by half the pen width and
        // overstate small shares.
        painter.setPen(QPen(d->shadowColor, layout.penWidth, Qt::SolidLine, Qt::FlatCap));
        // Qt counts angles anticlockwise from three o'clock, so 90 * 16 is the top and a negative
        // span runs clockwise.
        painter.drawArc(layout.ring, 90 * 16, -d->drawnSpan16);
    }

    // This list is both what the loop below draws and the record of the last paint, so it is
    // rebuilt each time.
    d->drawnCentre.clear();
    if (d->numInRadius)
        d->drawnCentre << QString::number(d->total);
    d->drawnCentre << QStringLiteral("%1%").arg(sharePercent(d->value, d->total));
    if (!d->percentOnly)
        d->drawnCentre << QStringLiteral("%1/%2").arg(d->value).arg(d->total);
    painter.setPen(d->textColor.isValid() ? d->textColor : text);
    const int lineHeight = fontMetrics().height();
    // Centres the block of lines vertically: three lines of 16 start 24 above the ring's centre.
    QRectF line(layout.ring.left(),
                layout.ring.center().y() - lineHeight * d->drawnCentre.size() / 2.0,
                layout.ring.width(), lineHeight);
    for (const QString &centre : qAsConst(d->drawnCentre)) {
        painter.drawText(line, Qt::AlignCenter, centre);
        line.translate(0, lineHeight);
    }

    d->drawnRows.clear();
    if (d->expand) {
        const int counts[2] = {d->value, d->total - d->value};
        const QString titles[2] = {d->valueTitle, d->restTitle};
        const QColor swatches[2] = {d->shadowColor, Standin::chartTrackColour(*this)};
        for (int i = 0; i < 2; ++i) {
            const QString row = QStringLiteral("%1 %2").arg(titles[i]).arg(counts[i]);
            d->drawnRows << row;
            const QRect &rowRect = layout.rows[i];
            const QFontMetrics metrics = fontMetrics();
            const int textWidth = metrics.horizontalAdvance(row);
            // The 14 pixels hold the 8 pixel swatch and a gap of 6, so swatch and text are centred
            // as one.
            const int left = rowRect.center().x() - (textWidth + 14) / 2;
            painter.setPen(Qt::NoPen);
            painter.setBrush(swatches[i]);
            painter.drawRect(QRect(left, rowRect.center().y() - 4, 8, 8));
            painter.setPen(text);
            painter.drawText(QRect(left + 14, rowRect.top(), textWidth + 2, rowRect.height()),
                             Qt::AlignVCenter | Qt::AlignLeft, row);
        }
    }
    ++d->paints;
}

void RingDataBar::mousePressEvent(QMouseEvent *event)
{
    // Pressing another mouse button sets no area, so the release that follows does not count as a
    // click.
    d->pressed = event->button() == Qt::LeftButton ? AreaAt(event->pos()) : RingArea_None;
    event->accept();
}

void RingDataBar::mouseReleaseEvent(QMouseEvent *event)
{
    const RingAreaType_e area = AreaAt(event->pos());
    const bool clicked = event->button() == Qt::LeftButton && area != RingArea_None
                         && area == d->pressed;
    // Reset before the signal, so the next release needs a press of its own.
    d->pressed = RingArea_None;
    event->accept();
    // Last: a receiver may run a modal loop here, or have the ring deleted later.
    if (clicked)
        emit SignalMouseClicked(area);
}

} // namespace SystemCommon
