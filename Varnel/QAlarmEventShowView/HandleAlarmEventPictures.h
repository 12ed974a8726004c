#pragma once
#include <QImage>
#include <QPixmap>
#include <QString>

namespace VarnelUI {

// The pictures of the handling dialog: its default images from the skin and its thumbnails.
// GUI thread only (pixmaps).
namespace HandleAlarmEventPictures {

constexpr QSize kThumbnailSize{100, 75};
constexpr QSize kDefaultThumbnailSize{210, 175};
constexpr QSize kPlayButtonSize{49, 49};

// The skin's images, for the host skin version.
QString DefaultSnapshotPath();
QString DefaultVideoPath();
QString PlayButtonPath();

// The picture at path fitted into box (aspect ratio kept, smooth; a smaller picture is scaled
// up), decoded at that size where the format allows (JPEG); null when it is missing, unreadable
// or too large to read (SnapshotReader).
QImage DecodeFitted(const QString &path, const QSize &box);
// The picture scaled to the thumbnail size (aspect ratio ignored, smooth); null for null.
QImage ThumbnailBase(const QImage &picture);

// A transparent image of the base's size, the base drawn on it, then the button at (25, 13) in
// the Overlay composition mode; null for a null base.
QImage OverlayImage(const QImage &base, const QImage &button);

// The live-video thumbnail: the scaled snapshot with the play button over it, or the skin's
// default video image at 210x175 when there is no snapshot.
QPixmap VideoThumbnail(const QImage &thumbnailBase);
// The snapshot thumbnail: the scaled snapshot, or the default snapshot image at 210x175.
QPixmap SnapshotThumbnail(const QImage &thumbnailBase);

} // namespace HandleAlarmEventPictures

} // namespace VarnelUI
