#include <TqGui/TqSimpleTextItem.h>

#include <QPainter>

namespace TqGUI {

TqSimpleTextItem::TqSimpleTextItem(QGraphicsItem *parent)
    : QGraphicsSimpleTextItem(parent)
{
}

TqSimpleTextItem::~TqSimpleTextItem() = default;

void TqSimpleTextItem::SetRect(const QRectF &rect)
{
    if (rect == m_rect)
        return;
    prepareGeometryChange();
    m_rect = rect;
    update();
}

QRectF TqSimpleTextItem::Rect() const
{
    return m_rect;
}

void TqSimpleTextItem::SetTextPen(const QPen &pen)
{
    if (pen == m_pen)
        return;
    m_pen = pen;
    update();
}

QPen TqSimpleTextItem::TextPen() const
{
    return m_pen;
}

void TqSimpleTextItem::SetWordWrap(bool wrap)
{
    if (wrap == m_wordWrap)
        return;
    m_wordWrap = wrap;
    update();
}

bool TqSimpleTextItem::WordWrap() const
{
    return m_wordWrap;
}

QRectF TqSimpleTextItem::boundingRect() const
{
    return m_rect.isEmpty() ? QGraphicsSimpleTextItem::boundingRect() : m_rect;
}

QPainterPath TqSimpleTextItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

bool TqSimpleTextItem::contains(const QPointF &point) const
{
    return boundingRect().contains(point);
}

void TqSimpleTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                             QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | (m_wordWrap ? Qt::TextWordWrap : 0);
    painter->setPen(m_pen);
    painter->setFont(font());
    painter->drawText(boundingRect(), flags, text());
}

} // namespace TqGUI
