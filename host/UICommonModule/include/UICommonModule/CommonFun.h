#pragma once
#include "UICommonModuleGlobal.h"

#include <QString>

namespace UICommonMdl {

// Skin helpers every client module uses. Safe to call from any thread.
class UICOMMONMODULE_EXPORT CommonFun
{
public:
    // "./Skin/<skin version>/<module>/<file>"; an empty file gives the module's folder, ending
    // in "/". A skin version that is not a plain folder name (letters, digits, "_" and "-")
    // gives an empty path, which loads nothing.
    static QString GetSkinPath(const QString &module, const QString &file = QString());

    // Reads the style sheet at path into styleSheet (UTF-8). False when the file cannot be read;
    // styleSheet is then left as it was.
    static bool loadStyleSheet(const QString &path, QString &styleSheet);
};

} // namespace UICommonMdl
