#include "QAlarmEventMainWnd.h"

#include "ui_QAlarmEventMainWnd.h"

#include "AlarmDayClock.h"
#include "AlarmListDetailDlg.h"
#include "AlarmQuery.h"
#include "QAlarmEventDataManage.h"
#include "QAlarmEventDayQuery.h"
#include "QAlarmEventListsView.h"
#include "QAlarmEventShowView.h"
#include "SkinStyle.h"

#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmEventManager.h>
#include <SystemCommon/AlarmEventMetaTypes.h>
#include <libtql/VkPrintLog.h>

namespace VarnelUI {

namespace {

const int kRealPlayStartWidth = 680;

} // namespace

QAlarmEventMainWnd::QAlarmEventMainWnd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_QAlarmEventMainWnd)
{
    // The areas built by setupUi make queued connections that carry alarm records.
    RegisterAlarmEventMetaTypes();
    m_ui->setupUi(this);
    InitConnect();
    setObjectName(QStringLiteral("QAlarmEventMainWnd"));
    ApplySkinStyleSheet(this);
}

QAlarmEventMainWnd::~QAlarmEventMainWnd()
{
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

void QAlarmEventMainWnd::OnAlarmShow(int iAlarmType, QList<AlarmEventHandleInfo_t> &vecAlarmInfo,
                                     int ialarmNum)
{
    if (!m_alarmListDetail) {
        m_alarmListDetail = new AlarmListDetailDlg(m_ui->wgtMain);
        connect(m_alarmListDetail, &AlarmListDetailDlg::SignalAlarmStatusChanged,
                m_ui->wgtAlarmList, &QAlarmEventListsView::OnAlarmStatusChanged);
        connect(m_ui->wgtAlarmList, &QAlarmEventListsView::SignalUpdateAlarmInfo,
                m_alarmListDetail, &AlarmListDetailDlg::OnUpdateAlarmInfo);
    }
    m_alarmListDetail->SetAlarmList(iAlarmType, vecAlarmInfo, ialarmNum);
    m_alarmListDetail->ShowModal();
}

void QAlarmEventMainWnd::OnClearDate()
{
    if (!m_alarmListDetail)
        return;
    AlarmQueryCondition cond;
    GetAllDevice(cond);
    AlarmQuery::SetDayWindow(cond, AlarmDayClock::CurrentDate());
    int count = 0;
    m_dataManage->QueryAlarmDateNum(cond, AlarmQuery::kUnhandledDealType, count, -1);
    tql::VkPrintLog::instance().Log(__FILE__, __LINE__, "VarnelUI::QAlarmEventMainWnd::OnClearDate",
                                    "", tql::VK_LOG_INFO, "ialarmNum[%d]", count);
    QList<AlarmEventHandleInfo_t> none;
    m_alarmListDetail->SetAlarmList(-1, none, count);
}

void QAlarmEventMainWnd::GetAllDevice(AlarmQueryCondition &cond)
{
    QAlarmEventDayQuery(m_dataManage).GetAllDevice(cond);
}

void QAlarmEventMainWnd::InitConnect()
{
    m_ui->wgtRealPlay->setFixedWidth(kRealPlayStartWidth);
    const QSharedPointer<AlarmEventManager> alarmEventManager = AlarmEventManager::Instance();
    if (AlarmEventDBManager *database = alarmEventManager
                                            ? alarmEventManager->GetAlarmEventDBManager()
                                            : nullptr) {
        connect(database, &AlarmEventDBManager::SignalUpdateAlarmName, m_ui->wgtAlarmStatistic,
                &QAlarmEventShowView::OnUpdateAlarmName);
    }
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
    connect(m_ui->wgtAlarmList, &QAlarmEventListsView::SignalClearDate, this,
            &QAlarmEventMainWnd::OnClearDate);
    // A ring click opens the pop-up, whose modal run returns before the strip goes on.
    connect(m_ui->wgtAlarmStatistic, &QAlarmEventShowView::SignalAlarmShow, this,
            &QAlarmEventMainWnd::OnAlarmShow);
}

} // namespace VarnelUI
