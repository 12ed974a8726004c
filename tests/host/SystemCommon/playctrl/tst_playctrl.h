/*
 * Declares the Qt Test class for the play control. Qt Test finds the private slots through the
 * meta-object and runs them in declaration order; a slot ending in _data supplies the rows for the
 * slot of the same name without that ending. The tests share one device manager, set up once
 * before the first of them.
 */
#pragma once
#include <QObject>
#include <QTemporaryDir>

#include <memory>

namespace KelvoLogic {
/* A declaration is enough for the unique_ptr member, provided the constructor and destructor are
   defined where the type is complete. */
class DeviceManager;
}

class tst_PlayCtrl : public QObject
{
    Q_OBJECT

public:
    tst_PlayCtrl();
    ~tst_PlayCtrl() override;

private slots:
    /* Qt Test knows these three by name: initTestCase runs once at the start, cleanupTestCase once
       at the end, and init before each test and data row. */
    void initTestCase();
    void cleanupTestCase();
    void init();

    void defaultRecordHoldsHostDefaults_data();
    void defaultRecordHoldsHostDefaults();

    void splitShowsThatManyWindowsTilingTheControl_data();
    void splitShowsThatManyWindowsTilingTheControl();
    void hostTableEntriesGiveTheirWindowCounts_data();
    void hostTableEntriesGiveTheirWindowCounts();
    void splitUsesReadLayoutsOnlyAfterReading();
    void unshowableLayoutIsRefused_data();
    void unshowableLayoutIsRefused();
    void shrinkingSplitMovesSelectionIntoIt();

    void openFillsWindowRecord();
    void closeForgetsOrKeepsCamera_data();
    void closeForgetsOrKeepsCamera();
    void recordAndZoomStateKeptInRecord_data();
    void recordAndZoomStateKeptInRecord();
    void audioAndTalkSwitchesSetTheirStates_data();
    void audioAndTalkSwitchesSetTheirStates();
    void recordQueriesNeedAnExistingWindow();
    void callLogKeepsCallsFromOutsideInOrder();

    void offlineCameraDoesNotPlay_data();
    void offlineCameraDoesNotPlay();
    void reopenPlaysWaitingWindowsOfOnlineDevice();
    void closeByDeviceTouchesOnlyThatDevice_data();
    void closeByDeviceTouchesOnlyThatDevice();

    void leftClickReachesListenerAndSignal();
    void doubleClickIsOneClickAndOneDoubleClick();
    void rightClickSelectsThenReports();
    void dragReportsMovesAndRegion_data();
    void dragReportsMovesAndRegion();
    void buttonBarShowsForHoveredCamera_data();
    void buttonBarShowsForHoveredCamera();
    void buttonBarReportsButtonCodes_data();
    void buttonBarReportsButtonCodes();
    void closeButtonClosesBeforeListenerUnlessOwnerDoes_data();
    void closeButtonClosesBeforeListenerUnlessOwnerDoes();
    void dropGoesToListenerForWindowUnderIt_data();
    void dropGoesToListenerForWindowUnderIt();
    void extraMessageContainerOnlyWhenAskedFor_data();
    void extraMessageContainerOnlyWhenAskedFor();

    void gridShowsPatternOnlyInPlayingWindows();
    void patternMovesWithTime();

    void snapshotIsTheWindowsWholeFrame_data();
    void snapshotIsTheWindowsWholeFrame();
    void snapshotWithoutItsPlayingWindowWritesNothing_data();
    void snapshotWithoutItsPlayingWindowWritesNothing();

private:
    /* Holds the device fixture file; the folder is deleted together with this object. */
    QTemporaryDir m_dir;
    /* Owns the manager that QCommonStandin points to, from initTestCase until cleanupTestCase. */
    std::unique_ptr<KelvoLogic::DeviceManager> m_devices;
};
