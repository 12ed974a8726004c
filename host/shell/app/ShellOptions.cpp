#include "ShellOptions.h"

#include "PluginDriver.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace VarnelHost {

namespace {

constexpr int kScreenshotDelayMs = 1500;

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// The options of the host's own modules: its data, its devices and the alarms they raise.
struct HostModuleOptions
{
    const QCommandLineOption data{QStringLiteral("data"),
                                  QStringLiteral(
                                      "The host's data folder: alarm database, settings, log and "
                                      "snapshots (default: the user's application data folder)."),
                                  QStringLiteral("DIR")};
    const QCommandLineOption
        fixture{QStringLiteral("fixture"),
                QStringLiteral("A JSON file with the host's \"devices\" and \"alarmSchemes\" "
                               "(default: built-in ones)."),
                QStringLiteral("FILE")};
    const QCommandLineOption
        seedHistory{QStringLiteral("seed-history"),
                    QStringLiteral("Fill this many days before today (at most 366) with an "
                                   "alarm history when the database has none."),
                    QStringLiteral("DAYS")};
    const QCommandLineOption rate{QStringLiteral("rate"),
                                  QStringLiteral(
                                      "Alarm events per second that the host raises, at most 1000 "
                                      "(default: 0.5; 0: none)."),
                                  QStringLiteral("N")};

    QList<QCommandLineOption> All() const { return {data, fixture, seedHistory, rate}; }

    bool Read(const QCommandLineParser &parser, ShellOptions &options, QString &message) const
    {
        options.dataFolder = absolute(
            parser.isSet(data) ? parser.value(data)
                               : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        if (parser.isSet(data) && parser.value(data).isEmpty()) {
            message = QStringLiteral("--data takes a folder");
            return false;
        }
        if (parser.isSet(fixture)) {
            if (parser.value(fixture).isEmpty()) {
                message = QStringLiteral("--fixture takes a file name");
                return false;
            }
            options.fixturePath = absolute(parser.value(fixture));
        }
        bool ok = true;
        if (parser.isSet(seedHistory))
            options.seedHistoryDays = parser.value(seedHistory).toInt(&ok);
        if (!ok || options.seedHistoryDays < 0 || options.seedHistoryDays > 366) {
            message = QStringLiteral("--seed-history takes a number of days from 0 to 366: ")
                      + parser.value(seedHistory);
            return false;
        }
        if (parser.isSet(rate))
            options.alarmRate = parser.value(rate).toDouble(&ok);
        if (!ok || !(options.alarmRate >= 0 && options.alarmRate <= 1000)) {
            message = QStringLiteral("--rate takes a number of events per second from 0 to 1000: ")
                      + parser.value(rate);
            return false;
        }
        return true;
    }
};

} // namespace

ParseOutcome ParseShellOptions(const QStringList &arguments, const QString &clientFolder,
                               ShellOptions &options, QString &message)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Stand-in host client: loads the alarm-centre plug-in and shows its tab.\n"
        "Exit codes: 0 done, 1 the plug-in could not be loaded, 2 bad command line,\n"
        "3 the plug-in refused to start or gave no tab, 4 the screenshot could not be written,\n"
        "5 the host could not be set up (fixture or data folder),\n"
        "6 the record player could not be opened for the alarm."));
    // Qt's own options are not passed on to the application, so --help-all has nothing to add.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption
        plugin(QStringLiteral("plugin"),
               QStringLiteral("The client plug-in to load (default: plugins/libVarnelUI.so "
                              "in the shell's folder)."),
               QStringLiteral("PATH"));
    const QCommandLineOption skin(QStringLiteral("skin"),
                                  QStringLiteral(
                                      "The skin version, a folder under Skin/ (default: White)."),
                                  QStringLiteral("VERSION"), QStringLiteral("White"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral(
                                            "Write the window to this PNG file and exit."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption quitAfter(QStringLiteral("quit-after"),
                                       QStringLiteral(
                                           "Exit after this many milliseconds (with --screenshot: "
                                           "take it then; default 1500)."),
                                       QStringLiteral("MS"));
    const QCommandLineOption
        user(QStringLiteral("user"),
             QStringLiteral("The operator's name the host hands out (default: the login name)."),
             QStringLiteral("NAME"));
    const QCommandLineOption playAlarm(QStringLiteral("play-alarm"),
                                       QStringLiteral("Open the record player for the N-th newest "
                                                      "alarm of the history (1: the newest)."),
                                       QStringLiteral("N"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("The window's size (default: 1280x860)."),
                                  QStringLiteral("WxH"));
    parser.addOptions({plugin, skin, screenshot, quitAfter, user, playAlarm, size});
    const HostModuleOptions hostOptions;
    parser.addOptions(hostOptions.All());

    if (!parser.parse(arguments)) {
        message = parser.errorText();
        return ParseOutcome::Error;
    }
    if (parser.isSet(help)) {
        message = parser.helpText();
        return ParseOutcome::Exit;
    }
    if (!parser.positionalArguments().isEmpty()) {
        message = QStringLiteral("unexpected argument: ")
                  + parser.positionalArguments().constFirst();
        return ParseOutcome::Error;
    }

    // The skin version becomes a path component of every skin file the module opens.
    options.skinVersion = parser.value(skin);
    static const QRegularExpression folderName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!folderName.match(options.skinVersion).hasMatch()) {
        message = QStringLiteral("--skin takes a folder name of letters, digits, '-' and '_': ")
                  + options.skinVersion;
        return ParseOutcome::Error;
    }

    options.userNameSet = parser.isSet(user);
    options.userName = parser.value(user);
    options.pluginPath = absolute(parser.isSet(plugin) ? parser.value(plugin)
                                                       : DefaultPluginPath(clientFolder));
    if (parser.isSet(screenshot) && parser.value(screenshot).isEmpty()) {
        message = QStringLiteral("--screenshot takes a file name");
        return ParseOutcome::Error;
    }
    options.screenshotPath = parser.isSet(screenshot) ? absolute(parser.value(screenshot))
                                                      : QString();
    if (parser.isSet(quitAfter)) {
        bool ok = false;
        options.quitAfterMs = parser.value(quitAfter).toInt(&ok);
        if (!ok || options.quitAfterMs < 0) {
            message = QStringLiteral("--quit-after takes a number of milliseconds: ")
                      + parser.value(quitAfter);
            return ParseOutcome::Error;
        }
    } else {
        options.quitAfterMs = options.screenshotPath.isEmpty() ? -1 : kScreenshotDelayMs;
    }
    if (parser.isSet(playAlarm)) {
        bool ok = false;
        options.playAlarm = parser.value(playAlarm).toInt(&ok);
        if (!ok || options.playAlarm < 1) {
            message = QStringLiteral("--play-alarm takes a number from 1 (the newest alarm): ")
                      + parser.value(playAlarm);
            return ParseOutcome::Error;
        }
    }
    if (parser.isSet(size)) {
        static const QRegularExpression sizePattern(
            QStringLiteral("^([1-9]\\d{2,3})x([1-9]\\d{2,3})$"));
        const QRegularExpressionMatch match = sizePattern.match(parser.value(size));
        if (!match.hasMatch()) {
            message = QStringLiteral("--size takes a width and a height of 100 to 9999 pixels, "
                                     "such as 1920x1080: ")
                      + parser.value(size);
            return ParseOutcome::Error;
        }
        options.windowSize = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    if (!hostOptions.Read(parser, options, message))
        return ParseOutcome::Error;
    return ParseOutcome::Run;
}

} // namespace VarnelHost
