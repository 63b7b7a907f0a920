# Warnings every target of the project gets.
function(quorvel_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive-)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                                 -Wno-sign-conversion)
    endif()
endfunction()

# GoogleTest: Debian's build on the host; in the Windows cross build it is
# compiled from Debian's sources with the cross compiler.
macro(quorvel_find_gtest)
    if(CMAKE_CROSSCOMPILING)
        set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    else()
        find_package(GTest REQUIRED)
    endif()
    include(GoogleTest)
endmacro()

# SQLiteCpp over SQLite: Debian's packages on the host; in the Windows cross
# build compiled from Debian's sources (cmake/windows-sqlite.cmake).
macro(quorvel_find_sqlitecpp)
    if(CMAKE_CROSSCOMPILING)
        include(${PROJECT_SOURCE_DIR}/cmake/windows-sqlite.cmake)
    else()
        find_package(SQLiteCpp REQUIRED)
    endif()
endmacro()

# One test executable per subsystem, each case its own CTest entry.
# Windows builds run under Wine through CMAKE_CROSSCOMPILING_EMULATOR.
# OWN_MAIN: the sources bring their own main(), which sets up what every case
# needs before the cases run.
function(quorvel_add_test_executable name)
    cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set(gtest GTest::gtest_main)
    if(ARG_OWN_MAIN)
        set(gtest GTest::gtest)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${gtest} GTest::gmock)
    quorvel_warnings(${name})
    if(CMAKE_CROSSCOMPILING)
        target_link_options(${name} PRIVATE -static)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES ${ARG_PROPERTIES})
endfunction()
