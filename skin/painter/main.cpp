// Paints the skin's images into a skin root folder: varnel-skin-painter <build>/bin/Skin
#include "SkinImages.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SKIN_ROOT\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    const std::vector<VarnelSkin::SkinImage> images = VarnelSkin::PaintSkinImages();
    for (const VarnelSkin::SkinImage &entry : images) {
        const QString path = root.filePath(entry.relativePath);
        if (!QDir().mkpath(QFileInfo(path).path()) || !entry.image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
