#pragma once
#include "AlarmDbFixture.h"

#include <QObject>
#include <QString>

#include <memory>

class tst_AlarmDb : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void handleInfoCountsMatchingEvents_data();
    void handleInfoCountsMatchingEvents();
    void dayListHoldsMatchingEventsNewestFirst_data();
    void dayListHoldsMatchingEventsNewestFirst();
    void rowsReadSourceIdsAsDeviceLookupsDo_data();
    void rowsReadSourceIdsAsDeviceLookupsDo();
    void countsByDealAndType_data();
    void countsByDealAndType();
    void sevenDayTotalsPerType();
    void allTypesAscending();
    void storedEventReadsBackWhole();

    void malformedConditionRefusedByEveryQuery_data();
    void malformedConditionRefusedByEveryQuery();
    void closedDatabaseAnswersNothing();

    void insertAssignsIdsAndRefusesTakenOnes();
    void failedInsertBatchStoresNothing();
    void batchHandlingWritesResults();
    void unhandledResultNeverUndoesHandling();
    void failedBatchRollsBackWholeBatch();
    void badStateRefusesWholeBatch();

    void otherClientHandlingSignalsStoredEvent();
    void deviceRemovalForgetsItsEventsAndSignals();
    void removalSignalCrossesThreads();
    void renameAndUnhandledNumberSignal();

    void fileKeepsEventsAcrossReopen();
    void newerSchemaRefused();
    void seededHistoryFillsPastDaysOnly();
    void concurrentCallersStayConsistent();

    void repeatedFailuresLoggedOnceThenCounted_data();
    void repeatedFailuresLoggedOnceThenCounted();
    void failingDatabaseLogsFirstFailureNotEveryAlarm();

private:
    void openFixture(AlarmEventDBManager &db, const QString &path = QString());

    std::unique_ptr<AlarmEventDBManager> m_db;
};
