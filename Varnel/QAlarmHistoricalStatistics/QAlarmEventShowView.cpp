/*
 * Turns today's per-type alarm counts into numbered pages of widgets, and ring clicks into lists
 * of events. New counts arrive in OnAlarmNumberChanged, which settles the page count and the
 * sorted type order before ShowPage draws from them. The seven-day series come separately from the
 * loader, are kept in a member and reach page 1 when it is drawn with its lines. Both kinds of
 * page put their widgets in one layout row, so a page turn empties that row before it draws.
 */
#include "QAlarmEventShowView.h"

#include "ui_QAlarmEventShowView.h"

#include "AlarmQuery.h"
#include "AlarmSevenDayLoader.h"
#include "QAlarmEventDataManage.h"
#include "QAlarmEventRealStatistic.h"
#include "SkinStyle.h"

#include <SystemCommon/AlarmSchemeCommon.h>
#include <libtql/VkPrintLog.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutexLocker>

#include <algorithm>

namespace VarnelUI {

namespace {

const char kLogSource[] = "Varnel\\QAlarmHistoricalStatistics\\QAlarmEventShowView";
// Translation context without the namespace. tr() would look under "VarnelUI::QAlarmEventShowView"
// and miss texts filed under this shorter name.
const char kContext[] = "QAlarmEventShowView";

QString alarmName(int alarmType)
{
    return AlarmSchemeCommon::GetAlarmNameByType(alarmType, false, 0);
}

} // namespace

QAlarmEventShowView::QAlarmEventShowView(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_QAlarmEventShowView)
{
    m_ui->setupUi(this);
    InitConnect();
    // The object name has to be set before the style sheet is applied, because the sheet's file
    // name is built from it.
    setObjectName(QStringLiteral("QAlarmEventShowView"));
    ApplySkinStyleSheet(this);
}

QAlarmEventShowView::~QAlarmEventShowView()
{
    // Both removals go through m_ui and the layout row, so they run while these still exist. The
    // loader and the query hold m_dataManage and therefore go before it; deleting it by hand also
    // takes it off the Qt child list, so it is not deleted twice.
    RemoveRealStatistic();
    ClearRings();
    m_sevenDayLoader.reset();
    m_dayQuery.reset();
    delete m_dataManage;
}

void QAlarmEventShowView::InitConnect()
{
    // Created first because the query and the loader are both given this pointer.
    m_dataManage = new QAlarmEventDataManage(this);
    m_dayQuery.reset(new QAlarmEventDayQuery(m_dataManage));
    m_sevenDayLoader.reset(new AlarmSevenDayLoader(m_dataManage));
    connect(m_sevenDayLoader.get(), &AlarmSevenDayLoader::SignalLoaded, this,
            &QAlarmEventShowView::OnSevenDayLoaded);
    connect(m_ui->btnPre, &QPushButton::clicked, this, &QAlarmEventShowView::OnPrev);
    connect(m_ui->btnNext, &QPushButton::clicked, this, &QAlarmEventShowView::OnNext);
    connect(this, &QAlarmEventShowView::SignalOnPage, this, &QAlarmEventShowView::OnPageChanged);
}

bool QAlarmEventShowView::IsLoadingSevenDay() const
{
    return m_sevenDayLoader->IsLoading();
}

bool QAlarmEventShowView::CompareAlarmTypeCount(const QPair<int, int> &a, const QPair<int, int> &b)
{
    // Names are looked up only on a tie. Equal entries must give false both ways, as std::sort
    // requires.
    if (a.second != b.second)
        return a.second > b.second;
    return QString::localeAwareCompare(alarmName(a.first), alarmName(b.first)) < 0;
}

QColor QAlarmEventShowView::GetRingColor(int i)
{
    static const QColor kColours[3] = {{66, 133, 244}, {255, 0, 2}, {255, 102, 0}};
    // The double modulo keeps the index in 0 to 2 even for a negative i: 4 gives 1, and -1 gives
    // (-1 + 3) % 3 = 2.
    return kColours[((i % 3) + 3) % 3];
}

int QAlarmEventShowView::RingsPerPage() const
{
    // A row 650 wide holds 3 rings. One narrower than 200 would give 0, and the lower limit of 1
    // keeps CalcPageCount from dividing by zero.
    return std::max(1, m_ui->wgtShowView->width() / kRingWidth);
}

void QAlarmEventShowView::CalcPageCount()
{
    const int perPage = RingsPerPage();
    const int types = m_alarmNum.size();
    // Page 1 plus the ring pages, rounded up. With 3 rings per page, 7 types give 2 + 2 = 4 pages,
    // 6 types give 2 + 1 = 3, and no types leave just page 1.
    m_pageCount = types / perPage + (types % perPage != 0 ? 2 : 1);
    if (m_curPage > m_pageCount)
        m_curPage = m_pageCount;
    UpdatePageButtons();
}

void QAlarmEventShowView::UpdatePageButtons()
{
    m_ui->btnPre->setEnabled(m_curPage > 1);
    m_ui->btnNext->setEnabled(m_curPage < m_pageCount);
}

void QAlarmEventShowView::OnAlarmNumberChanged(const QMap<int, QPair<int, int>> &counts,
                                               bool bRefresh, bool bResetPage)
{
    {
        QMutexLocker lock(&m_numMutex);
        m_alarmNum = counts;
    }
    if (bResetPage)
        m_curPage = 1;
    if (bRefresh) {
        RemoveRealStatistic();
        ClearRings();
        LoadSevenDayData();
    }
    // The page count comes before drawing because it may pull m_curPage back when there are fewer
    // types; the sorted list is what both kinds of page draw from.
    CalcPageCount();
    BuildSortedTypes();
    ShowPage(bRefresh, false);
}

void QAlarmEventShowView::BuildSortedTypes()
{
    m_sortedTypes.clear();
    m_sortedTypes.reserve(m_alarmNum.size());
    // Unhandled and handled are added up: a type 5 with (3, 4) becomes (5, 7).
    for (auto it = m_alarmNum.cbegin(); it != m_alarmNum.cend(); ++it)
        m_sortedTypes.append(qMakePair(it.key(), it.value().first + it.value().second));
    std::sort(m_sortedTypes.begin(), m_sortedTypes.end(), CompareAlarmTypeCount);
}

void QAlarmEventShowView::ShowPage(bool bSevenDay, bool bRebuild)
{
    // This mutex is not recursive, so nothing called while a page is being drawn may call ShowPage
    // again on the same thread.
    QMutexLocker lock(&m_pageMutex);
    if (m_curPage <= 1)
        ShowRealStatistic(bSevenDay, bRebuild);
    else
        ShowRingPage();
}

void QAlarmEventShowView::ShowRealStatistic(bool bSevenDay, bool bRebuild)
{
    if (!m_realStatistic) {
        m_realStatistic = new QAlarmEventRealStatistic(this); // Qt child; see RemoveRealStatistic
        connect(m_realStatistic, &QAlarmEventRealStatistic::SignalRingClicked, this,
                &QAlarmEventShowView::OnRingClicked);
    }
    // Inserted once: inserting a widget that is already in the row would move it and warn.
    if (m_ui->layoutAlarmDate->indexOf(m_realStatistic) < 0)
        m_ui->layoutAlarmDate->insertWidget(std::min(1, m_ui->layoutAlarmDate->count()),
                                            m_realStatistic);
    m_realStatistic->SetRealData(m_maxSevenDay, m_alarmNum, m_sevenDay, m_sortedTypes, bSevenDay,
                                 bRebuild);
}

void QAlarmEventShowView::ShowRingPage()
{
    const int perPage = RingsPerPage();
    int slot = 1;
    // Page 2 starts at index 0 of the sorted types. With 3 rings per page, page 3 covers indices 3
    // to 5, while slot starts again from 1 on every page.
    for (int i = (m_curPage - 2) * perPage; i < (m_curPage - 1) * perPage; ++i) {
        if (i >= m_sortedTypes.size())
            continue;
        const int type = m_sortedTypes[i].first;
        const QPair<int, int> counts = m_alarmNum.value(type);
        const int total = counts.first + counts.second;
        const QString name = alarmName(type);
        const QColor colour = GetRingColor(i);
        // A slot that already has a ring is refilled in place, so new counts without a full
        // refresh create no new widgets.
        auto found = m_rings.find(slot);
        if (found == m_rings.end()) {
            auto *ring = new SystemCommon::RingDataBar(this); // Qt child; see ClearRings
            ring->setFixedSize(210, 200);
            ring->SetData(counts.second, total, false);
            ring->SetTitle(name);
            ring->SetShadowColor(colour);
            ring->SetTextColor(colour);
            ring->SetExpand(true);
            ring->SetExpandTitle(QCoreApplication::translate(kContext, "Handled"),
                                 QCoreApplication::translate(kContext, "Unhandled"));
            m_ui->layoutAlarmDate->insertWidget(std::min(slot, m_ui->layoutAlarmDate->count()),
                                                ring);
            m_rings.insert(slot, qMakePair(ring, type));
            connect(ring, &SystemCommon::RingDataBar::SignalMouseClicked, this,
                    &QAlarmEventShowView::OnSignalAlarmRingClicked);
        } else {
            SystemCommon::RingDataBar *ring = found.value().first;
            ring->SetShadowColor(colour);
            ring->SetTextColor(colour);
            ring->SetData(counts.second, total, false);
            ring->SetTitle(name);
            // The stored type must follow the ring's new content, since a click looks up its type
            // here.
            found.value().second = type;
        }
        ++slot;
    }
}

void QAlarmEventShowView::ClearRings()
{
    for (const QPair<SystemCommon::RingDataBar *, int> &entry : qAsConst(m_rings)) {
        m_ui->layoutAlarmDate->removeWidget(entry.first);
        // Leaving the layout does not hide a child widget; without this the old ring would stay
        // visible until its deferred deletion.
        entry.first->hide();
        // Later: this may run while the ring's own click is still being handled.
        entry.first->deleteLater();
    }
    m_rings.clear();
}

void QAlarmEventShowView::RemoveRealStatistic()
{
    if (!m_realStatistic)
        return;
    m_ui->layoutAlarmDate->removeWidget(m_realStatistic);
    m_realStatistic->hide();
    m_realStatistic->deleteLater();
    // Null makes ShowRealStatistic build a new widget, and tells OnSevenDayLoaded that there is
    // nothing to redraw.
    m_realStatistic = nullptr;
}

void QAlarmEventShowView::OnPrev()
{
    if (m_curPage <= 1)
        return;
    --m_curPage;
    UpdatePageButtons();
    // Reaches OnPageChanged through the connection made in InitConnect, which does the actual
    // redraw.
    emit SignalOnPage(m_curPage);
}

void QAlarmEventShowView::OnNext()
{
    if (m_curPage >= m_pageCount)
        return;
    ++m_curPage;
    UpdatePageButtons();
    emit SignalOnPage(m_curPage);
}

void QAlarmEventShowView::OnPageChanged(int iPage)
{
    m_curPage = iPage;
    RemoveRealStatistic();
    ClearRings();
    ShowPage(true, false);
}

void QAlarmEventShowView::resizeEvent(QResizeEvent *event)
{
    CalcPageCount();
    // The new width may change how many rings fit, so slots filled for the old width are dropped.
    // Page 1 keeps its widget and only has its bars rebuilt.
    if (m_curPage > 1)
        ClearRings();
    ShowPage(false, true);
    QWidget::resizeEvent(event);
}

void QAlarmEventShowView::OnUpdateAlarmName(int iAlarmType, const QString &strName)
{
    Q_UNUSED(iAlarmType)
    Q_UNUSED(strName)
    ShowPage(true, false);
}

void QAlarmEventShowView::LoadSevenDayData()
{
    m_sevenDayLoader->Start();
}

void QAlarmEventShowView::OnSevenDayLoaded(const AlarmSevenDayData &data)
{
    {
        QMutexLocker lock(&m_sevenDayMutex);
        m_sevenDay = data.series;
    }
    m_maxSevenDay = data.maxDaily;
    // On a ring page the data is just stored; turning back to page 1 draws the lines from it,
    // because OnPageChanged asks for them.
    if (m_curPage <= 1 && m_realStatistic)
        ShowPage(true, false);
}

void QAlarmEventShowView::OnRingClicked(SystemCommon::RingAreaType_e eType)
{
    Q_UNUSED(eType)
    QueueRingAlarms(-1, "VarnelUI::QAlarmEventShowView::OnRingClicked");
}

void QAlarmEventShowView::OnSignalAlarmRingClicked(SystemCommon::RingAreaType_e eType)
{
    Q_UNUSED(eType)
    const auto *ring = qobject_cast<SystemCommon::RingDataBar *>(sender());
    // The ring is matched by pointer against those now on the page, so a click from a ring already
    // taken out by ClearRings finds no entry and does nothing.
    for (const QPair<SystemCommon::RingDataBar *, int> &entry : qAsConst(m_rings)) {
        if (ring && entry.first == ring) {
            QueueRingAlarms(entry.second,
                            "VarnelUI::QAlarmEventShowView::OnSignalAlarmRingClicked");
            return;
        }
    }
}

// The function pointer is kept until the queued call runs, so it must point to text that lives
// that long, such as the string literals passed here. With this object as context, Qt drops the
// call if the strip is destroyed first.
void QAlarmEventShowView::QueueRingAlarms(int alarmType, const char *function)
{
    // The type is taken now: the ring may be replaced before the queued call runs.
    QMetaObject::invokeMethod(
        this, [this, alarmType, function] { ShowRingAlarms(alarmType, function); },
        Qt::QueuedConnection);
}

void QAlarmEventShowView::ShowRingAlarms(int alarmType, const char *function)
{
    AlarmQueryCondition cond;
    std::vector<AlarmEventHandleInfo_t> events;
    m_dayQuery->GetCurDayAlarmList(cond, events, alarmType, AlarmQuery::kUnhandledDealType);
    // Newest first, so that the cut below keeps the latest events. Events with equal times come in
    // no defined order.
    std::sort(events.begin(), events.end(),
              [](const AlarmEventHandleInfo_t &a, const AlarmEventHandleInfo_t &b) {
                  return b.dtAlarmTime < a.dtAlarmTime;
              });
    QList<AlarmEventHandleInfo_t> shown;
    // With 40 events found, 18 are handed over and the reported number is still 40; with 5, all 5
    // are.
    const size_t count = std::min(events.size(), size_t(kShownAlarms));
    shown.reserve(int(count));
    for (size_t i = 0; i < count; ++i)
        shown.append(events[i]);
    const int found = int(events.size());
    tql::VkPrintLog::instance().Log(kLogSource, __LINE__, function, "", tql::VK_LOG_INFO,
                                    "ialarmNum[%d]", found);
    // The receiver may run a modal loop and this strip may be gone when it returns: nothing of
    // it is touched after the signal.
    emit SignalAlarmShow(alarmType, shown, found);
}

void QAlarmEventShowView::GetAllDevice(AlarmQueryCondition_t &stuCond)
{
    m_dayQuery->GetAllDevice(stuCond);
}

void QAlarmEventShowView::GetAllDeviceAndAlarmType(std::map<std::string, std::vector<int>> &mapInfo)
{
    m_dayQuery->GetAllDeviceAndAlarmType(mapInfo);
}

void QAlarmEventShowView::GetCurDayAlarmList(AlarmQueryCondition_t &stuCond,
                                             std::vector<AlarmEventHandleInfo_t> &vecTotalAlarm,
                                             int iType, int eDealType)
{
    m_dayQuery->GetCurDayAlarmList(stuCond, vecTotalAlarm, iType, eDealType);
}

} // namespace VarnelUI
