// Today's statistics page: the total ring, the bars and the seven-day lines with their legend.
#include "tst_statisticsstrip.h"

#include <ModuleFixture.h>
#include <QAlarmDetailInfo.h>
#include <QAlarmEventRealStatistic.h>

#include <alarmschemes/AlarmSchemeCommonStandin.h>
#include <charts/ChartReadback.h>

#include <SystemCommon/GraphDataBar.h>
#include <SystemCommon/RingDataBar.h>
#include <SystemCommon/TriangleDataBar.h>

#include <QLabel>
#include <QtTest>

using SystemCommon::Standin::ChartReadback;
using VarnelUI::QAlarmDetailInfo;
using VarnelUI::QAlarmEventRealStatistic;
using Counts = QAlarmEventRealStatistic::Counts;
using SevenDay = QAlarmEventRealStatistic::SevenDay;
using SortedTypes = QAlarmEventRealStatistic::SortedTypes;

namespace {

// The page must own a child of exactly this chart type under this object name, since the lookup
// result is dereferenced at once. The reference is valid only while the page keeps that child.
template <class Chart>
Chart &chartOf(QAlarmEventRealStatistic &page, const char *name)
{
    return *page.findChild<Chart *>(QLatin1String(name));
}

// The result refers to the chart's live state, so a test can hold on to it and see later
// SetRealData calls reflected in it.
const SystemCommon::Standin::GraphState &barsOf(QAlarmEventRealStatistic &page)
{
    auto &chart = chartOf<SystemCommon::GraphDataBar>(page, "wgtAlarmHandleRate");
    // grab() renders the widget at once, even if it was never shown. Values recorded while
    // painting, such as drawn, would otherwise be missing or stale.
    chart.grab();
    return ChartReadback::Of(chart);
}

const SystemCommon::Standin::TriangleState &linesOf(QAlarmEventRealStatistic &page)
{
    auto &chart = chartOf<SystemCommon::TriangleDataBar>(page, "wgtSevenDayData");
    chart.grab();
    return ChartReadback::Of(chart);
}

// Every point gets a null date, because these tests compare only the counts and their order.
QVector<QPair<QDate, int>> seriesOf(const QVector<int> &counts)
{
    QVector<QPair<QDate, int>> series;
    for (int count : counts)
        series << qMakePair(QDate(), count);
    return series;
}

// Pairs each type with both of its counts added up: {5, {7, 3}} gives (5, 10). The pairs keep the
// map's iteration order and are not sorted by total.
SortedTypes sortedTypes(const Counts &counts)
{
    SortedTypes sorted;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        sorted << qMakePair(it.key(), it.value().first + it.value().second);
    return sorted;
}

// The legend's lines, top to bottom: (name, swatch colour as painted).
QList<QPair<QString, QColor>> legendOf(QAlarmEventRealStatistic &page)
{
    QList<QAlarmDetailInfo *> lines = page.findChildren<QAlarmDetailInfo *>();
    // findChildren follows the object tree, not the screen, so the lines are ordered by their y
    // position. That holds only once the layout has placed them, which is why the caller compares
    // several lines only after showing the page.
    std::sort(lines.begin(), lines.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    QList<QPair<QString, QColor>> legend;
    for (QAlarmDetailInfo *line : lines) {
        auto *swatch = line->findChild<QLabel *>(QStringLiteral("lbColor"));
        // The colour is read from a rendered image rather than from the style sheet, so a sheet
        // that fails to parse shows up as a wrong colour. The centre pixel keeps clear of the
        // edges.
        const QImage painted = swatch->grab().toImage();
        legend << qMakePair(line->findChild<QLabel *>(QStringLiteral("lbAlarmName"))->text(),
                            painted.pixelColor(painted.width() / 2, painted.height() / 2));
    }
    return legend;
}

} // namespace

// The rows sit on both sides of each limit where the step changes: 50, 100, 500, 1000, 5000, 10000
// and 50000. The expected yCount is the whole-number quotient of maximum and step, plus 2: 51 / 20
// gives 2, so 4, and 100 / 20 gives 5, so 7.
void tst_StatisticsStrip::axisStepFollowsTheLargestDay_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("yCount");
    // The maximum counts as 30 here, so 30 / 10 + 2 gives 5.
    QTest::newRow("0, raised to 30") << 0 << 10 << 5;
    QTest::newRow("50") << 50 << 10 << 7;
    QTest::newRow("51") << 51 << 20 << 4;
    QTest::newRow("100") << 100 << 20 << 7;
    QTest::newRow("101") << 101 << 100 << 3;
    QTest::newRow("500") << 500 << 100 << 7;
    QTest::newRow("501") << 501 << 200 << 4;
    QTest::newRow("1000") << 1000 << 200 << 7;
    QTest::newRow("1001") << 1001 << 1000 << 3;
    QTest::newRow("5000") << 5000 << 1000 << 7;
    QTest::newRow("5001") << 5001 << 2000 << 4;
    QTest::newRow("10000") << 10000 << 2000 << 7;
    QTest::newRow("10001") << 10001 << 10000 << 3;
    QTest::newRow("50000") << 50000 << 10000 << 7;
    QTest::newRow("50001") << 50001 << 20000 << 4;
}

void tst_StatisticsStrip::axisStepFollowsTheLargestDay()
{
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(int, yCount);
    QAlarmEventRealStatistic page;
    // The fifth argument is true in the tests of this file that read the lines and false in those
    // that read the bars. The sixth asks for the bars to be rebuilt.
    page.SetRealData(maximum, {}, {}, {}, true, false);
    const auto &lines = linesOf(page);
    QCOMPARE(lines.axis.iYStep, step);
    QCOMPARE(lines.axis.iYCount, yCount);
    QCOMPARE(lines.axis.iXCount, 7);
}

void tst_StatisticsStrip::xLabelsAreTheSevenDaysBeforeToday_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("8 March") << QDate(2031, 3, 8)
                             << QStringList{"3-1", "3-2", "3-3", "3-4", "3-5", "3-6", "3-7"};
    // The seven days cross both a month and a year boundary. Labels are month-day without leading
    // zeros, and today itself is left out.
    QTest::newRow("3 January") << QDate(2031, 1, 3)
                               << QStringList{"12-27", "12-28", "12-29", "12-30",
                                              "12-31", "1-1",   "1-2"};
}

void tst_StatisticsStrip::xLabelsAreTheSevenDaysBeforeToday()
{
    QFETCH(QDate, today);
    QFETCH(QStringList, labels);
    // The clock has to be set before SetRealData, which works out the days. One second past
    // midnight checks that the day just begun is not yet counted.
    VarnelTest::ModuleFixture::FixClock(QDateTime(today, QTime(0, 0, 1)));
    QAlarmEventRealStatistic page;
    page.SetRealData(0, {}, {}, {}, true, false);
    // The clock is handed back before the comparison because a failing QCOMPARE returns from the
    // function at once and would leave the fixed time to later tests. The labels must therefore
    // have been settled in SetRealData, not when painting.
    VarnelTest::ModuleFixture::FixClock(QDateTime());
    QCOMPARE(linesOf(page).drawnXLabels, labels);
}

void tst_StatisticsStrip::ringAndBarsFollowTheCounts()
{
    QAlarmEventRealStatistic page;
    page.resize(1237, 600);
    // Of the pair, the second number becomes the ring's and the bar's value, and the sum becomes
    // the total: {7, 3} gives 3 of 10.
    const Counts counts{{5, {7, 3}}};
    page.SetRealData(0, counts, {}, sortedTypes(counts), false, false);
    // This reference is read again after the second SetRealData below. The ring needs no grab, as
    // value and total are checked without painting.
    const auto &ring = ChartReadback::Of(chartOf<SystemCommon::RingDataBar>(page, "wgtRingBar"));
    QCOMPARE(ring.value, 3);
    QCOMPARE(ring.total, 10);
    const auto &bars = barsOf(page);
    QCOMPARE(int(bars.items.size()), 1);
    const SystemCommon::SingleBarParam &bar = bars.items.front();
    QCOMPARE(bar.strName, AlarmSchemeCommon::GetAlarmNameByType(5, false, 0));
    QCOMPARE(bar.strText, QString("3/10"));
    // Bars are numbered from 1, not 0.
    QCOMPARE(bar.iIndex, 1);
    QCOMPARE(bar.iValue, 3);
    QCOMPARE(bar.iTotal, 10);
    QCOMPARE(bars.space, 15);
    QCOMPARE(int(bars.drawn.size()), 1);

    // No counts: an empty ring and no bars.
    page.SetRealData(0, {}, {}, {}, false, false);
    QCOMPARE(ring.total, 0);
    QVERIFY(barsOf(page).drawn.empty());
}

// The limit lies between these two widths: a bar is 400 wide from 1500 upwards and 160 below.
void tst_StatisticsStrip::barWidthFollowsTheWindow_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("barWidth");
    QTest::newRow("1499") << 1499 << 160;
    QTest::newRow("1500") << 1500 << 400;
}

void tst_StatisticsStrip::barWidthFollowsTheWindow()
{
    QFETCH(int, windowWidth);
    QFETCH(int, barWidth);
    QWidget window;
    window.resize(windowWidth, 300);
    // The width that counts is the window's, so the page is made its child and is never resized
    // itself. The window also deletes it.
    auto *page = new QAlarmEventRealStatistic(&window);
    const Counts counts{{302, {1, 0}}};
    page->SetRealData(0, counts, {}, sortedTypes(counts), false, true);
    QCOMPARE(barsOf(*page).items.front().iBarWidth, barWidth);
}

void tst_StatisticsStrip::nameWidthIsTheWidestNameUpTo100_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("both narrow: the wider") << "Fire"
                                            << "Tripwire crossing";
    QTest::newRow("one too wide: 100") << "Fire"
                                       << "An alarm name far too long for the label column";
}

void tst_StatisticsStrip::nameWidthIsTheWidestNameUpTo100()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    SystemCommon::Standin::AlarmSchemeCommonStandin::SetAlarmName(21, first);
    SystemCommon::Standin::AlarmSchemeCommonStandin::SetAlarmName(22, second);
    // The expected width is measured, not written as a number, because text widths depend on the
    // fonts installed. It matches only if the page measures its names in the default family at 9
    // points too.
    QFont font;
    font.setPointSize(9);
    const QFontMetrics metrics(font);
    const int expected = std::min(100, std::max(metrics.horizontalAdvance(first),
                                                metrics.horizontalAdvance(second)));
    QAlarmEventRealStatistic page;
    const Counts counts{{21, {1, 0}}, {22, {2, 0}}};
    page.SetRealData(0, counts, {}, sortedTypes(counts), false, true);
    // All bars share one name width, so the bar with the shorter name must carry the wider one's
    // as well.
    for (const SystemCommon::SingleBarParam &bar : barsOf(page).items)
        QCOMPARE(bar.iNameWidth, expected);
}

// addCalls goes up once for a whole build, however many bars it makes, while updateCalls goes up
// once for each bar. Three types drawn twice thus give 1 and 3.
void tst_StatisticsStrip::barsUpdateInPlaceUntilTheTypeCountChanges()
{
    QAlarmEventRealStatistic page;
    const Counts three{{302, {1, 0}}, {303, {2, 0}}, {5, {3, 0}}};
    page.SetRealData(0, three, {}, sortedTypes(three), false, false);
    Counts changed = three;
    changed[5] = {2, 1};
    page.SetRealData(0, changed, {}, sortedTypes(changed), false, false);
    const auto &bars = barsOf(page);
    QCOMPARE(bars.addCalls, 1);
    QCOMPARE(bars.updateCalls, 3);
    QCOMPARE(bars.items.front().strText, QString("1/3"));

    // A fourth type changes the number of bars, so they are built anew. The size of 4, not 7,
    // shows that the old ones were removed first.
    Counts four = changed;
    four[1200] = {1, 0};
    page.SetRealData(0, four, {}, sortedTypes(four), false, false);
    QCOMPARE(bars.addCalls, 2);
    QCOMPARE(int(bars.items.size()), 4);
    // A rebuild asked for builds anew whatever the count.
    page.SetRealData(0, four, {}, sortedTypes(four), false, true);
    QCOMPARE(bars.addCalls, 3);
    QCOMPARE(bars.updateCalls, 3);
}

void tst_StatisticsStrip::linesAndLegendFollowTypeOrderNotTotals()
{
    QAlarmEventRealStatistic page;
    page.resize(1237, 200);
    page.show();
    // The page has to be on screen so that its layout gives the legend lines their positions,
    // which legendOf sorts by.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const SevenDay sevenDay{{302, seriesOf({9, 9, 9, 9, 9, 9, 9})},
                            {5, seriesOf({1, 2, 3, 4, 5, 6, 7})},
                            {1200, seriesOf({0, 0, 0, 0, 0, 0, 1})}};
    page.SetRealData(9, {}, sevenDay, {}, true, false);
    const auto &lines = linesOf(page);
    QCOMPARE(lines.lines.keys(), (QList<int>{0, 1, 2}));
    QCOMPARE(lines.lines[0].vecValues, (QVector<int>{1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(lines.lines[0].lineColor, QColor(66, 133, 244));
    QCOMPARE(lines.lines[1].lineColor, QColor(255, 0, 0));
    QCOMPARE(lines.lines[2].lineColor, QColor(255, 102, 0));
    QVERIFY(!lines.lines[1].fillColor.isValid());
    const auto name = [](int type) { return AlarmSchemeCommon::GetAlarmNameByType(type, false, 0); };
    // The swatches show their colour (an rgba() sheet without alpha would leave them blank).
    QCOMPARE(legendOf(page), (QList<QPair<QString, QColor>>{{name(5), QColor(66, 133, 244)},
                                                            {name(302), QColor(255, 0, 0)},
                                                            {name(1200), QColor(255, 102, 0)}}));
    // Drawn again with fewer types: the legend is rebuilt, not added to.
    page.SetRealData(9, {}, SevenDay{{302, seriesOf({1, 1, 1, 1, 1, 1, 1})}}, {}, true, false);
    // No events are processed between the redraw and this count, so the old lines must stop being
    // the page's children immediately. Lines merely waiting for deletion would still be found.
    QCOMPARE(legendOf(page).size(), 1);
}

// With no series the chart still gets a single line of seven zeros in the first line's colour, but
// that line has no legend entry.
void tst_StatisticsStrip::noSevenDayDataDrawsOneZeroLine()
{
    QAlarmEventRealStatistic page;
    page.SetRealData(0, {}, {}, {}, true, false);
    const auto &lines = linesOf(page);
    QCOMPARE(lines.lines.keys(), QList<int>{0});
    QCOMPARE(lines.lines[0].vecValues, QVector<int>(7, 0));
    QCOMPARE(lines.lines[0].lineColor, QColor(66, 133, 244));
    QVERIFY(page.findChildren<QAlarmDetailInfo *>().isEmpty());
}

void tst_StatisticsStrip::legendHoverHighlightsItsLine()
{
    QAlarmEventRealStatistic page;
    SevenDay sevenDay;
    for (int type : {5, 302, 303})
        sevenDay.insert(type, seriesOf({1, 1, 1, 1, 1, 1, 1}));
    page.SetRealData(1, {}, sevenDay, {}, true, false);
    // The page is not shown here, so the lines are taken in child order instead of by position.
    // Index 2 is then the third type, 303.
    QList<QAlarmDetailInfo *> legend = page.findChildren<QAlarmDetailInfo *>();
    QCOMPARE(legend.size(), 3);
    QSignalSpy selects(legend[2], &QAlarmDetailInfo::SignalLineSelect);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers before it returns, so the highlight can be checked without running an
    // event loop.
    QCoreApplication::sendEvent(legend[2], &enter);
    QCOMPARE(linesOf(page).drawnHighlight, 2);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(legend[2], &leave);
    // -1 means that no line is highlighted.
    QCOMPARE(linesOf(page).drawnHighlight, -1);
    QCOMPARE(selects.count(), 2);
    // The signal carries the line's index, not its alarm type, and then whether the pointer came
    // or went.
    QCOMPARE(selects[0], (QList<QVariant>{2, true}));
    QCOMPARE(selects[1], (QList<QVariant>{2, false}));
}
