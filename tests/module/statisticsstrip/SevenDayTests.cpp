// The seven-day load: its window, the five busiest types, and which load's result stands.
#include "tst_statisticsstrip.h"

#include "StripRig.h"

#include <QAlarmEventRealStatistic.h>
#include <QAlarmEventShowView.h>

#include <alarmschemes/AlarmSchemeCommonStandin.h>
#include <charts/ChartReadback.h>

#include <SystemCommon/TriangleDataBar.h>

#include <QLabel>
#include <QThreadPool>
#include <QtTest>

using SystemCommon::Standin::ChartReadback;

namespace {

const SystemCommon::Standin::TriangleState &linesOf(StripRig &rig)
{
    auto *chart = rig.Page1()->findChild<SystemCommon::TriangleDataBar *>(
        QStringLiteral("wgtSevenDayData"));
    return ChartReadback::Of(*chart);
}

QStringList legendNames(StripRig &rig)
{
    QStringList names;
    for (QLabel *label : rig.Page1()->findChildren<QLabel *>(QStringLiteral("lbAlarmName")))
        names << label->text();
    return names;
}

} // namespace

void tst_StatisticsStrip::sevenDayWindowIsTheWholeWeekBeforeToday()
{
    StripRig rig;
    const QDate today = StripRig::kToday;
    rig.StoreEvents(302, today.addDays(-8), 5);    // before the window
    rig.StoreEvents(302, today.addDays(-7), 2);    // its first day
    rig.StoreEvents(302, today.addDays(-1), 3, 2); // its last day, handled ones count too
    rig.StoreEvents(302, today, 4);                // today is left out
    rig.StoreEvents(5, today.addDays(-3), 1);
    rig.Publish({{302, {4, 0}}}, true);
    QVERIFY(rig.WaitForSevenDay());
    const auto &lines = linesOf(rig);
    // Ascending type order: 5, then 302.
    QCOMPARE(lines.lines.keys(), (QList<int>{0, 1}));
    QCOMPARE(lines.lines[0].vecValues, (QVector<int>{0, 0, 0, 0, 1, 0, 0}));
    QCOMPARE(lines.lines[1].vecValues, (QVector<int>{2, 0, 0, 0, 0, 0, 3}));
    QCOMPARE(lines.axis.iYStep, 10);
    QCOMPARE(lines.axis.vecXLabels.first(), QString("3-1"));
    QCOMPARE(lines.axis.vecXLabels.last(), QString("3-7"));
}

void tst_StatisticsStrip::onlyTheFiveBusiestTypesGetLines()
{
    SystemCommon::Standin::AlarmSchemeCommonStandin::SetAlarmName(34, QStringLiteral("Zulu"));
    SystemCommon::Standin::AlarmSchemeCommonStandin::SetAlarmName(35, QStringLiteral("Alpha"));
    StripRig rig;
    const QDate yesterday = StripRig::kToday.addDays(-1);
    // Totals 7, 6, 5, 5, 4, 4, 2: of the two fours, only the name that sorts first gets a line.
    const QList<QPair<int, int>> totals{{31, 7}, {32, 6}, {33, 5}, {34, 4},
                                        {35, 4}, {36, 5}, {37, 2}};
    for (const auto &entry : totals)
        rig.StoreEvents(entry.first, yesterday, entry.second);
    rig.Publish({}, true);
    QVERIFY(rig.WaitForSevenDay());
    const auto name = [](int type) { return AlarmSchemeCommon::GetAlarmNameByType(type, false, 0); };
    QCOMPARE(legendNames(rig), (QStringList{name(31), name(32), name(33), "Alpha", name(36)}));
    QCOMPARE(linesOf(rig).lines.size(), 5);
    QCOMPARE(linesOf(rig).lines[3].vecValues.last(), 4);
}

void tst_StatisticsStrip::newerRefreshWinsOverOneStillLoading()
{
    StripRig rig;
    const QDate yesterday = StripRig::kToday.addDays(-1);
    rig.StoreEvents(302, yesterday, 3);
    rig.Publish({{302, {1, 0}}}, true);
    // The first load has finished, its result is still on its way to the GUI thread.
    QThreadPool::globalInstance()->waitForDone();
    rig.StoreEvents(302, yesterday, 4, 16, 100);
    rig.Publish({{302, {1, 0}}}, true);
    QVERIFY(rig.WaitForSevenDay());
    QCoreApplication::processEvents();
    const auto &lines = linesOf(rig);
    QCOMPARE(lines.lines[0].vecValues.last(), 7);
    // The new page drew its lines once when it was made and once for the newest load.
    QCOMPARE(lines.axisCalls, 2);
}

void tst_StatisticsStrip::destroyingTheStripWhileLoadingWaitsForTheLoad()
{
    StripRig rig;
    for (int back = 1; back <= 7; ++back)
        rig.StoreEvents(302 + back % 2, StripRig::kToday.addDays(-back), 300);
    QWidget window;
    auto *strip = new VarnelUI::QAlarmEventShowView(&window);
    strip->OnAlarmNumberChanged({{302, {1, 0}}}, true, false);
    QVERIFY(strip->IsLoadingSevenDay());
    delete strip;
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}
