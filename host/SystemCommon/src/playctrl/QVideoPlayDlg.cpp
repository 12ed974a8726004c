#include <SystemCommon/QVideoPlayDlg.h>

#include "playctrl/PlayCallLog.h"
#include "playctrl/PlayFrames.h"
#include "playctrl/SplitLayouts.h"
#include "playctrl/VideoPlayDlgPrivate.h"
#include "playctrl/VideoWndOps.h"

#include <SystemCommon/IPlayCtrlListener.h>

#include <QDateTime>
#include <QPointer>
#include <QTimer>

using SystemCommon::Standin::PlayCallLog;

namespace {

constexpr int kFrameMs = 100;

// The button codes of a call, for the call log.
QVariantList codeList(const int *codes, int count)
{
    QVariantList list;
    for (int i = 0; codes && i < count; ++i)
        list << codes[i];
    return list;
}

} // namespace

// ---- Private ----------------------------------------------------------------------------

QVideoPlayDlg::Private::Private(QVideoPlayDlg *q, bool hideBtnBar, bool extraMessageInfo)
    : q(q)
    , hideBtnBar(hideBtnBar)
    , extraMessageInfo(extraMessageInfo)
    , log(new PlayCallLog(q))
    , frameTimer(new QTimer(q))
    , buttons(DefaultButtons())
{
    for (int wnd = 0; wnd < kMaxWnd; ++wnd)
        wnds[wnd].record.iWndIndex = wnd;
    frameTimer->setInterval(kFrameMs);
    QObject::connect(frameTimer, &QTimer::timeout, q, [this] { OnFrame(); });
    PlayFrames::Add(this);
}

QVideoPlayDlg::Private::~Private()
{
    PlayFrames::Remove(this);
}

const std::vector<int> &QVideoPlayDlg::Private::DefaultButtons()
{
    static const std::vector<int> codes{PlayCtrlBtn_Record,      PlayCtrlBtn_Snapshot,
                                        PlayCtrlBtn_Audio,       PlayCtrlBtn_Talk,
                                        PlayCtrlBtn_EZoom,       PlayCtrlBtn_InstantReplay,
                                        PlayCtrlBtn_MapToParent, PlayCtrlBtn_Close};
    return codes;
}

VideoPane *QVideoPlayDlg::Private::Pane(int wnd)
{
    if (!panes[wnd]) {
        panes[wnd] = new VideoPane(wnd, this, extraMessageInfo, q);
        panes[wnd]->SetButtons(buttons);
        Place(wnd);
    }
    return panes[wnd];
}

void QVideoPlayDlg::Private::Place(int wnd)
{
    VideoPane *pane = panes[wnd];
    if (wnd >= split.iWndCount) {
        pane->hide();
        return;
    }
    // One pixel of the background between neighbouring windows.
    pane->setGeometry(SplitLayouts::WndRect(split, wnd, q->size()).adjusted(0, 0, -1, -1));
    pane->show();
}

QWidget *QVideoPlayDlg::Private::PlayCtrl() const
{
    return owner.widget ? owner.widget : q;
}

int QVideoPlayDlg::Private::RemoveListener(IPlayCtrlListener *removed)
{
    if (!removed || listener != removed)
        return -1;
    listener = nullptr;
    return 0;
}

int QVideoPlayDlg::Private::ApplySplit(const tagSplitInfo &info)
{
    if (!SplitLayouts::IsValid(info))
        return -1;
    split = info;
    if (selected < 0 || selected >= split.iWndCount)
        Select(0, false);
    LayOut();
    return 0;
}

void QVideoPlayDlg::Private::LayOut()
{
    for (int wnd = 0; wnd < kMaxWnd; ++wnd) {
        if (panes[wnd])
            Place(wnd);
        else if (wnd < split.iWndCount)
            Pane(wnd);
    }
    RefreshAll();
}

void QVideoPlayDlg::Private::Select(int wnd, bool notify)
{
    const int previous = selected;
    if (wnd == previous)
        return;
    selected = wnd;
    if (ValidWnd(previous))
        Refresh(previous);
    Refresh(wnd);
    if (notify && listener)
        listener->OnWndSwitched(previous, wnd, user);
}

int QVideoPlayDlg::Private::SetButtons(const int *codes, int count)
{
    if (count < 0 || (count > 0 && !codes))
        return -1;
    buttons.assign(codes, codes + count);
    for (VideoPane *pane : panes) {
        if (pane)
            pane->SetButtons(buttons);
    }
    return 0;
}

void QVideoPlayDlg::Private::Refresh(int wnd)
{
    if (panes[wnd])
        panes[wnd]->Refresh();
    if (wnds[wnd].IsPlaying() && !frameTimer->isActive())
        frameTimer->start();
}

void QVideoPlayDlg::Private::RefreshAll()
{
    for (int wnd = 0; wnd < kMaxWnd; ++wnd)
        Refresh(wnd);
}

void QVideoPlayDlg::Private::ReportStreamResult(int wnd, int error)
{
    QMetaObject::invokeMethod(
        q,
        [this, wnd, error] {
            if (listener)
                listener->OnRealStreamResult(wnd, error, user);
        },
        Qt::QueuedConnection);
}

void QVideoPlayDlg::Private::OnFrame()
{
    bool playing = false;
    for (int wnd = 0; wnd < split.iWndCount; ++wnd) {
        if (wnds[wnd].IsPlaying()) {
            playing = true;
            Pane(wnd)->update();
        }
    }
    if (!playing)
        frameTimer->stop();
}

VideoWndPainter::Options QVideoPlayDlg::Private::PaneOptions(int wnd) const
{
    VideoWndPainter::Options options;
    options.wndNumber = wnd + 1;
    options.showNumber = q->m_bShowWndNumber;
    options.selected = wnd == selected;
    options.nowMs = QDateTime::currentMSecsSinceEpoch();
    return options;
}

bool QVideoPlayDlg::Private::PaneAcceptsDrops() const
{
    return listener && (!owner.acceptDrop || *owner.acceptDrop);
}

void QVideoPlayDlg::Private::PanePressed(int wnd, const QPoint &pos, Qt::MouseButton button)
{
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    QPointer<QVideoPlayDlg> alive(q);
    Select(wnd, true);
    if (!alive || button != Qt::LeftButton)
        return;
    wnds[wnd].zoomAtPress = wnds[wnd].zoom;
    if (listener)
        listener->OnMousePressed(wnd, pos.x(), pos.y(), user);
}

void QVideoPlayDlg::Private::PaneDragged(int wnd, const QPoint &from, const QPoint &to)
{
    if (listener)
        listener->OnMouseMove(wnd, from.x(), from.y(), to.x(), to.y(), user);
}

void QVideoPlayDlg::Private::PaneReleased(int wnd, const QPoint &pressPos, const QPoint &pos,
                                          Qt::MouseButton button, bool dragged)
{
    QPointer<QVideoPlayDlg> alive(q);
    if (button == Qt::RightButton) {
        if (listener)
            listener->OnRClick(wnd, pos.x(), pos.y(), user);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    if (listener)
        listener->OnMouseReleased(wnd, pos.x(), pos.y(), user);
    if (!alive)
        return;
    if (dragged) {
        if (wnds[wnd].paintRegion && listener)
            listener->OnMouseSelected(wnd, pressPos.x(), pressPos.y(), pos.x(), pos.y(), user);
        return;
    }
    if (listener)
        listener->OnClick(wnd, pos.x(), pos.y(), user);
    if (alive)
        emit q->sgnClick(wnd, pos.x(), pos.y());
}

void QVideoPlayDlg::Private::PaneDoubleClicked(int wnd, const QPoint &pos)
{
    if (listener)
        listener->OnDBClick(wnd, pos.x(), pos.y(), user);
}

void QVideoPlayDlg::Private::PaneButton(int wnd, int code)
{
    QPointer<QVideoPlayDlg> alive(q);
    if (code == PlayCtrlBtn_Close && owner.closeOnCloseBtn && *owner.closeOnCloseBtn) {
        VideoWndOps::ClearWnd(wnds[wnd]);
        Refresh(wnd);
    }
    if (alive && listener)
        listener->OnBtnClick(wnd, code, PlayCtrl());
}

bool QVideoPlayDlg::Private::PaneDropped(int wnd, const QByteArray &data, intptr_t kind)
{
    QPointer<QVideoPlayDlg> alive(q);
    Select(wnd, true);
    if (!alive || !listener)
        return false;
    return listener->OnAcceptDropEvent(&data, kind) != -1;
}

// ---- QVideoPlayDlg ----------------------------------------------------------------------

QVideoPlayDlg::QVideoPlayDlg(QWidget *parent, bool bHideBtnBar, bool bExtraMessageInfo)
    : QWidget(parent)
    , d(new Private(this, bHideBtnBar, bExtraMessageInfo))
{
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0x0c, 0x0e, 0x11));
    setPalette(background);
}

QVideoPlayDlg::~QVideoPlayDlg() = default;

int QVideoPlayDlg::SplitVideoClient(int wndCount)
{
    d->log->Add("SplitVideoClient", wndCount);
    if (wndCount < 1 || wndCount > kMaxWnd)
        return -1;
    return d->ApplySplit(SplitLayouts::Even(wndCount));
}

int QVideoPlayDlg::SetListener(IPlayCtrlListener *listener)
{
    d->log->Add("SetListener", listener);
    d->listener = listener;
    return 0;
}

int QVideoPlayDlg::RemoveListener(IPlayCtrlListener *listener)
{
    d->log->Add("RemoveListener", listener);
    return d->RemoveListener(listener);
}

int QVideoPlayDlg::Init(const int *buttons, int count)
{
    d->log->Add("Init", codeList(buttons, count), count);
    if (d->SetButtons(buttons, count) != 0)
        return -1;
    for (VideoWndState &state : d->wnds) {
        state.text.clear();
        state.barText.clear();
    }
    d->RefreshAll();
    return 0;
}

int QVideoPlayDlg::SetBtnShow(const int *buttons, int count)
{
    d->log->Add("SetBtnShow", codeList(buttons, count), count);
    return d->SetButtons(buttons, count);
}

int QVideoPlayDlg::ShowBtnDlg(bool bShow, int wndIndex)
{
    d->log->Add("ShowBtnDlg", bShow, wndIndex);
    if (!Private::ValidWnd(wndIndex))
        return -1;
    d->wnds[wndIndex].barForced = bShow;
    d->Refresh(wndIndex);
    return 0;
}

int QVideoPlayDlg::SetBtnDlgText(const QString &text, int wndIndex)
{
    d->log->Add("SetBtnDlgText", text, wndIndex);
    if (!Private::ValidWnd(wndIndex))
        return -1;
    d->wnds[wndIndex].barText = text;
    d->Refresh(wndIndex);
    return 0;
}

int QVideoPlayDlg::OutPutWndText(int wndIndex, const QString &text, bool bShow)
{
    d->log->Add("OutPutWndText", wndIndex, text, bShow);
    if (!Private::ValidWnd(wndIndex))
        return -1;
    d->wnds[wndIndex].text = bShow ? text : QString();
    d->Refresh(wndIndex);
    return 0;
}

int QVideoPlayDlg::SetHasAlarmEventInfo(int wndIndex, bool bHasAlarm)
{
    d->log->Add("SetHasAlarmEventInfo", wndIndex, bHasAlarm);
    if (!Private::ValidWnd(wndIndex))
        return -1;
    d->wnds[wndIndex].alarmMark = bHasAlarm;
    d->Refresh(wndIndex);
    return 0;
}

int QVideoPlayDlg::SwitchScale(int scaleMode, int wndIndex)
{
    d->log->Add("SwitchScale", scaleMode, wndIndex);
    if (!Private::ValidWnd(wndIndex) || (scaleMode != 0 && scaleMode != 1))
        return -1;
    VideoWndState &state = d->wnds[wndIndex];
    state.scaleMode = scaleMode;
    state.scaleWidth = state.scaleHeight = 0;
    d->Refresh(wndIndex);
    return 0;
}

WId QVideoPlayDlg::GetPlayCtrlHWNDByID(int wndIndex, bool bFullScreen)
{
    d->log->Add("GetPlayCtrlHWNDByID", wndIndex, bFullScreen);
    if (!Private::ValidWnd(wndIndex) || bFullScreen)
        return 0;
    return d->Pane(wndIndex)->winId();
}

void QVideoPlayDlg::resizeEvent(QResizeEvent *event)
{
    d->LayOut();
    QWidget::resizeEvent(event);
}
