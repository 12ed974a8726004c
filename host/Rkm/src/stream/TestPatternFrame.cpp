/*
 * Paints one test frame in memory and returns it as JPEG bytes. SizeOf picks the dimensions for a
 * stream type, and Jpeg draws bars, a moving marker and a caption strip at the size it is given,
 * then hands the image to encoded.
 */
#include "stream/TestPatternFrame.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace Rkm::Standin::TestPatternFrame {

namespace {

const QColor kBars[] = {Qt::white,   Qt::yellow, Qt::cyan, Qt::green,
                        Qt::magenta, Qt::red,    Qt::blue, Qt::black};
constexpr int kJpegQuality = 70;

QByteArray encoded(const QImage &image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", kJpegQuality);
    return jpeg;
}

} // namespace

QSize SizeOf(int streamType)
{
    switch (streamType) {
    case 1: return QSize(480, 270);
    case 3: return QSize(176, 144);
    // Type 2 lands here, and so does any unknown type, so the size is never empty.
    default: return QSize(352, 288);
    }
}

QByteArray Jpeg(const std::string &cameraId, const QSize &size, int64_t timeMs, uint64_t frameNo)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int barCount = int(std::size(kBars));
    // The widths from SizeOf divide evenly by the eight bars: 480 gives 60, 176 gives 22.
    const int barWidth = qMax(1, size.width() / barCount);
    for (int bar = 0; bar < barCount; ++bar)
        painter.fillRect(bar * barWidth, 0, barWidth, size.height(), kBars[bar]);
    // The remainder is taken in 64 bits before narrowing, so a large frame number stays within the
    // width: frame 500 at width 480 gives 20.
    const int moving = int(frameNo % uint64_t(qMax(1, size.width())));
    painter.fillRect(moving, 0, qMax(2, size.width() / 40), size.height(), Qt::darkGray);
    // Half-transparent strip, tall enough for the two 18-pixel text lines below.
    painter.fillRect(0, size.height() - 36, size.width(), 36, QColor(0, 0, 0, 160));
    // Text needs the fonts of a GUI application; a process without one gets the bars alone.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        painter.end();
        return encoded(image);
    }
    painter.setPen(Qt::white);
    const QString time = QDateTime::fromMSecsSinceEpoch(timeMs).toString(
        QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    painter.drawText(QRect(6, size.height() - 36, size.width() - 12, 18),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(cameraId));
    painter.drawText(QRect(6, size.height() - 18, size.width() - 12, 18),
                     Qt::AlignLeft | Qt::AlignVCenter, time);
    // Painting must end before the image is read for encoding.
    painter.end();
    return encoded(image);
}

} // namespace Rkm::Standin::TestPatternFrame
