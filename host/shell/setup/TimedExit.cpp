#include "TimedExit.h"

#include "ShellApplication.h"
#include "ShellOptions.h"

#include <QWidget>

namespace VarnelHost {

TimedExit::TimedExit(const ShellOptions &options, QWidget *window)
    : m_screenshotPath(options.screenshotPath)
    , m_window(window)
    , m_exitCode(kExitDone)
{
    if (options.quitAfterMs < 0)
        return;
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Exit(); });
    m_timer.start(options.quitAfterMs);
}

void TimedExit::Exit()
{
    QWidget *shown = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                       : m_window;
    if (!m_screenshotPath.isEmpty() && (!shown || !shown->grab().save(m_screenshotPath, "PNG"))) {
        ShellApplication::Complain(QStringLiteral("cannot write the screenshot: ")
                                   + m_screenshotPath);
        m_exitCode = kExitScreenshot;
    }
    // Also the loop of a modal dialog that is up, so the program comes back from its exec.
    QCoreApplication::exit(m_exitCode);
}

} // namespace VarnelHost
