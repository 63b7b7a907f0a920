# What Windows shows of a program: its icon, its version information (from
# the project's version) and its manifest (execution level, DPI awareness,
# supported Windows versions), compiled from cmake/windows/ by the RC
# compiler into the .exe.
enable_language(RC)

# quorvel_windows_resources(<target> NAME <shown name> DESCRIPTION <text> ICON <.ico>)
function(quorvel_windows_resources target)
    cmake_parse_arguments(ARG "" "NAME;DESCRIPTION;ICON" "" ${ARGN})
    set(QUORVEL_RC_FILE ${target})
    set(QUORVEL_RC_NAME ${ARG_NAME})
    set(QUORVEL_RC_DESCRIPTION ${ARG_DESCRIPTION})
    set(QUORVEL_RC_ICON ${PROJECT_SOURCE_DIR}/${ARG_ICON})
    set(QUORVEL_RC_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.manifest.in
                   ${QUORVEL_RC_MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    # The RC compiler doesn't see that the resource files changed.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}.rc PROPERTIES
        OBJECT_DEPENDS "${QUORVEL_RC_ICON};${QUORVEL_RC_MANIFEST}")
endfunction()
