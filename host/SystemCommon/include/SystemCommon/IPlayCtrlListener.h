#pragma once
#include <SystemCommon/SystemCommonGlobal.h>

#include <cstdint>

class QByteArray;
class QWidget;

// Button codes of a video window's button bar, as OnBtnClick reports them.
enum PlayCtrlButton_e {
    PlayCtrlBtn_Record = 0,
    PlayCtrlBtn_Snapshot = 1,
    PlayCtrlBtn_Audio = 3,
    PlayCtrlBtn_EZoom = 4,
    PlayCtrlBtn_InstantReplay = 5,
    PlayCtrlBtn_Close = 6,
    PlayCtrlBtn_Talk = 29,
    PlayCtrlBtn_MapToParent = 42,
};

// What a play control tells its owner. The control calls it on the GUI thread, from inside its
// own input handling: an implementation may run a modal loop, but must not delete the control.
// Every callback returns 0 when handled. Window indices run from 0; x and y are in the
// window's own coordinates. user is the dialog given to QRealPlayCtrl::SetParentDlg (null
// without one).
class SYSTEMCOMMON_EXPORT IPlayCtrlListener
{
public:
    virtual ~IPlayCtrlListener();

    // A left click; a double-click reports OnClick for its first press, then OnDBClick.
    virtual int OnClick(int wndIndex, int x, int y, void *user) = 0;
    virtual int OnDBClick(int wndIndex, int x, int y, void *user) = 0;
    // A right click; the window is selected before.
    virtual int OnRClick(int wndIndex, int x, int y, void *user) = 0;
    // A left-button drag ended in a window whose region painting is on: the drag's start point
    // (left, top) and end point (right, bottom), not ordered.
    virtual int OnMouseSelected(int wndIndex, int left, int top, int right, int bottom, void *user)
        = 0;
    // A button of the window's button bar (PlayCtrlButton_e). playCtrl is the control whose
    // window it is (the QRealPlayCtrl, or the QVideoPlayDlg used on its own).
    virtual int OnBtnClick(int wndIndex, int btnCode, QWidget *playCtrl) = 0;
    // The outcome of opening a window's video, reported after OpenVideo, ReOpenByDevId or a
    // stream switch has returned: 0 playing, -1 the device is offline or the camera unknown.
    virtual int OnRealStreamResult(int wndIndex, int error, void *user) = 0;
    // A drag dropped on the selected window (the drop selects the window under it). mimeData
    // holds the bytes of the drag's format; dragKind names the format (1
    // kPlayCtrlDragGroupTree, 2 kPlayCtrlDragChannelList of QVideoPlayDlg.h). -1 refuses.
    virtual int OnAcceptDropEvent(const QByteArray *mimeData, intptr_t dragKind) = 0;
    // The selection moved from one window to another (fromWnd is -1 when none was selected).
    virtual int OnWndSwitched(int fromWnd, int toWnd, void *user) = 0;
    // The left button moves while held: the press point (left, top) and the current point
    // (right, bottom), not ordered.
    virtual int OnMouseMove(int wndIndex, int left, int top, int right, int bottom, void *user) = 0;
    virtual int OnMousePressed(int wndIndex, int x, int y, void *user) = 0;
    virtual int OnMouseReleased(int wndIndex, int x, int y, void *user) = 0;
    // Reserved for further notices; the stand-in sends none.
    virtual int OnNotify12(int /*wndIndex*/, int /*code*/, void * /*user*/) { return 0; }
};
