#pragma once
#include <QString>

namespace StandinSupport {

// The host's one way from a skin version to its files, "./Skin/<skin>/<module>/<file>" from the
// client folder, for the style sheets, the images and the default thumbnail alike. The skin is
// the host's setting but becomes a folder name: one that is not a plain name (letters, digits,
// "_" and "-") gives an empty path, so that no skin name can leave the skin folder. Any thread.
bool IsPlainSkinName(const QString &skin);
QString SkinFilePath(const QString &skin, const QString &module, const QString &file);

} // namespace StandinSupport
