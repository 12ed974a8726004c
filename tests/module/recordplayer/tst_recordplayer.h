/*
 * Declares the single test object for the seek slider, the two record panes and the player dialog,
 * with the bodies split over source files by subject. Qt Test finds the tests through the private
 * slots and runs them in the order declared here. A slot ending in _data is not a test: it fills
 * the table whose rows the test of the same name reads with QFETCH.
 */
#pragma once
#include <QObject>

class tst_RecordPlayer : public QObject
{
    Q_OBJECT

private slots:
    void init();

    // The seek slider.
    void posFromXMapsTheControlsWidth_data();
    // A test and its table are paired by name alone, so both must be renamed together.
    void posFromXMapsTheControlsWidth();
    void dragReportsPositionsAndHoldsOffOutsideValues();
    void setValueRefusesValuesOutsideTheRange_data();
    void setValueRefusesValuesOutsideTheRange();
    void playedPartIsRoundedToTheNearestPixel_data();
    void playedPartIsRoundedToTheNearestPixel();
    void sliderDocksToItsParentsBottomEdge();

    // The local-record pane.
    void localPanePlaysEveryFrameOnceWithItsPosition();
    void statusTextShowsBitRateAndPictureSize_data();
    void statusTextShowsBitRateAndPictureSize();
    void localStartFailures_data();
    void localStartFailures();
    void failedFileReferenceStopsWithoutAMessage();
    void clicksPauseAndResumeOnlyWhilePlaying();
    void sliderDragPausesSeeksAndResumes_data();
    void sliderDragPausesSeeksAndResumes();
    void closeButtonStopsAndResetsTheSlider();
    void buttonBarFollowsTheMouseOnlyWhilePlaying();
    void ivsOverlayFollowsTheLocalPort();
    void localPaneDestroyedWhileItsPortFiresEvents();

    // The device-record pane.
    void deviceWindowIsOpenedWithItsTailAndPausesAtItsEnd();
    void seekStartsAtTheFractionOfTheWindow_data();
    void seekStartsAtTheFractionOfTheWindow();
    void deviceStartFailures_data();
    void deviceStartFailures();
    void flowControlHoldsTheFasterPlayback();
    void playbackErrorStopsWithAMessage();
    void eventsOfARecordGoneBySeekAreDropped();
    void surfaceClickTogglesPause();
    void renderEventsBecomeTheirSignals_data();
    void renderEventsBecomeTheirSignals();
    void devicePaneDestroyedWhileItsRecordFiresEvents();

    // The player dialog.
    void execNeedsThePlaybackMenuRight();
    void execReturnsWhenThePlayerIsDeletedInItsLoop();
    void firstShowStartsTheLocalTabOnce();
    void firstShowWithoutTheRightStartsNothing();
    void switchingTabsStopsTheOthers();
    void realTabOpensTheCameraOrSaysOffline_data();
    void realTabOpensTheCameraOrSaysOffline();
    void hiddenTabsArePackedFromTheLeft_data();
    void hiddenTabsArePackedFromTheLeft();
    void sidePanelKeepsItsWidgetAndTheFirstSizes();
    void everyWayOutStopsThePanes_data();
    void everyWayOutStopsThePanes();
    void closeButtonOfTheLiveWindowClosesIt();
};
