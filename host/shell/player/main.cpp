// varnel-player: the module's record player for one alarm of the stand-in host's history, with
// the host set up as varnel-host sets it up; see --help.
#include "AlarmPlayerLauncher.h"
#include "ShellApplication.h"
#include "ShellHostSetup.h"
#include "ShellOptions.h"
#include "StandinHost.h"
#include "TimedExit.h"

#include <TqGui/TqMessageNotify.h>

namespace {

struct PlayerOptions
{
    VarnelHost::ShellOptions shell;
    int playAlarm = 1; // the n-th newest alarm of the history
};

VarnelHost::ParseOutcome parsePlayerOptions(const QStringList &arguments, PlayerOptions &options,
                                            QString &message)
{
    VarnelHost::ShellOptionParser parser(QStringLiteral(
        "Stand-in host's record player: opens the alarm-centre module's record player for an\n"
        "alarm of the host's history.\n"
        "Exit codes: 0 done, 2 bad command line, 4 the screenshot could not be written,\n"
        "5 the host could not be set up (fixture or data folder),\n"
        "6 the record player could not be opened for the alarm."));
    const QCommandLineOption playAlarm(QStringLiteral("play-alarm"),
                                       QStringLiteral("Open the record player for the N-th newest "
                                                      "alarm of the history (default: 1, the "
                                                      "newest)."),
                                       QStringLiteral("N"));
    parser.AddOption(playAlarm);
    const VarnelHost::ParseOutcome outcome = parser.Parse(arguments, options.shell, message);
    if (outcome != VarnelHost::ParseOutcome::Run || !parser.Parser().isSet(playAlarm))
        return outcome;
    bool ok = false;
    options.playAlarm = parser.Parser().value(playAlarm).toInt(&ok);
    if (!ok || options.playAlarm < 1) {
        message = QStringLiteral("--play-alarm takes a number from 1 (the newest alarm): ")
                  + parser.Parser().value(playAlarm);
        return VarnelHost::ParseOutcome::Error;
    }
    return outcome;
}

// The host's notifications (the player's refusals among them) have no window to show in here:
// they are written out as they come, from whichever thread adds them, so that one added just
// before the program ends is not lost.
void reportNotifications()
{
    QObject::connect(
        TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance(),
        &TqGUI::TqMessageNotify::SignalNotificationAdded, QCoreApplication::instance(),
        [](TqGUI::TqMessageNotify::Kind, const QString &title, const QString &text) {
            VarnelHost::ShellApplication::Complain(
                QStringLiteral("notification: ")
                + (title.isEmpty() ? text : title + QStringLiteral(": ") + text));
        },
        Qt::DirectConnection);
}

} // namespace

int main(int argc, char **argv)
{
    using VarnelHost::ShellApplication;
    ShellApplication app(argc, argv, QStringLiteral("varnel-player"));

    PlayerOptions options;
    QString message;
    const VarnelHost::ParseOutcome parsed = parsePlayerOptions(app.Arguments(), options, message);
    if (const auto exitCode = VarnelHost::ExitCodeFor(parsed, message))
        return *exitCode;

    VarnelHost::StandinHost services;
    if (!VarnelHost::SetUpShellHost(options.shell, services))
        return VarnelHost::kExitNoHost;
    reportNotifications();

    // The player's own loop is the program's: the timed exit ends it, as does the operator.
    const VarnelHost::TimedExit timedExit(options.shell, nullptr);
    VarnelHost::AlarmPlayerLauncher player(services);
    QString error;
    if (!player.Run(options.playAlarm, nullptr, &error)) {
        ShellApplication::Complain(QStringLiteral("cannot open the record player: ") + error);
        return VarnelHost::kExitNoPlayer;
    }
    return timedExit.ExitCode();
}
