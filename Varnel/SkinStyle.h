#pragma once
#include <QString>

class QWidget;

namespace VarnelUI {

// Applies the style sheet named after the widget's object name (objectName() + ".qss") from the
// host skin folder of the given module; a sheet that does not load leaves the widget as it is.
// Returns whether it loaded.
bool ApplySkinStyleSheet(QWidget *widget, const QString &module = QStringLiteral("VarnelUI"));

// "./Skin/<skin>/<module>/<file>". The skin name comes from the host and becomes a folder of the
// path, so only a plain folder name (letters, digits, "_" and "-") is taken: any other gives an
// empty path, which loads nothing. The host's own skin paths (CommonFun::GetSkinPath, the
// default thumbnail) take the same names. Any thread.
QString SkinFilePath(const QString &skin, const QString &module, const QString &file);

} // namespace VarnelUI
