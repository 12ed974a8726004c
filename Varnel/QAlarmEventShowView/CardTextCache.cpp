/*
 * Keeps measured, shortened and laid-out card texts in two hash tables, so that repeated paints
 * only look them up. Fit and Width share the table of cuts, while Draw has its own table of static
 * texts.
 */
#include "CardTextCache.h"

#include <SystemCommon/QCommon.h>

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <climits>

namespace VarnelUI {

CardTextCache::Key CardTextCache::KeyOf(const QPainter &painter, int maxWidth, const QString &text)
{
    const QPaintDevice *device = painter.device();
    // The font is no part of the key, so one cache must be used with one font only. The resolution
    // is, since the same text differs in pixels between devices.
    return Key(qMakePair(device ? device->logicalDpiY() : 0, maxWidth), text);
}

CardTextCache::Cut CardTextCache::Fit(const QPainter &painter, const QString &text, int maxWidth)
{
    const Key key = KeyOf(painter, maxWidth, text);
    const auto cached = m_cuts.constFind(key);
    if (cached != m_cuts.constEnd())
        return cached.value();
    const QFontMetrics metrics = painter.fontMetrics();
    Cut cut{text, metrics.horizontalAdvance(text)};
    // With maxWidth 100, a text 80 wide is kept whole; one 130 wide is cut and measured again.
    if (cut.width > maxWidth) {
        QCommon::GetSuitableText(metrics, maxWidth, text, cut.text);
        cut.width = metrics.horizontalAdvance(cut.text);
    }
    // Before the insert: clearing afterwards would drop the new entry.
    MakeRoom(m_cuts);
    m_cuts.insert(key, cut);
    return cut;
}

int CardTextCache::Width(const QPainter &painter, const QString &text)
{
    // No text is wider than INT_MAX, so nothing is cut.
    return Fit(painter, text, INT_MAX).width;
}

void CardTextCache::Draw(QPainter &painter, int x, int y, const QString &text)
{
    const Key key = KeyOf(painter, 0, text);
    auto line = m_lines.find(key);
    if (line == m_lines.end()) {
        QStaticText laidOut(text);
        // Otherwise a name that looks like markup would be laid out as rich text.
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        laidOut.prepare(QTransform(), painter.font());
        MakeRoom(m_lines);
        line = m_lines.insert(key, laidOut);
    }
    // A static text is placed by its top; drawText by its base line.
    painter.drawStaticText(QPointF(x, y - painter.fontMetrics().ascent()), line.value());
}

} // namespace VarnelUI
