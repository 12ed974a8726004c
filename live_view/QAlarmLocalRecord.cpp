/*
 * Plays one recording file at a time through a render port; m_nPort, m_bPlaying and m_bPause are
 * the state its slots share. StartPlay stops what played before, opens a port on the video window,
 * attaches the overlay and then opens the file; StopPlay undoes this and returns the pane to idle.
 * While a file plays, two timers carry position and status to the slider and the button bar, and
 * the slider's signals seek the other way. Render events come back as signals that carry their
 * port, so that a slot can drop one from a port already closed.
 */
#include "QAlarmLocalRecord.h"

#include "ModuleTable.h"
#include "QAlarmRecordPlayerControl.h"
#include "RecordPaneHost.h"
#include "ui_QAlarmLocalRecord.h"

#include <Rkm/IIvsDrawComponent.h>
#include <Rkm/IRenderComponent.h>
#include <SystemCommon/QVideoPlayDlg.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QtDebug>

#include <algorithm>

namespace VarnelUI {

namespace {

// The texts are looked up under this bare name. tr() would use the class name with its namespace
// as the context, so messages go through paneText instead.
constexpr char kContext[] = "QAlarmLocalRecord";
constexpr int kPosIntervalMs = 10;
constexpr int kStatusIntervalMs = 1000;
constexpr int kFullVolume = 65535;

QString paneText(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

void notifyTips(const char *text)
{
    ModuleTable::NotifyMessage(paneText("Tips"), paneText(text), 1);
}

} // namespace

QAlarmLocalRecord::QAlarmLocalRecord(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_QAlarmLocalRecord)
    , m_pRender(ModuleTable::RenderModule())
{
    m_ui->setupUi(this);
    // Events can arrive from here on. The destructor has to pass the same function and pointer to
    // remove the callback.
    if (m_pRender)
        m_pRender->AddEventCallback(&QAlarmLocalRecord::RenderEventCallback, this);
    connect(this, &QAlarmLocalRecord::SignalFileRefed, this, &QAlarmLocalRecord::OnHandelFileRefed);
    connect(this, &QAlarmLocalRecord::SignalPictureSizeChanged, this,
            &QAlarmLocalRecord::OnHandlePictureSize);

    m_pSlider = new QAlarmRecordPlayerControl(this);
    m_pSlider->raise();
    // The slider connected its own SetValue to these signals first, so Value() already holds the
    // new position when the three slots below run.
    connect(m_pSlider, &QAlarmRecordPlayerControl::SignalStart, this,
            &QAlarmLocalRecord::OnControlPressed);
    connect(m_pSlider, &QAlarmRecordPlayerControl::SignalValueChanged, this,
            &QAlarmLocalRecord::OnControlDraged);
    connect(m_pSlider, &QAlarmRecordPlayerControl::SignalEnd, this,
            &QAlarmLocalRecord::OnControlReleased);

    auto *posTimer = new QTimer(this);
    // Both timers run for the pane's whole life; their slots do nothing unless a file plays.
    connect(posTimer, &QTimer::timeout, this, &QAlarmLocalRecord::OnRefreshPlayPos);
    posTimer->start(kPosIntervalMs);
    auto *statusTimer = new QTimer(this);
    connect(statusTimer, &QTimer::timeout, this, &QAlarmLocalRecord::OnRefreshRecordStatus);
    statusTimer->start(kStatusIntervalMs);

    m_ui->wndPlay->installEventFilter(this);
    m_ui->wndPlay->SplitVideoClient(1);
    const int closeButton[] = {PlayCtrlBtn_Close};
    m_ui->wndPlay->Init(closeButton, 1);
    m_ui->wndPlay->SetListener(this);
}

// The render component may still be calling back from a port of another pane until the callback
// is removed; removing it waits for that call to end.
QAlarmLocalRecord::~QAlarmLocalRecord()
{
    // The reference is released by port number, so this comes before StopPlay, which resets
    // m_nPort to -1.
    if (m_bFileRefed && m_pRender && m_pRender->ReleaseFileRef(m_nPort, 0) == 0)
        m_bFileRefed = false;
    StopPlay();
    // StopPlay still sets the slider's value, so the slider may go only after it.
    delete m_pSlider;
    m_pSlider = nullptr;
    if (m_pRender)
        m_pRender->RemoveEventCallback(&QAlarmLocalRecord::RenderEventCallback, this);
    m_ui->wndPlay->RemoveListener(this);
    delete m_ui;
}

QVideoPlayDlg *QAlarmLocalRecord::PlayWnd() const
{
    return m_ui->wndPlay;
}

int QAlarmLocalRecord::StartPlay(const QString &file, const QString &cameraId)
{
    // A missing right returns before StopPlay, so a recording already running goes on. The later
    // failures leave the pane stopped.
    if (!checkChannelRight(cameraId, kContext))
        return -1;
    StopPlay();
    if (!m_pRender)
        return -1;
    if (!QFile::exists(file)) {
        notifyTips("Local record is not found.");
        return -1;
    }
    const uintptr_t hWnd = m_ui->wndPlay->GetPlayCtrlHWNDByID(0, false);
    int port = -1;
    if (m_pRender->OpenFilePort(1, hWnd, port) < 0) {
        m_pRender->ClosePort(port);
        m_nPort = -1; // whatever the call left there is no port of this pane
        notifyTips("Start Play failed!");
        return -1;
    }
    m_nPort = port;
    // The overlay is attached before the file is opened; OpenFileOnPort detaches it again if the
    // file does not open.
    attachIvsOverlay(m_pRender, m_nPort, hWnd);
    if (!OpenFileOnPort(file)) {
        notifyTips("Start Play failed!");
        return -1;
    }
    if (Rkm::IIvsDrawComponent *ivs = ivsDrawComponent())
        ivs->Enable(m_nPort, 1, 1);
    // Set only once the port and the file are both open, because the slots and StopPlay take this
    // flag as proof of a usable port.
    m_bPlaying = true;
    return 0;
}

bool QAlarmLocalRecord::OpenFileOnPort(const QString &file)
{
    // The encoded bytes need a variable of their own: constData() points into them and must stay
    // valid during OpenFile.
    const QByteArray path = QFile::encodeName(file);
    if (m_pRender->OpenFile(m_nPort, path.constData()) >= 0)
        return true;
    // m_bPlaying is still false here, so StopPlay would skip the port. It is closed and detached
    // here, and m_nPort is reset last because both calls need it.
    m_pRender->ClosePort(m_nPort);
    if (Rkm::IIvsDrawComponent *ivs = ivsDrawComponent())
        ivs->Detach(m_nPort);
    m_nPort = -1;
    return false;
}

int QAlarmLocalRecord::StopPlay()
{
    // The button bar is hidden even when nothing plays or there is no render component.
    m_ui->wndPlay->ShowBtnDlg(false, 0);
    if (!m_pRender)
        return -1;
    if (!m_bPlaying)
        return 0;
    // The steps run in the reverse order of the start: playback, file, then port. The port number
    // is kept until the overlay is detached too.
    m_pRender->Stop(m_nPort);
    m_pRender->CloseFile(m_nPort);
    m_pRender->ClosePort(m_nPort);
    m_pSlider->SetValue(0.0f);
    if (Rkm::IIvsDrawComponent *ivs = ivsDrawComponent()) {
        ivs->Enable(m_nPort, 1, 0);
        ivs->Detach(m_nPort);
    }
    m_nPort = -1;
    m_bPause = false;
    m_bPlaying = false;
    return 0;
}

void QAlarmLocalRecord::ResetPlayWnd()
{
    // The count of 0 is what gives no buttons; the single element is there because a C++ array
    // cannot have zero length.
    const int noButton[] = {0};
    m_ui->wndPlay->Init(noButton, 0);
}

// A render thread: only signals leave here, and they reach the pane queued.
int QAlarmLocalRecord::RenderEventCallback(void *context, const Rkm::RenderEventInfo *info,
                                           void *user)
{
    (void) context;
    // isPortEventFor sets the value to return when the event is not for this pane.
    int result = 0;
    if (!isPortEventFor(info, user, result))
        return result;
    auto *pane = static_cast<QAlarmLocalRecord *>(user);
    if (info->iSubType == Rkm::RenderEvent_PictureSize)
        emit pane->SignalPictureSizeChanged(info->iParam1, info->iParam2, info->iParam3);
    else if (info->iSubType == Rkm::RenderEvent_FileRefDone)
        emit pane->SignalFileRefed(info->iParam1, info->iResult == 0);
    return 0;
}

int QAlarmLocalRecord::AddFileRef()
{
    if (!m_pRender || m_nPort < 0)
        return -1;
    const int result = m_pRender->AddFileRef(m_nPort, 0);
    // Set only on success, so that ReleaseFileRef gives back a reference only if one was taken.
    if (result == 0)
        m_bFileRefed = true;
    return result;
}

int QAlarmLocalRecord::ReleaseFileRef()
{
    if (!m_pRender || m_nPort < 0 || !m_bFileRefed)
        return -1;
    const int result = m_pRender->ReleaseFileRef(m_nPort, 0);
    if (result == 0)
        m_bFileRefed = false;
    return result;
}

int QAlarmLocalRecord::GetVolume()
{
    if (!m_pRender || m_nPort < 0)
        return -1;
    const int volume = m_pRender->GetVolume(m_nPort);
    if (volume < 0) {
        qWarning("GetVolume failed");
        return volume;
    }
    // The component's 0 to 65535 becomes a percentage, rounded down: 65535 gives 100 and 32767
    // gives 49. The product is formed in 64 bits.
    return int(qint64(volume) * 100 / kFullVolume);
}

int QAlarmLocalRecord::SetVolume(int percent)
{
    if (!m_pRender || m_nPort < 0)
        return -1;
    const unsigned limited = std::min(unsigned(percent), 100u);
    // 50 percent becomes 50 * 65535 / 100 = 32767; multiplying first keeps the precision that the
    // integer division would lose.
    const int result = m_pRender->SetVolume(m_nPort, limited * kFullVolume / 100);
    if (result != 0)
        qWarning("SetVolume failed");
    return result;
}

void QAlarmLocalRecord::OnHandlePictureSize(int nPort, int nWidth, int nHeight)
{
    // The signal was queued, so the file may have stopped or another port may have been opened
    // since; only the current port's size counts.
    if (nPort == m_nPort && m_bPlaying && nWidth >= 1 && nHeight >= 1)
        m_ui->wndPlay->SwitchScale(1);
}

void QAlarmLocalRecord::OnHandelFileRefed(int nPort, bool bSuccess)
{
    if (nPort == m_nPort && m_bPlaying && !bSuccess)
        StopPlay();
}

void QAlarmLocalRecord::OnRefreshPlayPos()
{
    // While the operator drags, SetValue refuses this position, so the timer does not pull the
    // slider away from the mouse.
    if (m_bPlaying && m_pRender && !m_bPause)
        m_pSlider->SetValue(m_pRender->GetPlayPos(m_nPort));
}

void QAlarmLocalRecord::OnRefreshRecordStatus()
{
    if (!m_bPlaying || !m_pRender)
        return;
    double kbps = 0;
    int width = 0;
    int height = 0;
    QString status;
    // Both queries must succeed, otherwise the text is set empty. A rate of 2048.7 at 1920 by 1080
    // shows as "2048kbps, 1920x1080".
    if (m_pRender->GetBitRate(m_nPort, kbps) == 0
        && m_pRender->GetPictureSize(m_nPort, width, height) == 0)
        status = QStringLiteral("%1kbps, %2x%3").arg(qint64(kbps)).arg(width).arg(height);
    m_ui->wndPlay->SetBtnDlgText(status, 0);
}

void QAlarmLocalRecord::OnControlPressed()
{
    if (!m_bPlaying || !m_pRender)
        return;
    // Playback is held during the drag without setting m_bPause, which keeps telling
    // OnControlReleased whether the operator had paused before.
    if (!m_bPause)
        m_pRender->Pause(m_nPort);
    m_pRender->SetPlayPos(m_nPort, m_pSlider->Value());
}

void QAlarmLocalRecord::OnControlDraged()
{
    if (m_bPlaying && m_pRender)
        m_pRender->SetPlayPos(m_nPort, m_pSlider->Value());
}

void QAlarmLocalRecord::OnControlReleased()
{
    if (!m_bPlaying || !m_pRender)
        return;
    m_pRender->SetPlayPos(m_nPort, m_pSlider->Value());
    // A recording that was paused before the drag stays paused, now at the new position.
    if (!m_bPause)
        m_pRender->Resume(m_nPort);
}

bool QAlarmLocalRecord::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed: it goes on to the base class, and the window still handles it.
    if (watched == m_ui->wndPlay && m_pRender && m_bPlaying) {
        if (event->type() == QEvent::Enter)
            m_ui->wndPlay->ShowBtnDlg(true, 0);
        else if (event->type() == QEvent::Leave)
            m_ui->wndPlay->ShowBtnDlg(false, 0);
    }
    return QWidget::eventFilter(watched, event);
}

int QAlarmLocalRecord::OnClick(int, int, int, void *)
{
    if (!m_bPlaying || !m_pRender)
        return 0;
    m_bPause = !m_bPause;
    if (m_bPause)
        m_pRender->Pause(m_nPort);
    else
        m_pRender->Resume(m_nPort);
    return 0;
}

int QAlarmLocalRecord::OnBtnClick(int, int btnCode, QWidget *)
{
    // repaint redraws the window at once, after StopPlay has closed the port.
    if (btnCode == PlayCtrlBtn_Close) {
        StopPlay();
        m_ui->wndPlay->repaint();
    }
    return 0;
}

// The remaining listener callbacks have no effect on this pane and return 0.
int QAlarmLocalRecord::OnDBClick(int, int, int, void *)
{
    return 0;
}
int QAlarmLocalRecord::OnRClick(int, int, int, void *)
{
    return 0;
}
int QAlarmLocalRecord::OnMouseSelected(int, int, int, int, int, void *)
{
    return 0;
}
int QAlarmLocalRecord::OnRealStreamResult(int, int, void *)
{
    return 0;
}
int QAlarmLocalRecord::OnAcceptDropEvent(const QByteArray *, intptr_t)
{
    return 0;
}
int QAlarmLocalRecord::OnWndSwitched(int, int, void *)
{
    return 0;
}
int QAlarmLocalRecord::OnMouseMove(int, int, int, int, int, void *)
{
    return 0;
}
int QAlarmLocalRecord::OnMousePressed(int, int, int, void *)
{
    return 0;
}
int QAlarmLocalRecord::OnMouseReleased(int, int, int, void *)
{
    return 0;
}

} // namespace VarnelUI
