#include "ShellOptions.h"

#include "ShellApplication.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdio>

namespace VarnelHost {

namespace {

constexpr int kScreenshotDelayMs = 1500;

// Every shell program plays the one client, so each keeps the client's data folder by default,
// whatever its own name.
QString defaultDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("varnel-host"));
}

} // namespace

std::optional<int> ExitCodeFor(ParseOutcome outcome, const QString &message)
{
    switch (outcome) {
    case ParseOutcome::Exit: std::fputs(qPrintable(message), stdout); return kExitDone;
    case ParseOutcome::Error: ShellApplication::Complain(message); return kExitUsage;
    case ParseOutcome::Run: break;
    }
    return std::nullopt;
}

QString AbsoluteOptionPath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

ShellOptionParser::ShellOptionParser(const QString &description)
    // Qt's own options are not passed on to the program, so --help-all has nothing to add.
    : m_help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help."))
    , m_skin(QStringLiteral("skin"),
             QStringLiteral("The skin version, a folder under Skin/ (default: White)."),
             QStringLiteral("VERSION"), QStringLiteral("White"))
    , m_screenshot(QStringLiteral("screenshot"),
                   QStringLiteral("Write the window to this PNG file and exit."),
                   QStringLiteral("FILE"))
    , m_quitAfter(QStringLiteral("quit-after"),
                  QStringLiteral("Exit after this many milliseconds (with --screenshot: take it "
                                 "then; default 1500)."),
                  QStringLiteral("MS"))
    , m_user(QStringLiteral("user"),
             QStringLiteral("The operator's name the host hands out (default: the login name)."),
             QStringLiteral("NAME"))
    , m_data(QStringLiteral("data"),
             QStringLiteral("The host's data folder: alarm database, settings, log and snapshots "
                            "(default: the user's application data folder)."),
             QStringLiteral("DIR"))
    , m_fixture(QStringLiteral("fixture"),
                QStringLiteral("A JSON file with the host's \"devices\" and \"alarmSchemes\" "
                               "(default: built-in ones)."),
                QStringLiteral("FILE"))
    , m_seedHistory(QStringLiteral("seed-history"),
                    QStringLiteral("Fill this many days before today (at most 366) with an "
                                   "alarm history when the database has none."),
                    QStringLiteral("DAYS"))
{
    m_parser.setApplicationDescription(description);
    m_parser.addOptions(
        {m_help, m_skin, m_screenshot, m_quitAfter, m_user, m_data, m_fixture, m_seedHistory});
}

void ShellOptionParser::AddOption(const QCommandLineOption &option)
{
    m_parser.addOption(option);
}

ParseOutcome ShellOptionParser::Parse(const QStringList &arguments, ShellOptions &options,
                                      QString &message)
{
    if (!m_parser.parse(arguments)) {
        message = m_parser.errorText();
        return ParseOutcome::Error;
    }
    if (m_parser.isSet(m_help)) {
        message = m_parser.helpText();
        return ParseOutcome::Exit;
    }
    if (!m_parser.positionalArguments().isEmpty()) {
        message = QStringLiteral("unexpected argument: ")
                  + m_parser.positionalArguments().constFirst();
        return ParseOutcome::Error;
    }

    // The skin version becomes a path component of every skin file the module opens.
    options.skinVersion = m_parser.value(m_skin);
    static const QRegularExpression folderName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!folderName.match(options.skinVersion).hasMatch()) {
        message = QStringLiteral("--skin takes a folder name of letters, digits, '-' and '_': ")
                  + options.skinVersion;
        return ParseOutcome::Error;
    }

    options.userNameSet = m_parser.isSet(m_user);
    options.userName = m_parser.value(m_user);
    if (m_parser.isSet(m_screenshot) && m_parser.value(m_screenshot).isEmpty()) {
        message = QStringLiteral("--screenshot takes a file name");
        return ParseOutcome::Error;
    }
    options.screenshotPath = m_parser.isSet(m_screenshot)
                                 ? AbsoluteOptionPath(m_parser.value(m_screenshot))
                                 : QString();
    if (m_parser.isSet(m_quitAfter)) {
        bool ok = false;
        options.quitAfterMs = m_parser.value(m_quitAfter).toInt(&ok);
        if (!ok || options.quitAfterMs < 0) {
            message = QStringLiteral("--quit-after takes a number of milliseconds: ")
                      + m_parser.value(m_quitAfter);
            return ParseOutcome::Error;
        }
    } else {
        options.quitAfterMs = options.screenshotPath.isEmpty() ? -1 : kScreenshotDelayMs;
    }
    return ReadHostOptions(options, message) ? ParseOutcome::Run : ParseOutcome::Error;
}

bool ShellOptionParser::ReadHostOptions(ShellOptions &options, QString &message) const
{
    if (m_parser.isSet(m_data) && m_parser.value(m_data).isEmpty()) {
        message = QStringLiteral("--data takes a folder");
        return false;
    }
    options.dataFolder = AbsoluteOptionPath(m_parser.isSet(m_data) ? m_parser.value(m_data)
                                                                   : defaultDataFolder());
    if (m_parser.isSet(m_fixture)) {
        if (m_parser.value(m_fixture).isEmpty()) {
            message = QStringLiteral("--fixture takes a file name");
            return false;
        }
        options.fixturePath = AbsoluteOptionPath(m_parser.value(m_fixture));
    }
    bool ok = true;
    if (m_parser.isSet(m_seedHistory))
        options.seedHistoryDays = m_parser.value(m_seedHistory).toInt(&ok);
    if (!ok || options.seedHistoryDays < 0 || options.seedHistoryDays > 366) {
        message = QStringLiteral("--seed-history takes a number of days from 0 to 366: ")
                  + m_parser.value(m_seedHistory);
        return false;
    }
    return true;
}

} // namespace VarnelHost
