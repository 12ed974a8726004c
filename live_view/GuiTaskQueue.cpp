/*
 * Collects tasks under a mutex and runs them singly from a zero-interval timer. The post that
 * finds the queue empty starts the timer, and the tick that finds it empty stops it.
 */
#include "GuiTaskQueue.h"

#include <QTimer>

namespace VarnelUI {

GuiTaskQueue::GuiTaskQueue(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("GuiTaskQueue"));
    // A zero timer fires once per turn of the loop, after the events waiting.
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &GuiTaskQueue::RunNext);
}

GuiTaskQueue::~GuiTaskQueue() = default;

void GuiTaskQueue::Post(std::function<void()> task)
{
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        first = m_tasks.empty();
        m_tasks.push_back(std::move(task));
    }
    // A QTimer must be started on its own thread, so the start is queued to it.
    if (first)
        QMetaObject::invokeMethod(
            this, [this] { m_timer->start(); }, Qt::QueuedConnection);
}

bool GuiTaskQueue::IsIdle()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks.empty();
}

void GuiTaskQueue::RunNext()
{
    std::function<void()> task;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_tasks.empty()) {
            m_timer->stop();
            return;
        }
        // The task leaves the queue before it runs and runs outside the lock, so it may call Post
        // itself.
        task = std::move(m_tasks.front());
        m_tasks.pop_front();
    }
    task();
}

} // namespace VarnelUI
