#pragma once
#include <QSize>
#include <QString>
#include <QStringList>

namespace VarnelHost {

// What the shell was asked to do on its command line.
struct ShellOptions
{
    QString pluginPath;       // absolute
    QString skinVersion;      // a plain folder name under Skin/
    QString screenshotPath;   // absolute; empty when no screenshot is wanted
    int quitAfterMs = -1;     // -1: run until the window is closed
    bool userNameSet = false; // --user given: the operator is userName, else the login name
    QString userName;
    QString dataFolder;          // absolute: the host's alarm database, settings, log and snapshots
    QString fixturePath;         // absolute; empty: the built-in devices and alarm schemes
    int seedHistoryDays = 0;     // 0 to 366 days before today
    double alarmRate = 0.5;      // alarm events per second that the host's devices raise; 0 none
    int playAlarm = 0;           // open the record player for the n-th newest alarm; 0 none
    QSize windowSize{1280, 860}; // the shell's window, which the tab fills below the menu
};

enum class ParseOutcome {
    Run,   // the options are filled in
    Exit,  // help was asked for: print the message to stdout and exit 0
    Error, // print the message to stderr and exit with a usage error
};

// Parses the shell's arguments. Relative paths are taken from the current directory at the time
// of the call; the plug-in defaults to the one in the client folder.
ParseOutcome ParseShellOptions(const QStringList &arguments, const QString &clientFolder,
                               ShellOptions &options, QString &message);

} // namespace VarnelHost
