#pragma once
#include <SystemCommon/SystemCommonGlobal.h>

#include <Rkm/IRealStreamComponent.h>
#include <TqGui/TqDialog.h>

#include <QDateTime>
#include <QString>

#include <memory>

class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace Rkm::Standin {
class RecordFileReader;
}

// The host's record player: a dialog that plays one local recording file, from the alarm time
// when the recording spans it, else from its start. GUI thread only; it reads and decodes the
// frames on its timer.
class SYSTEMCOMMON_EXPORT QAlarmEventPlayer : public TqGUI::TqDialog
{
    Q_OBJECT

public:
    explicit QAlarmEventPlayer(QWidget *parent = nullptr);
    ~QAlarmEventPlayer() override;

    // The recording to play: the camera it shows, its file, the alarm time, the title of the
    // dialog, the play mode (1: play at once when shown) and the stream type it was recorded
    // from. Returns 0, or -1 when the file is no recording this player can read (the dialog then
    // says so instead of playing).
    int InitConfig(const QString &cameraId, const QString &filePath, const QDateTime &alarmTime,
                   const QString &title, int playMode, Rkm::RealStream_StreamType_e streamType);

    // Host side, for the shell and the tests.
    bool IsPlaying() const;
    int CurrentFrame() const;
    int FrameCount() const;
    // Why the recording does not play; empty while it does.
    QString ErrorText() const { return m_error; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void OnTick();
    void OnPlayPause();
    void OnSeek(int offsetMs);
    void ShowError(const QString &text);
    void UpdateTimeText(qint64 frameMs);

    std::unique_ptr<Rkm::Standin::RecordFileReader> m_reader;
    QLabel *m_picture; // children of the central widget
    QPushButton *m_playPause;
    QSlider *m_seek;
    QLabel *m_time;
    QTimer *m_frameTimer; // child of the dialog
    QString m_error;
    QString m_cameraId;
    qint64 m_startAtMs = 0;
    bool m_playOnShow = false;
};
