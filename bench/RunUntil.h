#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>

// Runs the GUI thread's event loop until done() holds. Past limitMs the benchmark is broken: the
// run ends, saying what did not happen.
template <class Done>
void RunUntil(Done done, qint64 limitMs, const char *what)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            qFatal("%s", what);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}
