/*
 * Builds skin file paths and loads widget style sheets through the host's common functions.
 */
#include "SkinStyle.h"

#include <UICommonModule/CommonFun.h>

#include <QWidget>

#include <algorithm>

namespace VarnelUI {

namespace {

// Compares ASCII ranges rather than using QChar::isLetter, which accepts letters of other scripts.
// Dots and slashes fail, so ".." and "a/b" are refused.
bool isPlainFolderName(const QString &name)
{
    const auto plain = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
               || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
               || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_')
               || c == QLatin1Char('-');
    };
    return !name.isEmpty() && std::all_of(name.cbegin(), name.cend(), plain);
}

} // namespace

bool ApplySkinStyleSheet(QWidget *widget, const QString &module)
{
    const QString path = UICommonMdl::CommonFun::GetSkinPath(module, widget->objectName()
                                                                         + QStringLiteral(".qss"));
    QString styleSheet;
    if (!UICommonMdl::CommonFun::loadStyleSheet(path, styleSheet))
        return false;
    widget->setStyleSheet(styleSheet);
    return true;
}

QString SkinFilePath(const QString &skin, const QString &module, const QString &file)
{
    if (!isPlainFolderName(skin))
        return QString();
    // The three-argument arg() substitutes in one pass, so a "%1" inside a value is not expanded
    // again.
    return QStringLiteral("./Skin/%1/%2/%3").arg(skin, module, file);
}

} // namespace VarnelUI
