#pragma once
#include "QAlarmEventDayQuery.h"

#include <SystemCommon/AlarmEventDef.h>
#include <SystemCommon/RingDataBar.h>

#include <QColor>
#include <QDate>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QVector>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

class Ui_QAlarmEventShowView;

namespace VarnelUI {

class AlarmSevenDayLoader;
class QAlarmEventDataManage;
class QAlarmEventRealStatistic;
struct AlarmSevenDayData;

// The statistics strip across the top of the tab: today's statistics, which the alarm list
// publishes, on numbered pages. Page 1 is today's statistics page (a total ring, one bar per
// type, the seven-day lines); every further page shows one ring per alarm type, as many side
// by side as the ring row holds at 200 pixels each, in the order of the types' totals. The
// buttons at either edge turn the pages.
//
// A click on a ring asks for today's unhandled events of its type (all types for the total
// ring) and hands the newest 18 with their number to SignalAlarmShow, whose receiver may run a
// modal loop. The click's own handling returns first: the type is taken at the click and the
// query runs from a queued call, so a redraw during that loop may replace the ring. Rings and
// the page-1 widget that a redraw replaces are deleted later, never under their own handlers.
//
// The seven-day data is loaded off the GUI thread on every full refresh; page 1 draws its lines
// again when the newest load reports. Everything else runs on the GUI thread.
class QAlarmEventShowView : public QWidget
{
    Q_OBJECT

public:
    using Counts = QMap<int, QPair<int, int>>;

    static constexpr int kRingWidth = 200; // of the ring row, per ring
    static constexpr int kShownAlarms = 18;

    explicit QAlarmEventShowView(QWidget *parent = nullptr);
    ~QAlarmEventShowView() override;

    int CurrentPage() const { return m_curPage; }
    int PageCount() const { return m_pageCount; }
    // Whether a seven-day load has started and not yet reported.
    bool IsLoadingSevenDay() const;

    // The display order of (alarm type, count): the larger count first; at equal counts the
    // locale-aware order of the alarm names (equal names: no defined order). Any thread.
    static bool CompareAlarmTypeCount(const QPair<int, int> &a, const QPair<int, int> &b);

signals:
    void SignalOnPage(int iPage);
    // A ring was clicked: the alarm type (-1 for the total ring), at most the newest 18 of
    // today's unhandled events of it, and the number of them found.
    void SignalAlarmShow(int iAlarmType, QList<AlarmEventHandleInfo_t> &alarms, int iAlarmNum);

public slots:
    void OnPageChanged(int iPage);
    void OnPrev();
    void OnNext();
    // A ring of a ring page was clicked; the ring is the sender.
    void OnSignalAlarmRingClicked(SystemCommon::RingAreaType_e eType);
    void GetAllDevice(AlarmQueryCondition_t &stuCond);
    void GetAllDeviceAndAlarmType(std::map<std::string, std::vector<int>> &mapInfo);
    // The total ring of page 1 was clicked.
    void OnRingClicked(SystemCommon::RingAreaType_e eType);
    // Today's statistics from the list; bRefresh: rebuild with fresh seven-day data;
    // bResetPage: back to page 1.
    void OnAlarmNumberChanged(const QMap<int, QPair<int, int>> &counts, bool bRefresh,
                              bool bResetPage);
    // An alarm type was renamed: the current page is drawn again with every name read afresh.
    void OnUpdateAlarmName(int iAlarmType, const QString &strName);
    void GetCurDayAlarmList(AlarmQueryCondition_t &stuCond,
                            std::vector<AlarmEventHandleInfo_t> &vecTotalAlarm, int iType,
                            int eDealType);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The ring colour of the i-th type of the ring pages (i counts across pages from 0).
    static QColor GetRingColor(int i);
    void InitConnect();
    // Rings side by side on a ring page: the ring row's width over 200, at least one.
    int RingsPerPage() const;
    void CalcPageCount();
    void UpdatePageButtons();
    void BuildSortedTypes();
    void ShowPage(bool bSevenDay, bool bRebuild);
    void ShowRealStatistic(bool bSevenDay, bool bRebuild);
    void ShowRingPage();
    void ClearRings();
    void RemoveRealStatistic();
    void LoadSevenDayData();
    void OnSevenDayLoaded(const AlarmSevenDayData &data);
    // From a queued call after a ring click: the query and SignalAlarmShow.
    void QueueRingAlarms(int alarmType, const char *function);
    void ShowRingAlarms(int alarmType, const char *function);

    std::unique_ptr<Ui_QAlarmEventShowView> m_ui;
    // Qt child, deleted by hand in the destructor: its host listeners go before the members its
    // signals reach, rather than after them with the Qt children.
    QAlarmEventDataManage *m_dataManage = nullptr;
    Counts m_alarmNum;                                // assigned under m_numMutex
    QMap<int, QVector<QPair<QDate, int>>> m_sevenDay; // filled under m_sevenDayMutex
    QVector<QPair<int, int>> m_sortedTypes;
    // Ring slot on the page (from 1) -> (ring, the alarm type it shows); Qt children.
    QMap<int, QPair<SystemCommon::RingDataBar *, int>> m_rings;
    int m_maxSevenDay = 0;
    int m_curPage = 1;
    int m_pageCount = 0;
    QAlarmEventRealStatistic *m_realStatistic = nullptr; // Qt child while page 1 is on show
    QMutex m_numMutex;
    QMutex m_sevenDayMutex;
    QMutex m_pageMutex;
    std::unique_ptr<QAlarmEventDayQuery> m_dayQuery;
    // Destroyed before m_dataManage, which its running load uses.
    std::unique_ptr<AlarmSevenDayLoader> m_sevenDayLoader;
};

} // namespace VarnelUI
