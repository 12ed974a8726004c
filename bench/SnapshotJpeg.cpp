#include "SnapshotJpeg.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>

QByteArray SnapshotJpeg()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(QColor(40, 50, 60));
    QPainter painter(&image);
    for (int i = 0; i < 40; ++i)
        painter.fillRect(QRect((i * 211) % 1800, (i * 97) % 1000, 240, 160),
                         QColor::fromHsv(i * 9, 180, 220));
    painter.drawText(QRect(0, 0, 1920, 1080), Qt::AlignCenter, QStringLiteral("snapshot"));
    painter.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return data;
}

bool WriteSnapshotJpeg(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(SnapshotJpeg()) > 0;
}
