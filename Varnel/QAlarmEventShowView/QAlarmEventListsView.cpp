#include "QAlarmEventListsView.h"

#include "ui_QAlarmEventListsView.h"

#include "AlarmDayClock.h"
#include "OperatorName.h"
#include "QAlarmCommon.h"
#include "QAlarmDayWatch.h"
#include "QAlarmEventDataManage.h"
#include "QAlarmEventDayQuery.h"
#include "QAlarmThumbnailLoader.h"
#include "QAlarmTodayStatistics.h"
#include "SkinStyle.h"
#include "VarnelConfig.h"

#include <KelvoComponent/CCurrentState.h>
#include <SystemCommon/AlarmInfoText.h>
#include <SystemCommon/AlarmSchemeCommon.h>
#include <SystemCommon/CustomItemPic.h>
#include <TqGui/TqSkin.h>

#include <QFileInfo>
#include <QMutexLocker>
#include <QPainter>
#include <QShowEvent>
#include <QTimerEvent>
#include <QVector>

#include <vector>

namespace VarnelUI {

namespace {

constexpr int kRefreshIntervalMs = 1000;
constexpr int kIgnoredAlarmType = 104;
constexpr int kCardWidth = 500;
constexpr int kCardHeight = 120;
constexpr int kPicWidth = 114;
constexpr int kPicHeight = 84;

bool IsArmingStateType(int type)
{
    return type == 49 || type == 50 || type == 52 || type == 53;
}

bool IsStatusKeywordType(int type)
{
    return type == 42 || type == 47 || type == 55;
}

bool HasExtraInfoText(int type)
{
    return type == 562 || type == 579 || type == 183;
}

QString DefaultPicturePath()
{
    return QStringLiteral("./Skin/%1/VarnelUI/default_ivsPic.png").arg(TqGUI::GetSkinVersion());
}

} // namespace

QAlarmEventListsView::QAlarmEventListsView(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_QAlarmEventListsView)
{
    m_ui->setupUi(this);
    m_userName = ReadOperatorName();
    m_refreshTimerId = startTimer(kRefreshIntervalMs, Qt::CoarseTimer);
    InitWidget();
    m_dayQuery.reset(new QAlarmEventDayQuery(m_dataManage));

    // The timer threads start once all they use exists.
    m_statistics.reset(new QAlarmTodayStatistics(m_dataManage, m_dayQuery.get()));
    connect(m_statistics.get(),
            SIGNAL(SignalAlarmNumberChanged(QMap<int, QPair<int, int>>, bool, bool)), this,
            SIGNAL(SignalAlarmNumberChanged(QMap<int, QPair<int, int>>, bool, bool)));
    m_dayWatch.reset(new QAlarmDayWatch);
    connect(m_dayWatch.get(), SIGNAL(SignalClearDate()), this, SIGNAL(SignalClearDate()),
            Qt::DirectConnection);
    connect(this, SIGNAL(SignalClearDate()), this, SLOT(OnClearCurDayDate()));
    m_dayWatch->Start();
    m_statistics->StartRequeryThread();

    setObjectName(QStringLiteral("QAlarmEventListsView"));
    ApplySkinStyleSheet(this);
}

QAlarmEventListsView::~QAlarmEventListsView()
{
    // No lock of the list is held here: a running timer-thread slot may still need one.
    m_dayWatch.reset();
    m_statistics.reset();
    killTimer(m_refreshTimerId);
    delete m_config;
    delete m_dataManage;
}

void QAlarmEventListsView::InitWidget()
{
    m_dataManage = new QAlarmEventDataManage(this);
    m_alarmCommon = new QAlarmCommon(this);
    m_config = new VarnelConfig(this);
    m_config->hide();                   // shown by the settings button
    m_config->RefreshState();
    m_thumbnails = new QAlarmThumbnailLoader(this);
    connect(m_thumbnails, &QAlarmThumbnailLoader::SignalThumbnailDecoded, this,
            &QAlarmEventListsView::OnThumbnailDecoded);
    connect(m_ui->wgtAlarmEventView, SIGNAL(SignalDrawDataItem(QPainter *, QGraphicsItem *)), this,
            SLOT(OnDrawDataItem(QPainter *, QGraphicsItem *)));

    m_ui->wgtBatchHandle->hide();
    m_ui->chkAll->setTristate(false);
    m_ui->btnSetting->hide();
    m_ui->cmbAlarmType->SetPopupViewMinimumHeight(200);
    InitAlarmTypeCombo();
    m_ui->wgtAlarmEventView->SetMaxItemNum(kPageSize);
    m_ui->cmbAlarmType->SetCurrentText(tr("Alarm Type"));
    const int cardWidth = width() < kCardWidth ? width() - 30 : kCardWidth;
    m_ui->wgtAlarmEventView->InitLayout(0, cardWidth, kCardHeight, false, false);
    m_ui->wgtAlarmEventView->SetMaxItemNum(kPageSize);
}

void QAlarmEventListsView::InitDeviceCombo(ResourceManagerList *resourceManagers)
{
    QueryAlarmStatistic(true);
    m_ui->cmbDevice->Init(resourceManagers);
    m_ui->cmbDevice->SetText(tr("Device"));
}

void QAlarmEventListsView::InitAlarmTypeCombo()
{
    QVector<int> types;
    m_dataManage->QueryAllAlarmType(types);
    m_ui->cmbAlarmType->RemoveAllItem();
    m_ui->cmbAlarmType->AppendItem(tr("All"), QVariant(QStringLiteral("-1")),
                                   UICommonMdl::CCheckComboBox::SelectAllItem, Qt::Unchecked);
    m_ui->cmbAlarmType->SetAllCheckState(true);
    for (const int type : qAsConst(types)) {
        if (!m_comboTypes.contains(type))
            AppendAlarmTypeItem(type);
    }
    m_ui->cmbAlarmType->setEnabled(!m_comboTypes.isEmpty());
}

void QAlarmEventListsView::AddAlarmTypeItem(int alarmType)
{
    if (m_comboTypes.contains(alarmType))
        return;
    AppendAlarmTypeItem(alarmType);
    m_ui->cmbAlarmType->setEnabled(true);
}

void QAlarmEventListsView::AppendAlarmTypeItem(int alarmType)
{
    m_comboTypes.insert(alarmType);
    m_ui->cmbAlarmType->AppendItem(AlarmSchemeCommon::GetAlarmNameByType(alarmType, false, 0),
                                   QVariant(QString::number(alarmType)),
                                   UICommonMdl::CCheckComboBox::NormalItem, Qt::Checked);
}

void QAlarmEventListsView::UpdateHandleAlarmDlg(const AlarmEvent_t &event)
{
    // Until the list opens handling dialogs, no event has one to open, reload or close.
    Q_UNUSED(event)
}

void QAlarmEventListsView::RefreshListView(int start, int count)
{
    QList<AlarmEventHandleInfo_t> page;
    {
        QMutexLocker lock(&m_listMutex);
        page = m_alarmList.mid(start, count);
    }
    auto *view = m_ui->wgtAlarmEventView;
    if (page.isEmpty())
        view->ResetScence();
    view->ReLayout();
    update();
    const QString defaultPath = DefaultPicturePath();
    for (auto it = page.crbegin(); it != page.crend(); ++it) {
        CustomItemPic picture;
        picture.strPicPath = it->strPicPath;
        picture.iWidth = kPicWidth;
        picture.iHeight = kPicHeight;
        picture.bPixmapIsPicture = true;
        picture.pixPicture = it->pixPicture;
        view->AddVariantItem(QVariant::fromValue(*it), {picture}, {}, defaultPath, 0, 0, false);
    }
}

void QAlarmEventListsView::OnDrawDataItem(QPainter *painter, QGraphicsItem *item)
{
    // A plain card until the list lays its cards out: the thumbnail, the alarm and its time.
    auto *view = m_ui->wgtAlarmEventView;
    QVariant data;
    std::vector<QPixmap> pictures;
    if (!painter || !view->GetVariantItem(item, data) || !view->GetPicPixmap(item, pictures))
        return;
    const AlarmEventHandleInfo_t info = data.value<AlarmEventHandleInfo_t>();
    if (!pictures.empty())
        painter->drawPixmap(QPoint(5, (kCardHeight - pictures.front().height()) / 2), pictures.front());
    painter->drawText(QRect(130, 20, kCardWidth - 140, 80), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      m_alarmCommon->GetAlarmFullName(info) + QLatin1Char('\n') + info.strTimeText);
}

void QAlarmEventListsView::AddAlarmEvent(const AlarmEvent_t &event)
{
    m_refreshStopped = false;
    HandleAddAlarmToList(event);
}

void QAlarmEventListsView::AddAlarmEventNoRefresh(const AlarmEvent_t &event)
{
    m_refreshStopped = true;
    HandleAddAlarmToList(event);
}

void QAlarmEventListsView::HandleAddAlarmToList(const AlarmEvent_t &event)
{
    if (event.iAlarmType == kIgnoredAlarmType)
        return;
    UpdateHandleAlarmDlg(event);
    if (CompareWithToday(event.tAlarmTime) == 0)
        m_statistics->CountUnhandledEvent(event.iAlarmType);
    m_statChanged = true;
    AddAlarmTypeItem(event.iAlarmType);
    AddAlarmToList(event);
}

void QAlarmEventListsView::AddAlarmToList(const AlarmEvent_t &event)
{
    AlarmEventHandleInfo_t info;
    AlarmDataConversion(event, info);
    int droppedId = 0;
    bool dropped = false;
    {
        QMutexLocker lock(&m_listMutex);
        if (m_alarmList.size() >= kMaxEvents) {
            droppedId = m_alarmList.last().iEventId;
            dropped = true;
            m_alarmList.removeLast();
        }
        m_alarmList.prepend(info);
    }
    if (dropped)
        m_thumbnails->Cancel(droppedId);
    m_listChanged = true;
}

void QAlarmEventListsView::AlarmDataConversion(const AlarmEvent_t &event,
                                               AlarmEventHandleInfo_t &info)
{
    const int flags = KelvoComponent::CCurrentState::Instance()->GetType();
    static_cast<AlarmEvent &>(info) = event;
    const int type = info.iAlarmType;
    if (IsArmingStateType(type)) {
        info.strRemark = QObject::tr("current state: ") + m_alarmCommon->GetArmingStateText(info, flags);
    } else if (IsStatusKeywordType(type)) {
        info.strRemark = QObject::tr("current state: ") + QObject::tr(AlarmInfoBytes(info).constData());
    } else if (HasExtraInfoText(type)) {
        SetAlarmInfoText(info, m_alarmCommon->GetAlarmExtraInfoText(type, AlarmInfoText(info)));
    }
    info.iHandleState = 16;
    // The picture is decoded off the GUI thread; until it comes the default thumbnail stays.
    if (!info.strPicPath.isEmpty() && QFileInfo(info.strPicPath).isFile())
        m_thumbnails->Request(info.iEventId, info.strPicPath);
}

int QAlarmEventListsView::CompareWithToday(int64_t alarmTime)
{
    const AlarmDayClock::Day today = AlarmDayClock::Today();
    if (alarmTime < today.start)
        return -1;
    return alarmTime > today.end ? 1 : 0;
}

bool QAlarmEventListsView::LoadAlarmPictures()
{
    QList<QPair<int, QString>> waiting;
    {
        QMutexLocker lock(&m_listMutex);
        for (const AlarmEventHandleInfo_t &info : qAsConst(m_alarmList)) {
            if (!info.bPicLoaded && !info.strPicPath.isEmpty())
                waiting.append(qMakePair(info.iEventId, info.strPicPath));
        }
    }
    for (const auto &picture : qAsConst(waiting)) {
        if (QFileInfo(picture.second).isFile())
            m_thumbnails->Request(picture.first, picture.second);
    }
    const bool noneArrived = !m_picturesArrived;
    m_picturesArrived = false;
    return noneArrived;
}

void QAlarmEventListsView::OnThumbnailDecoded(int eventId, const QString &path, const QImage &image)
{
    // A picture that did not load (still being written, corrupt) is asked for again next tick.
    if (image.isNull())
        return;
    const QPixmap thumbnail = QPixmap::fromImage(image);
    QMutexLocker lock(&m_listMutex);
    for (AlarmEventHandleInfo_t &info : m_alarmList) {
        if (info.iEventId == eventId && !info.bPicLoaded && info.strPicPath == path) {
            info.pixPicture = thumbnail;
            info.bPicLoaded = true;
            m_picturesArrived = true;
        }
    }
}

void QAlarmEventListsView::CountUnhandledAlarm()
{
    QMutexLocker lock(&m_listMutex);
    int unhandled = 0;
    for (const AlarmEventHandleInfo_t &info : qAsConst(m_alarmList)) {
        if (info.iHandleState == 16)
            ++unhandled;
    }
    m_unhandledNum = unhandled;
}

void QAlarmEventListsView::ReportUnhandledAlarms()
{
    CountUnhandledAlarm();
    m_dataManage->AlarmUnHandleNumChanged(m_unhandledNum);
}

QList<AlarmEventHandleInfo_t> QAlarmEventListsView::GetAlarmList() const
{
    QMutexLocker lock(&m_listMutex);
    return m_alarmList;
}

void QAlarmEventListsView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_refreshTimerId) {
        QWidget::timerEvent(event);
        return;
    }
    if (m_statChanged) {
        RefreshAlarmStatisticData();
        m_statChanged = false;
    }
    if (m_refreshStopped)
        return;
    const bool listChanged = m_listChanged;
    if (listChanged) {
        m_pageStart = 0;
        RefreshListView(0, kPageSize);
        m_listChanged = false;
    }
    // Thumbnails that came in before a redraw of this tick are on its page already.
    if (!LoadAlarmPictures() && !listChanged)
        RefreshListView(m_pageStart, kPageSize);
    ReportUnhandledAlarms();
}

void QAlarmEventListsView::SetRefreshStopped(bool stopped)
{
    if (stopped)
        return;
    m_refreshStopped = false;
    // Events taken in while stopped bring the first page back, as they would have on a tick.
    if (m_listChanged) {
        m_pageStart = 0;
        m_listChanged = false;
    }
    RefreshListView(m_pageStart, kPageSize);
    ReportUnhandledAlarms();
}

void QAlarmEventListsView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_firstShow)
        return;
    m_firstShow = false;
    QueryAlarmStatistic(true);
}

void QAlarmEventListsView::QueryAlarmStatistic(bool resetPage)
{
    m_statistics->QueryAlarmStatistic(resetPage);
}

void QAlarmEventListsView::RefreshAlarmStatisticData()
{
    m_statistics->RefreshAlarmStatisticData();
}

void QAlarmEventListsView::OnClearCurDayDate()
{
    QueryAlarmStatistic(true);
    {
        QMutexLocker lock(&m_listMutex);
        m_alarmList.clear();
    }
    m_thumbnails->CancelAll();
    m_pageStart = 0;
    RefreshListView(0, kPageSize);
    ReportUnhandledAlarms();
}

} // namespace VarnelUI
