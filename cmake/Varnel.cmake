# Helpers shared by the host stand-ins, the module and the tests.

# varnel_host_library(<Name> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# One host library: a shared library whose include/ is what the module may see. Its src/ holds
# the stand-in's working parts; the shell, the test kit and the tests reach the stand-in's own
# controls through the interface target <Name>Standin, the module never does.
function(varnel_host_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
                                       PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    add_library(${name}Standin INTERFACE)
    target_include_directories(${name}Standin INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${name}Standin INTERFACE ${name})
endfunction()

# What the sanitizers read in every test (and in the programs a test starts): leaks are
# reported, apart from what Qt and the system libraries keep until exit, and ThreadSanitizer
# leaves out the hand-overs it cannot see inside uninstrumented Qt and glibc.
#
# GCC 12's AddressSanitizer guesses where a dlopen()ed library's thread-local block starts by
# reading a header before it whenever the block begins 16 bytes into a page; a block from its
# own heap often does, the "header" is heap bookkeeping, and the leak check at exit then reads
# a wild range and dies ("Tracer caught signal 11", now and then, on a test whose cases all
# passed). With the guess off the leak check still reaches those blocks: they are heap chunks
# held by the thread's block table, which it scans like any other.
set(VARNEL_SANITIZER_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/tools/sanitizers)
set(VARNEL_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0"
    "LSAN_OPTIONS=suppressions=${VARNEL_SANITIZER_SUPPRESSIONS}/lsan.supp:print_suppressions=0"
    "TSAN_OPTIONS=suppressions=${VARNEL_SANITIZER_SUPPRESSIONS}/tsan.supp:ignore_noninstrumented_modules=1:history_size=4:second_deadlock_stack=1")

# varnel_add_test(<name> SOURCES ... LIBS ...)
# One Qt Test executable, run by CTest under the offscreen platform from the client's folder,
# where the relative "./Skin/..." paths resolve. Its exit waits for its other threads to be gone
# (tests/kit/ThreadsAtExit.cpp).
function(varnel_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES} $<TARGET_OBJECTS:KitThreadsAtExit>)
    target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${VARNEL_BIN_DIR})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VARNEL_BIN_DIR=${VARNEL_BIN_DIR};VARNEL_PLUGIN_DIR=${VARNEL_PLUGIN_DIR};VARNEL_SOURCE_DIR=${CMAKE_SOURCE_DIR};${VARNEL_SANITIZER_ENVIRONMENT}")
endfunction()

# varnel_forbid_link(<target> <forbidden>)
# Fails the configure when <target> links <forbidden>, directly or through any library it links.
# Call it once both targets are defined.
function(varnel_forbid_link target forbidden)
    set(pending ${target})
    set(seen)
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        if(current STREQUAL forbidden)
            message(FATAL_ERROR "${target} must not link ${forbidden} (targets walked: ${seen})")
        endif()
        get_target_property(type ${current} TYPE)
        set(links)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link IN LISTS links)
            # A static library's private links reach its users as $<LINK_ONLY:name>.
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            list(APPEND pending ${link})
        endforeach()
    endwhile()
endfunction()
