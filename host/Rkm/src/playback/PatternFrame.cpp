/*
 * Paints one test picture for a moment of recording time and compresses it to JPEG in memory,
 * keeping no state between calls.
 */
#include "playback/PatternFrame.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QPainter>

namespace Rkm::Standin {

QByteArray patternFrameJpeg(int64_t timeMs, const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    static const QColor kBars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green,
                                   Qt::magenta, Qt::red, Qt::blue};
    const int barCount = int(std::size(kBars));
    const int barWidth = std::max(1, size.width() / barCount);
    // The bars move one pixel per 40 ms and start over after a picture width: at width 352, 4000
    // ms gives a shift of 100. The width is the divisor, so size must not be empty.
    const int shift = int((timeMs / 40) % size.width());
    for (int i = 0; i <= barCount; ++i)
        painter.fillRect((i * barWidth + shift) % (barWidth * barCount) - barWidth, 0,
                         barWidth, size.height(), kBars[i % barCount]);
    // The lower third goes black over the bars, so that the white time stays readable whatever
    // colour passes behind it.
    painter.fillRect(0, size.height() * 2 / 3, size.width(), size.height() / 3, Qt::black);
    QFont font = painter.font();
    font.setPixelSize(std::max(8, size.height() / 12));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, size.height() * 2 / 3, size.width(), size.height() / 3),
                     Qt::AlignCenter,
                     QDateTime::fromMSecsSinceEpoch(timeMs, Qt::UTC)
                         .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")));
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 70);
    return jpeg;
}

} // namespace Rkm::Standin
