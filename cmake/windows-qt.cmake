# Qt links its default plugins into a static Windows program by itself (the
# windows platform, the GIF and JPEG readers). The offscreen platform, on
# which the widget tests run and which a program can be asked for with
# QT_QPA_PLATFORM, has to be named.
function(quorvel_windows_qt_plugins)
    foreach(target IN LISTS ARGN)
        if(NOT TARGET ${target})
            message(FATAL_ERROR "quorvel_windows_qt_plugins: no target ${target}")
        endif()
        qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endforeach()
endfunction()
