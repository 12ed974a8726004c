#include "HandleAlarmEventPictures.h"

#include "SkinStyle.h"
#include "SnapshotReader.h"

#include <TqGui/TqSkin.h>

#include <QPainter>

namespace VarnelUI::HandleAlarmEventPictures {

namespace {

QString skinImage(const char *file)
{
    return SkinFilePath(TqGUI::GetSkinVersion(), QStringLiteral("VarnelUI"), QLatin1String(file));
}

QPixmap scaledDefault(const QString &path)
{
    return QPixmap::fromImage(QImage(path).scaled(kDefaultThumbnailSize, Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation));
}

} // namespace

QString DefaultSnapshotPath()
{
    return skinImage("default_ivsPic.png");
}

QString DefaultVideoPath()
{
    return skinImage("default_flow.png");
}

QString PlayButtonPath()
{
    return skinImage("default_flow_btn.png");
}

QImage DecodeFitted(const QString &path, const QSize &box)
{
    // A snapshot from outside is read within the caps, and decoded at the size it is shown.
    return path.isEmpty() ? QImage()
                          : SnapshotReader::Read(path, box, SnapshotReader::Fit::ScaleToFit);
}

QImage ThumbnailBase(const QImage &picture)
{
    if (picture.isNull())
        return QImage();
    return picture.scaled(kThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage OverlayImage(const QImage &base, const QImage &button)
{
    if (base.isNull())
        return QImage();
    QImage result(base.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(result.rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, base);
    painter.setCompositionMode(QPainter::CompositionMode_Overlay);
    painter.drawImage(25, 13, button);
    painter.end();
    return result;
}

QPixmap VideoThumbnail(const QImage &thumbnailBase)
{
    const QImage button = QImage(PlayButtonPath())
                              .scaled(kPlayButtonSize, Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation);
    const QImage overlaid = OverlayImage(thumbnailBase, button);
    if (overlaid.isNull())
        return scaledDefault(DefaultVideoPath());
    return QPixmap::fromImage(overlaid);
}

QPixmap SnapshotThumbnail(const QImage &thumbnailBase)
{
    if (thumbnailBase.isNull())
        return scaledDefault(DefaultSnapshotPath());
    return QPixmap::fromImage(thumbnailBase);
}

} // namespace VarnelUI::HandleAlarmEventPictures
