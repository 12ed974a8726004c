#pragma once
#include "playctrl/VideoWndPainter.h"

#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
struct VideoWndState;

// What a video pane asks of the video window set it belongs to, and tells it. Calls come on
// the GUI thread from the pane's event handlers; the owner may run a modal loop inside them.
class VideoPaneOwner
{
public:
    virtual ~VideoPaneOwner() = default;
    virtual const VideoWndState &PaneState(int wnd) const = 0;
    virtual VideoWndPainter::Options PaneOptions(int wnd) const = 0;
    virtual bool PaneBarHidden() const = 0;
    virtual bool PaneAcceptsDrops() const = 0;
    virtual void PanePressed(int wnd, const QPoint &pos, Qt::MouseButton button) = 0;
    virtual void PaneDragged(int wnd, const QPoint &from, const QPoint &to) = 0;
    // dragged: the left button moved further than the drag distance since it went down.
    virtual void PaneReleased(int wnd, const QPoint &pressPos, const QPoint &pos,
                              Qt::MouseButton button, bool dragged)
        = 0;
    virtual void PaneDoubleClicked(int wnd, const QPoint &pos) = 0;
    virtual void PaneButton(int wnd, int code) = 0;
    // kind 1 or 2 (the drag format); false refuses the drop.
    virtual bool PaneDropped(int wnd, const QByteArray &data, intptr_t kind) = 0;
};

// One video window: draws its state, turns mouse input, button presses and drops into owner
// calls, and carries the button bar and, when asked for, the extra-message container.
class VideoPane : public QWidget
{
    Q_OBJECT
public:
    VideoPane(int wnd, VideoPaneOwner *owner, bool withExtraMessage, QWidget *parent);

    int Wnd() const { return m_wnd; }
    // The container the module fills with its alarm overlay; null when not asked for.
    QWidget *ExtraMessageWidget() const { return m_extraMessage; }

    // Buttons of the bar, in this order.
    void SetButtons(const std::vector<int> &codes);
    // Re-reads the state: repaint, bar text and bar visibility.
    void Refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void LayOutChildren();
    QRect BandRect() const;

    const int m_wnd;
    VideoPaneOwner *const m_owner;
    QWidget *m_extraMessage = nullptr; // child, or null
    QWidget *m_bar;                    // child: the button bar
    QLabel *m_barText;                 // child of m_bar
    bool m_hovered = false;
    bool m_leftDown = false;
    bool m_dragged = false;
    bool m_afterDoubleClick = false; // the release that ends a double-click is no click
    QPoint m_pressPos;
    QPoint m_mousePos;
};
