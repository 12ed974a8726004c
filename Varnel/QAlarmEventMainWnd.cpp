#include "QAlarmEventMainWnd.h"

#include "ui_QAlarmEventMainWnd.h"

#include "QAlarmEventDataManage.h"
#include "QAlarmEventListsView.h"
#include "QAlarmEventShowView.h"
#include "SkinStyle.h"

#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmEventManager.h>
#include <SystemCommon/AlarmEventMetaTypes.h>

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

QAlarmEventMainWnd::~QAlarmEventMainWnd() = default;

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
}

} // namespace VarnelUI
