#include "SnapshotReader.h"

#include <QFile>
#include <QImageReader>

namespace VarnelUI {

QImage SnapshotReader::Decode(QIODevice *device, const QSize &bounds, Fit fit, bool *tooLarge)
{
    QImageReader reader(device);
    const QSize size = reader.size();
    const bool refused = size.isValid() && qint64(size.width()) * size.height() > kMaxPixels;
    if (tooLarge)
        *tooLarge = refused;
    if (!size.isValid() || refused)
        return QImage();
    QSize target = size;
    if (fit == Fit::ScaleToFit || size.width() > bounds.width() || size.height() > bounds.height())
        target = size.scaled(bounds, Qt::KeepAspectRatio);
    if (target.isEmpty())
        return QImage();
    reader.setScaledSize(target);
    QImage picture;
    if (!reader.read(&picture))
        return QImage();
    return picture;
}

QImage SnapshotReader::Read(const QString &path, const QSize &bounds, Fit fit)
{
    QFile file(path);
    if (!SizeAllowed(file.size()) || !file.open(QIODevice::ReadOnly))
        return QImage();
    return Decode(&file, bounds, fit);
}

} // namespace VarnelUI
