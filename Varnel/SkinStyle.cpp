#include "SkinStyle.h"

#include <UICommonModule/CommonFun.h>

#include <QWidget>

namespace VarnelUI {

bool ApplySkinStyleSheet(QWidget *widget, const QString &module)
{
    const QString path = UICommonMdl::CommonFun::GetSkinPath(
        module, widget->objectName() + QStringLiteral(".qss"));
    QString styleSheet;
    if (!UICommonMdl::CommonFun::loadStyleSheet(path, styleSheet))
        return false;
    widget->setStyleSheet(styleSheet);
    return true;
}

} // namespace VarnelUI
