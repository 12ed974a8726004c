#include "ModalStep.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace VarnelTest {

namespace {
constexpr int kPollMs = 20;
}

ModalStep::ModalStep(const char *className, std::function<void(QWidget *)> action, int timeoutMs)
    : m_className(className)
    , m_action(std::move(action))
{
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &ModalStep::Poll);
    m_poll.start();
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &ModalStep::GiveUp);
    m_deadline.start(timeoutMs);
}

QWidget *ModalStep::ActiveOfClass() const
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal)
        return modal->inherits(m_className) ? modal : nullptr;
    // A dialog that was on screen before its modal run began runs modally without becoming the
    // application's modal window (Qt registers modality as a window is shown).
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isModal() && window->inherits(m_className))
            return window;
    }
    return nullptr;
}

void ModalStep::Poll()
{
    QWidget *modal = ActiveOfClass();
    if (!modal)
        return;
    m_poll.stop();
    m_ran = true;
    m_target = modal;
    // The action may run a modal loop of its own; the deadline still fires inside it.
    m_action(modal);
}

void ModalStep::GiveUp()
{
    m_poll.stop();
    if (!m_ran) {
        m_timedOut = true;
        return;
    }
    auto *dialog = qobject_cast<QDialog *>(m_target.data());
    if (dialog && dialog->isVisible()) {
        m_timedOut = true;
        dialog->reject();
    }
}

} // namespace VarnelTest
