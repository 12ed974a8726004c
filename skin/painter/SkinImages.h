#pragma once
#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace VarnelSkin {

// The colours one skin version draws with.
struct SkinPalette
{
    QString version;   // folder name under Skin/, as the host's skin version names it
    QColor panel;      // picture placeholders
    QColor video;      // the empty video frame
    QColor line;       // outlines and glyphs at rest
    QColor accent;     // hover, selection, the active tab icon
    QColor accentDark; // pressed
    QColor disabled;
};

// One image of the skin: where it goes below the skin root ("White/VarnelUI/log.png") and its pixels.
struct SkinImage
{
    QString relativePath;
    QImage image;
};

// The light "White" and the dark "Black" skin.
std::vector<SkinPalette> SkinPalettes();

// Every image the module addresses, for each skin version, and the tab icons, which the host
// reads from the White folder whatever skin it runs. Needs no QGuiApplication: it paints shapes only.
std::vector<SkinImage> PaintSkinImages();

} // namespace VarnelSkin
