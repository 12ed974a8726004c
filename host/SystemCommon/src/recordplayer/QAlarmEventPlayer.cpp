/*
 * Plays one recording in a dialog: a file reader supplies JPEG frames, a timer paces them, and a
 * button and a slider control the run and the position. InitConfig opens the file and has to
 * succeed before the controls react. Timer ticks, seeks and InitConfig meet in OnTick, which reads
 * the reader's next frame and paints it. A non-empty m_error marks that there is nothing to play,
 * and the handlers for showing, playing and seeking test it before they touch the reader.
 */
#include <SystemCommon/QAlarmEventPlayer.h>

#include "recordfile/RecordFile.h"

#include <TqGui/TqPushButton.h>

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

using Rkm::Standin::RecordFileReader;
using Rkm::Standin::RecordFrame;

QAlarmEventPlayer::QAlarmEventPlayer(QWidget *parent)
    : TqGUI::TqDialog(parent, TqGUI::TqDialog::kFrameless)
    , m_reader(std::make_unique<RecordFileReader>())
    , m_picture(new QLabel(GetCentralWidget()))
    , m_playPause(new TqGUI::TqPushButton(GetCentralWidget()))
    , m_seek(new QSlider(Qt::Horizontal, GetCentralWidget()))
    , m_time(new QLabel(GetCentralWidget()))
    , m_frameTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("HostRecordPlayer"));
    m_picture->setFixedSize(640, 360);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setStyleSheet(QStringLiteral("background: black; color: white;"));
    m_playPause->setText(tr("Play"));
    m_seek->setEnabled(false);
    auto *controls = new QHBoxLayout;
    controls->addWidget(m_playPause);
    controls->addWidget(m_seek, 1);
    controls->addWidget(m_time);
    auto *layout = new QVBoxLayout(GetCentralWidget());
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_picture);
    layout->addLayout(controls);

    connect(m_frameTimer, &QTimer::timeout, this, &QAlarmEventPlayer::OnTick);
    connect(m_playPause, &QPushButton::clicked, this, &QAlarmEventPlayer::OnPlayPause);
    connect(m_seek, &QSlider::sliderMoved, this, &QAlarmEventPlayer::OnSeek);
    // Fills m_error from the start, so Play and the slider have no effect until InitConfig clears
    // it.
    ShowError(tr("No recording."));
}

QAlarmEventPlayer::~QAlarmEventPlayer() = default;

int QAlarmEventPlayer::InitConfig(const QString &cameraId, const QString &filePath,
                                  const QDateTime &alarmTime, const QString &title, int playMode,
                                  Rkm::RealStream_StreamType_e /*streamType*/)
{
    m_frameTimer->stop();
    m_cameraId = cameraId;
    SetTitle(title);
    // Only noted here: showEvent does the starting, so a dialog that is already visible shows its
    // first picture and waits for Play.
    m_playOnShow = playMode == 1;
    QString error;
    if (!m_reader->Open(filePath, &error) || m_reader->FrameCount() == 0) {
        ShowError(error.isEmpty() ? tr("The recording holds no pictures.")
                                  : tr("The recording cannot be played."));
        return -1;
    }
    m_error.clear();
    const qint64 alarmMs = alarmTime.toMSecsSinceEpoch();
    // Both ends count as inside. For a recording from 10:00:00 to 10:01:00, an alarm at 10:00:20
    // starts there, while one at 10:02:00 or an invalid time starts at 10:00:00.
    const bool spansAlarm = alarmTime.isValid() && alarmMs >= m_reader->StartTimeMs()
                            && alarmMs <= m_reader->EndTimeMs();
    m_startAtMs = spansAlarm ? alarmMs : m_reader->StartTimeMs();
    m_reader->SeekToTime(m_startAtMs);
    m_seek->setEnabled(true);
    // Slider values are milliseconds from the recording's start. The cap keeps the cast to int
    // from overflowing, which matters beyond about 24.8 days.
    m_seek->setRange(0, int(std::min<qint64>(m_reader->DurationMs(), INT_MAX)));
    // Whole milliseconds: 25 frames a second give 40, 30 give 33.
    m_frameTimer->setInterval(1000 / m_reader->FrameRate());
    OnTick(); // the first picture at once
    return 0;
}

bool QAlarmEventPlayer::IsPlaying() const
{
    return m_frameTimer->isActive();
}

int QAlarmEventPlayer::CurrentFrame() const
{
    return m_reader->CurrentFrame();
}

int QAlarmEventPlayer::FrameCount() const
{
    return m_reader->FrameCount();
}

void QAlarmEventPlayer::showEvent(QShowEvent *event)
{
    TqGUI::TqDialog::showEvent(event);
    if (m_playOnShow && m_error.isEmpty() && m_reader->CurrentFrame() < m_reader->FrameCount()) {
        m_frameTimer->start();
        m_playPause->setText(tr("Pause"));
    }
}

void QAlarmEventPlayer::hideEvent(QHideEvent *event)
{
    m_frameTimer->stop();
    m_playPause->setText(tr("Play"));
    TqGUI::TqDialog::hideEvent(event);
}

void QAlarmEventPlayer::OnTick()
{
    RecordFrame frame;
    if (!m_reader->ReadNextFrame(frame)) {
        m_frameTimer->stop();
        m_playPause->setText(tr("Play"));
        return;
    }
    const QImage picture = QImage::fromData(frame.jpeg, "JPEG");
    // A frame that does not decode leaves the previous picture up, while the time text and the
    // slider still move on.
    if (!picture.isNull())
        m_picture->setPixmap(QPixmap::fromImage(
            picture.scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    UpdateTimeText(frame.timeMs);
}

void QAlarmEventPlayer::OnPlayPause()
{
    if (!m_error.isEmpty())
        return;
    if (m_frameTimer->isActive()) {
        m_frameTimer->stop();
        m_playPause->setText(tr("Play"));
        return;
    }
    // Play at the end starts over from the first frame, not from the alarm time.
    if (m_reader->CurrentFrame() >= m_reader->FrameCount())
        m_reader->SeekToFrame(0);
    m_frameTimer->start();
    m_playPause->setText(tr("Pause"));
}

void QAlarmEventPlayer::OnSeek(int offsetMs)
{
    if (!m_error.isEmpty())
        return;
    m_reader->SeekToTime(m_reader->StartTimeMs() + offsetMs);
    // Shows the picture at the new position even while paused; this does not start the timer.
    OnTick();
}

void QAlarmEventPlayer::ShowError(const QString &text)
{
    m_error = text;
    m_picture->setPixmap(QPixmap());
    m_picture->setText(text);
    m_seek->setEnabled(false);
    m_time->clear();
}

void QAlarmEventPlayer::UpdateTimeText(qint64 frameMs)
{
    // While the user holds the handle, setValue emits sliderMoved for a changed position;
    // unblocked, that would re-enter OnSeek and seek again from within a tick.
    const QSignalBlocker blocker(m_seek);
    m_seek->setValue(int(frameMs - m_reader->StartTimeMs()));
    m_time->setText(QDateTime::fromMSecsSinceEpoch(frameMs).toString(QStringLiteral("hh:mm:ss"))
                    + QStringLiteral(" / ")
                    + QDateTime::fromMSecsSinceEpoch(m_reader->EndTimeMs())
                          .toString(QStringLiteral("hh:mm:ss")));
}
