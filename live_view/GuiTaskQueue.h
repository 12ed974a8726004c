#pragma once
#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

class QTimer;

namespace VarnelUI {

// Work handed to the GUI thread from any thread, run there one task per turn of the event loop,
// in the order posted: a burst of tasks (64 windows starting to record) leaves the loop free to
// paint and take input between two. Tasks not run yet when the queue goes are dropped.
class GuiTaskQueue : public QObject
{
    Q_OBJECT

public:
    // Made on the GUI thread.
    explicit GuiTaskQueue(QObject *parent);
    ~GuiTaskQueue() override;

    // Any thread.
    void Post(std::function<void()> task);
    // GUI thread: no task waits.
    bool IsIdle();

private:
    void RunNext();

    QTimer *m_timer; // owned, a Qt child
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks; // under m_mutex
};

} // namespace VarnelUI
