#pragma once
#include "ShellOptions.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace VarnelHost {

// What varnel-host was asked to do on its command line.
struct HostOptions
{
    ShellOptions shell;
    QString pluginPath;          // absolute
    double alarmRate = 0.5;      // alarm events per second that the host's devices raise; 0 none
    QSize windowSize{1280, 860}; // the shell's window, which the tab fills below the menu
};

// Parses varnel-host's arguments. Relative paths are taken from the current directory at the
// time of the call; the plug-in defaults to the one in the client folder.
ParseOutcome ParseHostOptions(const QStringList &arguments, const QString &clientFolder,
                              HostOptions &options, QString &message);

} // namespace VarnelHost
