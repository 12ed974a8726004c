#include <TqGui/TqSimpleTextItem.h>

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QStaticText>

namespace TqGUI {

namespace {

constexpr int kMaxLines = 1024;
const char kLinesName[] = "TqSimpleTextItemLines";

// What a layout depends on. Compared and hashed field by field: a key made as one string
// (QFont::key and the numbers as text) costs more than the lookup it serves.
struct LineKey
{
    QString text;
    QFont font;
    qreal wrapWidth = -1;
    int dpi = 0;

    bool operator==(const LineKey &other) const
    {
        return wrapWidth == other.wrapWidth && dpi == other.dpi && text == other.text
               && font == other.font;
    }
};

uint qHash(const LineKey &key, uint seed = 0)
{
    for (const uint part :
         {::qHash(key.text), ::qHash(key.font), ::qHash(key.wrapWidth), ::qHash(key.dpi)})
        seed ^= part + 0x9e3779b9 + (seed << 6) + (seed >> 2);
    return seed;
}

// Items are made anew with every page of cards while their texts repeat: the layouts are kept
// by text, font, wrap width and resolution, for every item of a scene, so that a line is shaped
// once. The scene owns them, so they go before the fonts they were laid out in.
class SceneLines : public QObject
{
public:
    explicit SceneLines(QObject *scene)
        : QObject(scene)
    {
        setObjectName(QLatin1String(kLinesName));
    }
    QHash<LineKey, QStaticText> lines;
};

SceneLines *linesOf(QGraphicsScene *scene)
{
    if (!scene)
        return nullptr;
    auto *lines = dynamic_cast<SceneLines *>(
        scene->findChild<QObject *>(QLatin1String(kLinesName), Qt::FindDirectChildrenOnly));
    return lines ? lines : new SceneLines(scene); // a child of the scene
}

QStaticText layOut(const QPainter &painter, const QString &text, qreal wrapWidth)
{
    QStaticText line(text);
    line.setTextFormat(Qt::PlainText);
    line.setTextWidth(wrapWidth);
    line.prepare(QTransform(), painter.font());
    return line;
}

QStaticText laidOut(QGraphicsScene *scene, const QPainter &painter, const QString &text,
                    qreal wrapWidth)
{
    SceneLines *cache = linesOf(scene);
    if (!cache)
        return layOut(painter, text, wrapWidth);
    const QPaintDevice *device = painter.device();
    const LineKey key{text, painter.font(), wrapWidth, device ? device->logicalDpiY() : 0};
    auto found = cache->lines.find(key);
    if (found == cache->lines.end()) {
        if (cache->lines.size() >= kMaxLines)
            cache->lines.clear();
        found = cache->lines.insert(key, layOut(painter, text, wrapWidth));
    }
    return found.value();
}

} // namespace

TqSimpleTextItem::TqSimpleTextItem(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
}

TqSimpleTextItem::~TqSimpleTextItem() = default;

void TqSimpleTextItem::setText(const QString &text)
{
    if (text == m_text)
        return;
    if (m_rect.isEmpty())
        prepareGeometryChange();
    m_text = text;
    update();
}

QString TqSimpleTextItem::text() const
{
    return m_text;
}

void TqSimpleTextItem::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    if (m_rect.isEmpty())
        prepareGeometryChange();
    m_font = font;
    update();
}

QFont TqSimpleTextItem::font() const
{
    return m_font;
}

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
    if (!m_rect.isEmpty())
        return m_rect;
    return QRectF(QPointF(0, 0), QFontMetricsF(m_font).size(Qt::TextSingleLine, m_text));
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
    const QRectF box = boundingRect();
    painter->setPen(m_pen);
    painter->setFont(font());
    const QStaticText line = laidOut(scene(), *painter, text(), m_wordWrap ? box.width() : -1);
    const QSizeF size = line.size();
    const QPointF at(box.left(), box.top() + (box.height() - size.height()) / 2);
    const bool spills = size.width() > box.width() || size.height() > box.height();
    if (spills) {
        painter->save();
        painter->setClipRect(box, Qt::IntersectClip);
    }
    painter->drawStaticText(at, line);
    if (spills)
        painter->restore();
}

} // namespace TqGUI
