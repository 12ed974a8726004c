/*
 * Draws the alarm statistics: a ring with the handled share of all events, one bar per alarm type
 * and a seven-day line chart with its legend. SetRealData takes all the figures at once, refreshes
 * ring and bars, and passes the daily series to SetSevenDayData only when asked to. There the
 * position of a series ties its line, colour and legend row together. The maximum and the bar
 * count are remembered between calls, the first for the axis and the second to choose between
 * updating and rebuilding the bars.
 */
#include "QAlarmEventRealStatistic.h"

#include "ui_QAlarmEventRealStatistic.h"

#include "AlarmDayClock.h"
#include "QAlarmDetailInfo.h"
#include "SkinStyle.h"

#include <SystemCommon/AlarmSchemeCommon.h>
#include <SystemCommon/GraphDataBar.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>

#include <algorithm>
#include <vector>

namespace VarnelUI {

namespace {

constexpr int kMaxLines = 5;
constexpr int kMaxNameWidth = 100;
constexpr int kWideWindow = 1500;
constexpr int kNarrowBarWidth = 160;
constexpr int kWideBarWidth = 400;
constexpr int kBarLayoutSpace = 15;
constexpr int kMinAxisMaximum = 30;

const char kContext[] = "QAlarmEventRealStatistic";

QString alarmName(int alarmType)
{
    return AlarmSchemeCommon::GetAlarmNameByType(alarmType, false, 0);
}

// The y step for the largest daily count.
int axisStep(int maximum)
{
    // Pairs of upper limit and step. The first match wins, so the limits must rise: a maximum of
    // 50 gives step 10, and 51 gives step 20.
    static const QPair<int, int> kSteps[] = {{50, 10},      {100, 20},    {500, 100},
                                             {1000, 200},   {5000, 1000}, {10000, 2000},
                                             {50000, 10000}};
    for (const auto &step : kSteps) {
        if (maximum <= step.first)
            return step.second;
    }
    return 20000;
}

} // namespace

QAlarmEventRealStatistic::QAlarmEventRealStatistic(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_QAlarmEventRealStatistic)
{
    m_ui->setupUi(this);
    InitUi();
    setObjectName(QStringLiteral("QAlarmEventRealStatistic"));
    ApplySkinStyleSheet(this);
}

QAlarmEventRealStatistic::~QAlarmEventRealStatistic()
{
    // Done here because clearing the rows goes through the layout in m_ui, which must still exist.
    ClearLineInfo();
}

QColor QAlarmEventRealStatistic::LineColor(int position)
{
    static const QColor kColours[kMaxLines] = {{66, 133, 244},
                                               {255, 0, 0},
                                               {255, 102, 0},
                                               {0, 255, 0},
                                               {147, 112, 219}};
    // The clamp keeps the index inside the table: position 7 gets the fifth colour and -1 the
    // first.
    return kColours[std::clamp(position, 0, kMaxLines - 1)];
}

void QAlarmEventRealStatistic::InitUi()
{
    m_ui->wgtRingBar->setFixedSize(200, 200);
    m_ui->wgtRingBar->SetNumInRadius(true);
    m_ui->wgtRingBar->SetTitle(
        QCoreApplication::translate(kContext, "Total number of events/processing rate"));
    m_ui->wgtAlarmHandleRate->SetTitle(
        QCoreApplication::translate(kContext, "Incident processing rate"));
    m_ui->wgtSevenDayData->SetTitle(QCoreApplication::translate(kContext, "Seven-day event trend"));
    // Signal to signal: a click on the ring goes out as this widget's own signal, with no slot
    // between.
    connect(m_ui->wgtRingBar, &SystemCommon::RingDataBar::SignalMouseClicked, this,
            &QAlarmEventRealStatistic::SignalRingClicked);
}

void QAlarmEventRealStatistic::SetRealData(int maxSevenDay, const Counts &counts,
                                           const SevenDay &sevenDay, const SortedTypes &sortedTypes,
                                           bool bSevenDay, bool bRebuild)
{
    // Stored before SetSevenDayData runs, since BuildAxisData reads it from the member.
    m_maxSevenDay = maxSevenDay;
    QFont font;
    font.setPointSize(9);
    const QFontMetrics metrics(font);

    int total = 0;
    int handled = 0;
    // In each pair, second is the handled count and first the rest. The sum runs over counts, not
    // sortedTypes, so a type without a bar still counts in the ring.
    for (const QPair<int, int> &pair : counts) {
        total += pair.first + pair.second;
        handled += pair.second;
    }

    QVector<QString> names;
    names.reserve(sortedTypes.size());
    int nameWidth = 0;
    for (const QPair<int, int> &entry : sortedTypes) {
        names.append(alarmName(entry.first));
        const int width = metrics.horizontalAdvance(names.last());
        // The widest name sets one width for all bars, up to the cap: names of 80 and 130 pixels
        // give 100.
        if (width > nameWidth)
            nameWidth = std::min(width, kMaxNameWidth);
    }

    // Measured on the top-level window, not on this widget: 1499 pixels give the narrow bar, 1500
    // the wide one.
    const int barWidth = window()->width() < kWideWindow ? kNarrowBarWidth : kWideBarWidth;
    std::vector<SystemCommon::SingleBarParam> bars;
    bars.reserve(size_t(sortedTypes.size()));
    for (int i = 0; i < sortedTypes.size(); ++i) {
        // A type missing from counts yields the pair 0 and 0, so it keeps its bar with the text
        // "0/0". A pair of 3 and 7 gives "7/10", with total 10 and value 7.
        const QPair<int, int> pair = counts.value(sortedTypes[i].first);
        SystemCommon::SingleBarParam bar;
        bar.strName = names[i];
        bar.strText = QStringLiteral("%1/%2").arg(pair.second).arg(pair.first + pair.second);
        bar.iIndex = i + 1;
        bar.iTotal = pair.first + pair.second;
        bar.iValue = pair.second;
        bar.bShowRate = true;
        bar.iColorIndex = i + 1;
        bar.iNameWidth = nameWidth;
        bar.iBarWidth = barWidth;
        bar.iRateScale = 100;
        bars.push_back(bar);
    }

    m_ui->wgtRingBar->SetData(handled, total, false);
    m_ui->wgtAlarmHandleRate->SetLayoutSpace(kBarLayoutSpace);
    const int barCount = int(bars.size());
    // Existing bars are updated in place only while their number stays the same and no rebuild is
    // asked for. The types may have changed places meanwhile, which is why each bar is sent whole,
    // name included. An empty list takes the other branch.
    if (!bRebuild && barCount != 0 && barCount == m_lastBarCount) {
        for (const SystemCommon::SingleBarParam &bar : bars)
            m_ui->wgtAlarmHandleRate->SetItemData(bar);
    } else {
        m_ui->wgtAlarmHandleRate->AddItems(bars, SystemCommon::Layout_Vertical);
        m_lastBarCount = barCount;
    }
    if (bSevenDay)
        SetSevenDayData(sevenDay);
}

void QAlarmEventRealStatistic::SetSevenDayData(const SevenDay &sevenDay)
{
    // Old rows go first; otherwise each refresh would add its rows to those of the last one.
    ClearLineInfo();
    m_ui->wgtSevenDayData->SetAxisData(BuildAxisData());
    if (sevenDay.isEmpty()) {
        // Without data the chart gets a flat line of seven zeros and no legend row. The null dates
        // do no harm, as BuildLineData reads only the counts.
        const QVector<QPair<QDate, int>> zeros(7, qMakePair(QDate(), 0));
        m_ui->wgtSevenDayData->SetLineData(
            BuildLineData(0, LineColor(0), QColor(), QColor(), zeros));
        return;
    }
    int position = 0;
    // Series come in the order of their alarm type, so the colour follows that order and not the
    // event count. The limit matches the number of line colours.
    for (auto it = sevenDay.cbegin(); it != sevenDay.cend() && position < kMaxLines;
         ++it, ++position) {
        const QColor colour = LineColor(position);
        m_ui->wgtSevenDayData->SetLineData(
            BuildLineData(position, colour, QColor(), QColor(), it.value()));
        AddLineInfo(position, alarmName(it.key()), colour);
    }
}

SystemCommon::AxisData QAlarmEventRealStatistic::BuildAxisData()
{
    // Keeps the axis from shrinking around small counts. A maximum of 12 becomes 30, which gives
    // step 10 and a y count of 30 / 10 + 2 = 5; a maximum of 120 gives step 100 and 1 + 2 = 3.
    if (m_maxSevenDay < kMinAxisMaximum)
        m_maxSevenDay = kMinAxisMaximum;
    const int step = axisStep(m_maxSevenDay);
    SystemCommon::AxisData axis;
    const QDate today = AlarmDayClock::CurrentDate();
    // Oldest day first, like the series from the loader, because points and labels meet by
    // position only. On 10 March the labels run from "3-3" to "3-9".
    for (int back = 7; back >= 1; --back) {
        const QDate day = today.addDays(-back);
        axis.vecXLabels.append(QStringLiteral("%1-%2").arg(day.month()).arg(day.day()));
    }
    axis.iXCount = 7;
    axis.iXLabelStep = 1;
    axis.iYCount = m_maxSevenDay / step + 2;
    axis.iYStep = step;
    return axis;
}

SystemCommon::TriangleData QAlarmEventRealStatistic::BuildLineData(
    int line, const QColor &lineColor, const QColor &secondColor, const QColor &thirdColor,
    const QVector<QPair<QDate, int>> &series)
{
    SystemCommon::TriangleData data;
    data.bShowValues = false;
    data.lineColor = lineColor;
    data.fillColor = secondColor;
    data.pointColor = thirdColor;
    data.iLineIndex = line;
    data.vecValues.reserve(series.size());
    // The dates are dropped here, so a series must already be complete and in day order.
    for (const QPair<QDate, int> &day : series)
        data.vecValues.append(day.second);
    return data;
}

void QAlarmEventRealStatistic::AddLineInfo(int line, const QString &name, const QColor &colour)
{
    auto *info = new QAlarmDetailInfo(this); // Qt child; deleted by ClearLineInfo
    info->SetInfo(line, colour, name);
    // Puts the row at its line's place, ahead of whatever the layout holds from there on; the
    // index is capped at the layout's count.
    m_ui->LayoutLineInfo->insertWidget(std::min(line, m_ui->LayoutLineInfo->count()), info);
    m_lineInfos.append(info);
    // Qt ends this connection when the row is deleted, so ClearLineInfo need not disconnect it.
    connect(info, &QAlarmDetailInfo::SignalLineSelect, m_ui->wgtSevenDayData,
            &SystemCommon::TriangleDataBar::OnLineSelect);
}

void QAlarmEventRealStatistic::ClearLineInfo()
{
    for (QAlarmDetailInfo *info : qAsConst(m_lineInfos)) {
        m_ui->LayoutLineInfo->removeWidget(info);
        delete info;
    }
    // The rows are deleted at once, so their pointers must leave the list before the next call
    // walks it.
    m_lineInfos.clear();
}

} // namespace VarnelUI
