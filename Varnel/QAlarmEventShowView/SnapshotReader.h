#pragma once
#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

namespace VarnelUI {

// Reads alarm snapshots, which come from outside: a file may be of any size and hold a picture
// of any dimensions. A file above kMaxFileBytes is refused before it is read, and a picture above
// kMaxPixels as soon as its header tells its size; a picture is decoded no larger than it is to
// be shown (a JPEG decoder scales while it decodes), so that a small file of a huge picture never
// costs its full size in memory. Any thread.
class SnapshotReader
{
public:
    static constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;
    static constexpr qint64 kMaxPixels = 8192LL * 4096; // a frame of 8K video fits
    // The largest a snapshot is shown whole: a 4K screen. A view scales it to its own size.
    static constexpr QSize kLargestShown{3840, 2160};

    enum class Fit {
        ScaleToFit, // up or down, so that it just fits
        ShrinkOnly, // down where it is larger, never up
    };

    // Whether a file of that size may be read at all.
    static bool SizeAllowed(qint64 bytes) { return bytes > 0 && bytes <= kMaxFileBytes; }
    // The picture in the device, at its size fitted into bounds (aspect ratio kept, smooth); null
    // when it is not a picture or is above kMaxPixels (then *tooLarge is set, when given).
    static QImage Decode(QIODevice *device, const QSize &bounds, Fit fit, bool *tooLarge = nullptr);
    // The picture of the file as Decode gives it; null also for a file that is missing, empty or
    // above kMaxFileBytes.
    static QImage Read(const QString &path, const QSize &bounds, Fit fit);
};

} // namespace VarnelUI
