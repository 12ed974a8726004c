#pragma once
#include <SystemCommon/SystemCommonGlobal.h>

#include <QString>
#include <QWidget>

#include <memory>

class IPlayCtrlListener;
class QRealPlayCtrl;

// Drag formats the video windows take; the data of the format goes to
// IPlayCtrlListener::OnAcceptDropEvent, with drag kind 1 or 2.
inline constexpr char kPlayCtrlDragGroupTree[] = "application/x-kelvo-grouptree-node"; // 1
inline constexpr char kPlayCtrlDragChannelList[] = "application/x-kelvo-channel-node"; // 2

// The host's video windows: up to 64 windows, numbered from 0, laid out in a split. A window
// shows what plays in it (a QRealPlayCtrl opens video in its own QVideoPlayDlg), a text, an
// alarm mark and a button bar; mouse input, button presses and drops go to the listener. A
// QVideoPlayDlg may also be used on its own, as a surface that a render component draws into.
// GUI thread only. Operations return 0, or -1 for a window index outside 0..63 or another
// argument they cannot take.
class SYSTEMCOMMON_EXPORT QVideoPlayDlg : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxWnd = 64;

    // bHideBtnBar: the windows never show a button bar. bExtraMessageInfo: every window carries
    // an extra-message container (QRealPlayCtrl::GetExtraMessageInfoWidget).
    explicit QVideoPlayDlg(QWidget *parent = nullptr, bool bHideBtnBar = false,
                           bool bExtraMessageInfo = false);
    ~QVideoPlayDlg() override;

    // Shows the first wndCount windows (1 to 64) in an even grid; window 0 becomes selected
    // when the selected window is no longer shown.
    int SplitVideoClient(int wndCount);

    // One listener; SetListener replaces it, RemoveListener clears it when it is that one.
    int SetListener(IPlayCtrlListener *listener);
    int RemoveListener(IPlayCtrlListener *listener);

    // The buttons of every window's bar: count codes (PlayCtrlButton_e) read from buttons, in
    // this order. Init also clears every window's text and bar text.
    int Init(const int *buttons, int count);
    int SetBtnShow(const int *buttons, int count);
    // The bar of a window shows while the mouse is over a window with a camera; bShow keeps it
    // shown without the mouse, false hides it.
    int ShowBtnDlg(bool bShow, int wndIndex);
    int SetBtnDlgText(const QString &text, int wndIndex = 0);

    // A text over the window's picture; bShow false clears it.
    int OutPutWndText(int wndIndex, const QString &text, bool bShow);
    // Marks a window as showing alarm information (a red frame).
    int SetHasAlarmEventInfo(int wndIndex, bool bHasAlarm);
    // 0 the picture fills the window, 1 it keeps the proportion of its picture size.
    int SwitchScale(int scaleMode, int wndIndex = 0);

    // The native window id of a window's surface, created on first use; 0 for an index outside
    // 0..63 and for bFullScreen, as there is no full-screen view here.
    WId GetPlayCtrlHWNDByID(int wndIndex, bool bFullScreen);

    // An empty window shows its number.
    bool m_bShowWndNumber = true;

    class Private; // the state behind the windows, the host library's own

signals:
    // A left click into a window (not the end of a drag), after OnClick.
    void sgnClick(int wndIndex, int x, int y);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class QRealPlayCtrl;
    std::unique_ptr<Private> d;
};
