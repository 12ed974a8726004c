# The alarm list's widgets, one source per line.
list(APPEND VARNEL_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CPopTree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CTreeComboBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmEventSearchTree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QAlarmPicture.cpp
)
