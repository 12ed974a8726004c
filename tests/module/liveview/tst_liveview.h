/*
 * Declares a single Qt Test class whose private slots are the tests of the live-view area, spread
 * over five source files that share one test program. Qt Test finds the slots through the
 * meta-object and runs them in the order of declaration. A slot ending in _data fills the table
 * for the test of the same name, which then runs once per row. The class has no fields, so the
 * tests pass no state to each other through it. A new test must be declared here, under the file
 * that defines it.
 */
#pragma once
#include <QObject>

class tst_LiveView : public QObject
{
    Q_OBJECT

private slots:
    // Not a test itself: Qt Test knows this name and calls it after each test function and each
    // data row, also for the tests defined in the other source files. State that outlives a single
    // view, like the saved split count, has to be put back here.
    void cleanup();

    // Bindings (tst_liveview.cpp)
    void aDropBindsTheSelectedWindow_data();
    void aDropBindsTheSelectedWindow();
    void aDoubleClickBindsTheSelectedWindow_data();
    void aDoubleClickBindsTheSelectedWindow();
    void aWindowAndACameraTakeOneBindingEach();
    void aBindingTheHostCannotStoreIsReportedAndNotShown();
    void canOpenVideo_data();
    void canOpenVideo();
    void bindingsComeBack1000msAfterTheFirstShow();
    void storedBindingsAreCheckedAtStart_data();
    void storedBindingsAreCheckedAtStart();
    void bindingsSurviveARestartOfTheShell();
    void splitCountsSelectTheirLayout_data();
    void splitCountsSelectTheirLayout();
    void deviceChangesReachTheBoundWindows_data();
    void deviceChangesReachTheBoundWindows();
    void deviceMessagesFromAnotherThreadArriveQueued();
    void afterADeviceStormEachWindowIsAsItsDevice();
    void aDoorPlaysItsLinkedCameraAndFollowsIt();
    void missingHostModulesLeaveTheWorkUndone_data();
    void missingHostModulesLeaveTheWorkUndone();

    // The slide-in device tree (PanelTests.cpp)
    void aClickSlidesTheTreeInOnAnEmptyWindowOnly();
    void hidingTheAreaEndsTheTreesModalLoop();
    void aParentChangeDropsTheTreeAndTheNextClickBuildsAnother();
    void theAreaMayGoWhileTheTreeRunsModally();
    void theTreeFollowsTheAreasHeight();

    // The alarm strips (OverlayTests.cpp)
    void anAlarmShowsTheStripOfItsBoundWindowOnly_data();
    void anAlarmShowsTheStripOfItsBoundWindowOnly();
    void onlyTheConfirmationOfTheShownEventHidesTheStrip();
    void theHandleButtonAsksForTheEventItsWindowShows();
    void utcDevicesShowTheirAlarmTimeInLocalTime_data();
    void utcDevicesShowTheirAlarmTimeInLocalTime();

    // The window commands (CommandTests.cpp)
    void buttonCodesReachThePlayControl_data();
    void buttonCodesReachThePlayControl();
    void theCloseButtonClosesAndUnbindsItsWindow();
    void menuCodesSwitchTheStreamType_data();
    void menuCodesSwitchTheStreamType();
    void electronicZoomSwitchesOnAndOff();
    void theAreaMayGoWhileItsContextMenuRuns();
    void theSettingsButtonTogglesItsPopup();

    // Local recording and snapshot (RecordingTests.cpp)
    void theRecordButtonStartsAndStopsARecording();
    void aStopBeforeAnyFrameNamesNoFile();
    void aStreamOpenResultFromTheStreamThread_data();
    void aStreamOpenResultFromTheStreamThread();
    void aStartWhileTheStreamOpensOpensNoSecondStream();
    void aWriteFailureEndsTheRecording();
    void aRecordingEndsWithItsWindowOrArea_data();
    void aRecordingEndsWithItsWindowOrArea();
    void theRecordFolderOfADeviceName_data();
    void theRecordFolderOfADeviceName();
    void aRecordingThatCannotStartOpensNothing_data();
    void aRecordingThatCannotStartOpensNothing();
    void theSnapshotButtonWritesAPicture_data();
    void theSnapshotButtonWritesAPicture();
    void startsAndStopsRaceTheStreamThread();
};
