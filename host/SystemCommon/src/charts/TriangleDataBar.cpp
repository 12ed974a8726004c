#include <SystemCommon/TriangleDataBar.h>

#include "charts/ChartPen.h"
#include "charts/ChartReadback.h"

#include <QPainter>

#include <algorithm>

namespace SystemCommon {

using Standin::TriangleState;

namespace {

constexpr int kYLabelWidth = 40;
constexpr int kXLabelHeight = 18;

} // namespace

TriangleDataBar::TriangleDataBar(QWidget *parent)
    : QWidget(parent)
    , d(new TriangleState)
{
}

TriangleDataBar::~TriangleDataBar() = default;

void TriangleDataBar::SetTitle(const QString &title)
{
    d->title = title;
    update();
}

void TriangleDataBar::SetAxisData(const AxisData &axis)
{
    d->axis = axis;
    d->lines.clear();
    d->highlighted = -1;
    ++d->axisCalls;
    update();
}

void TriangleDataBar::SetLineData(const TriangleData &line)
{
    d->lines.insert(line.iLineIndex, line);
    update();
}

void TriangleDataBar::OnLineSelect(int iLine, bool bSelect)
{
    if (bSelect)
        d->highlighted = iLine;
    else if (d->highlighted == iLine)
        d->highlighted = -1;
    update();
}

QSize TriangleDataBar::sizeHint() const
{
    return QSize(350, 180);
}

void TriangleDataBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor text = Standin::chartTextColour(*this);
    const QColor grid = Standin::chartTrackColour(*this);
    painter.setPen(text);
    painter.drawText(QRect(0, 0, width(), Standin::kChartTitleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, d->title);

    const AxisData &axis = d->axis;
    const QRectF plot(kYLabelWidth, Standin::kChartTitleHeight + 6,
                      std::max(0, width() - kYLabelWidth - 8),
                      std::max(0, height() - Standin::kChartTitleHeight - 6 - kXLabelHeight));
    const int yLines = std::max(1, axis.iYCount);
    const qint64 yTop = static_cast<qint64>(yLines - 1) * axis.iYStep;
    const auto yOf = [&](qint64 value) {
        return yTop > 0 ? plot.bottom() - plot.height() * value / yTop : plot.bottom();
    };
    const int xCount = std::max(1, axis.iXCount);
    const qreal xStep = plot.width() / xCount;
    const auto xOf = [&](int position) { return plot.left() + xStep * (position + 0.5); };

    d->drawnYLabels.clear();
    for (int i = 0; i < axis.iYCount; ++i) {
        const qreal y = yOf(static_cast<qint64>(i) * axis.iYStep);
        painter.setPen(grid);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        const QString label = i < axis.vecYLabels.size()
                                  ? axis.vecYLabels[i]
                                  : QString::number(static_cast<qint64>(i) * axis.iYStep);
        painter.setPen(text);
        painter.drawText(QRectF(0, y - 8, kYLabelWidth - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                         label);
        d->drawnYLabels << label;
    }
    d->drawnXLabels.clear();
    const int labelStep = std::max(1, axis.iXLabelStep);
    for (int i = 0; i < axis.iXCount && i < axis.vecXLabels.size(); i += labelStep) {
        painter.drawText(QRectF(xOf(i) - xStep / 2, plot.bottom() + 2, xStep, kXLabelHeight),
                         Qt::AlignCenter, axis.vecXLabels[i]);
        d->drawnXLabels << axis.vecXLabels[i];
    }

    d->drawnLines.clear();
    for (auto it = d->lines.cbegin(); it != d->lines.cend(); ++it) {
        const TriangleData &line = it.value();
        QPolygonF points;
        for (int i = 0; i < line.vecValues.size() && i < xCount; ++i)
            points << QPointF(xOf(i), yOf(std::max(0, line.vecValues[i])));
        const bool highlighted = d->highlighted == line.iLineIndex;
        QColor colour = line.lineColor;
        if (d->highlighted >= 0 && !highlighted)
            colour.setAlpha(70);
        if (line.fillColor.isValid() && points.size() > 1) {
            QPolygonF area = points;
            area << QPointF(points.last().x(), plot.bottom())
                 << QPointF(points.first().x(), plot.bottom());
            painter.setPen(Qt::NoPen);
            painter.setBrush(line.fillColor);
            painter.drawPolygon(area);
        }
        painter.setPen(QPen(colour, highlighted ? 3 : 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(points);
        painter.setPen(Qt::NoPen);
        painter.setBrush(line.pointColor.isValid() ? line.pointColor : colour);
        for (const QPointF &point : qAsConst(points))
            painter.drawEllipse(point, highlighted ? 3.5 : 2.5, highlighted ? 3.5 : 2.5);
        if (line.bShowValues) {
            painter.setPen(text);
            for (int i = 0; i < points.size(); ++i)
                painter.drawText(points[i] + QPointF(-10, -6), QString::number(line.vecValues[i]));
        }
        d->drawnLines.insert(line.iLineIndex, points);
    }
    d->drawnHighlight = d->lines.contains(d->highlighted) ? d->highlighted : -1;
    ++d->paints;
}

} // namespace SystemCommon
