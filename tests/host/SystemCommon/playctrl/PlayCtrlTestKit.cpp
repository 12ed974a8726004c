/*
 * Builds the control that the tests share and gives them short ways to open a window, read its
 * record and find its widget. Two helpers serve the picture and mouse tests: one counts pattern
 * colours in a grabbed image, the other delivers a mouse event directly to a widget.
 */
#include "PlayCtrlTestKit.h"

#include "playctrl/VideoWndPainter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSet>

namespace PlayCtrlTest {

// The id 10010 begins with 1001, so code that compares device ids by their beginning picks the
// wrong windows.
const char kDeviceFixture[] = R"({"devices": [
    {"id": 1001, "name": "Gate", "type": 1, "online": true,
     "channels": [{"id": 100101, "number": 1, "name": "Gate 1"}]},
    {"id": 1002, "name": "Yard", "type": 1, "online": false,
     "channels": [{"id": 100201, "number": 1, "name": "Yard 1"}]},
    {"id": 10010, "name": "Dock", "type": 1, "online": true,
     "channels": [{"id": 1001001, "number": 1, "name": "Dock 1"}]}]})";

Grid::Grid(int wndCount, bool extraMessage)
    : ctrl(nullptr, false, extraMessage)
{
    // A split into four gives windows of about 200 x 150, which the tests' mouse positions and
    // quadrants rely on.
    ctrl.resize(400, 300);
    ctrl.SplitVideoClient(wndCount);
    ctrl.SetListener(&listener);
    ctrl.show();
}

int Grid::Open(int wnd, const std::string &camera, bool reconnect)
{
    return ctrl.OpenVideo(wnd, camera, 2, 1, false, false, reconnect, -1, -1, true);
}

Play_Wnd_Info Grid::Record(int wnd)
{
    Play_Wnd_Info info;
    ctrl.GetWndInfoByIndex(wnd, info);
    return info;
}

VideoPane *Grid::Pane(int wnd) const
{
    const QList<VideoPane *> panes = ctrl.m_pVideoPlayDlg->findChildren<VideoPane *>();
    for (VideoPane *pane : panes) {
        // Matched by the window's own number, not by its place in the list. An unknown number
        // gives null.
        if (pane->Wnd() == wnd)
            return pane;
    }
    return nullptr;
}

QList<VideoPane *> ShownPanes(const QRealPlayCtrl &ctrl)
{
    QList<VideoPane *> shown;
    const QList<VideoPane *> panes = ctrl.m_pVideoPlayDlg->findChildren<VideoPane *>();
    for (VideoPane *pane : panes) {
        if (pane->isVisibleTo(ctrl.m_pVideoPlayDlg))
            shown << pane;
    }
    return shown;
}

// The pattern's colours met along a line through the upper part of the area.
int PatternColoursIn(const QImage &image, const QRect &area)
{
    const QVector<QColor> &colours = VideoWndPainter::PatternColours();
    QSet<QRgb> seen;
    const int y = area.top() + area.height() / 5;
    for (int x = area.left() + 4; x < area.right() - 4; ++x) {
        // QColor::rgb() has full alpha, while a grabbed pixel may not, so the alpha bits are set
        // before the exact comparison.
        const QRgb pixel = image.pixel(x, y) | 0xff000000u;
        for (const QColor &colour : colours) {
            if (colour.rgb() == pixel)
                seen.insert(pixel);
        }
    }
    return seen.size();
}

void SendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace PlayCtrlTest
