# Cross build for 64-bit Windows with Debian's mingw-w64. Tests run under Wine.
# The compilers come from the file the cached Qt for Windows was built with,
# so both sides of the link agree.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-compilers.cmake)

# Static runtime: Wine then needs no MinGW DLLs beside the executables.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)

# Qt for Windows sits in a per-machine cache outside the checkout, at a path
# only scripts/lib/windows-deps.sh knows; the scripts pass it in. moc, rcc and
# uic are the host's own, of the same Qt version.
set(QUORVEL_QT_WINDOWS_PREFIX "" CACHE PATH "Qt 6 for mingw-w64 (scripts/lib/windows-deps.sh qt)")
if(QUORVEL_QT_WINDOWS_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${QUORVEL_QT_WINDOWS_PREFIX})
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
