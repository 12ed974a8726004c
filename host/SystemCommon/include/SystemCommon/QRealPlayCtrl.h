#pragma once
#include <SystemCommon/PlayWndInfo.h>
#include <SystemCommon/SystemCommonGlobal.h>

#include <QWidget>

#include <string>

namespace BvSdk {
class IBvSDKEntity;
}
namespace Rkm {
class CQueryComponent;
class IIvsDrawComponent;
class IPlaybackComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITalkStreamComponent;
} // namespace Rkm
class IPlayCtrlListener;
class QRealPlayFunction;
class QVideoPlayDlg;
struct tagSplitInfo;

// What CloseVideoByDevID does with the cameras of the device's windows.
enum Video_Reopen_Mode_e {
    Video_Reopen_Mode_None = 0,   // the windows forget their cameras
    Video_Reopen_Mode_Online = 2, // the windows keep them; ReOpenByDevId plays them again
};

// The host's live-view control: a QVideoPlayDlg of up to 64 windows in which it opens cameras
// and keeps each window's Play_Wnd_Info. A camera opens only while its device (the camera id's
// first "$" field) is online, as the host device manager reports; there is no real video here,
// a playing window shows a moving test pattern. GUI thread only; the listener is called on it.
// Operations return 0, or -1 for a window index outside 0..63, a window without what the
// operation needs, or another argument they cannot take.
class SYSTEMCOMMON_EXPORT QRealPlayCtrl : public QWidget
{
    Q_OBJECT
public:
    // bHideBtnBar: the windows show no button bar. bExtraMessageInfo: every window carries an
    // extra-message container for the owner's overlays.
    explicit QRealPlayCtrl(QWidget *parent = nullptr, bool bHideBtnBar = false,
                           bool bExtraMessageInfo = false);
    ~QRealPlayCtrl() override;

    // The host media components, borrowed. This control draws its own pattern and keeps none of
    // them; DetachComponent lets go of all.
    int SetBvSdk(BvSdk::IBvSDKEntity *sdk);
    int SetRenderModule(Rkm::IRenderComponent *render);
    int SetIvsDrawModule(Rkm::IIvsDrawComponent *ivsDraw);
    int SetStreamModule(Rkm::IRealStreamComponent *stream);
    int SetQueryModule(Rkm::CQueryComponent *query);
    int SetPlaybackModule(Rkm::IPlaybackComponent *playback);
    int SetTalkStreamModule(Rkm::ITalkStreamComponent *talkStream);
    int DetachComponent();

    // The listener of the control's windows (see QVideoPlayDlg::SetListener).
    int SetListener(IPlayCtrlListener *listener);
    int RemoveListener(IPlayCtrlListener *listener);
    // The dialog handed to the listener as its user pointer.
    int SetParentDlg(QWidget *parentDlg);

    // Shows wndCount windows (1 to 64), in the split object's layout for that count when it has
    // read one, else in an even grid.
    int SplitVideoClient(int wndCount);
    // Shows the windows in that layout (copied); -1 for null or a layout that cannot be shown.
    int SetWndSplitInfo(const tagSplitInfo *info);
    // true: the windows' bars offer only the close button; false: every button.
    int OnlyShowCloseBtn(bool bOnlyClose);

    // Opens a camera in a window, replacing what played there. The device offline: the window
    // keeps the camera waiting for ReOpenByDevId when bReconnect, else stays empty, and -1.
    // openMode is kept in the record (iHost52). bPlayback asks for a recording, which this
    // control cannot play (-1). bAudio opens audio mode 0 as well. picWidth and picHeight give
    // the picture size (-1: the stream type's own). bSelect makes it the selected window. The
    // listener hears OnRealStreamResult afterwards.
    int OpenVideo(int wndIndex, const std::string &cameraId, int streamType, int openMode,
                  bool bPlayback, bool bAudio, bool bReconnect, int picWidth, int picHeight,
                  bool bSelect);
    // Closes a window's video; bForget false keeps the camera waiting for ReOpenByDevId.
    int CloseVideoByWnd(int wndIndex, bool bForget);
    // Closes every window whose camera belongs to the device (decimal id text).
    int CloseVideoByDevID(const std::string &deviceId, Video_Reopen_Mode_e mode);
    // Plays again every window waiting with a camera of the device, when it is online.
    int ReOpenByDevId(const std::string &deviceId);
    int CloseAllWnd();
    // Switches a playing window to another stream type; bNotify: OnRealStreamResult follows.
    int ExchangeStreamType(int wndIndex, int streamType, bool bNotify);

    // Fill info with the window's record: GetWndInfo only for a window with a camera,
    // GetWndInfoByIndex for any window 0..63, GetSelectedWndInfo for the selected window.
    int GetWndInfo(int wndIndex, Play_Wnd_Info &info);
    int GetWndInfoByIndex(int wndIndex, Play_Wnd_Info &info);
    int GetSelectedWndInfo(Play_Wnd_Info &info);
    // Takes a record back; its window index and native window stay the control's.
    int SetWndInfoMapByhWndIndex(int wndIndex, const Play_Wnd_Info &info);
    // The selected window and its native window id (see QVideoPlayDlg::GetPlayCtrlHWNDByID);
    // -1 with wndIndex -1 when no window is selected.
    int GetPlayCtrlSelWnd(int &wndIndex, WId &hWnd, bool bFullScreen);
    int SetSelectWndByIndex(int wndIndex);
    // The window's extra-message container, hidden until its owner shows it; null without one.
    QWidget *GetExtraMessageInfoWidget(int wndIndex);
    // 1 recording on, 0 off (iRecording); 17 electronic zoom on, 16 off (iEZoom).
    int UpdateLocalRecState(int wndIndex, int state);

    // Switches of a playing window, kept in its record. audioMode 0 sets iAudioState, 1
    // iAudioState2; bCloseOthers closes that audio (or talk) in every other window first.
    int OpenAudioByIndex(int wndIndex, int bOpen, int audioMode, bool bCloseOthers);
    // bSecondTalk uses iTalkState2 and sets iTalkMode to 3 while it is open; talkType is kept
    // in the record (iHost132).
    int OpenSoundTalk(int wndIndex, bool bOpen, bool bCloseOthers, bool bSecondTalk, int talkType);
    int OpenInstantReplay(int wndIndex, bool bOpen);
    int SetIVSShowEnable(int wndIndex, int enable);
    // 0 the picture fills the window, 1 it keeps its proportion: picWidth x picHeight when both
    // are positive, else its own picture size.
    int SwitchWndScale(int wndIndex, int scaleMode, int picWidth, int picHeight);
    // A left-button drag in the window selects a region (OnMouseSelected).
    int SetPaintRegionEnable_NOPTZ(int wndIndex, bool bEnable);
    // A left-button drag in the window draws its rectangle.
    int setDrawLineZoom(int wndIndex, bool bEnable);
    // bZoomIn: show only the rectangle (window coordinates, corners in any order) of the
    // picture shown now; false: show the whole picture again. This control zooms in one step
    // and draws at once, whatever step and bRepaint ask. -1 for an empty rectangle.
    int setDisplayRegionByMouseWheel(int wndIndex, int left, int top, int right, int bottom,
                                     bool bZoomIn, int step, bool bRepaint);
    // Moves a zoomed picture by the drag from (left, top) to (right, bottom) since the left
    // button went down; -1 when the window is not zoomed.
    int setDisplayRegionByMouseMove(int wndIndex, int left, int top, int right, int bottom);
    // Asks the host to show the window's camera on its map; there is no map here.
    int MapGotoParent(int wndIndex);

    QVideoPlayDlg *m_pVideoPlayDlg;         // the windows; a child of the control
    QRealPlayFunction *m_pRealPlayFunction; // the split layouts; a child of the control
    bool m_bAcceptDrop = true;              // the windows take drops for the listener
    bool m_bCloseOnCloseBtn = true;         // the close button closes the video first

private:
    // Plays the camera kept in a window, when its device is online.
    int StartPlaying(int wndIndex);
};
