#include "SnapshotPainter.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

#include <cstdint>

namespace VarnelHost {

namespace {

const QSize kSnapshotSize(640, 360);
constexpr int kJpegQuality = 85;

QPainterPath shape(int alarmType, const QRectF &box)
{
    QPainterPath path;
    switch (alarmType % 3) {
    case 0: path.addEllipse(box); break;
    case 1: path.addRoundedRect(box, 12, 12); break;
    default:
        path.moveTo(box.center().x(), box.top());
        path.lineTo(box.bottomRight());
        path.lineTo(box.bottomLeft());
        path.closeSubpath();
        break;
    }
    return path;
}

} // namespace

QImage PaintSnapshot(const SnapshotScene &scene)
{
    QImage image(kSnapshotSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const int hue = static_cast<int>(scene.sourceHash % 360);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor::fromHsv(hue, 60, 150));
    sky.setColorAt(1, QColor::fromHsv(hue, 90, 60));
    painter.fillRect(image.rect(), sky);

    // Where the object stands moves with the type, so that two alarms of a camera differ.
    // Types come from fixtures and hosts, any int: the product is taken in 64 bits.
    const qreal left = 120 + ((int64_t(scene.alarmType) * 37) % 360 + 360) % 360;
    const QRectF box(left, 130, 140, 150);
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(QColor::fromHsv((hue + 180) % 360, 200, 230));
    painter.drawPath(shape(scene.alarmType, box));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 60, 60), 3));
    painter.drawRect(box.adjusted(-10, -10, 10, 10));

    painter.fillRect(QRect(0, 0, image.width(), 58), QColor(0, 0, 0, 150));
    QFont font = painter.font();
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(12, 4, image.width() - 24, 26), Qt::AlignLeft | Qt::AlignVCenter,
                     scene.cameraName);
    font.setBold(false);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(QRect(12, 30, image.width() - 24, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     scene.timeText);
    painter.drawText(QRect(12, 30, image.width() - 24, 24), Qt::AlignRight | Qt::AlignVCenter,
                     scene.alarmName);
    return image;
}

bool WriteSnapshot(const QString &path, const SnapshotScene &scene)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Readers may open the file the moment it appears: it appears whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!PaintSnapshot(scene).save(&file, "JPEG", kJpegQuality)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace VarnelHost
