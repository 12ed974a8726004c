#pragma once
#include <Rkm/IPlaybackListener.h>
#include <Rkm/RkmDef.h>

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <atomic>
#include <cstdint>

namespace Rkm {
class IPlaybackComponent;
class IRenderComponent;
} // namespace Rkm

namespace VarnelUI {

class QAlarmRecordPlayerControl;

// The record player's "Device Record" pane: plays a camera's recording stored on the device over
// a time window, fetched by the host playback component and drawn by the host render component
// into a video surface, with the seek slider under it. A left click on the picture pauses and
// resumes; playback pauses when the play time reaches the window's end; releasing the slider
// starts the record again from that point of the window. Messages are translated in the context
// "QAlarmDevRecord". GUI thread, apart from RenderEventCallback and the listener callbacks.
//
// A seek closes the record and opens a new one, whose port or handle may carry the same number:
// every queued event carries the serial of the record it came from (bumped once a record is
// closed), and events of a record that is gone are dropped.
class QAlarmDevRecord : public QWidget, public Rkm::IPlaybackListener
{
    Q_OBJECT
public:
    explicit QAlarmDevRecord(QWidget *parent = nullptr);
    ~QAlarmDevRecord() override;

    // Plays the camera's recording from start to end (opened 10 s beyond the end) after checking
    // the operator's right on the channel; cameraId is "device$x$y$channel". 0 when playback
    // started, -1 otherwise (with a notification for a missing right or record).
    int PlayRecord(QString cameraId, QDateTime start, QDateTime end);
    // -1 when a component is missing, else 0. Keeps the camera id and window of the last start.
    int StopPlay();
    // Starts again at that fraction (0..1) of the window; -1 when nothing was played yet.
    int SeekTo(float fraction);
    void SetPause(bool pause);

    // The render component's event callback; user is the pane. Runs on a render thread: it only
    // emits signals.
    static int RenderEventCallback(void *context, const Rkm::RenderEventInfo *info, void *user);

    bool IsPlaying() const { return m_bPlaying; }
    bool IsPaused() const { return m_bPause; }
    bool IsAtEnd() const { return m_bAtEnd; }
    int Port() const { return m_nPort; }
    int Handle() const { return m_nHandle; }
    int64_t WindowStart() const { return m_tStart; }
    int64_t WindowEnd() const { return m_tEnd; }
    QString CameraId() const { return m_strCameraId; }
    QWidget *Surface() const { return m_pSurface; }
    QAlarmRecordPlayerControl *Slider() const { return m_pSlider; }

    // Rkm::IPlaybackListener: playback component threads; only signals leave here.
    int OnPlaybackEvent1(int code, int handle, int64_t startSec, int64_t endSec, int reserved,
                         void *user) override;
    int OnPlaybackEvent2(int code, int handle, int64_t timeSec, int64_t reserved1, int reserved2,
                         void *user) override;
    int OnPlaybackEvent3(int code, int handle, int64_t endSec, int64_t reserved1, int reserved2,
                         void *user) override;
    int OnPlaybackEvent4(int code, int handle, int64_t timeSec, int64_t reserved1, int reserved2,
                         void *user) override;

signals:
    void SignalPictureSizeChanged(int nPort, int nWidth, int nHeight);
    void SignalStopPlay(quint64 nSerial);
    void SignalRenderControlNotify(bool bPause, int iPlayport, quint64 nSerial);
    void SignalRenderDataOver(int iPlayport, int iKind, quint64 nSerial);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

protected slots:
    void OnRefreshPlayRate();
    void OnHandlePictureSize(int nPort, int nWidth, int nHeight);
    void OnStopPlay(quint64 nSerial);
    void OnRenderControlNotify(bool bPause, int iPlayport, quint64 nSerial);
    void OnRenderDataOver(int iPlayport, int iKind, quint64 nSerial);
    void OnControlPressed();
    void OnControlDraged();
    void OnControlReleased();

private:
    void Init();
    // Whether the device knows the camera's channel; the record id's suffix on success.
    static bool RecordIdSuffix(const QString &cameraId, QString &suffix);
    // The record is closed: events still queued from it are stale from now on.
    void RecordClosed() { ++m_nSerial; }

    QWidget *m_pSurface;                  // child: the render target
    QAlarmRecordPlayerControl *m_pSlider; // child
    Rkm::IRenderComponent *m_pRender;     // borrowed from the host
    Rkm::IPlaybackComponent *m_pPlayback; // borrowed from the host
    bool m_bPlaying = false;
    bool m_bPause = false;
    bool m_bAtEnd = false;
    int m_nPort = -1;
    int m_nHandle = -1;
    int64_t m_tStart = -1; // seconds since the epoch
    int64_t m_tEnd = -1;
    QString m_strCameraId;
    std::atomic<quint64> m_nSerial{0}; // read by the host threads
};

} // namespace VarnelUI
