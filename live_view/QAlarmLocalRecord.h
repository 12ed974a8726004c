#pragma once
#include <SystemCommon/IPlayCtrlListener.h>

#include <Rkm/RkmDef.h>

#include <QString>
#include <QWidget>

class QVideoPlayDlg;
class Ui_QAlarmLocalRecord;
namespace Rkm {
class IRenderComponent;
}

namespace VarnelUI {

class QAlarmRecordPlayerControl;

// The record player's "Local Record" pane: plays a local recording file in a host video window
// through the host render component, with the seek slider over its bottom margin. A click on
// the picture pauses and resumes; the window's button bar shows, while the mouse is over it, the
// bit rate and picture size and a close button that stops playback. Messages are translated in
// the context "QAlarmLocalRecord". GUI thread, apart from RenderEventCallback.
class QAlarmLocalRecord : public QWidget, public IPlayCtrlListener
{
    Q_OBJECT
public:
    explicit QAlarmLocalRecord(QWidget *parent = nullptr);
    ~QAlarmLocalRecord() override;

    // Plays the file after checking the operator's right on the camera's channel (the camera id
    // serves only that check). 0 when playback started; -1 otherwise, with a notification for a
    // missing right, a missing file or a start that failed.
    int StartPlay(const QString &file, const QString &cameraId);
    // -1 without a render component, else 0 (also when nothing played).
    int StopPlay();
    // The video window shows no buttons from now on.
    void ResetPlayWnd();

    // The render component's event callback; user is the pane. Runs on a render thread: it only
    // emits signals.
    static int RenderEventCallback(void *context, const Rkm::RenderEventInfo *info, void *user);

    // Offered for callers that keep the file from being removed, and for the audio volume; they
    // act only on the pane's own port. GetVolume: percent 0..100, negative on failure.
    int AddFileRef();
    int ReleaseFileRef();
    int GetVolume();
    int SetVolume(int percent);

    bool IsPlaying() const { return m_bPlaying; }
    bool IsPaused() const { return m_bPause; }
    int Port() const { return m_nPort; }
    QVideoPlayDlg *PlayWnd() const;
    QAlarmRecordPlayerControl *Slider() const { return m_pSlider; }

    // IPlayCtrlListener
    int OnClick(int wndIndex, int x, int y, void *user) override;
    int OnDBClick(int wndIndex, int x, int y, void *user) override;
    int OnRClick(int wndIndex, int x, int y, void *user) override;
    int OnMouseSelected(int wndIndex, int left, int top, int right, int bottom, void *user) override;
    int OnBtnClick(int wndIndex, int btnCode, QWidget *playCtrl) override;
    int OnRealStreamResult(int wndIndex, int error, void *user) override;
    int OnAcceptDropEvent(const QByteArray *mimeData, intptr_t dragKind) override;
    int OnWndSwitched(int fromWnd, int toWnd, void *user) override;
    int OnMouseMove(int wndIndex, int left, int top, int right, int bottom, void *user) override;
    int OnMousePressed(int wndIndex, int x, int y, void *user) override;
    int OnMouseReleased(int wndIndex, int x, int y, void *user) override;

signals:
    void SignalPictureSizeChanged(int nPort, int nWidth, int nHeight);
    void SignalFileRefed(int nPort, bool bSuccess);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

protected slots:
    void OnHandlePictureSize(int nPort, int nWidth, int nHeight);
    void OnHandelFileRefed(int nPort, bool bSuccess);
    void OnRefreshPlayPos();
    void OnRefreshRecordStatus();
    void OnControlPressed();
    void OnControlDraged();
    void OnControlReleased();

private:
    // Starts the file on the open port; false after undoing what it did (the port closed).
    bool OpenFileOnPort(const QString &file);
    void AttachIvs(uintptr_t hWnd);

    Ui_QAlarmLocalRecord *m_ui;                     // owned; freed by the destructor
    QAlarmRecordPlayerControl *m_pSlider = nullptr; // child; deleted by the destructor
    Rkm::IRenderComponent *m_pRender;               // borrowed from the host
    bool m_bPause = false;
    bool m_bPlaying = false;
    int m_nPort = -1;
    bool m_bFileRefed = false;
};

} // namespace VarnelUI
