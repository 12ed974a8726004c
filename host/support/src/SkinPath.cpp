/*
 * Builds the relative path of a file in a skin's folder, but only for a skin name of ASCII
 * letters, digits, "_" and "-", so the name cannot bring in a separator or a dot.
 */
#include "support/SkinPath.h"

#include <algorithm>

namespace StandinSupport {

bool IsPlainSkinName(const QString &skin)
{
    const auto plain = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
               || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
               || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_')
               || c == QLatin1Char('-');
    };
    return !skin.isEmpty() && std::all_of(skin.cbegin(), skin.cend(), plain);
}

QString SkinFilePath(const QString &skin, const QString &module, const QString &file)
{
    // An empty result means the name was refused; module and file are inserted unchecked.
    if (!IsPlainSkinName(skin))
        return QString();
    return QStringLiteral("./Skin/%1/%2/%3").arg(skin, module, file);
}

} // namespace StandinSupport
