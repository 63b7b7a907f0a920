# Warnings every target of the project gets.
function(quorvel_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive-)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                                 -Wno-sign-conversion)
    endif()
endfunction()

# Include paths that hold the walls: a target sees the folders it exposes and
# those of the targets it links, never the whole repository. Each target gets
# an include root of its own in the build tree holding only symbolic links to
# its folders (<build>/include/<target>/viewer/core -> viewer/core), so
# `#include "viewer/core/x.h"` reads as before but works only where
# viewer/core is exposed: a core can't include a window's header.
# quorvel_expose_headers(<target> [PRIVATE] <folder>...): folders relative
# to the repository root; PUBLIC (the default) hands them to dependents too.
function(quorvel_expose_headers target)
    set(scope PUBLIC)
    set(folders ${ARGN})
    if(ARGV1 STREQUAL "PRIVATE")
        set(scope PRIVATE)
        list(REMOVE_AT folders 0)
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        set(scope INTERFACE)
    endif()
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    foreach(folder IN LISTS folders)
        set(link ${root}/${folder})
        get_filename_component(parent ${link} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        if(NOT IS_SYMLINK ${link})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} ${scope} ${root})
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

# Stops the Windows configure unless variable names a finished cache folder of
# scripts/lib/windows-deps.sh that holds file.
function(quorvel_require_cached_source variable file)
    if(NOT EXISTS "${${variable}}/.complete" OR NOT EXISTS "${${variable}}/${file}")
        message(FATAL_ERROR "${variable} ('${${variable}}') holds no finished ${file}: "
                            "pass the output of scripts/lib/windows-deps.sh cmake-args")
    endif()
endfunction()

# A library from Debian's package on the host (find_package(package)); in the
# Windows cross build compiled from Debian's source by cmake/windows-<name>.cmake,
# which makes targets of the names the host's package gives.
macro(quorvel_find_library package name)
    if(CMAKE_CROSSCOMPILING)
        include(${PROJECT_SOURCE_DIR}/cmake/windows-${name}.cmake)
    else()
        find_package(${package} REQUIRED)
    endif()
endmacro()

# One test executable per subsystem. On the host each case is its own CTest
# entry. In the Windows build the executable is one entry that runs all its
# cases in one process under Wine (CMAKE_CROSSCOMPILING_EMULATOR): a Wine
# start costs more than most cases, and GoogleTest's output names every case
# that failed. OWN_MAIN: the sources bring their own main(), which sets up
# what every case needs before the cases run.
function(quorvel_add_test_executable name)
    cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    # A test sees its own folder and what it links.
    file(RELATIVE_PATH own_folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    quorvel_expose_headers(${name} PRIVATE ${own_folder})
    set(gtest GTest::gtest_main)
    if(ARG_OWN_MAIN)
        set(gtest GTest::gtest)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${gtest} GTest::gmock)
    quorvel_warnings(${name})
    if(CMAKE_CROSSCOMPILING)
        target_link_options(${name} PRIVATE -static)
    endif()
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
        # A whole executable's cases under Wine: the per-case limit of the
        # test preset would not hold them all.
        set_tests_properties(${name} PROPERTIES TIMEOUT 1200 ${ARG_PROPERTIES})
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                             PROPERTIES ${ARG_PROPERTIES})
    endif()
endfunction()

# Compiles through ccache where it is installed: a warm build, in this clone or
# a fresh one, compiles again only what changed. The base folder makes the
# cache's keys relative to the checkout, so that clones in other folders hit.
function(quorvel_use_ccache)
    find_program(QUORVEL_CCACHE ccache)
    if(NOT QUORVEL_CCACHE OR CMAKE_C_COMPILER_LAUNCHER OR CMAKE_CXX_COMPILER_LAUNCHER)
        return()
    endif()
    set(launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true
                 ${QUORVEL_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
endfunction()
