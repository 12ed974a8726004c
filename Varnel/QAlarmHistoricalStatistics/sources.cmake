# The statistics strip's parts and today's-event queries, one source per line.
list(APPEND VARNEL_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmEventDayQuery.cpp
)
