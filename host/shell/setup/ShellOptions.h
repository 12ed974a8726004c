#pragma once
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace VarnelHost {

// What every shell program was asked on its command line: the skin, the screenshot and when to
// quit, the operator, and the host's data and devices.
struct ShellOptions
{
    QString skinVersion;      // a plain folder name under Skin/
    QString screenshotPath;   // absolute; empty when no screenshot is wanted
    int quitAfterMs = -1;     // -1: run until the window is closed
    bool userNameSet = false; // --user given: the operator is userName, else the login name
    QString userName;
    QString dataFolder;      // absolute: the host's alarm database, settings, log and snapshots
    QString fixturePath;     // absolute; empty: the built-in devices and alarm schemes
    int seedHistoryDays = 0; // 0 to 366 days before today
};

enum class ParseOutcome {
    Run,   // the options are filled in
    Exit,  // help was asked for: print the message to stdout and exit 0
    Error, // print the message to stderr and exit with a usage error
};

// The command line of a shell program: --help and the options of ShellOptions, with the
// program's own added beside them. Relative paths are taken from the current directory at the
// time of Parse.
class ShellOptionParser
{
public:
    // description: what the program does and its exit codes, shown by --help.
    explicit ShellOptionParser(const QString &description);

    ShellOptionParser(const ShellOptionParser &) = delete;
    ShellOptionParser &operator=(const ShellOptionParser &) = delete;

    // An option of the program's own; read it from Parser() once Parse gave Run.
    void AddOption(const QCommandLineOption &option);

    // Run: the shell's options are filled in and the program's own can be read.
    ParseOutcome Parse(const QStringList &arguments, ShellOptions &options, QString &message);

    const QCommandLineParser &Parser() const { return m_parser; }

private:
    bool ReadHostOptions(ShellOptions &options, QString &message) const;

    QCommandLineParser m_parser;
    const QCommandLineOption m_help;
    const QCommandLineOption m_skin;
    const QCommandLineOption m_screenshot;
    const QCommandLineOption m_quitAfter;
    const QCommandLineOption m_user;
    const QCommandLineOption m_data;
    const QCommandLineOption m_fixture;
    const QCommandLineOption m_seedHistory;
};

// How a program ends on a command line that asks for no run: the help written to the standard
// output (exit code kExitDone), a problem to the standard error (kExitUsage). Nothing for Run.
std::optional<int> ExitCodeFor(ParseOutcome outcome, const QString &message);

// A path given on the command line, made absolute from the current directory.
QString AbsoluteOptionPath(const QString &path);

} // namespace VarnelHost
