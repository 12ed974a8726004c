# The live view's widgets and the record player, one source per line.
list(APPEND VARNEL_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DeviceTree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GuiTaskQueue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalRecordFolder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmDevRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmEventPlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmLocalRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmRecordPlayerControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QRealPlayCtrlWithEventInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QRealPlayEventInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QRealPlayEventInfoCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QRealPlayEventInfoOverlay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QRealPlayEventInfoRecording.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QRealPlayEventInfoTree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordPaneHost.cpp
)
