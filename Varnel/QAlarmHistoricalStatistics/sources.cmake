# The statistics strip's parts and today's-event queries, one source per line.
list(APPEND VARNEL_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AlarmSevenDayLoader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmDetailInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmEventDayQuery.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmEventRealStatistic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmEventShowView.cpp
)
