#pragma once
#include "TqGuiGlobal.h"

#include <QFont>
#include <QGraphicsItem>
#include <QPen>
#include <QRectF>
#include <QString>

namespace TqGUI {

// A line of text on a graphics item, laid into a box of the caller's: left-aligned, vertically
// centred and cut at the box's edges, in the text pen's colour and the item's font. Without a
// box (an empty rectangle) the item keeps the extent of its text. Setters that change nothing
// schedule no repaint, so a painter may call them on every paint; a text is laid out when it is
// first painted, and a text painted before by any item of its scene is not laid out again.
// GUI thread only.
class TQGUI_EXPORT TqSimpleTextItem : public QGraphicsItem
{
public:
    explicit TqSimpleTextItem(QGraphicsItem *parent = nullptr);
    ~TqSimpleTextItem() override;

    void setText(const QString &text);
    QString text() const;
    void setFont(const QFont &font);
    QFont font() const;

    // The box, in the item's own coordinates.
    void SetRect(const QRectF &rect);
    QRectF Rect() const;

    void SetTextPen(const QPen &pen);
    QPen TextPen() const;

    // Wrapped text breaks at word boundaries inside the box; otherwise it stays on one line.
    void SetWordWrap(bool wrap);
    bool WordWrap() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF &point) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QString m_text;
    QFont m_font;
    QRectF m_rect;
    QPen m_pen{Qt::black};
    bool m_wordWrap = false;
};

} // namespace TqGUI
