/*
 * Lets the operator look at one alarm event, with its live video, snapshot and recordings, and
 * mark it as handled or remove it. SetAlarmInfo loads the event into m_alarmInfo and resets every
 * part of the form; a timer brings in a snapshot whose file appears later. Confirm and Remove
 * write the operator's entries into m_alarmInfo through CollectHandleInfo. They and Cancel all end
 * in Finish, which emits the event and hides the dialog. The dialog is also the play control's
 * listener and must sign off before it is destroyed.
 */
#include "HandleAlarmEventDlg.h"

#include "ui_HandleAlarmEventDlg.h"

#include "AlarmTypeCodes.h"
#include "HandleAlarmEventPictures.h"
#include "HandleAlarmEventRecords.h"
#include "HandlingFields.h"
#include "ModuleTable.h"
#include "QAlarmCommon.h"
#include "SkinStyle.h"

#include <KelvoLogic/IDeviceManager.h>
#include <KelvoModel/ACSUserDataManager.h>
#include <SystemCommon/AlarmInfoText.h>
#include <SystemCommon/CDictionaryInfo.h>
#include <SystemCommon/PlayWndInfo.h>
#include <SystemCommon/QAlarmEventPlayer.h>
#include <SystemCommon/QRealPlayFunction.h>
#include <SystemCommon/QSystem.h>
#include <SystemCommon/QVideoPlayDlg.h>
#include <TqGui/TqMenu.h>
#include <TqGui/TqMessageBox.h>

#include <QAction>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace VarnelUI {

namespace {

// The coloured frame marks the thumbnail whose page is showing. Both frames are equally wide, so a
// switch moves nothing.
const char kShownFrame[] = "border-width:1px;border-style:solid;border-color:rgb(18,105,162)";
const char kOtherFrame[] = "border-width:1px;border-style:solid;border-color:rgb(0,0,0)";
const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
constexpr int kPicRetryMs = 1000;
// The play control is split into a single window, and this is its index.
constexpr int kVideoWnd = 0;

// The id with everything after its last "$" replaced by "0": the source's channel 0.
QString withChannelZero(const QString &id)
{
    // "12$1$0$5" becomes "12$1$0$0". Without a "$" the index is -1, nothing is kept and the result
    // is "0".
    return id.left(id.lastIndexOf(QLatin1Char('$')) + 1) + QLatin1Char('0');
}

} // namespace

HandleAlarmEventDlg::HandleAlarmEventDlg(QWidget *parent)
    : TqGUI::TqCustomDialog(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, parent,
                            TqGUI::TqDialog::kFrameless)
    , ui(std::make_unique<Ui_HandleAlarmEventDlg>())
{
    ui->setupUi(GetCentralWidget());
    // The form's designed size, with the title bar and the button row around it: the layout's
    // minimum would squeeze the buttons beside the texts.
    const QSize designed = GetCentralWidget()->size();
    // The two size hints differ by the height of what surrounds the form. With a designed height
    // of 500 and hints of 380 and 300, the dialog becomes 580 high.
    resize(designed.width(),
           designed.height() + sizeHint().height() - GetCentralWidget()->sizeHint().height());
    SetTitle(tr("Handle"));
    SetButtonText(QDialogButtonBox::Ok, tr("Confirm"));
    SetButtonText(QDialogButtonBox::Cancel, tr("Cancel"));
    m_dictionary = new CDictionaryInfo;
    // Labels have no click signal, so eventFilter watches both of them for a mouse release.
    ui->labEventCapture->installEventFilter(this);
    ui->labRealPaly->installEventFilter(this);
    // Only prepared here; SetAlarmInfo starts it when an event names a picture that isn't there
    // yet.
    m_picTimer = new QTimer(this);
    m_picTimer->setInterval(kPicRetryMs);
    connect(m_picTimer, &QTimer::timeout, this, &HandleAlarmEventDlg::OnPicUpdate);
    ui->btnRemoveAlarm->hide();
    Init();
    setObjectName(QStringLiteral("HandleAlarmEventDlg"));
    ApplySkinStyleSheet(this);
}

// The play control goes with the form after this body: it must not call the dialog any more.
HandleAlarmEventDlg::~HandleAlarmEventDlg()
{
    CloseVideo();
    ui->wgtRealPlay->RemoveListener(this);
    ui->wgtRealPlay->DetachComponent();
    m_picTimer->stop();
    delete m_dictionary;
    // Null when no player is left, which delete accepts. A living player goes here with the
    // dialog, without waiting for the event loop.
    delete m_player.data();
}

void HandleAlarmEventDlg::Init()
{
    HandlingFields::SetUpHandlerEdit(ui->edtHandlePerson);
    // Connected before the fields are cleared and filled, so text set by the code is held in
    // bounds just like typed text.
    connect(ui->edtHandlePerson, &QLineEdit::textChanged, this,
            &HandleAlarmEventDlg::OnUserNameChanged);
    HandlingFields::SetUpRemarkEdit(ui->edtRemark);
    ui->wgtRadio->setEnabled(true);
    ui->edtHandlePerson->clear();
    ui->edtRemark->clear();
    ui->edtHandlePerson->setReadOnly(false);
    ui->edtHandlePerson->selectAll();
    ui->edtHandlePerson->setFocus();
    m_alarmCommon = new QAlarmCommon(this);

    QRealPlayCtrl *play = ui->wgtRealPlay;
    // One window only, the one kVideoWnd addresses.
    play->SplitVideoClient(1);
    // The modules are handed over before SetAlarmInfo can open the first video.
    play->SetBvSdk(ModuleTable::BvSdkEntity());
    play->SetStreamModule(ModuleTable::RealStreamModule());
    play->SetRenderModule(ModuleTable::RenderModule());
    play->SetTalkStreamModule(ModuleTable::TalkStreamModule());
    play->SetPlaybackModule(ModuleTable::PlaybackModule());
    play->SetQueryModule(ModuleTable::QueryModule());
    play->SetIvsDrawModule(ModuleTable::IvsDrawModule());
    play->m_pRealPlayFunction->ReadSplitInfoFromXML();
    play->m_bAcceptDrop = false;
    // These are the two codes that OnBtnClick answers. The count passed below has to change
    // together with the array.
    const int buttons[] = {PlayCtrlBtn_Talk, PlayCtrlBtn_Close};
    play->m_pVideoPlayDlg->SetBtnShow(buttons, 2);
    // Paired with RemoveListener in the destructor.
    play->SetListener(this);

    connect(this, &TqCustomDialog::SignalOkButtonClicked, this,
            &HandleAlarmEventDlg::OnBtnOkClicked);
    connect(this, &TqCustomDialog::SignalCancelButtonClicked, this,
            &HandleAlarmEventDlg::OnBtnCancelClicked);
    // A second slot on the same signal. Slots run in the order of their connection, so the bounds
    // check has already run when this one looks at the hint.
    connect(ui->edtHandlePerson, &QLineEdit::textChanged, this,
            &HandleAlarmEventDlg::OnEditNameChanged);
    connect(ui->wgtPicInfo, &QAlarmPicture::SignalMouseDBClicked, this,
            &HandleAlarmEventDlg::OnBtnPictureCilcked);
    connect(ui->edtHandlePerson, &QLineEdit::returnPressed, this,
            &HandleAlarmEventDlg::OnBtnOkClicked);
    connect(ui->edtRemark, &QLineEdit::returnPressed, this, &HandleAlarmEventDlg::OnBtnOkClicked);
    connect(ui->btnPlayBack, &QPushButton::clicked, this, &HandleAlarmEventDlg::OnRecoredBtnClicked);
    connect(ui->btnRemoveAlarm, &QPushButton::clicked, this, &HandleAlarmEventDlg::OnRemoveAlarm);
}

// Can be called again for another event or for news of the same one. It works on its own copy,
// which CollectHandleInfo edits and Finish emits. The order matters: the picture is loaded before
// the thumbnails are asked for, and the old video is closed before the new one opens.
void HandleAlarmEventDlg::SetAlarmInfo(const AlarmEventHandleInfo &info, const QString &userName,
                                       int streamType)
{
    m_alarmInfo = info;
    m_streamType = streamType;

    const QString path = m_alarmInfo.strPicPath;
    // Three cases: the file is there and is shown; a path is given but the file is missing, so the
    // default picture is shown and the timer keeps looking; no path is given, so the default is
    // shown and no timer is started.
    const bool pictureThere = !path.isEmpty() && QFileInfo::exists(path);
    if (!pictureThere && !path.isEmpty() && !m_picTimer->isActive())
        m_picTimer->start();
    ShowPicture(pictureThere ? path : HandleAlarmEventPictures::DefaultSnapshotPath());

    ui->lbAlarmName->setText(m_alarmCommon->GetAlarmFullName(m_alarmInfo));
    const QString detail = AlarmType::HasExtraInfoDetail(m_alarmInfo.iAlarmType)
                               ? m_alarmCommon->GetAlarmExtraInfoText(m_alarmInfo.iAlarmType,
                                                                      AlarmInfoText(m_alarmInfo))
                               : m_alarmCommon->GetAlarmObjectText(m_alarmInfo);
    ui->lbDetail->setText(detail);
    ui->lbDetail->setToolTip(detail);
    // Seconds since the epoch, shown in local time.
    ui->lbTime->setText(
        QDateTime::fromSecsSinceEpoch(m_alarmInfo.tAlarmTime).toString(QLatin1String(kTimeFormat)));
    ui->btnRemoveAlarm->hide();

    // Any state other than handled counts as open for editing.
    if (m_alarmInfo.iHandleState != kHandleStateHandled) {
        ui->wgtRadio->setEnabled(true);
        ui->radioUnhandled->setChecked(true);
        ui->edtHandlePerson->setEnabled(true);
        ui->edtRemark->setEnabled(true);
        // Tells whether the event was already handled when it was loaded. CollectHandleInfo leaves
        // it alone, so the listener of SignalHandleFinish can compare it with the new state in the
        // event.
        m_bHandled = false;
        ui->edtHandlePerson->clear();
        ui->edtRemark->clear();
        ui->edtHandlePerson->setToolTip(QString());
        ui->edtRemark->setToolTip(QString());
        ui->edtHandlePerson->setReadOnly(false);
        ui->edtHandlePerson->selectAll();
        ui->edtHandlePerson->setFocus();
        // The field was cleared above, so a name that isn't empty is a change and textChanged
        // fires, even for the same operator as before.
        ui->edtHandlePerson->setText(userName);
    } else {
        ui->edtHandlePerson->setText(m_alarmInfo.strHandler);
        ui->edtHandlePerson->setToolTip(ui->edtHandlePerson->text());
        ui->edtRemark->setText(m_alarmInfo.strRemark);
        ui->edtRemark->setToolTip(m_alarmInfo.strRemark);
        // setText leaves the cursor at the end, where a long remark would show only its tail.
        ui->edtRemark->setCursorPosition(0);
        ui->radioHandled->setChecked(true);
        // A handled event is shown for reading only: the result, the handler and the remark are
        // locked.
        ui->wgtRadio->setEnabled(false);
        ui->edtHandlePerson->setEnabled(false);
        ui->edtRemark->setEnabled(false);
        m_bHandled = true;
    }

    // Ends the previous event's video, if there is one, before the page and the thumbnails change
    // over to the new event.
    CloseVideo();
    ui->stackedWidget->setCurrentIndex(0);
    ui->labRealPaly->setPixmap(GetThumbnail(0));
    ui->labRealPaly->setAlignment(Qt::AlignCenter);
    ui->labRealPaly->setStyleSheet(QLatin1String(kShownFrame));
    ui->labEventCapture->setStyleSheet(QLatin1String(kOtherFrame));
    OpenAlarmVideo();
    ui->labEventCapture->setPixmap(GetThumbnail(1));
    ui->labEventCapture->setAlignment(Qt::AlignCenter);
}

void HandleAlarmEventDlg::ShowPicture(const QString &path)
{
    // Remembered so that GetThumbnail can tell the event's own snapshot from the default picture,
    // and OnBtnPictureCilcked knows which file to open.
    m_picPath = path;
    // Decoded once, fitted to the picture page: the page paints it as it is, and both thumbnails
    // come from it.
    const QImage page = HandleAlarmEventPictures::DecodeFitted(path,
                                                               ui->stackedWidget->maximumSize());
    m_thumbnailBase = HandleAlarmEventPictures::ThumbnailBase(page);
    ui->wgtPicInfo->SetPicture(page);
}

// Opens the live video that belongs to the event's source. Without a usable id or a device manager
// it leaves the window as it is, and for an offline device it writes a notice there. SetAlarmInfo
// calls it for a new event and SwitchShowPage on each return to the video page.
void HandleAlarmEventDlg::OpenAlarmVideo()
{
    QString id = m_alarmInfo.strSourceId;
    QStringList parts = id.split(QLatin1Char('$'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    // The source id is preferred; the source key takes its place when the id hasn't exactly four
    // fields.
    if (parts.size() != 4) {
        id = m_alarmInfo.strSourceKey;
        parts = id.split(QLatin1Char('$'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    }
    KelvoLogic::IDeviceManager *devices = ModuleTable::DeviceManager();
    // The fields at index 0 and 3 are read below, so fewer than four must stop here.
    if (parts.size() < 4 || !devices)
        return;
    QRealPlayCtrl *play = ui->wgtRealPlay;
    if (!devices->IsDeviceOnline(parts.at(0).toLongLong())) {
        play->m_pVideoPlayDlg->OutPutWndText(kVideoWnd, tr("Device Offline"), true);
        return;
    }
    // A negative last field names no channel: "12$1$0$-1" becomes "12$1$0$0". A field that isn't a
    // number reads as 0 and leaves the id unchanged.
    if (parts.at(3).toLongLong() < 0 || AlarmType::UsesChannelZeroVideo(m_alarmInfo.iAlarmType))
        id = withChannelZero(id);
    // A door may have a camera assigned to it, whose id then replaces the source's. The lookup
    // comes after the channel was set to 0, so it uses the adjusted id. An empty answer keeps that
    // id.
    if (KelvoModel::ACSUserDataManager *userData = ModuleTable::ACSUserDataManager()) {
        const QString camera = userData->GetUidByDoorid(id);
        if (!camera.isEmpty())
            id = camera;
    }
    // The stream type is the one SetAlarmInfo stored, so a return to the video page opens the same
    // stream again.
    play->OpenVideo(kVideoWnd, id.toUtf8().toStdString(), m_streamType, 0, false, false, true, -1,
                    -1, true);
    play->SwitchWndScale(kVideoWnd, 1, 0, 0);
    // Only ever switched on here; CloseVideo switches it off again for each video.
    if (QSystem::GetInstance()->IsIVSShowEnabled())
        play->SetIVSShowEnable(kVideoWnd, 1);
}

QPixmap HandleAlarmEventDlg::GetThumbnail(int kind) const
{
    // The event's own snapshot, when it is the picture shown; else the defaults.
    const bool ownPicture = !m_alarmInfo.strPicPath.isEmpty()
                            && m_picPath == m_alarmInfo.strPicPath;
    // A null image stands for "no snapshot of its own" and makes the helpers use their defaults.
    const QImage base = ownPicture ? m_thumbnailBase : QImage();
    // The kinds match the pages of the stacked widget: 0 is the video, 1 the snapshot.
    switch (kind) {
    case 0: return HandleAlarmEventPictures::VideoThumbnail(base);
    case 1: return HandleAlarmEventPictures::SnapshotThumbnail(base);
    default: return QPixmap();
    }
}

QImage HandleAlarmEventDlg::OverlayImage(const QImage &base, const QImage &button)
{
    return HandleAlarmEventPictures::OverlayImage(base, button);
}

bool HandleAlarmEventDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on the release of whichever mouse button it was. The event isn't consumed, so the label
    // still receives it.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui->labEventCapture)
            SwitchShowPage(1);
        else if (watched == ui->labRealPaly)
            SwitchShowPage(0);
    }
    return QDialog::eventFilter(watched, event);
}

void HandleAlarmEventDlg::SwitchShowPage(int page)
{
    // The video is left open while the snapshot page shows. Page 0 opens it anew each time, so a
    // click on the video's thumbnail also brings back a video that was closed by its Close button.
    // Other page numbers change nothing.
    if (page == 1) {
        ui->stackedWidget->setCurrentIndex(1);
        ui->labEventCapture->setStyleSheet(QLatin1String(kShownFrame));
        ui->labRealPaly->setStyleSheet(QLatin1String(kOtherFrame));
    } else if (page == 0) {
        ui->stackedWidget->setCurrentIndex(0);
        ui->labRealPaly->setStyleSheet(QLatin1String(kShownFrame));
        ui->labEventCapture->setStyleSheet(QLatin1String(kOtherFrame));
        OpenAlarmVideo();
    }
}

void HandleAlarmEventDlg::OnPicUpdate()
{
    // Read anew at each tick, so a timer started for an earlier event looks for the present
    // event's file.
    const QString path = m_alarmInfo.strPicPath;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // Stopped before the picture is decoded, so the file is loaded once and not again every
    // second.
    m_picTimer->stop();
    ShowPicture(path);
    // Both thumbnails derive from the base that ShowPicture has just replaced, so they are made
    // again after it.
    ui->labRealPaly->setPixmap(GetThumbnail(0));
    ui->labRealPaly->setAlignment(Qt::AlignCenter);
    ui->labEventCapture->setPixmap(GetThumbnail(1));
    ui->labEventCapture->setAlignment(Qt::AlignCenter);
}

void HandleAlarmEventDlg::OnBtnPictureCilcked()
{
    const QString notFound = tr("Alarm event captrue is not found.");
    // The default picture does exist as a file but says nothing about the event, so it counts as
    // not found.
    if (!QFileInfo::exists(m_picPath)
        || m_picPath == HandleAlarmEventPictures::DefaultSnapshotPath()) {
        ModuleTable::NotifyMessage(QStringLiteral("Tip"), notFound, 1);
        return;
    }
    // Only a picture file of our own goes to the desktop: never a path that a URL parser could
    // read as another scheme, a remote host or a program.
    const QFileInfo file(m_picPath);
    const bool picture = file.isFile() && QImageReader(file.absoluteFilePath()).canRead();
    // The desktop is asked only when the file can be read as a picture. A refusal by the desktop
    // gives the operator the same message.
    if (!picture || !QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath())))
        ModuleTable::NotifyMessage(QObject::tr("Prompt"), notFound, 1);
}

void HandleAlarmEventDlg::OnEditNameChanged(const QString &text)
{
    // The error hint goes as soon as there is a name; an empty field keeps it.
    if (!text.isEmpty() && ui->edtHandlePerson->IsErrorHintShown())
        ui->edtHandlePerson->showErrorHint(false, QString(), TqGUI::TqLineEdit::HintRight);
}

void HandleAlarmEventDlg::OnUserNameChanged(const QString &text)
{
    HandlingFields::KeepHandlerInBounds(ui->edtHandlePerson, text);
}

void HandleAlarmEventDlg::OnUpdateAlarmInfo(const AlarmEventHandleInfo_t &info,
                                            const QString &userName)
{
    // News of other events is ignored. For the event on display the whole form is loaded again, so
    // entries not yet confirmed are replaced and the video restarts, now with the Assist1 stream.
    if (info.iEventId == m_alarmInfo.iEventId)
        SetAlarmInfo(info, userName, Rkm::RealStream_StreamType_Assist1);
}

// ---- exits

void HandleAlarmEventDlg::OnBtnCancelClicked()
{
    // Cancel reports through the same signal, with the event as SetAlarmInfo loaded it. That holds
    // after a refused Confirm too, since the refusal comes before anything is written.
    CloseVideo();
    Finish(false);
}

void HandleAlarmEventDlg::OnCloseBtmClicked()
{
    OnBtnCancelClicked();
}

void HandleAlarmEventDlg::OnBtnOkClicked()
{
    // After a refusal the dialog and its video stay as they are, and no signal is sent.
    if (!CollectHandleInfo(false))
        return;
    CloseVideo();
    Finish(false);
}

void HandleAlarmEventDlg::OnRemoveAlarm()
{
    // Asks for a handler's name just as Confirm does; true makes the event handled and notes the
    // removal in it.
    if (!CollectHandleInfo(true))
        return;
    CloseVideo();
    Finish(true);
}

void HandleAlarmEventDlg::Finish(bool bRemoveAlarm)
{
    // The dialog is used again after the emit, so a slot that runs at once must not delete it
    // directly. Hiding ends a running exec() but keeps the object, ready for the next
    // SetAlarmInfo.
    emit SignalHandleFinish(m_alarmInfo, m_bHandled, bRemoveAlarm);
    setHidden(true);
}

void HandleAlarmEventDlg::CloseVideo()
{
    // Also runs when nothing is playing, as in the first SetAlarmInfo or in the destructor after
    // an exit has already closed the video, so both calls have to cope with an empty window.
    ui->wgtRealPlay->CloseAllWnd();
    ui->wgtRealPlay->SetIVSShowEnable(kVideoWnd, 0);
}

// Moves the operator's entries from the form into m_alarmInfo. It returns false, with the event
// unchanged, when there is no handler; on true the caller goes on to Finish.
bool HandleAlarmEventDlg::CollectHandleInfo(bool bRemoveAlarm)
{
    const QString handler = ui->edtHandlePerson->text();
    if (handler.isEmpty()) {
        // Runs a modal loop; the caller touches nothing of the dialog after a refusal.
        TqGUI::TqMessageBox::ShowInformation(parentWidget(), tr("Prompt"),
                                             tr("The handler cannot be empty."), QMessageBox::Ok);
        return false;
    }
    m_alarmInfo.iHandleState = ui->radioHandled->isChecked() ? kHandleStateHandled
                                                             : kHandleStateUnhandled;
    // One time serves both the field and the stamp in the remark, so the two can't differ.
    m_alarmInfo.dtHandleTime = QDateTime::currentDateTime();
    m_alarmInfo.strRemark = HandlingFields::StampedRemark(ui->edtRemark->text(),
                                                          tr("Handling Time"),
                                                          m_alarmInfo.dtHandleTime);
    m_alarmInfo.strHandler = handler;
    // Removing implies handling: the state is overwritten here even when Unhandled is selected.
    if (bRemoveAlarm) {
        m_alarmInfo.iHandleState = kHandleStateHandled;
        // The event's info text receives the removal's own time, in the format of kTimeFormat,
        // after "Manual remove:".
        SetAlarmInfoText(m_alarmInfo,
                         tr("Manual remove") + QLatin1Char(':')
                             + QDateTime::currentDateTime().toString(QLatin1String(kTimeFormat)));
    }
    return true;
}

// ---- recordings

void HandleAlarmEventDlg::OnRecoredBtnClicked()
{
    // The recordings are looked up by the source id alone, with the same switch to channel 0 as
    // for the live video but without falling back on the source key.
    QString id = m_alarmInfo.strSourceId;
    if (AlarmType::UsesChannelZeroVideo(m_alarmInfo.iAlarmType))
        id = withChannelZero(id);
    const QVector<HandleAlarmEventRecords::Recording> recordings
        = HandleAlarmEventRecords::Find(m_alarmInfo.dtAlarmTime.toSecsSinceEpoch(),
                                        m_alarmInfo.iAlarmType, id);
    if (recordings.isEmpty()) {
        ModuleTable::NotifyMessage(QString(), tr("No records were found."), 1);
        return;
    }

    // Deletes itself when it closes; closed with the dialog should the dialog go while it runs.
    QPointer<TqGUI::TqMenu> menu = new TqGUI::TqMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QObject::destroyed, menu.data(), &QWidget::close);
    const QFontMetrics metrics(menu->font());
    for (const HandleAlarmEventRecords::Recording &recording : recordings) {
        const QString &name = recording.name;
        // Only the label is shortened, to the width the menu has before it is shown; a name
        // exactly that wide is cut as well. The property and the tooltip keep it whole.
        const QString text = metrics.horizontalAdvance(name) >= menu->width()
                                 ? metrics.elidedText(name, Qt::ElideRight, menu->width())
                                 : name;
        // The action belongs to the menu and goes with it. What the player needs travels in its
        // properties, whose names must match those read in OnRecordMenuClicked.
        auto *action = new QAction(text, menu);
        action->setProperty("strName", name);
        action->setProperty("strFilePath", recording.path);
        // The alarm's time, not the recording's: every entry of the menu carries the same value.
        action->setProperty("iTime", qint64(m_alarmInfo.tAlarmTime));
        action->setProperty("strCameraId", recording.cameraId);
        action->setToolTip(name);
        connect(action, &QAction::triggered, this, &HandleAlarmEventDlg::OnRecordMenuClicked);
        menu->addAction(action);
    }
    // Blocks until the menu closes, and a chosen entry runs OnRecordMenuClicked. The menu, and
    // even the dialog, may be gone afterwards, so nothing follows.
    menu->exec(QCursor::pos());
}

void HandleAlarmEventDlg::OnRecordMenuClicked()
{
    // sender() is null when the slot is called directly and not by a signal.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // All values are copied out before the player runs, because the action doesn't outlive its
    // menu.
    const QString name = action->property("strName").toString();
    const QString path = action->property("strFilePath").toString();
    const qint64 time = action->property("iTime").toLongLong();
    const QString cameraId = action->property("strCameraId").toString();
    // At most one player at a time: the one before is closed first.
    ClosePreviewPlayer();
    auto *player = new QAlarmEventPlayer(this);
    // Kept before exec blocks, so that the next choice or the destructor can reach the running
    // player.
    m_player = player;
    player->InitConfig(cameraId, path, QDateTime::fromSecsSinceEpoch(time), name, 1,
                       Rkm::RealStream_StreamType_Main);
    // The dialog may go while the player runs: nothing of it is touched after exec.
    player->exec();
}

void HandleAlarmEventDlg::ClosePreviewPlayer()
{
    if (!m_player)
        return;
    // Its exec may be on the call stack: it is closed now and freed by the event loop.
    m_player->close();
    m_player->deleteLater();
    // Cleared at once, though the player still exists until the event loop frees it, so that it
    // isn't closed a second time.
    m_player = nullptr;
}

// ---- play control listener

int HandleAlarmEventDlg::OnBtnClick(int wndIndex, int btnCode, QWidget *playCtrl)
{
    // Clicks reported for another play control are none of this dialog's business.
    if (playCtrl != ui->wgtRealPlay)
        return 0;
    if (btnCode == PlayCtrlBtn_Close) {
        CloseVideo();
    } else if (btnCode == PlayCtrlBtn_Talk) {
        Play_Wnd_Info info;
        // Anything but 0 means there is no window info to act on, so the click has no effect.
        if (ui->wgtRealPlay->GetWndInfoByIndex(wndIndex, info) != 0)
            return 0;
        // Mode 3 keeps its state in iTalkState2, the other modes in iTalkState. The button works
        // as a toggle: state 0 passes true, any other state passes false.
        if (info.iTalkMode == 3)
            ui->wgtRealPlay->OpenSoundTalk(info.iWndIndex, info.iTalkState2 == 0, true, true, 0);
        else
            ui->wgtRealPlay->OpenSoundTalk(info.iWndIndex, info.iTalkState == 0, true, false, 0);
    }
    return 0;
}

// The listener calls from here on need no reaction in this dialog; they return 0, as OnBtnClick
// does on each of its paths.
int HandleAlarmEventDlg::OnClick(int, int, int, void *)
{
    return 0;
}
int HandleAlarmEventDlg::OnDBClick(int, int, int, void *)
{
    return 0;
}
int HandleAlarmEventDlg::OnRClick(int, int, int, void *)
{
    return 0;
}
int HandleAlarmEventDlg::OnMouseSelected(int, int, int, int, int, void *)
{
    return 0;
}
int HandleAlarmEventDlg::OnRealStreamResult(int, int, void *)
{
    return 0;
}
int HandleAlarmEventDlg::OnAcceptDropEvent(const QByteArray *, intptr_t)
{
    return 0;
}
int HandleAlarmEventDlg::OnWndSwitched(int, int, void *)
{
    return 0;
}
int HandleAlarmEventDlg::OnMouseMove(int, int, int, int, int, void *)
{
    return 0;
}
int HandleAlarmEventDlg::OnMousePressed(int, int, int, void *)
{
    return 0;
}
int HandleAlarmEventDlg::OnMouseReleased(int, int, int, void *)
{
    return 0;
}

} // namespace VarnelUI
