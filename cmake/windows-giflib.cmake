# giflib for the Windows build: Debian ships it for the host only, so its
# decoder is compiled here from the source scripts/lib/windows-deps.sh
# prepares (cmake-args prints the cache variable). The target carries the name
# CMake's FindGIF gives the host's, so the viewer links it the same way on
# both sides. Only the decoder's files: nothing here writes GIFs.
set(QUORVEL_GIFLIB_SOURCE_DIR "" CACHE PATH "giflib's source (scripts/lib/windows-deps.sh giflib)")
quorvel_require_cached_source(QUORVEL_GIFLIB_SOURCE_DIR dgif_lib.c)

add_library(quorvel_giflib STATIC
    ${QUORVEL_GIFLIB_SOURCE_DIR}/dgif_lib.c
    ${QUORVEL_GIFLIB_SOURCE_DIR}/gif_err.c
    ${QUORVEL_GIFLIB_SOURCE_DIR}/gifalloc.c
    ${QUORVEL_GIFLIB_SOURCE_DIR}/openbsd-reallocarray.c)
target_include_directories(quorvel_giflib SYSTEM PUBLIC ${QUORVEL_GIFLIB_SOURCE_DIR})
add_library(GIF::GIF ALIAS quorvel_giflib)
