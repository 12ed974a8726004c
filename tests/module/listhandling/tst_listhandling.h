#pragma once
#include <QObject>

// The alarm list's handling: the non-modal dialogs the schemes open, the results from every
// path and what they do to the cards, the statistics and the confirmation queue, the queue's
// writes, and the host's device calls.
class tst_ListHandling : public QObject
{
    Q_OBJECT

private slots:
    void keysAreBuiltInOneStep();
    void eleventhKeyClosesTheOldestAlarmsDialog_data();
    void eleventhKeyClosesTheOldestAlarmsDialog();
    void secondOccurrenceReloadsTheDialog();
    void alarmStormLoadsOnlyTheDialogsThatStay();
    void disappearanceConfirmsTheStoredRecord_data();
    void disappearanceConfirmsTheStoredRecord();
    void dialogThatSentItsResultLeavesItsEntry();

    void resultsCountOnlyWhenNewlyHandledToday_data();
    void resultsCountOnlyWhenNewlyHandledToday();
    void resultForAnEventHeldHandledCountsOnce();
    void resultOfAnUnstoredEventTouchesNoOtherEvent();
    void removalOnAnOfflineDeviceIsRefused();
    void deviceCallsFollowTheSourceKey_data();
    void deviceCallsFollowTheSourceKey();
    void deviceRemovalPurgesTheList();

    void resultsWaitFiveSecondsEach();
    void failingDatabaseKeepsEventsUnhandledUntilWritten();
    void disappearanceWhileTheResultIsHeldBack();
    void queuedResultsAreWrittenWhenTheListGoes();
    void batchHandlesEveryCheckedRecord_data();
    void batchHandlesEveryCheckedRecord();

    void disappearanceDuringTheModalDialogOfTheSameEvent();
    void dialogClosedWhileItsOwnLoopRuns_data();
    void dialogClosedWhileItsOwnLoopRuns();

    // The confirmation queue on its own, over a database of the test's.
    void queueWritesEachResultOnceInOrder();
    void refusedRecordIsDroppedOnceTheRestIsWritten();
    void absentDatabaseCostsAFewCallsATick();
    void unhandledResultNeverReplacesAHandledOne();
    void newerResultTakesThePlaceOfAHeldBackOne();
    void resultsFailedElsewhereAreHeldBackAtOnce();
};
