#pragma once
#include <QApplication>
#include <QString>
#include <QStringList>

namespace VarnelHost {

// The exit codes of the shell programs, one table so that a code means the same in each.
enum ShellExitCode {
    kExitDone = 0,
    kExitNoPlugin = 1, // varnel-host: the plug-in could not be loaded
    kExitUsage = 2,
    kExitNoTab = 3, // varnel-host: the plug-in refused to start or gave no tab
    kExitScreenshot = 4,
    kExitNoHost = 5,
    kExitNoPlayer = 6 // varnel-player: the record player could not be opened for the alarm
};

// The application of a shell program. Without a display it runs on Qt's offscreen platform, so
// screenshots work on a headless machine. Qt sees none of the command line: it reads options of
// its own, "-plugin" among them, which would load the shell's --plugin file as a Qt input
// plug-in. The arguments are the shell's alone. GUI thread.
class ShellApplication
{
public:
    ShellApplication(int argc, char **argv, const QString &name);

    ShellApplication(const ShellApplication &) = delete;
    ShellApplication &operator=(const ShellApplication &) = delete;

    // The program's arguments, its own name first.
    const QStringList &Arguments() const { return m_arguments; }

    // Writes "<program>: message" to the standard error.
    static void Complain(const QString &message);

private:
    QStringList m_arguments; // first: read before the application picks its platform
    int m_qtArgc = 1;        // QApplication keeps a reference to it
    char *m_qtArgv[2];
    QApplication m_app;
};

} // namespace VarnelHost
