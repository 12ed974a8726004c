#pragma once
#include <TqGui/TqDialog.h>

#include <QDateTime>
#include <QPointer>
#include <QString>

class QTaskPlanPlayCtrlListener;
class Ui_QAlarmEventPlayer;

namespace VarnelUI {

// The module's record player for one alarm: "Local Record" plays a local recording file,
// "Device Record" the camera's recording on the device from 5 s before to 15 s after the alarm,
// "Real" the camera's live video; only one of them plays at a time. A side panel on the right
// can hold a widget of the caller's. The caller creates the player, hands it the alarm with
// SetAlarmInfo and runs it with exec; the player is not deleted on close. GUI thread.
class QAlarmEventPlayer : public TqGUI::TqDialog
{
    Q_OBJECT
public:
    explicit QAlarmEventPlayer(QWidget *parent = nullptr);
    ~QAlarmEventPlayer() override;

    // cameraId: "device$x$y$channel"; file: the local recording; title: shown while running.
    // The next show starts the local tab.
    void SetAlarmInfo(QString cameraId, QString file, QDateTime alarmTime, QString title);
    // Runs the dialog when the operator has the playback menu right, returning its result;
    // otherwise a notification and -1, without showing it. Touches nothing of the player after
    // the loop: the caller may delete it meanwhile.
    int exec() override;
    // Takes the widget into the side panel (owned from then on), or empties and hides the panel
    // for null. The dialog's fixed size follows.
    void SetPersonWidget(QWidget *widget);
    // For a caller that offers only the local recording.
    void HideDevRecordTab();
    void HideRealTab();
    // Stops the local pane, closes the live windows and stops the device pane.
    void StopAll();

    // Escape, reject and accept stop the panes too, as closing does.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

protected slots:
    void OnClosePreview();
    void OnTabBtnClicked();

private:
    void Init();
    void ArrangeTabButtons();
    void StartReal();
    // Takes a widget out of the side panel: it may be the sender of the call under way.
    static void releasePersonWidget(QWidget *widget);

    Ui_QAlarmEventPlayer *m_ui; // owned; freed by the destructor
    QString m_strCameraId;
    QString m_strFile;
    QDateTime m_alarmTime;
    QString m_strTitle;
    QTaskPlanPlayCtrlListener *m_pListener = nullptr; // child of the dialog
    QPointer<QWidget> m_pPersonWidget;                // child of wndPerson, or null
    bool m_bFirstShow = true;
};

} // namespace VarnelUI
