#include <UICommonModule/CommonFun.h>

#include <TqGui/TqSkin.h>

#include <support/SkinPath.h>

#include <QFile>

namespace UICommonMdl {

QString CommonFun::GetSkinPath(const QString &module, const QString &file)
{
    return StandinSupport::SkinFilePath(TqGUI::GetSkinVersion(), module, file);
}

bool CommonFun::loadStyleSheet(const QString &path, QString &styleSheet)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    styleSheet = QString::fromUtf8(bytes);
    return true;
}

} // namespace UICommonMdl
