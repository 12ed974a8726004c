// The alarm strips over the live-view windows: built once per window, filled from the alarm
// feed on the GUI thread, hidden when the list confirms the event shown.
#include "QRealPlayEventInfo.h"

#include "ModuleTable.h"
#include "QRealPlayCtrlWithEventInfo.h"

#include <KelvoLogic/IDeviceManager.h>
#include <KelvoModel/ACSUserDataManager.h>
#include <SystemCommon/AlarmSchemeCommon.h>
#include <SystemCommon/PixmapButtonEx.h>
#include <SystemCommon/QVideoPlayDlg.h>
#include <UICommonModule/CommonFun.h>

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>

namespace VarnelUI {

namespace {

constexpr int kStripButtonSize = 20;
constexpr int kStripTextHeight = 26;
constexpr int kStripTextMinWidth = 50;
constexpr int kStripTimeMaxWidth = 160;
constexpr int kButtonStates = 4;
// Devices whose alarm times arrive in UTC and are shown in local time.
constexpr int kUtcDeviceTypeA = 12;
constexpr int kUtcDeviceTypeB = 21;

// The image name is joined to the skin path as it stands, with no separator added here.
PixmapButtonEx *stripButton(QWidget *strip, const QString &image)
{
    // Owned by the strip, which belongs to the play control.
    auto *button = new PixmapButtonEx(strip);
    button->load(UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("VarnelUI"), QString()) + image,
                 kButtonStates);
    button->setFixedSize(kStripButtonSize, kStripButtonSize);
    return button;
}

// The tooltip repeats the text because the label can be narrower than it: the strip's labels may
// shrink to kStripTextMinWidth, and a QLabel without word wrap then cuts its text off.
void setTextAndTip(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setToolTip(text);
}

} // namespace

// Has to run for a window before its first alarm. ShowEventInfo looks the labels up in
// m_eventInfoWidgets and drops an alarm whose window has no entry there.
void QRealPlayEventInfo::InitEventInfoWidget(int wndIndex)
{
    if (!m_realPlayCtrl)
        return;
    QWidget *strip = m_realPlayCtrl->GetExtraMessageInfoWidget(wndIndex);
    if (!strip)
        return;
    strip->hide();
    strip->setStyleSheet(QStringLiteral("background-color: rgba(138,56,56,180); color:#FFFFFF"));

    auto *layout = new QHBoxLayout(strip);
    layout->setSpacing(5);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(1, 1, 1, 1);

    PixmapButtonEx *icon = stripButton(strip, QStringLiteral("win_alarm.png"));

    auto *name = new QLabel(strip);
    name->setObjectName(QStringLiteral("EventName"));
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    name->setMinimumSize(kStripTextMinWidth, kStripTextHeight);
    name->setMaximumSize(QWIDGETSIZE_MAX, kStripTextHeight);

    auto *time = new QLabel(strip);
    time->setObjectName(QStringLiteral("EventTime"));
    time->setMinimumSize(kStripTextMinWidth, kStripTextHeight);
    time->setMaximumSize(kStripTimeMaxWidth, kStripTextHeight);
    time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    PixmapButtonEx *handle = stripButton(strip, QStringLiteral("win_handle.png"));
    handle->setToolTip(tr("Handle"));
    // The buttons of all windows share this slot. It tells them apart by sender(), which is why
    // the handle button is kept in the map next to the labels.
    connect(handle, &PixmapButtonEx::clicked, this, &QRealPlayEventInfo::OnEventInfoClick);

    layout->addWidget(icon);
    layout->addWidget(name);
    layout->addWidget(time);
    layout->addWidget(handle);
    // The map holds plain pointers and owns nothing: labels and button are children of the strip
    // and die with it.
    m_eventInfoWidgets[wndIndex] = EventInfoWidgets{name, time, handle};
}

// Touches no widget and no map; it hands the event on by signal, and a null event is ignored. The
// feed gets 0 either way.
int QRealPlayEventInfo::OnAlarmEventOccurCallback(const AlarmEvent_t *event)
{
    if (event)
        emit SignalEventOccur(*event);
    return 0;
}

// Same path as OnAlarmEventOccurCallback, but events marked bSkipAcs or lacking bValid are dropped
// before the signal.
int QRealPlayEventInfo::OnACSAlarmEventOccurCallback(const AlarmEvent_t *event)
{
    if (event && !event->bSkipAcs && event->bValid)
        emit SignalEventOccur(*event);
    return 0;
}

// Finds the window through the camera: strSourceId is looked up in the current bindings, so an
// alarm from a camera that no window shows ends here. Device-error types are sorted out first and
// never reach a strip.
void QRealPlayEventInfo::OnDealWithEventOccur(const AlarmEvent_t &event)
{
    if (AlarmSchemeCommon::DeviceError().contains(event.iAlarmType))
        return;
    KelvoModel::ACSUserDataManager *users = ModuleTable::ACSUserDataManager();
    KelvoModel::tagVarnelWndInfo binding;
    if (!users || !users->GetVarnelWndInfoForCameraId(event.strSourceId, binding))
        return;
    ShowEventInfo(binding.wndIndex, event);
}

void QRealPlayEventInfo::ShowEventInfo(int wndIndex, const AlarmEvent_t &event)
{
    if (!m_realPlayCtrl)
        return;
    QWidget *strip = m_realPlayCtrl->GetExtraMessageInfoWidget(wndIndex);
    const auto widgets = m_eventInfoWidgets.constFind(wndIndex);
    // Both are needed: the strip to show, and the labels stored by InitEventInfoWidget to fill.
    if (!strip || widgets == m_eventInfoWidgets.constEnd())
        return;
    // Pairs with the false that HideEventInfo sets; the flag and the strip's visibility have to
    // change together.
    m_realPlayCtrl->m_pVideoPlayDlg->SetHasAlarmEventInfo(wndIndex, true);
    strip->show();

    setTextAndTip(widgets->eventName,
                  AlarmSchemeCommon::GetAlarmNameByType(event.iAlarmType, false, 0));

    int offset = 0;
    // The first part of the key is the device id: "1001$1$0$2" gives 1001. An empty key still
    // splits into one empty part, so it is the failed number parse, not isEmpty(), that then
    // leaves type and offset at 0.
    const QStringList keyParts = event.strSourceKey.split(QLatin1Char('$'));
    KelvoLogic::IDeviceManager *devices = ModuleTable::DeviceManager();
    if (!keyParts.isEmpty() && devices) {
        bool ok = false;
        const qlonglong deviceId = keyParts.first().toLongLong(&ok, 10);
        const int type = ok ? devices->GetDeviceType(deviceId) : 0;
        if (type == kUtcDeviceTypeA || type == kUtcDeviceTypeB)
            offset = GetLocalTimeZoneOffset();
    }
    const QDateTime shown = QDateTime::fromSecsSinceEpoch(event.tAlarmTime + offset);
    setTextAndTip(widgets->eventTime, shown.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));

    // One event is kept per window, and a newer alarm replaces the older one. OnEventInfoClick
    // sends this copy on, and OnConfirmAlarmEventMsg compares its id.
    m_shownEvents.insert(wndIndex, event);
}

// The window's entry in m_shownEvents stays. It can't be reached by a click while the strip is
// hidden, and the next alarm overwrites it.
void QRealPlayEventInfo::HideEventInfo(int wndIndex)
{
    if (!m_realPlayCtrl)
        return;
    QWidget *strip = m_realPlayCtrl->GetExtraMessageInfoWidget(wndIndex);
    if (!strip)
        return;
    strip->hide();
    m_realPlayCtrl->m_pVideoPlayDlg->SetHasAlarmEventInfo(wndIndex, false);
}

// In seconds, positive east of Greenwich: UTC+2 gives 7200, UTC-5 gives -18000.
int QRealPlayEventInfo::GetLocalTimeZoneOffset()
{
    // The offset in force now, daylight time included.
    return QDateTime::currentDateTime().offsetFromUtc();
}

void QRealPlayEventInfo::OnEventInfoClick()
{
    // sender() is null when the slot is called directly instead of by a signal; no stored button
    // matches then, and wndIndex stays -1.
    const QObject *button = sender();
    int wndIndex = -1;
    for (auto it = m_eventInfoWidgets.constBegin(); it != m_eventInfoWidgets.constEnd(); ++it) {
        if (it->handleButton == button) {
            wndIndex = it.key();
            break;
        }
    }
    const auto shown = m_shownEvents.constFind(wndIndex);
    if (wndIndex < 0 || shown == m_shownEvents.constEnd())
        return;
    AlarmEventHandleInfo_t info;
    // Copies just the AlarmEvent_t part. The handling fields keep their defaults, among them
    // iHandleState, whose default OnConfirmAlarmEventMsg reads as "not handled".
    static_cast<AlarmEvent_t &>(info) = shown.value();
    emit SignalConfirmAlarmEvent(info);
}

void QRealPlayEventInfo::OnConfirmAlarmEventMsg(const AlarmEventHandleInfo_t &info)
{
    // A state equal to that of a fresh info means nothing was decided, so the strip stays up.
    if (info.iHandleState == AlarmEventHandleInfo_t().iHandleState)
        return;
    KelvoModel::ACSUserDataManager *users = ModuleTable::ACSUserDataManager();
    KelvoModel::tagVarnelWndInfo binding;
    if (!users || !users->GetVarnelWndInfoForCameraId(info.strSourceId, binding))
        return;
    const auto shown = m_shownEvents.constFind(binding.wndIndex);
    // The id check protects a newer alarm: if the strip already shows event 8 when the
    // confirmation of event 7 arrives, it stays visible.
    if (shown != m_shownEvents.constEnd() && shown->iEventId == info.iEventId)
        HideEventInfo(binding.wndIndex);
}

} // namespace VarnelUI
