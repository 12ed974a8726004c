# The alarm list's widgets, one source per line.
list(APPEND VARNEL_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AlarmDayWatch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmEventCardPainter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmEventFilter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmEventPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmEventPager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmEventRecordList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmThumbnailLoader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmTodayStatistics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BatchHandleAlarmEventDlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CardTextCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CPopTree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CTreeComboBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HandleAlarmEventDlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HandleAlarmEventPictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HandleAlarmEventRecords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HandlingFields.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OperatorName.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmEventListsView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmEventSearchTree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmPicture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SnapshotReader.cpp
)
