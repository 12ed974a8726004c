/*
 * Shows the video of one alarm in a dialog with three tabs: live picture, local file and device
 * record. SetAlarmInfo stores the alarm and arms m_bFirstShow, and the next showEvent clicks the
 * local tab. A tab click stops and hides the three players before it starts the chosen one, so
 * they do not play side by side. Closing the dialog by any result goes through done, which stops
 * them again.
 */
#include "QAlarmEventPlayer.h"

#include "ModuleTable.h"
#include "QAlarmDevRecord.h"
#include "QAlarmLocalRecord.h"
#include "SkinStyle.h"
#include "ui_QAlarmEventPlayer.h"

#include <KelvoLogic/IDeviceManager.h>
#include <SystemCommon/QCommon.h>
#include <SystemCommon/QRealPlayCtrl.h>
#include <SystemCommon/QRealPlayFunction.h>
#include <SystemCommon/QSystem.h>
#include <SystemCommon/QTaskPlanPlayCtrlListener.h>
#include <SystemCommon/QVideoPlayDlg.h>

#include <QButtonGroup>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace VarnelUI {

namespace {

constexpr int kPlaybackMenu = 2;
constexpr int kTabOverlap = 14;
constexpr int kBeforeAlarmSec = 5;
constexpr int kAfterAlarmSec = 15;
constexpr int kPlainMaxWidth = 900;
constexpr int kMaxHeight = 700;

// The dialog's two fixed sizes, fixed on first use for the life of the process.
struct PlayerSizes
{
    QSize plain;
    QSize withPanel;
};

const PlayerSizes &playerSizes(int panelMinimumWidth)
{
    // The panel width counts only on the first call; later calls get the same sizes whatever they
    // pass.
    static const PlayerSizes sizes = [panelMinimumWidth] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSize available = screen ? screen->availableGeometry().size() : QSize(1920, 1080);
        PlayerSizes s;
        // With 1920 by 1080 pixels available and a panel at least 300 wide, the sizes are 900 by
        // 700 and 1200 by 700. A smaller screen caps them.
        s.plain = QSize(std::min(available.width(), kPlainMaxWidth),
                        std::min(available.height(), kMaxHeight));
        s.withPanel = QSize(std::min(panelMinimumWidth + kPlainMaxWidth, available.width()),
                            std::min(available.height(), kMaxHeight));
        return s;
    }();
    return sizes;
}

} // namespace

QAlarmEventPlayer::QAlarmEventPlayer(QWidget *parent)
    : TqGUI::TqDialog(parent, 1)
    , m_ui(new Ui_QAlarmEventPlayer)
{
    auto *content = new QWidget(GetCentralWidget());
    m_ui->setupUi(content);
    AddCentralWidget(content);
    // Closing must not delete the dialog, so it can be given another alarm and shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    Init();
}

QAlarmEventPlayer::~QAlarmEventPlayer()
{
    // The players are reached through m_ui, so they are stopped, detached and freed of the
    // listener before it is deleted.
    m_ui->wndRecord->StopPlay();
    m_ui->wndReal->CloseAllWnd();
    m_ui->wndRemote->StopPlay();
    m_ui->wndReal->DetachComponent();
    m_ui->wndReal->RemoveListener(m_pListener);
    delete m_ui;
}

void QAlarmEventPlayer::Init()
{
    setObjectName(QStringLiteral("QAlarmEventPlayer"));
    ApplySkinStyleSheet(this);
    // Passing null hides the side panel and sets the plain size; it needs the form to be set up
    // already.
    SetPersonWidget(nullptr);

    QRealPlayCtrl *real = m_ui->wndReal;
    // A single window is enough, since StartReal opens its video in window 0.
    real->SplitVideoClient(1);
    real->SetBvSdk(ModuleTable::BvSdkEntity());
    real->SetStreamModule(ModuleTable::RealStreamModule());
    real->SetRenderModule(ModuleTable::RenderModule());
    real->SetTalkStreamModule(ModuleTable::TalkStreamModule());
    real->SetPlaybackModule(ModuleTable::PlaybackModule());
    real->SetQueryModule(ModuleTable::QueryModule());
    real->SetIvsDrawModule(ModuleTable::IvsDrawModule());
    if (real->m_pRealPlayFunction)
        real->m_pRealPlayFunction->ReadSplitInfoFromXML();
    real->OnlyShowCloseBtn(true);

    m_pListener = new QTaskPlanPlayCtrlListener(this);
    real->SetListener(m_pListener);
    connect(m_pListener, &QTaskPlanPlayCtrlListener::SignalCloseVideo, this,
            &QAlarmEventPlayer::OnClosePreview);
    connect(m_ui->buttonGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &QAlarmEventPlayer::OnTabBtnClicked);

    m_ui->wndRecord->hide();
    m_ui->wndRemote->hide();
}

void QAlarmEventPlayer::SetAlarmInfo(QString cameraId, QString file, QDateTime alarmTime,
                                     QString title)
{
    m_strCameraId = std::move(cameraId);
    m_strFile = std::move(file);
    m_alarmTime = std::move(alarmTime);
    m_strTitle = std::move(title);
    // Arms the next showEvent, so a reused dialog starts with the new alarm's local record.
    m_bFirstShow = true;
    // isHidden reports an explicit hide even while the dialog itself is not shown. The two tabs
    // must therefore be hidden before this call for the reset to take place.
    if (m_ui->btnDev->isHidden() && m_ui->btnReal->isHidden())
        m_ui->wndRecord->ResetPlayWnd();
}

int QAlarmEventPlayer::exec()
{
    // A refusal here keeps the dialog from appearing at all; showEvent checks again for a dialog
    // opened without exec.
    if (!QCommon::CheckMenuRight(kPlaybackMenu)) {
        ModuleTable::NotifyMessage(QString(), tr("You do not have playback menu right."), 1);
        return -1;
    }
    SetTitle(m_strTitle);
    return QDialog::exec();
}

void QAlarmEventPlayer::releasePersonWidget(QWidget *widget)
{
    if (!widget)
        return;
    if (QLayout *layout = widget->parentWidget() ? widget->parentWidget()->layout() : nullptr)
        layout->removeWidget(widget);
    // deleteLater acts only once the event loop runs again, so the widget is hidden right away.
    widget->hide();
    widget->deleteLater();
}

// The panel takes ownership of the widget: a replaced or cleared one is deleted, and the caller
// must not use it afterwards. Passing the current widget again only shows it and fits the width
// anew.
void QAlarmEventPlayer::SetPersonWidget(QWidget *widget)
{
    QWidget *panel = m_ui->wndPerson;
    const PlayerSizes &sizes = playerSizes(panel->minimumWidth());
    if (!widget) {
        if (m_pPersonWidget) {
            // takeAt leaves the layout item to the caller. Deleting the item does not delete its
            // widget, which is released separately below.
            while (QLayoutItem *item = panel->layout()->takeAt(0))
                delete item;
            releasePersonWidget(m_pPersonWidget);
            m_pPersonWidget = nullptr;
        }
        panel->hide();
        setFixedSize(sizes.plain);
        return;
    }
    const QSize hint = widget->sizeHint();
    if (widget != m_pPersonWidget) {
        releasePersonWidget(m_pPersonWidget);
        widget->setParent(panel);
        panel->layout()->addWidget(widget);
        m_pPersonWidget = widget;
    }
    widget->show();
    panel->show();
    // The panel may grow to the widget's preferred width but never gets a maximum below its own
    // minimum: a hint of 250 with a minimum of 300 gives 300.
    panel->setMaximumWidth(std::max(hint.width(), panel->minimumWidth()));
    setFixedSize(sizes.withPanel);
}

void QAlarmEventPlayer::HideDevRecordTab()
{
    m_ui->btnDev->hide();
}

void QAlarmEventPlayer::HideRealTab()
{
    m_ui->btnReal->hide();
}

void QAlarmEventPlayer::StopAll()
{
    m_ui->wndRecord->StopPlay();
    m_ui->wndReal->CloseAllWnd();
    m_ui->wndRemote->StopPlay();
}

void QAlarmEventPlayer::done(int result)
{
    StopAll();
    TqGUI::TqDialog::done(result);
}

void QAlarmEventPlayer::closeEvent(QCloseEvent *event)
{
    // QDialog's close handling rejects a visible dialog, which leads to done, so StopAll can run
    // twice for one close.
    StopAll();
    QDialog::closeEvent(event);
}

void QAlarmEventPlayer::showEvent(QShowEvent *event)
{
    TqGUI::TqDialog::showEvent(event);
    if (!m_bFirstShow)
        return;
    // The flag is cleared before the right is checked, so a later show of the same alarm repeats
    // neither the message nor the start.
    m_bFirstShow = false;
    if (!QCommon::CheckMenuRight(kPlaybackMenu)) {
        ModuleTable::NotifyMessage(QString(), tr("You do not have playback menu right."), 1);
        return;
    }
    SetTitle(m_strTitle);
    // The click goes through the button group to OnTabBtnClicked, which also lays out the tabs.
    m_ui->btnLocal->click();
}

void QAlarmEventPlayer::OnClosePreview()
{
    m_ui->wndReal->CloseAllWnd();
    m_ui->wndReal->SetIVSShowEnable(0, 0);
}

void QAlarmEventPlayer::ArrangeTabButtons()
{
    const QList<QAbstractButton *> buttons = m_ui->buttonGroup->buttons();
    const int tabsHeight = m_ui->wndTabs->height();
    int x = 0;
    QList<QAbstractButton *> visible;
    for (QAbstractButton *button : buttons) {
        // isHidden is false for a button whose dialog is merely not on screen yet, so such a
        // button still gets its place.
        if (button->isHidden())
            continue;
        button->setGeometry(x, tabsHeight - button->height(), button->width(), button->height());
        // Neighbours overlap by 14 pixels: three tabs 100 wide start at 0, 86 and 172.
        x += button->width() - kTabOverlap;
        visible.append(button);
    }
    // Raising from right to left puts each tab above its right neighbour; the checked one is
    // raised last and covers both sides.
    for (auto it = visible.crbegin(); it != visible.crend(); ++it)
        (*it)->raise();
    if (QAbstractButton *checked = m_ui->buttonGroup->checkedButton())
        checked->raise();
}

void QAlarmEventPlayer::OnTabBtnClicked()
{
    ArrangeTabButtons();
    QAbstractButton *checked = m_ui->buttonGroup->checkedButton();
    if (!checked) {
        StopAll();
        return;
    }
    m_ui->wndReal->hide();
    m_ui->wndRecord->hide();
    m_ui->wndRemote->hide();
    // Everything stops before the chosen player starts, so clicking the current tab again restarts
    // it.
    StopAll();
    if (checked == m_ui->btnReal) {
        m_ui->wndReal->show();
        StartReal();
    } else if (checked == m_ui->btnLocal) {
        m_ui->wndRecord->show();
        m_ui->wndRecord->StartPlay(m_strFile, m_strCameraId);
    } else if (checked == m_ui->btnDev) {
        m_ui->wndRemote->show();
        // An alarm at 12:00:20 plays the device record from 12:00:15 to 12:00:35.
        m_ui->wndRemote->PlayRecord(m_strCameraId, m_alarmTime.addSecs(-kBeforeAlarmSec),
                                    m_alarmTime.addSecs(kAfterAlarmSec));
    }
}

void QAlarmEventPlayer::StartReal()
{
    const QStringList parts = m_strCameraId.split(QLatin1Char('$'));
    KelvoLogic::IDeviceManager *devices = ModuleTable::DeviceManager();
    // A camera id with fewer than four fields opens nothing, although only the first field, the
    // device number, is read here.
    if (parts.size() < 4 || !devices)
        return;
    const int64_t deviceId = parts.at(0).toLongLong(nullptr, 10);
    QRealPlayCtrl *real = m_ui->wndReal;
    // For an offline device, the window shows a text and no stream is opened.
    if (!devices->IsDeviceOnline(deviceId)) {
        if (real->m_pVideoPlayDlg)
            real->m_pVideoPlayDlg->OutPutWndText(0, tr("Device Offline"), true);
        return;
    }
    real->OpenVideo(0, m_strCameraId.toStdString(), 1, 0, false, false, true, -1, -1, true);
    real->SwitchWndScale(0, 1, 0, 0);
    // The overlay is switched on only if the system settings ask for it; OnClosePreview switches
    // it off for the same window.
    if (const QSystem *settings = QSystem::GetInstance(); settings && settings->IsIVSShowEnabled())
        real->SetIVSShowEnable(0, 1);
}

} // namespace VarnelUI
