#include "HostOptions.h"

#include "PluginDriver.h"

#include <QRegularExpression>

namespace VarnelHost {

ParseOutcome ParseHostOptions(const QStringList &arguments, const QString &clientFolder,
                              HostOptions &options, QString &message)
{
    ShellOptionParser parser(QStringLiteral(
        "Stand-in host client: loads the alarm-centre plug-in and shows its tab.\n"
        "The module's record player for an alarm of the history is a program of its own,\n"
        "varnel-player (tools/run-shell.sh --play-alarm N runs it).\n"
        "Exit codes: 0 done, 1 the plug-in could not be loaded, 2 bad command line,\n"
        "3 the plug-in refused to start or gave no tab, 4 the screenshot could not be written,\n"
        "5 the host could not be set up (fixture or data folder)."));
    const QCommandLineOption
        plugin(QStringLiteral("plugin"),
               QStringLiteral("The client plug-in to load (default: plugins/libVarnelUI.so "
                              "in the shell's folder)."),
               QStringLiteral("PATH"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("The window's size (default: 1280x860)."),
                                  QStringLiteral("WxH"));
    const QCommandLineOption rate(QStringLiteral("rate"),
                                  QStringLiteral(
                                      "Alarm events per second that the host raises, at most 1000 "
                                      "(default: 0.5; 0: none)."),
                                  QStringLiteral("N"));
    for (const QCommandLineOption &option : {plugin, size, rate})
        parser.AddOption(option);

    const ParseOutcome outcome = parser.Parse(arguments, options.shell, message);
    if (outcome != ParseOutcome::Run)
        return outcome;
    const QCommandLineParser &values = parser.Parser();
    options.pluginPath = AbsoluteOptionPath(values.isSet(plugin) ? values.value(plugin)
                                                                 : DefaultPluginPath(clientFolder));
    if (values.isSet(size)) {
        static const QRegularExpression sizePattern(
            QStringLiteral("^([1-9]\\d{2,3})x([1-9]\\d{2,3})$"));
        const QRegularExpressionMatch match = sizePattern.match(values.value(size));
        if (!match.hasMatch()) {
            message = QStringLiteral("--size takes a width and a height of 100 to 9999 pixels, "
                                     "such as 1920x1080: ")
                      + values.value(size);
            return ParseOutcome::Error;
        }
        options.windowSize = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    bool ok = true;
    if (values.isSet(rate))
        options.alarmRate = values.value(rate).toDouble(&ok);
    if (!ok || !(options.alarmRate >= 0 && options.alarmRate <= 1000)) {
        message = QStringLiteral("--rate takes a number of events per second from 0 to 1000: ")
                  + values.value(rate);
        return ParseOutcome::Error;
    }
    return ParseOutcome::Run;
}

} // namespace VarnelHost
