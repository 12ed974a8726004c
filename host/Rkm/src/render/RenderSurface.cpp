/*
 * Shows the pictures of a port in a child widget and lets the decoding thread wait for the GUI
 * thread. Show stores a picture and asks for a repaint, Taken then releases the thread sleeping in
 * WaitTaken, and the widget's size flows back through the handoff's atomics for scaling.
 */
#include "render/RenderSurface.h"

#include <QEvent>
#include <QPainter>

namespace Rkm::Standin {

bool FrameHandoff::WaitTaken(uint64_t seq, const std::atomic<bool> &stop)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_taken >= seq || m_gone || stop.load(); });
    return m_taken >= seq;
}

void FrameHandoff::Wake()
{
    // The stop flag is not guarded by this mutex. Taking it here means a waiter has either yet to
    // test the flag or is already asleep and gets the notification.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_changed.notify_all();
}

void FrameHandoff::Taken(uint64_t seq)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_taken = seq;
    m_changed.notify_all();
}

void FrameHandoff::SurfaceGone()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_gone = true;
    m_changed.notify_all();
}

RenderSurface::RenderSurface(QWidget *window, std::shared_ptr<FrameHandoff> handoff)
    : QWidget(window)
    , m_handoff(std::move(handoff))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt does not clear the background for this attribute, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    window->installEventFilter(this);
    FollowWindow();
    lower();
    show();
}

RenderSurface::~RenderSurface()
{
    m_handoff->SurfaceGone();
}

void RenderSurface::Show(const QImage &picture)
{
    m_picture = picture;
    update();
}

bool RenderSurface::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        FollowWindow();
    return QWidget::eventFilter(watched, event);
}

void RenderSurface::FollowWindow()
{
    const QSize size = parentWidget()->size();
    setGeometry(0, 0, size.width(), size.height());
    m_handoff->width = size.width();
    m_handoff->height = size.height();
}

void RenderSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_picture.isNull())
        return;
    // A 640x480 picture in a 1280x720 window becomes 960x720, drawn at x = 160 between black bars.
    const QSize shown = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                       shown);
    painter.drawImage(target, m_picture);
}

} // namespace Rkm::Standin
