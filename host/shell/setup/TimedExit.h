#pragma once
#include <QString>
#include <QTimer>

class QWidget;

namespace VarnelHost {

struct ShellOptions;

// A shell program's --quit-after: once the time is up, the screenshot when one is asked for, of
// what the operator sees (the modal dialog that is up, else the window), then every running
// event loop ends with ExitCode(). Nothing happens when the options set no time. GUI thread.
class TimedExit
{
public:
    // window: what the screenshot shows when no modal dialog is up; may be null. Must outlive
    // this object.
    TimedExit(const ShellOptions &options, QWidget *window);

    TimedExit(const TimedExit &) = delete;
    TimedExit &operator=(const TimedExit &) = delete;

    // kExitScreenshot when the screenshot could not be written, else kExitDone.
    int ExitCode() const { return m_exitCode; }

private:
    void Exit();

    const QString m_screenshotPath;
    QWidget *const m_window; // borrowed
    QTimer m_timer;
    int m_exitCode;
};

} // namespace VarnelHost
