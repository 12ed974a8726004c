#include "ShellHostSetup.h"

#include "ShellApplication.h"
#include "ShellOptions.h"
#include "StandinHost.h"

#include <TqSkinStandin.h>

#include <QDir>

namespace VarnelHost {

bool SetUpShellHost(const ShellOptions &options, StandinHost &host)
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    if (!QDir(QStringLiteral("Skin/") + options.skinVersion).exists())
        ShellApplication::Complain(QStringLiteral("warning: no skin folder Skin/")
                                   + options.skinVersion);
    TqGUI::Standin::SetSkinVersion(options.skinVersion);

    if (options.userNameSet)
        host.UserInfo().SetUserName(options.userName);
    StandinModulesSetup setup;
    setup.dataFolder = options.dataFolder;
    setup.fixturePath = options.fixturePath;
    setup.skinName = options.skinVersion;
    setup.seedHistoryDays = options.seedHistoryDays;
    QString error;
    if (host.Modules().Configure(setup, &error))
        return true;
    ShellApplication::Complain(QStringLiteral("the host cannot be set up: ") + error);
    return false;
}

} // namespace VarnelHost
