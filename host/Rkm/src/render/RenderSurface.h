#pragma once
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace Rkm::Standin {

class RenderSurface;

// The meeting point of a port's decoding thread and the GUI thread for one port: the thread hands
// a finished picture over and waits until the GUI thread has taken it, so that every frame is
// shown exactly once and the thread never runs ahead of the screen. Shared by both sides.
struct FrameHandoff
{
    // Decoding thread: the size the pictures are scaled to (the window's), 0 while unknown.
    std::atomic<int> width{0};
    std::atomic<int> height{0};

    // Decoding thread: waits until the picture numbered seq was taken, the window went away
    // or stop is set (true only in the first case).
    bool WaitTaken(uint64_t seq, const std::atomic<bool> &stop);
    // Wakes a waiting decoding thread (stop was set).
    void Wake();

    // GUI thread.
    void Taken(uint64_t seq);
    void SurfaceGone();

    QPointer<RenderSurface> surface; // GUI thread only

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    uint64_t m_taken = 0;
    bool m_gone = false;
};

// What a port draws into its native window: a child widget covering the window, under the
// window's own children (its button bar), letting every mouse event through to the window. It
// shows the last picture handed over. GUI thread only.
class RenderSurface : public QWidget
{
    Q_OBJECT
public:
    RenderSurface(QWidget *window, std::shared_ptr<FrameHandoff> handoff);
    ~RenderSurface() override;

    void Show(const QImage &picture);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void FollowWindow();

    std::shared_ptr<FrameHandoff> m_handoff;
    QImage m_picture;
};

} // namespace Rkm::Standin
