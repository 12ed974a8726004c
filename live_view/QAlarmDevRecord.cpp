/*
 * Plays a device recording by joining two host components: PlayRecord opens the record, opens a
 * render port on the surface and connects them, and StopPlay takes this apart again. A timer turns
 * the play time into the slider position, and releasing the slider leads through SeekTo back to
 * PlayRecord with a later start. Callbacks from the host only emit signals, which reach the GUI
 * thread with the serial of their record, so the playing state changes on that thread alone.
 */
#include "QAlarmDevRecord.h"

#include "ModuleTable.h"
#include "QAlarmRecordPlayerControl.h"
#include "RecordPaneHost.h"

#include <KelvoLogic/IChannelObject.h>
#include <KelvoLogic/IDeviceManager.h>
#include <KelvoLogic/IDeviceObject.h>
#include <Rkm/IIvsDrawComponent.h>
#include <Rkm/IPlaybackComponent.h>
#include <Rkm/IRenderComponent.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace VarnelUI {

namespace {

constexpr char kContext[] = "QAlarmDevRecord";
constexpr int kProgressIntervalMs = 20;
constexpr int64_t kRecordTailSec = 10; // the record is opened this far beyond the window
constexpr int kVideoUnitType = 1;

// Translated on first use, once for the life of the process.
const QString &recordNotFoundText()
{
    static const QString text = QCoreApplication::translate(kContext, "Record is not found.");
    return text;
}

} // namespace

QAlarmDevRecord::QAlarmDevRecord(QWidget *parent)
    : QWidget(parent)
    , m_pRender(ModuleTable::RenderModule())
    , m_pPlayback(ModuleTable::PlaybackModule())
{
    m_pSurface = new QWidget(this);
    m_pSlider = new QAlarmRecordPlayerControl(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pSurface);
    layout->addWidget(m_pSlider);
    Init();
}

void QAlarmDevRecord::Init()
{
    // The timer runs for the life of the pane; its slot returns at once while nothing plays or
    // playback is paused.
    auto *progressTimer = new QTimer(this);
    connect(progressTimer, &QTimer::timeout, this, &QAlarmDevRecord::OnRefreshPlayRate);
    progressTimer->start(kProgressIntervalMs);
    if (m_pRender)
        m_pRender->AddEventCallback(&QAlarmDevRecord::RenderEventCallback, this);
    connect(this, &QAlarmDevRecord::SignalPictureSizeChanged, this,
            &QAlarmDevRecord::OnHandlePictureSize);
    m_pSurface->installEventFilter(this);
    if (m_pPlayback)
        m_pPlayback->AddListener(this, nullptr);
    connect(m_pSlider, &QAlarmRecordPlayerControl::SignalStart, this,
            &QAlarmDevRecord::OnControlPressed);
    connect(m_pSlider, &QAlarmRecordPlayerControl::SignalValueChanged, this,
            &QAlarmDevRecord::OnControlDraged);
    connect(m_pSlider, &QAlarmRecordPlayerControl::SignalEnd, this,
            &QAlarmDevRecord::OnControlReleased);
    // These three are queued so that StopPlay and the pause calls run after the host's callback
    // has returned, not inside it, even if the callback comes on the GUI thread.
    connect(this, &QAlarmDevRecord::SignalStopPlay, this, &QAlarmDevRecord::OnStopPlay,
            Qt::QueuedConnection);
    connect(this, &QAlarmDevRecord::SignalRenderControlNotify, this,
            &QAlarmDevRecord::OnRenderControlNotify, Qt::QueuedConnection);
    connect(this, &QAlarmDevRecord::SignalRenderDataOver, this, &QAlarmDevRecord::OnRenderDataOver,
            Qt::QueuedConnection);
}

// Removing the listener and the callback waits for a call still running on a host thread.
QAlarmDevRecord::~QAlarmDevRecord()
{
    if (m_pPlayback)
        m_pPlayback->RemoveListener(this);
    // The render callback is still registered here and may emit once more. Events queued for this
    // pane are discarded by Qt when it is destroyed.
    StopPlay();
    if (m_pRender)
        m_pRender->RemoveEventCallback(&QAlarmDevRecord::RenderEventCallback, this);
}

bool QAlarmDevRecord::RecordIdSuffix(const QString &cameraId, QString &suffix)
{
    // The id needs exactly four fields: "12$1$0$3" yields the suffix "#12#3".
    const QStringList parts = cameraId.split(QLatin1Char('$'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    const qint64 deviceId = parts.at(0).toLongLong(nullptr, 10);
    const int channelNo = parts.at(3).toInt(nullptr, 10);
    KelvoLogic::IDeviceManager *devices = ModuleTable::DeviceManager();
    KelvoLogic::IDeviceObject *device = devices ? devices->GetDeviceObject(deviceId) : nullptr;
    if (!device)
        return false;
    // Only the channel's existence matters, so it is released at once. EndAccess closes the access
    // to the device and must be reached whether or not the channel was found.
    KelvoLogic::IChannelObject *channel = device->GetChannel(kVideoUnitType, channelNo);
    if (channel)
        channel->Release();
    device->EndAccess();
    if (!channel)
        return false;
    suffix = QStringLiteral("#%1#%2").arg(deviceId, 0, 10).arg(channelNo, 0, 10);
    return true;
}

int QAlarmDevRecord::PlayRecord(QString cameraId, QDateTime start, QDateTime end)
{
    // The right is checked before StopPlay, so a refused call leaves a running record playing. A
    // failure further down leaves the pane stopped.
    if (!checkChannelRight(cameraId, kContext))
        return -1;
    StopPlay();
    const int64_t startSec = start.toSecsSinceEpoch();
    const int64_t endSec = end.toSecsSinceEpoch();
    // Times count in whole seconds, so a window that starts and ends within the same second is
    // refused. This also keeps the divisor in OnRefreshPlayRate above zero.
    if (!m_pRender || !m_pPlayback || startSec >= endSec)
        return -1;
    QString suffix;
    if (!RecordIdSuffix(cameraId, suffix))
        return -1;

    const QByteArray recordId = (cameraId + suffix).toLocal8Bit();
    const int handle = m_pPlayback->OpenRecord(recordId.constData(), startSec,
                                               endSec + kRecordTailSec, m_pRender->GetDataSink(),
                                               m_pRender, this, 1, 0, 0, 0);
    if (handle < 0) {
        ModuleTable::NotifyMessage(QString(), recordNotFoundText(), 1);
        return -1;
    }
    const uintptr_t hWnd = m_pSurface->winId();
    int port = -1;
    // From here on a failure has to close the record that is already open and raise the serial,
    // because events from it may be queued.
    if (m_pRender->OpenPort(1, hWnd, port) != 0) {
        m_pPlayback->CloseRecord(handle);
        RecordClosed();
        return -1;
    }
    attachIvsOverlay(m_pRender, port, hWnd);
    Rkm::IIvsDrawComponent *ivs = ivsDrawComponent();
    // When the stream does not start, the port is aborted instead of going through the Stop and
    // ClosePort pair that StopPlay uses for a running one.
    if (m_pRender->PlayStream(port, handle) != 0) {
        m_pPlayback->CloseRecord(handle);
        m_pRender->AbortPort(port);
        if (ivs)
            ivs->Detach(port); // the hooks must not stay on a port that is gone
        RecordClosed();
        return -1;
    }
    // The state is written only after each step has succeeded. A failed start therefore leaves
    // nothing for StopPlay to undo and keeps the previous camera and window, which SeekTo can use
    // again.
    m_strCameraId = cameraId;
    m_tStart = startSec;
    m_tEnd = endSec;
    m_nPort = port;
    m_nHandle = handle;
    m_bPlaying = true;
    m_bPause = false;
    if (ivs)
        ivs->Enable(port, 1, 1);
    return 0;
}

int QAlarmDevRecord::StopPlay()
{
    if (!m_pRender || !m_pPlayback)
        return -1;
    // Repeated calls are expected: a new start, a seek, the destructor and queued events all come
    // here.
    if (!m_bPlaying)
        return 0;
    // Rendering stops before the record that feeds it is closed.
    m_pRender->Stop(m_nPort);
    m_pRender->ClosePort(m_nPort);
    m_pPlayback->CloseRecord(m_nHandle);
    RecordClosed();
    // The overlay calls still need the port number, so they come before it is reset to -1.
    if (Rkm::IIvsDrawComponent *ivs = ivsDrawComponent()) {
        ivs->Enable(m_nPort, 1, 0);
        ivs->Detach(m_nPort);
    }
    m_nPort = -1;
    m_nHandle = -1;
    m_bPlaying = false;
    m_bPause = false;
    return 0;
}

int QAlarmDevRecord::SeekTo(float fraction)
{
    if (m_strCameraId.isEmpty())
        return -1;
    if (m_bPlaying)
        StopPlay();
    const int64_t windowStart = m_tStart;
    // For a window from 1000 to 1020, a fraction of 0.5 opens the record at 1010. PlayRecord then
    // sets m_tStart to 1010, and it is put back to 1000 below, so that 0.5 means 1010 next time
    // too. A fraction of 1 gives an empty window: playback stops and the result is -1.
    const int64_t newStart = windowStart + int64_t(double(fraction) * double(m_tEnd - windowStart));
    const int result = PlayRecord(m_strCameraId, QDateTime::fromSecsSinceEpoch(newStart),
                                  QDateTime::fromSecsSinceEpoch(m_tEnd));
    m_tStart = windowStart; // the slider keeps mapping the whole window
    return result;
}

void QAlarmDevRecord::SetPause(bool pause)
{
    // At the end of the window a click does not resume; playback goes on only after a seek to an
    // earlier point.
    if (!m_bPlaying || !m_pRender || m_bAtEnd)
        return;
    m_bPause = pause;
    if (pause)
        m_pRender->Pause(m_nPort);
    else
        m_pRender->Resume(m_nPort);
}

void QAlarmDevRecord::OnRefreshPlayRate()
{
    // Pressing the slider also sets m_bPause, so the timer does not move the slider while it is
    // being dragged.
    if (!m_bPlaying || !m_pRender || m_bPause)
        return;
    const int64_t t = m_pRender->GetPlayTime(m_nPort);
    // In a window from 1000 to 1020, a play time of 1005 gives 0.25.
    double r = double(t - m_tStart) / double(m_tEnd - m_tStart);
    if (r < 0) {
        r = 0;
    } else if (r < 1) {
        // PlayRecord does not reset this flag; the first tick with a play time inside the window
        // does.
        m_bAtEnd = false;
    } else {
        // The pause is sent once, on reaching the end. Because the record is opened 10 seconds
        // further, the play time can get there before the data runs out.
        if (!m_bAtEnd) {
            m_bPause = true;
            m_pRender->Pause(m_nPort);
        }
        m_bAtEnd = true;
    }
    m_pSlider->SetValue(float(r));
}

void QAlarmDevRecord::OnHandlePictureSize(int, int, int)
{
}

void QAlarmDevRecord::OnStopPlay(quint64 nSerial)
{
    if (nSerial != m_nSerial)
        return; // the record that failed is gone already
    ModuleTable::NotifyMessage(QString(),
                               QCoreApplication::translate(kContext, "Open record failed."), 1);
    StopPlay();
}

void QAlarmDevRecord::OnRenderControlNotify(bool bPause, int iPlayport, quint64 nSerial)
{
    if (nSerial != m_nSerial || iPlayport != m_nPort || !m_bPlaying || !m_pPlayback)
        return;
    // This is flow control between the renderer and the record that feeds it. It leaves m_bPause
    // alone, so it does not show up as a pause by the operator.
    if (bPause)
        m_pPlayback->PauseRecord(m_nHandle);
    else
        m_pPlayback->ResumeRecord(m_nHandle, 1.0f);
}

void QAlarmDevRecord::OnRenderDataOver(int iPlayport, int iKind, quint64 nSerial)
{
    if (nSerial == m_nSerial && iKind == Rkm::kRenderDataOverEnd && iPlayport == m_nPort
        && m_bPlaying)
        StopPlay();
}

void QAlarmDevRecord::OnControlPressed()
{
    if (m_bPlaying && m_pRender && !m_bAtEnd) {
        m_bPause = true;
        m_pRender->Pause(m_nPort);
    }
}

void QAlarmDevRecord::OnControlDraged()
{
}

void QAlarmDevRecord::OnControlReleased()
{
    if (m_bPlaying && m_pRender && !m_bAtEnd) {
        m_bPause = false;
        m_pRender->Resume(m_nPort);
    }
    // This runs even when nothing is playing, so releasing the slider restarts a stopped record as
    // long as a camera id is known.
    SeekTo(m_pSlider->Value());
}

bool QAlarmDevRecord::eventFilter(QObject *watched, QEvent *event)
{
    if (m_pRender && m_bPlaying && watched == m_pSurface
        && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        SetPause(!m_bPause);
    return QWidget::eventFilter(watched, event);
}

// A render thread.
int QAlarmDevRecord::RenderEventCallback(void *context, const Rkm::RenderEventInfo *info, void *user)
{
    (void) context;
    int result = 0;
    if (!isPortEventFor(info, user, result))
        return result;
    auto *pane = static_cast<QAlarmDevRecord *>(user);
    // The serial is read now, on the calling thread, so the event keeps the number of the current
    // record even if that record is closed before the slot runs.
    const quint64 serial = pane->m_nSerial;
    switch (info->iSubType) {
    case Rkm::RenderEvent_FlowControl:
        // Only the low byte of iParam2 decides between pause and resume.
        emit pane->SignalRenderControlNotify((info->iParam2 & 0xff) != 0, info->iParam1, serial);
        break;
    case Rkm::RenderEvent_DataOver:
        emit pane->SignalRenderDataOver(info->iParam1, info->iParam2, serial);
        break;
    case Rkm::RenderEvent_PictureSize:
        emit pane->SignalPictureSizeChanged(info->iParam1, info->iParam2, info->iParam3);
        break;
    default: break;
    }
    return 0;
}

// A playback thread. Only a failure stops the pane; a normal end carries no error.
int QAlarmDevRecord::OnPlaybackEvent1(int code, int, int64_t, int64_t, int, void *user)
{
    // The pointer is compared as the listener base, whose address differs from that of the QWidget
    // base in the same object.
    if (user == static_cast<Rkm::IPlaybackListener *>(this) && code != 0)
        emit SignalStopPlay(m_nSerial);
    return 0;
}

int QAlarmDevRecord::OnPlaybackEvent2(int, int, int64_t, int64_t, int, void *)
{
    return 0;
}

int QAlarmDevRecord::OnPlaybackEvent3(int, int, int64_t, int64_t, int, void *)
{
    return 0;
}

int QAlarmDevRecord::OnPlaybackEvent4(int code, int handle, int64_t timeSec, int64_t reserved1,
                                      int reserved2, void *user)
{
    // A non-zero code here stops the pane just as it does in OnPlaybackEvent1.
    return OnPlaybackEvent1(code, handle, timeSec, reserved1, reserved2, user);
}

} // namespace VarnelUI
