#pragma once
#include <SystemCommon/AlarmEventDef.h>
#include <SystemCommon/IPlayCtrlListener.h>
#include <TqGui/TqCustomDialog.h>

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <memory>

class CDictionaryInfo;
class QAlarmEventPlayer;
class QTimer;
class Ui_HandleAlarmEventDlg;

namespace VarnelUI {

class QAlarmCommon;

// The dialog in which the operator handles one alarm event: its type, time and detail text, the
// live video of its camera and its snapshot (two thumbnails switch between them), the camera's
// local recordings around the alarm time ("View Replay"), and the result with the handler's
// name and a remark. It writes nothing itself: every way out emits SignalHandleFinish once with
// the dialog's copy of the event and hides the dialog. It never deletes itself; its opener does,
// after ClosePreviewPlayer for a dialog that was shown non-modally. GUI thread only.
//
// Modal use: construct, SetAlarmInfo(event, operator, 2), connect SignalHandleFinish and the
// opener's refresh signal to OnUpdateAlarmInfo, exec(), disconnect, delete. Non-modal use:
// construct, connect SignalHandleFinish queued, SetAlarmInfo, show and raise; refresh with
// SetAlarmInfo; ClosePreviewPlayer, then delete it (with deleteLater where it may be on the call
// stack, as inside one of its own nested loops: a menu, the record player, a message box).
class HandleAlarmEventDlg : public TqGUI::TqCustomDialog, public IPlayCtrlListener
{
    Q_OBJECT

public:
    explicit HandleAlarmEventDlg(QWidget *parent = nullptr);
    // Closes the video and lets go of the play control before its window goes.
    ~HandleAlarmEventDlg() override;

    // Loads an event: editable for an unhandled one (userName proposed as handler), read-only
    // for a handled one (state 2); shows the live-video page and opens the camera. May be called
    // again on an open dialog to refresh it.
    void SetAlarmInfo(const AlarmEventHandleInfo &info, const QString &userName, int streamType);

    // Closes the record player of "View Replay", if one is open, and lets it go.
    void ClosePreviewPlayer();

    // The event as the dialog holds it now (after an exit: as it was emitted).
    const AlarmEventHandleInfo &AlarmInfo() const { return m_alarmInfo; }

    // The play control's listener; only OnBtnClick acts (talk and close of the video window).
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

    // A base image with a button image laid over it at (25, 13) in the Overlay composition mode,
    // on a transparent image of the base's size.
    static QImage OverlayImage(const QImage &base, const QImage &button);

signals:
    // info: the event at the moment of the exit; bHandled: it was already handled when loaded;
    // bRemoveAlarm: the exit was "Remove alarm".
    void SignalHandleFinish(const AlarmEventHandleInfo_t &info, bool bHandled, bool bRemoveAlarm);

public slots:
    // The title bar's close button: as Cancel.
    void OnCloseBtmClicked() override;

protected slots:
    void OnBtnOkClicked();
    void OnBtnCancelClicked();
    void OnEditNameChanged(const QString &text);
    void OnBtnPictureCilcked();
    void OnUserNameChanged(const QString &text);
    void OnRecoredBtnClicked();
    void OnRecordMenuClicked();
    void OnRemoveAlarm();
    void OnPicUpdate();
    // Reloads the dialog when info is the event it shows (same event id); otherwise nothing.
    void OnUpdateAlarmInfo(const AlarmEventHandleInfo_t &info, const QString &userName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Init();
    void OpenAlarmVideo();
    // Shows page 0 (live video) or 1 (picture) and frames its thumbnail.
    void SwitchShowPage(int page);
    // Kind 0: the live-video thumbnail, 1: the snapshot thumbnail; null for another kind.
    QPixmap GetThumbnail(int kind) const;
    void ShowThumbnails();
    // Loads the picture page and the thumbnails from path (the snapshot or the default).
    void ShowPicture(const QString &path);
    // Stamps the handling fields; false (nothing changed) when the handler is empty.
    bool CollectHandleInfo(bool bRemoveAlarm);
    void CloseVideo();
    // Emits the result once and hides the dialog.
    void Finish(bool bRemoveAlarm);

    QPointer<QAlarmEventPlayer> m_player; // owned (child of the dialog); null until a recording plays
    std::unique_ptr<Ui_HandleAlarmEventDlg> ui;
    AlarmEventHandleInfo m_alarmInfo;
    QAlarmCommon *m_alarmCommon = nullptr; // child of the dialog, made by Init
    int m_streamType = 2;
    bool m_bHandled = false;
    QString m_picPath;
    CDictionaryInfo *m_dictionary = nullptr; // owned: deleted in the destructor
    QTimer *m_picTimer = nullptr;            // child of the dialog
    QImage m_thumbnailBase; // the shown picture at thumbnail size; null when missing
};

} // namespace VarnelUI
