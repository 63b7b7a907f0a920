# Qt links its default plugins into a static Windows program by itself (the
# windows platform, the GIF and JPEG readers). The offscreen platform, on
# which the widget tests run and which a program can be asked for with
# QT_QPA_PLATFORM, has to be named; so has the native Windows style
# ("windowsvista"), which a program without it would fall back from to
# Qt's own "Windows" look: named, a cache without it fails the configure
# instead of giving programs that look foreign.
function(quorvel_windows_qt_plugins)
    if(NOT TARGET Qt6::QWindowsVistaStylePlugin)
        message(FATAL_ERROR "the Qt for Windows in ${QUORVEL_QT_WINDOWS_PREFIX} has no "
                            "windowsvista style plugin (Qt6::QWindowsVistaStylePlugin)")
    endif()
    foreach(target IN LISTS ARGN)
        if(NOT TARGET ${target})
            message(FATAL_ERROR "quorvel_windows_qt_plugins: no target ${target}")
        endif()
        qt_import_plugins(${target}
            INCLUDE Qt6::QOffscreenIntegrationPlugin Qt6::QWindowsVistaStylePlugin)
    endforeach()
endfunction()
