/*
 * Declares the one Qt Test object whose private slots test the single-event and the batch handling
 * dialog, with the bodies spread over several source files. Qt Test finds the slots through the
 * meta-object and runs them in the order declared here. A slot ending in _data runs before its
 * namesake and builds the rows, and the namesake then runs once for each row. The class has no
 * fields, so it carries no state from one test to the next.
 */
#pragma once
#include <QObject>

class tst_Handling : public QObject
{
    Q_OBJECT

private slots:
    // tst_handling_fields.cpp: the handler and remark fields of both dialogs.
    void handlerIsCutToFiftyNineBytes_data();
    // Qt Test pairs this with its _data slot by name alone, so renaming one without the other
    // leaves the test without its rows.
    void handlerIsCutToFiftyNineBytes();
    void handlerTypingStopsAtFiftyNineCharacters();
    void handlerValidator_data();
    void handlerValidator();
    void remarkValidator_data();
    void remarkValidator();

    // tst_handling.cpp: loading, video and the ways out of the handling dialog.
    void textsShowTheEvent_data();
    void textsShowTheEvent();
    void videoOpensTheRightCamera_data();
    void videoOpensTheRightCamera();
    void ivsOverlayFollowsTheHostSetting_data();
    void ivsOverlayFollowsTheHostSetting();
    void handledEventLoadsReadOnlyAndConfirmStampsAgain();
    void longRemarkKeepsItsSuffix();
    void updateActsOnlyForTheSameEvent_data();
    void updateActsOnlyForTheSameEvent();
    void lateSnapshotReplacesTheDefaults();
    void everyExitEmitsOnceAndHides_data();
    void everyExitEmitsOnceAndHides();
    void emptyHandlerIsRefused();
    void manualRemoveStampsTheInfoText();
    void talkButtonFollowsTheTalkMode_data();
    void talkButtonFollowsTheTalkMode();
    void pictureOpensOnlyARealLocalPicture_data();
    void pictureOpensOnlyARealLocalPicture();
    void overlayKeepsTheBaseAndLaysTheButton();
    void worksWithoutAnyHostModule();

    // tst_handling_replay.cpp: "View Replay", its menu and the record player.
    void replayListsTheCameraRecordings_data();
    void replayListsTheCameraRecordings();
    void replayWithoutRecordingsSaysSo();
    void replayReadsEntryTextsWithinTheirFields();
    void chosenRecordingPlaysInTheHostPlayer();
    void closingThePlayerWhileItRunsIsSafe();
    void dialogDeletedWhileTheMenuRunsIsSafe();

    // tst_handling_batch.cpp: the batch dialog.
    void batchResult_data();
    void batchResult();
    void batchEmptyHandlerStaysOpen();
    void batchCancelEmitsNothing();
};
