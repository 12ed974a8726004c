/*
 * Draws one video window from its state: moving bars with a label while it plays, a waiting text
 * when it just holds a camera, or its number when empty. Paint lays these over the background,
 * then adds text, drag band and frames, so later layers cover earlier ones. Frame renders the
 * camera picture alone into an image through the same paintPicture. Nothing carries over from one
 * call to the next; the movement comes from the nowMs passed in.
 */
#include "playctrl/VideoWndPainter.h"

#include "playctrl/VideoWndState.h"

#include <QDateTime>
#include <QPainter>
#include <QStringList>

namespace VideoWndPainter {
namespace {

const QColor kBackground(0x1b, 0x1f, 0x24);
const QColor kNumberText(0x5a, 0x64, 0x70);
const QColor kWaitingText(0x9a, 0xa4, 0xb0);
const QColor kSelectedFrame(0x2f, 0x8f, 0xff);
const QColor kAlarmFrame(0xe0, 0x30, 0x30);
const QColor kBand(0xff, 0xd4, 0x00);
const QColor kRecordTag(0xff, 0x40, 0x40);

// One bar width per this many milliseconds: the pattern crosses the picture in 7 seconds.
constexpr qint64 kMsPerBar = 1000;

// The largest frame side a camera sends.
constexpr int kMaxFrameSide = 8192;

QString streamText(int streamType)
{
    switch (streamType) {
    case 1: return QStringLiteral("Main stream");
    case 2: return QStringLiteral("Assist stream 1");
    case 3: return QStringLiteral("Assist stream 2");
    default: return QStringLiteral("Stream %1").arg(streamType);
    }
}

// The size follows the area but stays readable: with divisor 10, a height of 120 gives 12 pixels,
// 60 is raised to 9 and 400 is cut to 18.
void setFontHeight(QPainter &painter, const QRect &area, int divisor)
{
    QFont font = painter.font();
    font.setPixelSize(qBound(9, area.height() / divisor, 18));
    painter.setFont(font);
}

// Colour bars in picture space (0..1 in both directions), moved right with the time and
// mapped through the window's zoom.
void paintBars(QPainter &painter, const QRect &picture, const VideoWndState &state, qint64 nowMs)
{
    const QVector<QColor> &colours = PatternColours();
    const int count = colours.size();
    const QRectF shown = state.Shown();
    const double barWidth = 1.0 / count;
    // Runs from 0 up to 1 and starts over: with seven colours, 3500 ms gives 0.5. The remainder is
    // taken on the integers, before the large epoch time turns into a double.
    const double phase = double(nowMs % (kMsPerBar * count)) / (kMsPerBar * count);

    painter.save();
    // Set before the transform, so it is in window pixels. When zoomed, the bars reach beyond the
    // picture and would otherwise paint over the rest of the window.
    painter.setClipRect(picture);
    // The transforms act on a point in reverse order: subtract the shown corner, scale, move to
    // the picture. With (0.25, 0.25, 0.5, 0.5) shown 400 pixels wide, the scale is 800 and x 0.5
    // lands 200 pixels from the picture's left.
    painter.translate(picture.topLeft());
    painter.scale(picture.width() / shown.width(), picture.height() / shown.height());
    painter.translate(-shown.topLeft());
    // Two rounds of bars, because the phase shifts the pattern right and would leave a gap behind
    // it. At phase 0.5 the negative bars cover -0.5 to 0.5 and the others 0.5 to 1.5.
    for (int bar = -count; bar < count; ++bar) {
        const double left = phase + bar * barWidth;
        // Adding count keeps the index from going negative: bar -1 takes colour 6, the last one,
        // which belongs left of bar 0.
        painter.fillRect(QRectF(left, 0, barWidth, 1), colours[(bar + count) % count]);
    }
    // Drops the clip and the transform, since the label is laid out in window pixels.
    painter.restore();
}

void paintLabel(QPainter &painter, const QRect &picture, const QStringList &lines)
{
    // The font has to be set before the metrics are taken, or the box would be sized for another
    // font.
    setFontHeight(painter, picture, 10);
    const QFontMetrics metrics(painter.font());
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    const int height = metrics.height() * lines.size();
    // Leaves 6 pixels free on the left and right of the text and 4 above and below.
    QRect box(0, 0, width + 12, height + 8);
    box.moveCenter(picture.center());
    painter.fillRect(box, QColor(0, 0, 0, 200));
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, lines.join(QLatin1Char('\n')));
}

// What the camera sends: the bars and the label with the camera, stream and time.
void paintPicture(QPainter &painter, const QRect &picture, const VideoWndState &state, qint64 nowMs)
{
    paintBars(painter, picture, state, nowMs);
    paintLabel(painter, picture,
               {QString::fromStdString(state.record.strCameraId),
                streamText(state.record.iStreamType),
                QDateTime::fromMSecsSinceEpoch(nowMs).toString(
                    QStringLiteral("yyyy-MM-dd hh:mm:ss"))});
}

QStringList stateTags(const Play_Wnd_Info &record, const VideoWndState &state)
{
    QStringList tags;
    if (record.iRecording)
        tags << QStringLiteral("REC");
    if (record.iEZoom)
        tags << QStringLiteral("E-ZOOM");
    if (state.ivsShow)
        tags << QStringLiteral("IVS");
    if (record.iAudioState || record.iAudioState2)
        tags << QStringLiteral("AUDIO");
    if (record.iTalkState || record.iTalkState2)
        tags << QStringLiteral("TALK");
    if (record.iInstantReplay)
        tags << QStringLiteral("REPLAY");
    return tags;
}

void paintTags(QPainter &painter, const QRect &window, const QStringList &tags)
{
    if (tags.isEmpty())
        return;
    setFontHeight(painter, window, 14);
    painter.setPen(kRecordTag);
    painter.drawText(window.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop,
                     tags.join(QLatin1Char(' ')));
}

void paintCentredText(QPainter &painter, const QRect &window, const QString &text,
                      const QColor &colour, int divisor)
{
    setFontHeight(painter, window, divisor);
    painter.setPen(colour);
    painter.drawText(window, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void paintFrame(QPainter &painter, const QRect &window, const QColor &colour, int inset)
{
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its line, so the extra 1 keeps it inside the window. Inset
    // 0 covers the outermost two pixels and inset 2 the next two, which lets the selection and
    // alarm frames show together.
    painter.drawRect(window.adjusted(inset + 1, inset + 1, -inset - 1, -inset - 1));
}

} // namespace

// paintBars takes its bar count from this list, so another colour would narrow the bars and
// lengthen the cycle by one kMsPerBar.
const QVector<QColor> &PatternColours()
{
    static const QVector<QColor> colours{QColor(0xc0, 0xc0, 0xc0), QColor(0xc0, 0xc0, 0x00),
                                         QColor(0x00, 0xc0, 0xc0), QColor(0x00, 0xc0, 0x00),
                                         QColor(0xc0, 0x00, 0xc0), QColor(0xc0, 0x00, 0x00),
                                         QColor(0x00, 0x00, 0xc0)};
    return colours;
}

QRect PictureRect(const VideoWndState &state, const QRect &window)
{
    // Width and height fall back to the picture's own size separately, so setting just one of them
    // mixes the two.
    const int width = state.scaleWidth > 0 ? state.scaleWidth : state.record.iPicWidth;
    const int height = state.scaleHeight > 0 ? state.scaleHeight : state.record.iPicHeight;
    // Without scale mode 1 or a usable size there is no proportion to keep, and the picture fills
    // the window.
    if (state.scaleMode != 1 || width <= 0 || height <= 0)
        return window;
    QSize size(width, height);
    // A 1920 x 1080 picture in an 800 x 600 window becomes 800 x 450, with 75 pixels of background
    // above and below.
    size.scale(window.size(), Qt::KeepAspectRatio);
    QRect picture(QPoint(), size);
    picture.moveCenter(window.center());
    return picture;
}

void Paint(QPainter &painter, const QRect &window, const VideoWndState &state,
           const Options &options)
{
    const Play_Wnd_Info &record = state.record;
    painter.fillRect(window, kBackground);
    // Playing is tested first, because a playing window can hold a camera id too and would
    // otherwise show the waiting text.
    if (state.IsPlaying()) {
        paintPicture(painter, PictureRect(state, window), state, options.nowMs);
        // The tags go to the window's corner, not the picture's, so they stay put when the scale
        // mode shrinks the picture.
        paintTags(painter, window, stateTags(record, state));
    } else if (state.HasCamera()) {
        paintCentredText(painter, window,
                         QString::fromStdString(record.strCameraId)
                             + QStringLiteral("\nwaiting for the device"),
                         kWaitingText, 12);
    } else if (options.showNumber) {
        paintCentredText(painter, window, QString::number(options.wndNumber), kNumberText, 4);
    }
    if (!state.text.isEmpty())
        paintCentredText(painter, window, state.text, Qt::white, 10);
    if (!options.band.isEmpty()) {
        painter.setPen(QPen(kBand, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(options.band);
    }
    if (state.alarmMark)
        paintFrame(painter, window, kAlarmFrame, 2);
    if (options.selected)
        paintFrame(painter, window, kSelectedFrame, 0);
}

QImage Frame(const VideoWndState &state, qint64 nowMs)
{
    const int width = state.record.iPicWidth;
    const int height = state.record.iPicHeight;
    // The size comes from the record, so it is checked before an image of that size is allocated.
    if (!state.IsPlaying() || width < 1 || height < 1 || width > kMaxFrameSide
        || height > kMaxFrameSide)
        return QImage();
    QImage frame(width, height, QImage::Format_RGB32);
    QPainter painter(&frame);
    VideoWndState whole = state; // the camera's frame: a zoom is the window's, not the camera's
    whole.zoom = QRectF();
    // The whole image is passed as the picture, bypassing PictureRect, so the window's scale mode
    // does not affect the frame.
    paintPicture(painter, frame.rect(), whole, nowMs);
    return frame;
}

} // namespace VideoWndPainter
