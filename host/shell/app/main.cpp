// varnel-host: the stand-in host client. It loads the alarm-centre plug-in, drives it through the
// host's call sequence and shows its tab; see --help.
#include "AlarmHostMenu.h"
#include "AlarmPlayerLauncher.h"
#include "HandlingHostMenu.h"
#include "AlarmSource.h"
#include "ArmingStateMenu.h"
#include "StandinHost.h"
#include "HostWindow.h"
#include "PluginDriver.h"
#include "ShellOptions.h"

#include <TqSkinStandin.h>

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {

enum ExitCode {
    kExitDone = 0,
    kExitNoPlugin = 1,
    kExitUsage = 2,
    kExitNoTab = 3,
    kExitScreenshot = 4,
    kExitNoHost = 5,
    kExitNoPlayer = 6
};

void complain(const QString &message)
{
    std::fprintf(stderr, "varnel-host: %s\n", qPrintable(message));
}

// Without a display the shell still runs, headless, and can write screenshots.
void useOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt reads options of its own from the command line, "-plugin" among them, which would load
    // the shell's --plugin file as a Qt input plug-in. The shell's arguments are its own.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QCoreApplication::setApplicationName(QStringLiteral("varnel-host"));

    VarnelHost::ShellOptions options;
    QString message;
    switch (VarnelHost::ParseShellOptions(arguments, QCoreApplication::applicationDirPath(),
                                          options, message)) {
    case VarnelHost::ParseOutcome::Exit: std::fputs(qPrintable(message), stdout); return kExitDone;
    case VarnelHost::ParseOutcome::Error: complain(message); return kExitUsage;
    case VarnelHost::ParseOutcome::Run: break;
    }

    // The client runs in its own folder: the module addresses its skin as "./Skin/<version>/...".
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    if (!QDir(QStringLiteral("Skin/") + options.skinVersion).exists())
        complain(QStringLiteral("warning: no skin folder Skin/") + options.skinVersion);
    TqGUI::Standin::SetSkinVersion(options.skinVersion);

    VarnelHost::StandinHost services;
    if (options.userNameSet)
        services.UserInfo().SetUserName(options.userName);
    VarnelHost::StandinModulesSetup setup;
    setup.dataFolder = options.dataFolder;
    setup.fixturePath = options.fixturePath;
    setup.skinName = options.skinVersion;
    setup.seedHistoryDays = options.seedHistoryDays;
    QString setupError;
    if (!services.Modules().Configure(setup, &setupError)) {
        complain(QStringLiteral("the host cannot be set up: ") + setupError);
        return kExitNoHost;
    }
    VarnelHost::PluginDriver driver(options.pluginPath);
    if (!driver.Load()) {
        complain(QStringLiteral("cannot load the plug-in: ") + driver.errorString());
        return kExitNoPlugin;
    }
    if (!driver.Start(services.ResourceManagers())) {
        complain(driver.errorString());
        return kExitNoTab;
    }
    const VarnelHost::PluginDriver::Tab tab = driver.CreateTab();
    if (!tab.page) {
        complain(QStringLiteral("the plug-in gives no tab: ") + options.pluginPath);
        return kExitNoTab;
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
    VarnelHost::AddHandlingHostMenu(window.HostMenu(), services.Modules(), tab.page);
    alarms.SetRate(options.alarmRate);

    VarnelHost::AlarmPlayerLauncher player(services);
    if (options.playAlarm > 0) {
        QTimer::singleShot(0, &window, [&] {
            QString error;
            if (!player.Run(options.playAlarm, &window, &error)) {
                complain(QStringLiteral("cannot open the record player: ") + error);
                QCoreApplication::exit(kExitNoPlayer);
            }
        });
    }

    if (options.quitAfterMs >= 0) {
        QTimer::singleShot(options.quitAfterMs, &window, [&window, &options] {
            int code = kExitDone;
            // The record player, when it is up, is what the operator sees.
            QWidget *shown = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                               : &window;
            if (!options.screenshotPath.isEmpty()
                && !shown->grab().save(options.screenshotPath, "PNG")) {
                complain(QStringLiteral("cannot write the screenshot: ") + options.screenshotPath);
                code = kExitScreenshot;
            }
            QCoreApplication::exit(code);
        });
    }
    const int code = QApplication::exec();

    // As the host quits: the plug-in is stopped and released before its tab goes.
    driver.Shutdown();
    window.DeleteTabs();
    return code;
}
