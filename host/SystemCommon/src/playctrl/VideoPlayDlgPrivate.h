#pragma once
#include "playctrl/VideoPane.h"
#include "playctrl/VideoWndState.h"

#include <SystemCommon/QVideoPlayDlg.h>
#include <SystemCommon/SplitInfo.h>

#include <array>
#include <vector>

namespace SystemCommon::Standin {
class PlayCallLog;
}
class QTimer;

// The state behind a QVideoPlayDlg: the 64 windows, the split, the selection and the listener.
// Its owning QRealPlayCtrl works on it directly, so that its own calls stay out of the video
// window's call log. GUI thread only.
class QVideoPlayDlg::Private : public VideoPaneOwner
{
public:
    // Registered with PlayFrames for its lifetime.
    Private(QVideoPlayDlg *q, bool hideBtnBar, bool extraMessageInfo);
    ~Private() override;

    static bool ValidWnd(int wnd) { return wnd >= 0 && wnd < kMaxWnd; }
    // Every button, in the bar's order.
    static const std::vector<int> &DefaultButtons();

    // The window's widget, made on first use.
    VideoPane *Pane(int wnd);
    // The control the listener hears of: the owning QRealPlayCtrl, else the QVideoPlayDlg.
    QWidget *PlayCtrl() const;

    // Forgets the listener when it is the one set; -1 otherwise.
    int RemoveListener(IPlayCtrlListener *removed);
    int ApplySplit(const tagSplitInfo &info);
    void LayOut();
    // Selects a window; only the operator's choices (notify) reach OnWndSwitched.
    void Select(int wnd, bool notify);
    int SetButtons(const int *codes, int count);
    int SetButtons(const std::vector<int> &codes)
    {
        return SetButtons(codes.data(), int(codes.size()));
    }
    // Redraws a window after its state changed, and keeps the pattern moving while it plays.
    void Refresh(int wnd);
    void RefreshAll();
    // Tells the listener, after the current call has returned, how opening a window went.
    void ReportStreamResult(int wnd, int error);

    // VideoPaneOwner
    const VideoWndState &PaneState(int wnd) const override { return wnds[wnd]; }
    VideoWndPainter::Options PaneOptions(int wnd) const override;
    bool PaneBarHidden() const override { return hideBtnBar; }
    bool PaneAcceptsDrops() const override;
    void PanePressed(int wnd, const QPoint &pos, Qt::MouseButton button) override;
    void PaneDragged(int wnd, const QPoint &from, const QPoint &to) override;
    void PaneReleased(int wnd, const QPoint &pressPos, const QPoint &pos, Qt::MouseButton button,
                      bool dragged) override;
    void PaneDoubleClicked(int wnd, const QPoint &pos) override;
    void PaneButton(int wnd, int code) override;
    bool PaneDropped(int wnd, const QByteArray &data, intptr_t kind) override;

    QVideoPlayDlg *const q;
    const bool hideBtnBar;
    const bool extraMessageInfo;
    SystemCommon::Standin::PlayCallLog *const log; // child of q
    QTimer *const frameTimer; // child of q: moves the pattern of playing windows
    std::array<VideoWndState, kMaxWnd> wnds;
    std::array<VideoPane *, kMaxWnd> panes{}; // children of q, made on first use
    tagSplitInfo split;                       // no window shown until the first split
    int selected = -1;
    std::vector<int> buttons;
    IPlayCtrlListener *listener = nullptr; // borrowed
    // The control that owns the windows, as they see it: set by QRealPlayCtrl, empty while the
    // windows stand alone. The switches are the control's own public members, read when used.
    struct OwnerControl
    {
        QWidget *widget = nullptr;
        const bool *acceptDrop = nullptr;
        const bool *closeOnCloseBtn = nullptr;
    } owner;
    void *user = nullptr; // QRealPlayCtrl::SetParentDlg, for the listener

private:
    // Puts a made window where the split wants it, or hides it.
    void Place(int wnd);
    void OnFrame();
};
