# The alarm list's widgets, one source per line.
list(APPEND VARNEL_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CPopTree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CTreeComboBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OperatorName.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmDayWatch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmEventCardPainter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmEventFilter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmEventListsView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmEventPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmEventPager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmEventRecordList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmEventSearchTree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmPicture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmThumbnailLoader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmTodayStatistics.cpp
)
