#include "SkinImages.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace VarnelSkin {
namespace {

using Paint = std::function<void(QPainter &, const QRectF &)>;

QImage draw(QSize size, const Paint &paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QPen stroke(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawBell(QPainter &p, const QRectF &r, const QColor &colour)
{
    const qreal w = r.width();
    const qreal h = r.height();
    QPainterPath path;
    path.moveTo(r.left() + w * 0.5, r.top() + h * 0.12);
    path.cubicTo(r.left() + w * 0.24, r.top() + h * 0.12, r.left() + w * 0.24, r.top() + h * 0.40,
                 r.left() + w * 0.24, r.top() + h * 0.56);
    path.lineTo(r.left() + w * 0.12, r.top() + h * 0.74);
    path.lineTo(r.left() + w * 0.88, r.top() + h * 0.74);
    path.lineTo(r.left() + w * 0.76, r.top() + h * 0.56);
    path.cubicTo(r.left() + w * 0.76, r.top() + h * 0.40, r.left() + w * 0.76, r.top() + h * 0.12,
                 r.left() + w * 0.5, r.top() + h * 0.12);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.drawEllipse(QPointF(r.left() + w * 0.5, r.top() + h * 0.84), w * 0.10, h * 0.10);
}

void drawCheck(QPainter &p, const QRectF &r, const QColor &colour, qreal width)
{
    p.setPen(stroke(colour, width));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(r.left() + r.width() * 0.26, r.top() + r.height() * 0.52);
    tick.lineTo(r.left() + r.width() * 0.44, r.top() + r.height() * 0.70);
    tick.lineTo(r.left() + r.width() * 0.76, r.top() + r.height() * 0.32);
    p.drawPath(tick);
}

// A landscape glyph on a framed panel: the picture of an event that has none.
Paint noPicture(const SkinPalette &s)
{
    return [s](QPainter &p, const QRectF &r) {
        p.setPen(stroke(s.line, 2));
        p.setBrush(s.panel);
        p.drawRect(r.adjusted(1, 1, -1, -1));
        const QPointF c = r.center();
        const qreal u = r.height() / 8;
        QPainterPath hills;
        hills.moveTo(c.x() - 3 * u, c.y() + 1.5 * u);
        hills.lineTo(c.x() - 1 * u, c.y() - 1 * u);
        hills.lineTo(c.x() + 0.4 * u, c.y() + 0.6 * u);
        hills.lineTo(c.x() + 1.4 * u, c.y() - 0.3 * u);
        hills.lineTo(c.x() + 3 * u, c.y() + 1.5 * u);
        hills.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(s.line);
        p.drawPath(hills);
        p.drawEllipse(QPointF(c.x() + 1.6 * u, c.y() - 1.6 * u), 0.55 * u, 0.55 * u);
    };
}

// A camera glyph on the video colour: a channel's live video before it plays.
Paint noVideo(const SkinPalette &s)
{
    return [s](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(s.video);
        p.drawRect(r);
        const QPointF c = r.center();
        const qreal u = r.height() / 10;
        p.setBrush(s.line);
        p.drawRoundedRect(QRectF(c.x() - 2.5 * u, c.y() - 1.5 * u, 3.6 * u, 3 * u), 0.4 * u,
                          0.4 * u);
        QPolygonF lens;
        lens << QPointF(c.x() + 1.3 * u, c.y() - 0.4 * u)
             << QPointF(c.x() + 2.5 * u, c.y() - 1.2 * u)
             << QPointF(c.x() + 2.5 * u, c.y() + 1.2 * u)
             << QPointF(c.x() + 1.3 * u, c.y() + 0.4 * u);
        p.drawPolygon(lens);
    };
}

Paint playButton(const SkinPalette &s)
{
    return [s](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(s.accent);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        const qreal u = r.width() / 10;
        QPolygonF play;
        play << QPointF(r.left() + 4 * u, r.top() + 3 * u)
             << QPointF(r.left() + 7.2 * u, r.center().y())
             << QPointF(r.left() + 4 * u, r.bottom() - 3 * u);
        p.setBrush(Qt::white);
        p.drawPolygon(play);
    };
}

Paint selectBox(const SkinPalette &s, bool selected)
{
    return [s, selected](QPainter &p, const QRectF &r) {
        const QRectF box = r.adjusted(2, 2, -2, -2);
        p.setPen(stroke(selected ? s.accent : s.line, 1.5));
        p.setBrush(selected ? QBrush(s.accent) : QBrush(s.panel));
        p.drawRoundedRect(box, 3, 3);
        if (selected)
            drawCheck(p, box, Qt::white, 2);
    };
}

Paint handleMark(const QColor &colour)
{
    return [colour](QPainter &p, const QRectF &r) {
        const QRectF ring = r.adjusted(1.5, 1.5, -1.5, -1.5);
        p.setPen(stroke(colour, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ring);
        drawCheck(p, ring, colour, 2);
    };
}

// The host's dialog background: a plain panel with a hairline frame.
Paint dialogPanel(const SkinPalette &s)
{
    return [s](QPainter &p, const QRectF &r) {
        p.setPen(stroke(s.line, 1));
        p.setBrush(s.panel);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    };
}

// The statistics strip's page buttons: a chevron pointing back (left) or on (right) on a
// rounded key.
Paint pageButton(const QColor &key, const QColor &chevron, bool forward)
{
    return [key, chevron, forward](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(key);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        const qreal u = r.width() / 10;
        const qreal tip = forward ? r.left() + 6.2 * u : r.left() + 3.8 * u;
        const qreal back = forward ? r.left() + 4 * u : r.left() + 6 * u;
        QPainterPath mark;
        mark.moveTo(back, r.center().y() - 3 * u);
        mark.lineTo(tip, r.center().y());
        mark.lineTo(back, r.center().y() + 3 * u);
        p.setPen(stroke(chevron, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mark);
    };
}

// The shrink box in the bar between the live view and the list: a slim rounded handle with a
// chevron that points where a click moves the divide (left: the live view goes; right: it
// comes back).
Paint shrinkHandle(const QColor &handle, const QColor &chevron, bool towardsLeft)
{
    return [handle, chevron, towardsLeft](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(handle);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.width() / 2, r.width() / 2);
        const qreal u = r.width() / 10;
        const qreal tip = towardsLeft ? r.left() + 3 * u : r.left() + 7 * u;
        const qreal back = towardsLeft ? r.left() + 7 * u : r.left() + 3 * u;
        QPainterPath mark;
        mark.moveTo(back, r.center().y() - 4 * u);
        mark.lineTo(tip, r.center().y());
        mark.lineTo(back, r.center().y() + 4 * u);
        p.setPen(stroke(chevron, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mark);
    };
}

Paint bell(const QColor &colour)
{
    return [colour](QPainter &p, const QRectF &r) { drawBell(p, r, colour); };
}

// A live-view window's strip button: its four states side by side, as PixmapButtonEx loads them.
Paint fourStates(const std::function<Paint(const QColor &)> &mark, const SkinPalette &s)
{
    const QColor colours[] = {Qt::white, s.accent, s.accentDark, s.disabled};
    return [mark, colours](QPainter &p, const QRectF &r) {
        const qreal w = r.width() / 4;
        for (int state = 0; state < 4; ++state)
            mark(colours[state])(p, QRectF(r.left() + state * w, r.top(), w, r.height()));
    };
}

} // namespace

std::vector<SkinPalette> SkinPalettes()
{
    return {
        {QStringLiteral("White"), QColor("#eef0f4"), QColor("#d9dde5"), QColor("#8a93a3"),
         QColor("#1e88e5"), QColor("#1565c0"), QColor("#c4c9d2")},
        {QStringLiteral("Black"), QColor("#2c3038"), QColor("#181a1f"), QColor("#7d8696"),
         QColor("#3d9bff"), QColor("#2a78cc"), QColor("#4a505b")},
    };
}

std::vector<SkinImage> PaintSkinImages()
{
    std::vector<SkinImage> images;
    const auto addTo = [&images](const QString &version, const QString &folder, const QString &file,
                                 QSize size, const Paint &paint) {
        images.push_back(
            {version + QLatin1Char('/') + folder + QLatin1Char('/') + file, draw(size, paint)});
    };
    const auto add = [&addTo](const QString &version, const QString &file, QSize size,
                              const Paint &paint) {
        addTo(version, QStringLiteral("VarnelUI"), file, size, paint);
    };

    const std::vector<SkinPalette> palettes = SkinPalettes();
    for (const SkinPalette &s : palettes) {
        add(s.version, QStringLiteral("default_ivsPic.png"), QSize(224, 164), noPicture(s));
        add(s.version, QStringLiteral("default_flow.png"), QSize(224, 164), noVideo(s));
        add(s.version, QStringLiteral("default_flow_btn.png"), QSize(48, 48), playButton(s));
        add(s.version, QStringLiteral("unselect-n.png"), QSize(20, 20), selectBox(s, false));
        add(s.version, QStringLiteral("select-n.png"), QSize(20, 20), selectBox(s, true));
        add(s.version, QStringLiteral("handle-n.png"), QSize(20, 20), handleMark(s.line));
        add(s.version, QStringLiteral("handle-h.png"), QSize(20, 20), handleMark(s.accent));
        add(s.version, QStringLiteral("handle-p.png"), QSize(20, 20), handleMark(s.accentDark));
        add(s.version, QStringLiteral("handle-d.png"), QSize(20, 20), handleMark(s.disabled));
        for (const bool forward : {false, true}) {
            const QString name = forward ? QStringLiteral("page_next") : QStringLiteral("page_pre");
            const QColor key = s.panel;
            add(s.version, name + QStringLiteral("-n.png"), QSize(20, 21),
                pageButton(key, s.line, forward));
            add(s.version, name + QStringLiteral("-h.png"), QSize(20, 21),
                pageButton(key, s.accent, forward));
            add(s.version, name + QStringLiteral("-p.png"), QSize(20, 21),
                pageButton(s.accent, Qt::white, forward));
            add(s.version, name + QStringLiteral("-d.png"), QSize(20, 21),
                pageButton(key, s.disabled, forward));
        }
        for (const bool hide : {true, false}) {
            const QString name = hide ? QStringLiteral("shrink_hide")
                                      : QStringLiteral("shrink_show");
            add(s.version, name + QStringLiteral("-n.png"), QSize(10, 48),
                shrinkHandle(s.line, s.panel, hide));
            add(s.version, name + QStringLiteral("-h.png"), QSize(10, 48),
                shrinkHandle(s.accent, Qt::white, hide));
        }
        add(s.version, QStringLiteral("win_alarm.png"), QSize(80, 20), fourStates(bell, s));
        add(s.version, QStringLiteral("win_handle.png"), QSize(80, 20), fourStates(handleMark, s));
        // The host's own folder; the settings popup draws it behind its boxes.
        addTo(s.version, QStringLiteral("main"), QStringLiteral("maindlg.png"), QSize(64, 64),
              dialogPanel(s));
    }

    const SkinPalette &white = palettes.front();
    // The access-control module's people picture, from a theme folder of the host's own; the
    // pop-up of unhandled events shows it until a card's snapshot has loaded.
    addTo(QStringLiteral("theme1"), QStringLiteral("ACS"), QStringLiteral("photo_peopleset.png"),
          QSize(114, 84), noPicture(white));
    add(white.version, QStringLiteral("log.png"), QSize(32, 32), bell(white.accent));
    add(white.version, QStringLiteral("logo-n.png"), QSize(24, 24), bell(white.line));
    add(white.version, QStringLiteral("logo-p.png"), QSize(24, 24), bell(white.accent));
    return images;
}

} // namespace VarnelSkin
