#include "QAlarmEventMainWnd.h"

#include "ui_QAlarmEventMainWnd.h"

#include <SystemCommon/AlarmEventMetaTypes.h>
#include "QAlarmEventDataManage.h"
#include "SkinStyle.h"

#include <QLabel>
#include <QVBoxLayout>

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
    Q_UNUSED(resourceManagers)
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
    ShowArrivedEvent(event);
}

void QAlarmEventMainWnd::OnAlarmEventStopRefresh(const AlarmEvent_t &event)
{
    ShowArrivedEvent(event);
}

void QAlarmEventMainWnd::OnfreshStatusChanged(bool stopped)
{
    m_refreshStopped = stopped;
}

void QAlarmEventMainWnd::InitConnect()
{
    m_ui->wgtRealPlay->setFixedWidth(kRealPlayStartWidth);
    m_dataManage = new QAlarmEventDataManage(this);
    // An occurring event reaches the list one event-loop pass later; while display refresh is
    // stopped it is taken in at once, without a redraw.
    connect(m_dataManage, &QAlarmEventDataManage::signalAlarmEventOccur, this,
            &QAlarmEventMainWnd::OnAlarmEventOccur, Qt::QueuedConnection);
    connect(m_dataManage, &QAlarmEventDataManage::signalAlarmEventStopRefresh, this,
            &QAlarmEventMainWnd::OnAlarmEventStopRefresh);
    connect(m_dataManage, &QAlarmEventDataManage::SignalfreshStatusChanged, this,
            &QAlarmEventMainWnd::OnfreshStatusChanged);
}

// TEMPORARY: goes when the alarm list lands.
void QAlarmEventMainWnd::ShowArrivedEvent(const AlarmEvent_t &event)
{
    if (!m_arrivedLine) {
        m_arrivedLine = new QLabel(m_ui->wgtAlarmList);
        m_arrivedLine->setObjectName(QStringLiteral("lblArrivedEvents"));
        m_arrivedLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_arrivedLine->setWordWrap(true);
        auto *layout = new QVBoxLayout(m_ui->wgtAlarmList);
        layout->addWidget(m_arrivedLine);
    }
    ++m_arrivedCount;
    m_arrivedLine->setText(tr("Alarm events arrived: %1%2\nLast: type %3, action %4, event %5, from %6 at %7")
                               .arg(m_arrivedCount)
                               .arg(m_refreshStopped ? tr(" (display refresh stopped)") : QString())
                               .arg(event.iAlarmType)
                               .arg(event.iAction)
                               .arg(event.iEventId)
                               .arg(event.strSourceId, event.strTimeText));
}


} // namespace VarnelUI
