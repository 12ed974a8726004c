#pragma once
#include <SystemCommon/RingDataBar.h>
#include <SystemCommon/TriangleDataBar.h>

#include <QColor>
#include <QDate>
#include <QList>
#include <QMap>
#include <QPair>
#include <QVector>
#include <QWidget>

#include <memory>

class Ui_QAlarmEventRealStatistic;

namespace VarnelUI {

class QAlarmDetailInfo;

// Page 1 of the statistics strip: a ring of today's handled events against all of them, one
// processing-rate bar per alarm type in the strip's display order, and the seven-day trend
// lines of up to five types with their legend. The ring, the bars and the chart are host
// widgets that this page only feeds. GUI thread only; holds no lock.
class QAlarmEventRealStatistic : public QWidget
{
    Q_OBJECT

public:
    // Today's statistics: alarm type -> (unhandled, handled).
    using Counts = QMap<int, QPair<int, int>>;
    // Up to five alarm types -> seven (day, count) pairs, oldest day first.
    using SevenDay = QMap<int, QVector<QPair<QDate, int>>>;
    // (alarm type, unhandled + handled) in display order.
    using SortedTypes = QVector<QPair<int, int>>;

    explicit QAlarmEventRealStatistic(QWidget *parent = nullptr);
    ~QAlarmEventRealStatistic() override;

    // Everything the page shows, in one call. The ring and the bars follow counts on every
    // call; while bRebuild is false and the number of types is unchanged the bars are updated
    // in place. The lines and the legend are drawn anew only when bSevenDay is true.
    void SetRealData(int maxSevenDay, const Counts &counts, const SevenDay &sevenDay,
                     const SortedTypes &sortedTypes, bool bSevenDay, bool bRebuild);
    // The axes, the lines (in ascending type order, at most five) and the legend.
    void SetSevenDayData(const SevenDay &sevenDay);

signals:
    // The total ring was clicked.
    void SignalRingClicked(SystemCommon::RingAreaType_e eType);

private:
    // The line colour of a position of the seven-day lines (0 to 4).
    static QColor LineColor(int position);
    void InitUi();
    SystemCommon::AxisData BuildAxisData();
    static SystemCommon::TriangleData BuildLineData(int line, const QColor &lineColor,
                                                    const QColor &secondColor,
                                                    const QColor &thirdColor,
                                                    const QVector<QPair<QDate, int>> &series);
    void AddLineInfo(int line, const QString &name, const QColor &colour);
    void ClearLineInfo();

    std::unique_ptr<Ui_QAlarmEventRealStatistic> m_ui;
    int m_maxSevenDay = 0;                 // raised to at least 30 by BuildAxisData
    int m_lastBarCount = 0;                // bars handed over by the last full rebuild
    QList<QAlarmDetailInfo *> m_lineInfos; // Qt children, in line order
};

} // namespace VarnelUI
