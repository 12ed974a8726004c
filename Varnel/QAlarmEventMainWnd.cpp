/*
 * Wires the parts of the alarm-centre tab together and sizes its live-view area. Events come from
 * the window's own feed and go to the list; the list's signals then drive the statistics strip,
 * the overlays and the day change, while a click in the strip opens the pop-up list. The pop-up is
 * made on first use and kept, so later openings and the day change refill the same object. The
 * shrink box and the window size together decide the live-view width. Apart from the pop-up's own
 * connections, the wiring is done once in InitConnect, after setupUi has built the widgets.
 */
#include "QAlarmEventMainWnd.h"

#include "ui_QAlarmEventMainWnd.h"

#include "AlarmDayClock.h"
#include "AlarmListDetailDlg.h"
#include "AlarmQuery.h"
#include "QAlarmEventDataManage.h"
#include "QAlarmEventDayQuery.h"
#include "QAlarmEventListsView.h"
#include "QAlarmEventShowView.h"
#include "QRealPlayEventInfo.h"
#include "SkinStyle.h"

#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmEventManager.h>
#include <SystemCommon/AlarmEventMetaTypes.h>
#include <libtql/VkPrintLog.h>

#include <QCheckBox>
#include <QPointer>
#include <QResizeEvent>

namespace VarnelUI {

namespace {

// Serves as the width before the first resize and for windows between the narrow and the full
// rule.
const int kRealPlayStartWidth = 680;
const int kRealPlayNarrowWidth = 540;
const int kNarrowWindowWidth = 1100;
// Both dimensions must be reached: a window of 1600 by 700 is wide enough but too low and keeps
// the start width.
const QSize kFullRuleWindow(1280, 800);
// What the list and the window's margins keep beside a live-view area that grows with the window.
const int kListShare = 624;

} // namespace

QAlarmEventMainWnd::QAlarmEventMainWnd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_QAlarmEventMainWnd)
{
    // The areas built by setupUi make queued connections that carry alarm records.
    RegisterAlarmEventMetaTypes();
    // Creates the child widgets; InitConnect dereferences them, so it has to come second.
    m_ui->setupUi(this);
    InitConnect();
    // The name is set before the style sheet is applied, so that selectors by object name can
    // match the window.
    setObjectName(QStringLiteral("QAlarmEventMainWnd"));
    ApplySkinStyleSheet(this);
}

QAlarmEventMainWnd::~QAlarmEventMainWnd()
{
    // Null until the first OnAlarmShow, in which case nothing happens. Deleting it here, ahead of
    // the other widgets, also takes it out of its parent's child list, so Qt does not delete it a
    // second time.
    delete m_alarmListDetail;
}

void QAlarmEventMainWnd::SetResourceManagerList(ResourceManagerList *resourceManagers)
{
    m_ui->wgtAlarmList->InitDeviceCombo(resourceManagers);
}

int QAlarmEventMainWnd::OnLogicResponse(const KelvoLogic::LogicMessage &message)
{
    Q_UNUSED(message)
    return 0;
}

int QAlarmEventMainWnd::OnLogicNotify(const KelvoLogic::LogicMessage &message)
{
    Q_UNUSED(message)
    return 0;
}

void QAlarmEventMainWnd::OnAlarmEventOccur(const AlarmEvent_t &event)
{
    m_ui->wgtAlarmList->AddAlarmEvent(event);
}

void QAlarmEventMainWnd::OnAlarmEventStopRefresh(const AlarmEvent_t &event)
{
    m_ui->wgtAlarmList->AddAlarmEventNoRefresh(event);
}

void QAlarmEventMainWnd::OnfreshStatusChanged(bool stopped)
{
    m_ui->wgtAlarmList->SetRefreshStopped(stopped);
}

void QAlarmEventMainWnd::resizeEvent(QResizeEvent *event)
{
    // While the area is hidden its width is left alone; unchecking the box catches up. The new
    // size is taken from the event.
    if (!m_ui->chkShrinkBar->isChecked())
        ApplyWidthRule(event->size());
    QWidget::resizeEvent(event);
}

void QAlarmEventMainWnd::OnBtnShrinkBarClicked(bool bCheck)
{
    if (bCheck) {
        m_ui->wgtRealPlay->hide();
    } else {
        m_ui->wgtRealPlay->show();
        // Resizes that came while the area was hidden were skipped, so the width is worked out
        // again from the current size.
        ApplyWidthRule(size());
    }
    m_ui->wgtAlarmList->SetShrink(bCheck);
}

void QAlarmEventMainWnd::ApplyWidthRule(const QSize &window)
{
    // Examples: 1100 wide gives 540; 1200 by 900 gives 680; 1920 by 1080 with a bar at most 16
    // wide gives 1920 - 16 - 624 = 1280.
    int width = kRealPlayStartWidth;
    if (window.width() <= kNarrowWindowWidth)
        width = kRealPlayNarrowWidth;
    else if (window.width() >= kFullRuleWindow.width()
             && window.height() >= kFullRuleWindow.height())
        width = window.width() - m_ui->wgtBar->maximumWidth() - kListShare;
    // A fixed width leaves the layout no choice here, so the remaining space goes to the other
    // widgets of the row.
    m_ui->wgtRealPlay->setFixedWidth(width);
}

// The list arrives by non-const reference, which a queued connection cannot carry; the signal must
// reach this slot directly.
void QAlarmEventMainWnd::OnAlarmShow(int iAlarmType, QList<AlarmEventHandleInfo_t> &vecAlarmInfo,
                                     int ialarmNum)
{
    // Creating and connecting happen together and once. Connecting at every opening would run the
    // slots several times for one signal.
    if (!m_alarmListDetail) {
        m_alarmListDetail = new AlarmListDetailDlg(m_ui->wgtMain);
        connect(m_alarmListDetail, &AlarmListDetailDlg::SignalAlarmStatusChanged,
                m_ui->wgtAlarmList, &QAlarmEventListsView::OnAlarmStatusChanged);
        connect(m_ui->wgtAlarmList, &QAlarmEventListsView::SignalUpdateAlarmInfo, m_alarmListDetail,
                &AlarmListDetailDlg::OnUpdateAlarmInfo);
    }
    // Filled before it is shown, because ShowModal returns only after the pop-up has closed.
    m_alarmListDetail->SetAlarmList(iAlarmType, vecAlarmInfo, ialarmNum);
    // The host may close the tab while the pop-up runs: nothing of the window is touched after
    // the loop unless it is still there.
    const QPointer<QAlarmEventMainWnd> self(this);
    m_alarmListDetail->ShowModal();
    if (!self)
        return;
}

void QAlarmEventMainWnd::OnClearDate()
{
    // Without a pop-up there is nothing to reset; the next OnAlarmShow brings its own data.
    if (!m_alarmListDetail)
        return;
    AlarmQueryCondition cond;
    GetAllDevice(cond);
    AlarmQuery::SetDayWindow(cond, AlarmDayClock::CurrentDate());
    // Stays 0 when there is no database, since the facade then leaves the out-argument untouched.
    int count = 0;
    m_dataManage->QueryAlarmDateNum(cond, AlarmQuery::kUnhandledDealType, count, -1);
    tql::VkPrintLog::instance().Log(__FILE__, __LINE__, "VarnelUI::QAlarmEventMainWnd::OnClearDate",
                                    "", tql::VK_LOG_INFO, "ialarmNum[%d]", count);
    QList<AlarmEventHandleInfo_t> none;
    m_alarmListDetail->SetAlarmList(-1, none, count);
}

void QAlarmEventMainWnd::GetAllDevice(AlarmQueryCondition &cond)
{
    // A temporary helper on the window's feed does the lookup, so the feed must already exist,
    // which holds once InitConnect has run.
    QAlarmEventDayQuery(m_dataManage).GetAllDevice(cond);
}

void QAlarmEventMainWnd::InitConnect()
{
    // Gives the area a defined width until the first resize event applies the rule.
    m_ui->wgtRealPlay->setFixedWidth(kRealPlayStartWidth);
    // Null when the host runs without alarm services; the window then works without the renaming
    // signal. Qt drops the connection by itself when either end is destroyed.
    const QSharedPointer<AlarmEventManager> alarmEventManager = AlarmEventManager::Instance();
    if (AlarmEventDBManager *database = alarmEventManager
                                            ? alarmEventManager->GetAlarmEventDBManager()
                                            : nullptr) {
        connect(database, &AlarmEventDBManager::SignalUpdateAlarmName, m_ui->wgtAlarmStatistic,
                &QAlarmEventShowView::OnUpdateAlarmName);
    }
    // clicked comes from a click and not from setChecked, so changing the box in code would not
    // run the slot.
    connect(m_ui->chkShrinkBar, &QCheckBox::clicked, this,
            &QAlarmEventMainWnd::OnBtnShrinkBarClicked);
    // The feed registers with the host right away, but its events are queued to this thread, so
    // they are handled only once control is back in the event loop, when the connections below are
    // in place.
    m_dataManage = new QAlarmEventDataManage(this);
    // An occurring event reaches the list one event-loop pass later; while display refresh is
    // stopped it is taken in at once, without a redraw.
    connect(m_dataManage, &QAlarmEventDataManage::signalAlarmEventOccur, this,
            &QAlarmEventMainWnd::OnAlarmEventOccur, Qt::QueuedConnection);
    connect(m_dataManage, &QAlarmEventDataManage::signalAlarmEventStopRefresh, this,
            &QAlarmEventMainWnd::OnAlarmEventStopRefresh);
    connect(m_dataManage, &QAlarmEventDataManage::SignalfreshStatusChanged, this,
            &QAlarmEventMainWnd::OnfreshStatusChanged);
    connect(m_ui->wgtAlarmList, &QAlarmEventListsView::SignalAlarmNumberChanged,
            m_ui->wgtAlarmStatistic, &QAlarmEventShowView::OnAlarmNumberChanged);
    // A handled or confirmed event: its overlay goes one event-loop pass later.
    connect(m_ui->wgtAlarmList, &QAlarmEventListsView::SignalConfirmAlarmEvent, m_ui->RealPlayWin,
            &QRealPlayEventInfo::OnConfirmAlarmEventMsg, Qt::QueuedConnection);
    connect(m_ui->wgtAlarmList, &QAlarmEventListsView::SignalClearDate, this,
            &QAlarmEventMainWnd::OnClearDate);
    // A ring click opens the pop-up, whose modal run returns before the strip goes on.
    connect(m_ui->wgtAlarmStatistic, &QAlarmEventShowView::SignalAlarmShow, this,
            &QAlarmEventMainWnd::OnAlarmShow);
    // An overlay's handle button opens the list's handling of that event.
    connect(m_ui->RealPlayWin, &QRealPlayEventInfo::SignalConfirmAlarmEvent, m_ui->wgtAlarmList,
            &QAlarmEventListsView::OnConfirmAlarmEventMsg);
}

} // namespace VarnelUI
