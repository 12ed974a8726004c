#include "ShellApplication.h"

#include <cstdio>

namespace VarnelHost {

namespace {

QStringList readArguments(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

ShellApplication::ShellApplication(int argc, char **argv, const QString &name)
    : m_arguments(readArguments(argc, argv))
    , m_qtArgv{argv[0], nullptr}
    , m_app(m_qtArgc, m_qtArgv)
{
    QCoreApplication::setApplicationName(name);
}

void ShellApplication::Complain(const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(message));
}

} // namespace VarnelHost
