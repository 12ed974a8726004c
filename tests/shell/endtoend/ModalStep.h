#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

namespace VarnelTest {

// One step of the operator in a modal window that the code under test is about to run: once the
// application's active modal widget (or, without one, a visible window in a modal run) is of the
// class (by its meta-object name, inherited classes too), the action runs on it, once, from the
// event loop that modal window runs. When the time runs out, the window the action ran on is
// rejected if it is still up, so a step that fails, or a window that never closes, cannot hold
// the test. Lives on the caller's stack for the length of the modal run. GUI thread only.
class ModalStep : public QObject
{
public:
    ModalStep(const char *className, std::function<void(QWidget *)> action, int timeoutMs = 15000);

    // Whether the action ran.
    bool Ran() const { return m_ran; }
    // Whether the time ran out first (the action did not run) or the window had to be rejected.
    bool TimedOut() const { return m_timedOut; }

private:
    QWidget *ActiveOfClass() const;
    void Poll();
    void GiveUp();

    const char *m_className;
    std::function<void(QWidget *)> m_action;
    QTimer m_poll;
    QTimer m_deadline;
    QPointer<QWidget> m_target; // the modal widget the action ran on
    bool m_ran = false;
    bool m_timedOut = false;
};

} // namespace VarnelTest
