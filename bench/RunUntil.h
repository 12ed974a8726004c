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

// Runs the GUI thread's event loop for at least minMs and then until done() holds.
template <class Done>
void RunAtLeast(qint64 minMs, Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() || clock.elapsed() < minMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// Runs the GUI thread's event loop for ms.
inline void RunFor(qint64 ms)
{
    RunAtLeast(ms, [] { return true; });
}
