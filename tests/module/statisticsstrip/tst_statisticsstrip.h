#pragma once
#include <QObject>

// The statistics strip: its pages and page buttons, the rings of the ring pages, today's
// statistics page with its bars, lines and legend, the seven-day load and the ring clicks.
class tst_StatisticsStrip : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    // Pages and rings (tst_statisticsstrip.cpp).
    void pageCountFollowsTypesAndRingRowWidth_data();
    void pageCountFollowsTypesAndRingRowWidth();
    void pageButtonsTurnAndStopAtTheEnds();
    void resizeClampsThePageAndRebuildsIt();
    void displayOrderIsTotalThenName();
    void ringColoursCountAcrossPages_data();
    void ringColoursCountAcrossPages();
    void updateReusesRingsInPlace();
    void renameRedrawsNamesButKeepsTheOrder();

    // Today's statistics page (PageTests.cpp).
    void axisStepFollowsTheLargestDay_data();
    void axisStepFollowsTheLargestDay();
    void xLabelsAreTheSevenDaysBeforeToday_data();
    void xLabelsAreTheSevenDaysBeforeToday();
    void ringAndBarsFollowTheCounts();
    void barWidthFollowsTheWindow_data();
    void barWidthFollowsTheWindow();
    void nameWidthIsTheWidestNameUpTo100_data();
    void nameWidthIsTheWidestNameUpTo100();
    void barsUpdateInPlaceUntilTheTypeCountChanges();
    void linesAndLegendFollowTypeOrderNotTotals();
    void noSevenDayDataDrawsOneZeroLine();
    void legendHoverHighlightsItsLine();

    // The seven-day load (SevenDayTests.cpp).
    void sevenDayWindowIsTheWholeWeekBeforeToday();
    void onlyTheFiveBusiestTypesGetLines();
    void newerRefreshWinsOverOneStillLoading();
    void destroyingTheStripWhileLoadingWaitsForTheLoad();

    // Ring clicks (RingClickTests.cpp).
    void ringClickShowsNewestUnhandledOfItsType_data();
    void ringClickShowsNewestUnhandledOfItsType();
    void clickOnAReplacedRingDoesNothing();
    void clickKeepsTheTypeOfItsRingWhenRedrawnBeforeTheQuery();
    void redrawDuringThePopupLoopLeavesTheRingAlive_data();
    void redrawDuringThePopupLoopLeavesTheRingAlive();
    void withoutAHostTheStripShowsZerosAndClicksFindNothing();
    void mainWindowWiresTheStrip();
};
