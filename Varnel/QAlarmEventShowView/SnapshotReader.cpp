#include "SnapshotReader.h"

#include <QFile>
#include <QImageReader>

namespace VarnelUI {

namespace {

// The size a JPEG of that size is decoded at on its way to target. The decoder halves, quarters
// and eighths a picture on its fast path, while the other eighths the image reader would ask of
// it (three eighths, for a 1920 x 1080 snapshot shown at 540 x 303) go through slow transforms:
// the smallest of those reductions that is still at least the target, exact in both directions,
// is decoded and the rest is scaled. A picture that cannot be halved so is left to the reader.
QSize jpegDecodeSize(const QSize &size, const QSize &target)
{
    QSize decode = size;
    for (int halvings = 0; halvings < 3; ++halvings) {
        const QSize half = decode / 2;
        if (decode.width() % 2 != 0 || decode.height() % 2 != 0 || half.width() < target.width()
            || half.height() < target.height())
            break;
        decode = half;
    }
    return decode == size ? target : decode;
}

} // namespace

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
    const QSize decode = reader.format() == "jpeg" ? jpegDecodeSize(size, target) : target;
    reader.setScaledSize(decode);
    QImage picture;
    if (!reader.read(&picture))
        return QImage();
    if (picture.size() != target)
        picture = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
