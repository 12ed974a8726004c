#pragma once
#include <QObject>

#include <memory>

class IntakeFixture;

// The real-time alarm list's core (tst_listintake.cpp): intake of the feed's events, the
// record each becomes, the once-a-second redraw and report, display refresh stopped, the
// operator's name. Today's statistics and the change of day (tst_listintake_statistics.cpp):
// the reload per source and on a scheme edit, the large-count re-query and its timer thread,
// midnight, and the list's end while its timer threads run. Snapshots
// (tst_listintake_snapshots.cpp): files still being written, damaged or too large, and events
// of id 0 each with its own thumbnail.
class tst_ListIntake : public QObject
{
    Q_OBJECT

public:
    tst_ListIntake();
    ~tst_ListIntake() override;

private slots:
    void init();
    void cleanup();

    void newestHundredKeptNewestFirst();
    void ignoredTypeChangesNothing();
    void otherDaysListedButNotCounted();
    void recordOfAnEvent_data();
    void recordOfAnEvent();
    void stoppedRefreshTakesInButDrawsOnResume();
    void operatorNameReadBoundedToItsField_data();
    void operatorNameReadBoundedToItsField();
    void feedEventsReachTheListInTheTab();

    void statisticsAddSourcesOfOneType_data();
    void statisticsAddSourcesOfOneType();
    void schemeEditReloadsStatistics();
    void largeCountRequeryFromLimitOn_data();
    void largeCountRequeryFromLimitOn();
    void lateRequeryOfEndedDayDropped();
    void failedRequeryKeepsCountsAndTriesAgain();
    void midnightEmptiesListAndReloads();
    void listEndsWhileTimerThreadsRun();

    void thumbnailDecodes_data();
    void thumbnailDecodes();
    void givenUpSnapshotNotReadAgain();
    void growingSnapshotShownOnceWhole();
    void snapshotWithTrailerShownOnceSettled();
    void eventsOfIdZeroKeptApart();

private:
    std::unique_ptr<IntakeFixture> m_fixture;
};
