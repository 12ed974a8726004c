// varnel-host: the stand-in host client. It loads the alarm-centre plug-in, drives it through the
// host's call sequence and shows its tab; see --help.
#include "AlarmHostMenu.h"
#include "AlarmSource.h"
#include "ArmingStateMenu.h"
#include "HandlingHostMenu.h"
#include "HostOptions.h"
#include "HostWindow.h"
#include "PluginDriver.h"
#include "ShellApplication.h"
#include "ShellHostSetup.h"
#include "StandinHost.h"
#include "TimedExit.h"

#include <QDir>

int main(int argc, char **argv)
{
    using VarnelHost::ShellApplication;
    ShellApplication app(argc, argv, QStringLiteral("varnel-host"));

    VarnelHost::HostOptions options;
    QString message;
    if (const auto exitCode = VarnelHost::ExitCodeFor(
            VarnelHost::ParseHostOptions(app.Arguments(), QCoreApplication::applicationDirPath(),
                                         options, message),
            message))
        return *exitCode;

    VarnelHost::StandinHost services;
    if (!VarnelHost::SetUpShellHost(options.shell, services))
        return VarnelHost::kExitNoHost;
    VarnelHost::PluginDriver driver(options.pluginPath);
    if (!driver.Load()) {
        ShellApplication::Complain(QStringLiteral("cannot load the plug-in: ")
                                   + driver.errorString());
        return VarnelHost::kExitNoPlugin;
    }
    if (!driver.Start(services.ResourceManagers())) {
        ShellApplication::Complain(driver.errorString());
        return VarnelHost::kExitNoTab;
    }
    const VarnelHost::PluginDriver::Tab tab = driver.CreateTab();
    if (!tab.page) {
        ShellApplication::Complain(QStringLiteral("the plug-in gives no tab: ")
                                   + options.pluginPath);
        return VarnelHost::kExitNoTab;
    }

    VarnelHost::HostWindow window;
    VarnelHost::AddArmingStateMenu(window.HostMenu());
    window.AddTab(*tab.provider, tab.page);
    window.resize(options.windowSize);
    window.show();
    // The host's devices start raising alarms once the tab is up.
    const QString snapshots = QDir(services.Modules().DataFolder())
                                  .filePath(QStringLiteral("snapshots"));
    VarnelHost::AlarmSource alarms(services.Modules(), snapshots);
    VarnelHost::AddAlarmHostMenu(window.HostMenu(), services.Modules(), alarms);
    VarnelHost::AddHandlingHostMenu(window.HostMenu(), services.Modules());
    alarms.SetRate(options.alarmRate);

    const VarnelHost::TimedExit timedExit(options.shell, &window);
    const int code = QApplication::exec();

    // As the host quits: the plug-in is stopped and released before its tab goes.
    driver.Shutdown();
    window.DeleteTabs();
    return code;
}
