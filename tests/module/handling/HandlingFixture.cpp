/*
 * Prepares the surroundings a handling dialog runs in, opens dialogs there and reads back what
 * they did. The constructor resets the notifications and message boxes that the process shares and
 * points local recordings into the fixture's own temporary folder, so build the fixture before
 * opening a dialog. The static readers ask the dialog's play control and the notification
 * singleton, not the fixture, so they work on whichever dialog is passed in.
 */
#include "HandlingFixture.h"

#include <TestRecordings.h>

#include "playctrl/PlayCallLog.h"
#include "TqMessageBoxStandin.h"
#include "localrecord/LocalRecordModule.h"

#include <SystemCommon/AlarmEventMetaTypes.h>
#include <SystemCommon/QRealPlayCtrl.h>
#include <TqGui/TqMessageNotify.h>

#include <QImage>
#include <QPainter>

namespace VarnelTest {

HandlingFixture::HandlingFixture()
{
    RegisterAlarmEventMetaTypes();
    // WriteRecording writes into this same "LocalRecord" folder. Change the name in both places,
    // or recordings land where the host does not look.
    m_host.Services().Modules().LocalRecords().SetRecordFolder(
        m_dir.filePath(QStringLiteral("LocalRecord")));
    TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->ClearShown();
    TqGUI::Standin::MessageBoxes::ClearShown();
    TqGUI::Standin::MessageBoxes::SetAnswerAtOnce(true);
}

HandlingFixture::~HandlingFixture()
{
    // The flag is shared by the process, so it is put back here and does not outlast the fixture.
    TqGUI::Standin::MessageBoxes::SetAnswerAtOnce(false);
}

std::unique_ptr<VarnelUI::HandleAlarmEventDlg> HandlingFixture::Open(
    const AlarmEventHandleInfo_t &event)
{
    auto dialog = std::make_unique<VarnelUI::HandleAlarmEventDlg>();
    dialog->SetAlarmInfo(event, QStringLiteral("night-shift"), 2);
    dialog->show();
    return dialog;
}

QString HandlingFixture::WriteSnapshot(const QString &name, const QSize &size) const
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    // The unnamed painter dies at the end of this statement, so it has let go of the picture
    // before save reads it.
    QPainter(&picture).fillRect(0, 0, size.width() / 2, size.height() / 2, Qt::yellow);
    const QString path = FilePath(name);
    if (!picture.save(path, "JPEG"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString HandlingFixture::WriteRecording(qint64 deviceId, const QString &deviceName, int channel,
                                        qint64 startSecs, int frames) const
{
    return writeCameraRecording(FilePath(QStringLiteral("LocalRecord")), deviceId, deviceName,
                                channel, startSecs, frames);
}

QRealPlayCtrl *HandlingFixture::PlayControl(const VarnelUI::HandleAlarmEventDlg &dialog)
{
    return FormWidget<QRealPlayCtrl>(dialog, "wgtRealPlay");
}

SystemCommon::Standin::PlayCallLog &HandlingFixture::PlayLog(
    const VarnelUI::HandleAlarmEventDlg &dialog)
{
    return *SystemCommon::Standin::PlayCallLog::Of(PlayControl(dialog));
}

QStringList HandlingFixture::OpenedCameras(const VarnelUI::HandleAlarmEventDlg &dialog)
{
    QStringList cameras;
    for (const SystemCommon::Standin::PlayCallLog::Call &call :
         PlayLog(dialog).Calls(QStringLiteral("OpenVideo")))
        cameras << call.args.value(1).toString();
    return cameras;
}

QStringList HandlingFixture::NotificationTexts()
{
    QStringList texts;
    for (const TqGUI::TqMessageNotify::Entry &entry :
         TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->Shown())
        texts << entry.text;
    return texts;
}

} // namespace VarnelTest
