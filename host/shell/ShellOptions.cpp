/*
 * Turns the command line into shell options and tells the caller whether to run, to exit after the
 * help text, or to stop with an error. The checks run in a fixed order and the first one that
 * fails ends the parse, with the text for the user in message. Options are filled as the checks
 * go, so on an error they may be only partly set; they are complete only with the Run outcome.
 */
#include "ShellOptions.h"

#include "PluginDriver.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

namespace VarnelHost {

namespace {

constexpr int kScreenshotDelayMs = 1500;

QString Absolute(const QString &path)
{
    // Relative paths are resolved against the working directory at the time of the call, so a
    // later change of directory does not move them.
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

ParseOutcome ParseShellOptions(const QStringList &arguments, const QString &clientFolder,
                               ShellOptions &options, QString &message)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Stand-in host client: loads the alarm-centre plug-in and shows its tab.\n"
        "Exit codes: 0 done, 1 the plug-in could not be loaded, 2 bad command line,\n"
        "3 the plug-in refused to start or gave no tab, 4 the screenshot could not be written."));
    // Qt's own options are not passed on to the application, so --help-all has nothing to add.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption plugin(QStringLiteral("plugin"),
                                    QStringLiteral("The client plug-in to load (default: plugins/libVarnelUI.so "
                                                   "in the shell's folder)."),
                                    QStringLiteral("PATH"));
    const QCommandLineOption skin(QStringLiteral("skin"),
                                  QStringLiteral("The skin version, a folder under Skin/ (default: White)."),
                                  QStringLiteral("VERSION"), QStringLiteral("White"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write the window to this PNG file and exit."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption quitAfter(QStringLiteral("quit-after"),
                                       QStringLiteral("Exit after this many milliseconds (with --screenshot: "
                                                      "take it then; default 1500)."),
                                       QStringLiteral("MS"));
    parser.addOptions({plugin, skin, screenshot, quitAfter});

    // Unlike process(), parse() neither prints nor ends the program; both are left to the caller.
    // A syntax error wins over --help, since it is tested first.
    if (!parser.parse(arguments)) {
        message = parser.errorText();
        return ParseOutcome::Error;
    }
    if (parser.isSet(help)) {
        message = parser.helpText();
        return ParseOutcome::Exit;
    }
    if (!parser.positionalArguments().isEmpty()) {
        message = QStringLiteral("unexpected argument: ") + parser.positionalArguments().constFirst();
        return ParseOutcome::Error;
    }

    // The skin version becomes a path component of every skin file the module opens.
    options.skinVersion = parser.value(skin);
    static const QRegularExpression folderName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    // The pattern admits no dot or slash, so ".." and "a/b" are refused before they get into a
    // path.
    if (!folderName.match(options.skinVersion).hasMatch()) {
        message = QStringLiteral("--skin takes a folder name of letters, digits, '-' and '_': ")
                  + options.skinVersion;
        return ParseOutcome::Error;
    }

    options.pluginPath = Absolute(parser.isSet(plugin) ? parser.value(plugin) : DefaultPluginPath(clientFolder));
    // An empty screenshotPath stands for no screenshot, so an empty file name is refused rather
    // than silently read as that.
    if (parser.isSet(screenshot) && parser.value(screenshot).isEmpty()) {
        message = QStringLiteral("--screenshot takes a file name");
        return ParseOutcome::Error;
    }
    options.screenshotPath = parser.isSet(screenshot) ? Absolute(parser.value(screenshot)) : QString();
    if (parser.isSet(quitAfter)) {
        bool ok = false;
        options.quitAfterMs = parser.value(quitAfter).toInt(&ok);
        // toInt also fails on trailing text and on overflow: "1500ms" is refused, while 0 is
        // accepted.
        if (!ok || options.quitAfterMs < 0) {
            message = QStringLiteral("--quit-after takes a number of milliseconds: ") + parser.value(quitAfter);
            return ParseOutcome::Error;
        }
    } else {
        // Without a screenshot, -1 marks that no time was set; the option itself cannot produce
        // it, as negative values are refused above.
        options.quitAfterMs = options.screenshotPath.isEmpty() ? -1 : kScreenshotDelayMs;
    }
    return ParseOutcome::Run;
}

} // namespace VarnelHost
