#include <SystemCommon/QRealPlayCtrl.h>

#include "playctrl/PlayCallLog.h"
#include "playctrl/SplitLayouts.h"
#include "playctrl/VideoWndOps.h"
#include "playctrl/VideoPlayDlgPrivate.h"

#include <SystemCommon/IPlayCtrlListener.h>
#include <SystemCommon/QRealPlayFunction.h>
#include <SystemCommon/QVideoPlayDlg.h>

#include <QVBoxLayout>

using SystemCommon::Standin::PlayCallLog;

namespace {

using Private = QVideoPlayDlg::Private;
using namespace VideoWndOps;

template <typename... Args>
void logCall(const QRealPlayCtrl *ctrl, const char *op, const Args &...args)
{
    PlayCallLog::Of(ctrl)->Add(op, args...);
}

} // namespace

QRealPlayCtrl::QRealPlayCtrl(QWidget *parent, bool bHideBtnBar, bool bExtraMessageInfo)
    : QWidget(parent)
    , m_pVideoPlayDlg(new QVideoPlayDlg(this, bHideBtnBar, bExtraMessageInfo))
    , m_pRealPlayFunction(new QRealPlayFunction(this))
{
    new PlayCallLog(this);
    m_pVideoPlayDlg->d->owner = {this, &m_bAcceptDrop, &m_bCloseOnCloseBtn};
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pVideoPlayDlg);
}

QRealPlayCtrl::~QRealPlayCtrl() = default;

int QRealPlayCtrl::SetBvSdk(BvSdk::IBvSDKEntity *sdk)
{
    logCall(this, "SetBvSdk", sdk);
    return 0;
}

int QRealPlayCtrl::SetRenderModule(Rkm::IRenderComponent *render)
{
    logCall(this, "SetRenderModule", render);
    return 0;
}

int QRealPlayCtrl::SetIvsDrawModule(Rkm::IIvsDrawComponent *ivsDraw)
{
    logCall(this, "SetIvsDrawModule", ivsDraw);
    return 0;
}

int QRealPlayCtrl::SetStreamModule(Rkm::IRealStreamComponent *stream)
{
    logCall(this, "SetStreamModule", stream);
    return 0;
}

int QRealPlayCtrl::SetQueryModule(Rkm::CQueryComponent *query)
{
    logCall(this, "SetQueryModule", query);
    return 0;
}

int QRealPlayCtrl::SetPlaybackModule(Rkm::IPlaybackComponent *playback)
{
    logCall(this, "SetPlaybackModule", playback);
    return 0;
}

int QRealPlayCtrl::SetTalkStreamModule(Rkm::ITalkStreamComponent *talkStream)
{
    logCall(this, "SetTalkStreamModule", talkStream);
    return 0;
}

int QRealPlayCtrl::DetachComponent()
{
    logCall(this, "DetachComponent");
    return 0;
}

int QRealPlayCtrl::SetListener(IPlayCtrlListener *listener)
{
    logCall(this, "SetListener", listener);
    m_pVideoPlayDlg->d->listener = listener;
    return 0;
}

int QRealPlayCtrl::RemoveListener(IPlayCtrlListener *listener)
{
    logCall(this, "RemoveListener", listener);
    return m_pVideoPlayDlg->d->RemoveListener(listener);
}

int QRealPlayCtrl::SetParentDlg(QWidget *parentDlg)
{
    logCall(this, "SetParentDlg", parentDlg);
    m_pVideoPlayDlg->d->user = parentDlg;
    return 0;
}

int QRealPlayCtrl::SplitVideoClient(int wndCount)
{
    logCall(this, "SplitVideoClient", wndCount);
    if (wndCount < 1 || wndCount > QVideoPlayDlg::kMaxWnd)
        return -1;
    const tagSplitInfo *layout = m_pRealPlayFunction->FindSplitInfo(wndCount);
    return m_pVideoPlayDlg->d->ApplySplit(layout ? *layout : SplitLayouts::Even(wndCount));
}

int QRealPlayCtrl::SetWndSplitInfo(const tagSplitInfo *info)
{
    logCall(this, "SetWndSplitInfo", info ? info->iWndCount : 0);
    return info ? m_pVideoPlayDlg->d->ApplySplit(*info) : -1;
}

int QRealPlayCtrl::OnlyShowCloseBtn(bool bOnlyClose)
{
    logCall(this, "OnlyShowCloseBtn", bOnlyClose);
    static const std::vector<int> closeOnly{PlayCtrlBtn_Close};
    return m_pVideoPlayDlg->d->SetButtons(bOnlyClose ? closeOnly : Private::DefaultButtons());
}

int QRealPlayCtrl::OpenVideo(int wndIndex, const std::string &cameraId, int streamType,
                             int openMode, bool bPlayback, bool bAudio, bool bReconnect,
                             int picWidth, int picHeight, bool bSelect)
{
    logCall(this, "OpenVideo", wndIndex, cameraId, streamType, openMode, bPlayback, bAudio,
            bReconnect, picWidth, picHeight, bSelect);
    int64_t deviceId = 0;
    if (!Private::ValidWnd(wndIndex) || !ValidStreamType(streamType) || bPlayback
        || !CameraDevice(cameraId, deviceId))
        return -1;
    Private &dlg = *m_pVideoPlayDlg->d;
    VideoWndState &state = dlg.wnds[wndIndex];
    ClearWnd(state);
    const QSize ownSize = PictureSizeOf(streamType);
    state.record.strCameraId = cameraId;
    state.record.iStreamType = streamType;
    state.record.iHost52 = openMode;
    state.record.iPicWidth = picWidth > 0 && picHeight > 0 ? picWidth : ownSize.width();
    state.record.iPicHeight = picWidth > 0 && picHeight > 0 ? picHeight : ownSize.height();
    if (bSelect)
        dlg.Select(wndIndex, false);
    const int result = StartPlaying(wndIndex);
    if (result == 0 && bAudio)
        state.record.iAudioState = 1;
    if (result != 0 && !bReconnect)
        ClearWnd(state);
    dlg.Refresh(wndIndex);
    dlg.ReportStreamResult(wndIndex, result);
    return result;
}

int QRealPlayCtrl::CloseVideoByWnd(int wndIndex, bool bForget)
{
    logCall(this, "CloseVideoByWnd", wndIndex, bForget);
    if (!Private::ValidWnd(wndIndex))
        return -1;
    Private &dlg = *m_pVideoPlayDlg->d;
    if (bForget)
        ClearWnd(dlg.wnds[wndIndex]);
    else
        KeepWaiting(dlg.wnds[wndIndex]);
    dlg.Refresh(wndIndex);
    return 0;
}

int QRealPlayCtrl::CloseVideoByDevID(const std::string &deviceId, Video_Reopen_Mode_e mode)
{
    logCall(this, "CloseVideoByDevID", deviceId, mode);
    int64_t id = 0;
    if (!ParseDeviceId(deviceId, id)
        || (mode != Video_Reopen_Mode_None && mode != Video_Reopen_Mode_Online))
        return -1;
    Private &dlg = *m_pVideoPlayDlg->d;
    for (int wnd = 0; wnd < QVideoPlayDlg::kMaxWnd; ++wnd) {
        VideoWndState &state = dlg.wnds[wnd];
        if (!BelongsTo(state, id))
            continue;
        if (mode == Video_Reopen_Mode_Online)
            KeepWaiting(state);
        else
            ClearWnd(state);
        dlg.Refresh(wnd);
    }
    return 0;
}

int QRealPlayCtrl::ReOpenByDevId(const std::string &deviceId)
{
    logCall(this, "ReOpenByDevId", deviceId);
    int64_t id = 0;
    if (!ParseDeviceId(deviceId, id))
        return -1;
    Private &dlg = *m_pVideoPlayDlg->d;
    for (int wnd = 0; wnd < QVideoPlayDlg::kMaxWnd; ++wnd) {
        const VideoWndState &state = dlg.wnds[wnd];
        if (BelongsTo(state, id) && !state.IsPlaying() && StartPlaying(wnd) == 0)
            dlg.ReportStreamResult(wnd, 0);
    }
    return 0;
}

int QRealPlayCtrl::CloseAllWnd()
{
    logCall(this, "CloseAllWnd");
    Private &dlg = *m_pVideoPlayDlg->d;
    for (VideoWndState &state : dlg.wnds)
        ClearWnd(state);
    dlg.RefreshAll();
    return 0;
}

int QRealPlayCtrl::ExchangeStreamType(int wndIndex, int streamType, bool bNotify)
{
    logCall(this, "ExchangeStreamType", wndIndex, streamType, bNotify);
    if (!Private::ValidWnd(wndIndex) || !ValidStreamType(streamType))
        return -1;
    Private &dlg = *m_pVideoPlayDlg->d;
    VideoWndState &state = dlg.wnds[wndIndex];
    if (!state.HasCamera())
        return -1;
    const QSize ownSize = PictureSizeOf(streamType);
    state.record.iStreamType = streamType;
    state.record.iPicWidth = ownSize.width();
    state.record.iPicHeight = ownSize.height();
    dlg.Refresh(wndIndex);
    if (bNotify)
        dlg.ReportStreamResult(wndIndex, state.IsPlaying() ? 0 : -1);
    return 0;
}

int QRealPlayCtrl::GetWndInfo(int wndIndex, Play_Wnd_Info &info)
{
    logCall(this, "GetWndInfo", wndIndex);
    if (!Private::ValidWnd(wndIndex) || !m_pVideoPlayDlg->d->wnds[wndIndex].HasCamera())
        return -1;
    info = m_pVideoPlayDlg->d->wnds[wndIndex].record;
    return 0;
}

int QRealPlayCtrl::GetWndInfoByIndex(int wndIndex, Play_Wnd_Info &info)
{
    logCall(this, "GetWndInfoByIndex", wndIndex);
    if (!Private::ValidWnd(wndIndex))
        return -1;
    info = m_pVideoPlayDlg->d->wnds[wndIndex].record;
    return 0;
}

int QRealPlayCtrl::GetSelectedWndInfo(Play_Wnd_Info &info)
{
    logCall(this, "GetSelectedWndInfo");
    const Private &dlg = *m_pVideoPlayDlg->d;
    if (!Private::ValidWnd(dlg.selected))
        return -1;
    info = dlg.wnds[dlg.selected].record;
    return 0;
}

int QRealPlayCtrl::SetWndInfoMapByhWndIndex(int wndIndex, const Play_Wnd_Info &info)
{
    logCall(this, "SetWndInfoMapByhWndIndex", wndIndex);
    if (!Private::ValidWnd(wndIndex))
        return -1;
    Private &dlg = *m_pVideoPlayDlg->d;
    Play_Wnd_Info &record = dlg.wnds[wndIndex].record;
    const WId native = record.hVideoWnd;
    record = info;
    record.iWndIndex = wndIndex;
    record.hVideoWnd = native;
    dlg.Refresh(wndIndex);
    return 0;
}

int QRealPlayCtrl::GetPlayCtrlSelWnd(int &wndIndex, WId &hWnd, bool bFullScreen)
{
    logCall(this, "GetPlayCtrlSelWnd", bFullScreen);
    Private &dlg = *m_pVideoPlayDlg->d;
    wndIndex = dlg.selected;
    hWnd = 0;
    if (!Private::ValidWnd(wndIndex))
        return -1;
    if (!bFullScreen)
        hWnd = dlg.Pane(wndIndex)->winId();
    return 0;
}

int QRealPlayCtrl::SetSelectWndByIndex(int wndIndex)
{
    logCall(this, "SetSelectWndByIndex", wndIndex);
    Private &dlg = *m_pVideoPlayDlg->d;
    if (wndIndex < 0 || wndIndex >= dlg.split.iWndCount)
        return -1;
    dlg.Select(wndIndex, false);
    return 0;
}

QWidget *QRealPlayCtrl::GetExtraMessageInfoWidget(int wndIndex)
{
    logCall(this, "GetExtraMessageInfoWidget", wndIndex);
    if (!Private::ValidWnd(wndIndex) || !m_pVideoPlayDlg->d->extraMessageInfo)
        return nullptr;
    return m_pVideoPlayDlg->d->Pane(wndIndex)->ExtraMessageWidget();
}

int QRealPlayCtrl::UpdateLocalRecState(int wndIndex, int state)
{
    logCall(this, "UpdateLocalRecState", wndIndex, state);
    if (!Private::ValidWnd(wndIndex))
        return -1;
    Private &dlg = *m_pVideoPlayDlg->d;
    Play_Wnd_Info &record = dlg.wnds[wndIndex].record;
    switch (state) {
    case 0:
    case 1: record.iRecording = state; break;
    case 16: record.iEZoom = 0; break;
    case 17: record.iEZoom = 1; break;
    default: return -1;
    }
    dlg.Refresh(wndIndex);
    return 0;
}

int QRealPlayCtrl::OpenAudioByIndex(int wndIndex, int bOpen, int audioMode, bool bCloseOthers)
{
    logCall(this, "OpenAudioByIndex", wndIndex, bOpen, audioMode, bCloseOthers);
    Private &dlg = *m_pVideoPlayDlg->d;
    if (!Private::ValidWnd(wndIndex) || !dlg.wnds[wndIndex].IsPlaying()
        || (audioMode != 0 && audioMode != 1))
        return -1;
    auto audio = [audioMode](Play_Wnd_Info &record) -> int32_t & {
        return audioMode == 0 ? record.iAudioState : record.iAudioState2;
    };
    for (int wnd = 0; bOpen && bCloseOthers && wnd < QVideoPlayDlg::kMaxWnd; ++wnd) {
        if (wnd != wndIndex && audio(dlg.wnds[wnd].record)) {
            audio(dlg.wnds[wnd].record) = 0;
            dlg.Refresh(wnd);
        }
    }
    audio(dlg.wnds[wndIndex].record) = bOpen ? 1 : 0;
    dlg.Refresh(wndIndex);
    return 0;
}

int QRealPlayCtrl::OpenSoundTalk(int wndIndex, bool bOpen, bool bCloseOthers, bool bSecondTalk,
                                 int talkType)
{
    logCall(this, "OpenSoundTalk", wndIndex, bOpen, bCloseOthers, bSecondTalk, talkType);
    Private &dlg = *m_pVideoPlayDlg->d;
    if (!Private::ValidWnd(wndIndex) || !dlg.wnds[wndIndex].IsPlaying())
        return -1;
    for (int wnd = 0; bOpen && bCloseOthers && wnd < QVideoPlayDlg::kMaxWnd; ++wnd) {
        Play_Wnd_Info &other = dlg.wnds[wnd].record;
        if (wnd != wndIndex && (other.iTalkState || other.iTalkState2)) {
            other.iTalkState = other.iTalkState2 = other.iTalkMode = 0;
            dlg.Refresh(wnd);
        }
    }
    Play_Wnd_Info &record = dlg.wnds[wndIndex].record;
    if (bSecondTalk) {
        record.iTalkState2 = bOpen ? 1 : 0;
        record.iTalkMode = bOpen ? 3 : 0;
    } else {
        record.iTalkState = bOpen ? 1 : 0;
    }
    record.iHost132 = talkType;
    dlg.Refresh(wndIndex);
    return 0;
}

int QRealPlayCtrl::OpenInstantReplay(int wndIndex, bool bOpen)
{
    logCall(this, "OpenInstantReplay", wndIndex, bOpen);
    Private &dlg = *m_pVideoPlayDlg->d;
    if (!Private::ValidWnd(wndIndex) || !dlg.wnds[wndIndex].IsPlaying())
        return -1;
    dlg.wnds[wndIndex].record.iInstantReplay = bOpen ? 1 : 0;
    dlg.Refresh(wndIndex);
    return 0;
}

int QRealPlayCtrl::SetIVSShowEnable(int wndIndex, int enable)
{
    logCall(this, "SetIVSShowEnable", wndIndex, enable);
    if (!Private::ValidWnd(wndIndex))
        return -1;
    m_pVideoPlayDlg->d->wnds[wndIndex].ivsShow = enable;
    m_pVideoPlayDlg->d->Refresh(wndIndex);
    return 0;
}

int QRealPlayCtrl::SwitchWndScale(int wndIndex, int scaleMode, int picWidth, int picHeight)
{
    logCall(this, "SwitchWndScale", wndIndex, scaleMode, picWidth, picHeight);
    if (!Private::ValidWnd(wndIndex) || (scaleMode != 0 && scaleMode != 1))
        return -1;
    VideoWndState &state = m_pVideoPlayDlg->d->wnds[wndIndex];
    const bool sized = picWidth > 0 && picHeight > 0;
    state.scaleMode = scaleMode;
    state.scaleWidth = sized ? picWidth : 0;
    state.scaleHeight = sized ? picHeight : 0;
    m_pVideoPlayDlg->d->Refresh(wndIndex);
    return 0;
}

int QRealPlayCtrl::SetPaintRegionEnable_NOPTZ(int wndIndex, bool bEnable)
{
    logCall(this, "SetPaintRegionEnable_NOPTZ", wndIndex, bEnable);
    if (!Private::ValidWnd(wndIndex))
        return -1;
    m_pVideoPlayDlg->d->wnds[wndIndex].paintRegion = bEnable;
    return 0;
}

int QRealPlayCtrl::setDrawLineZoom(int wndIndex, bool bEnable)
{
    logCall(this, "setDrawLineZoom", wndIndex, bEnable);
    if (!Private::ValidWnd(wndIndex))
        return -1;
    m_pVideoPlayDlg->d->wnds[wndIndex].drawLine = bEnable;
    return 0;
}

int QRealPlayCtrl::setDisplayRegionByMouseWheel(int wndIndex, int left, int top, int right,
                                                int bottom, bool bZoomIn, int step, bool bRepaint)
{
    logCall(this, "setDisplayRegionByMouseWheel", wndIndex, left, top, right, bottom, bZoomIn, step,
            bRepaint);
    if (!Private::ValidWnd(wndIndex))
        return -1;
    Private &dlg = *m_pVideoPlayDlg->d;
    VideoWndState &state = dlg.wnds[wndIndex];
    if (!bZoomIn) {
        state.zoom = QRectF();
    } else {
        const QRect area = QRect(QPoint(left, top), QPoint(right, bottom)).normalized();
        if (left == right || top == bottom || !ZoomInto(state, dlg.Pane(wndIndex)->rect(), area))
            return -1;
    }
    dlg.Refresh(wndIndex);
    return 0;
}

int QRealPlayCtrl::setDisplayRegionByMouseMove(int wndIndex, int left, int top, int right,
                                               int bottom)
{
    logCall(this, "setDisplayRegionByMouseMove", wndIndex, left, top, right, bottom);
    if (!Private::ValidWnd(wndIndex))
        return -1;
    Private &dlg = *m_pVideoPlayDlg->d;
    if (!PanZoom(dlg.wnds[wndIndex], dlg.Pane(wndIndex)->rect(), QPoint(right - left, bottom - top)))
        return -1;
    dlg.Refresh(wndIndex);
    return 0;
}

int QRealPlayCtrl::MapGotoParent(int wndIndex)
{
    logCall(this, "MapGotoParent", wndIndex);
    return Private::ValidWnd(wndIndex) && m_pVideoPlayDlg->d->wnds[wndIndex].HasCamera() ? 0 : -1;
}

int QRealPlayCtrl::StartPlaying(int wndIndex)
{
    Private &dlg = *m_pVideoPlayDlg->d;
    Play_Wnd_Info &record = dlg.wnds[wndIndex].record;
    int64_t deviceId = 0;
    if (!CameraDevice(record.strCameraId, deviceId) || !IsDeviceOnline(deviceId))
        return -1;
    record.iPlaying = 1;
    record.iPort = wndIndex + 1;
    record.hVideoWnd = dlg.Pane(wndIndex)->winId();
    dlg.Refresh(wndIndex);
    return 0;
}
