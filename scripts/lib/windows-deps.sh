#!/usr/bin/env bash
# The Windows libraries of the cross build, made from Debian's source
# packages and cached once per machine, outside the checkout:
#   $QUORVEL_CACHE/qt-6.4.2-<hash of the configure options>/   Qt 6 for mingw-w64
#   $QUORVEL_CACHE/sqlite3-3.40.1/     SQLite's amalgamation and its notice
#   $QUORVEL_CACHE/sqlitecpp-3.2.1/    SQLiteCpp's source
#   $QUORVEL_CACHE/giflib-5.2.1/       giflib's source
#   $QUORVEL_CACHE/src/<package>/      the verified Debian source packages
# A cache entry counts only once its ".complete" marker exists; the marker is
# written last, by a rename, so a killed build is never taken for a finished
# one and is built again from scratch. Sourcing this file defines functions only.

source "$(dirname "${BASH_SOURCE[0]}")/as-root.sh"

QUORVEL_CACHE="${QUORVEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvel}"

QT_WINDOWS_VERSION=6.4.2
SQLITE_VERSION=3.40.1
SQLITECPP_VERSION=3.2.1
GIFLIB_VERSION=5.2.1

QT_WINDOWS_OPTIONS=(
    -G Ninja
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DINPUT_opengl=no
    -DFEATURE_opengl=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_testlib=ON
    # Debian's source lacks the wintab header (its licence forbids changes).
    -DFEATURE_tabletevent=OFF
)

windows_deps_fail() {
    echo "windows-deps: $*" >&2
    return 1
}

# Debian's deb-src entry for the suites of the machine's deb entry.
ensure_deb_src() {
    local list=/etc/apt/sources.list.d/quorvel-deb-src.sources
    [ -f "$list" ] && return 0
    local debian
    debian=$(grep -l '^URIs: .*deb.debian.org/debian$' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n1)
    [ -n "$debian" ] || windows_deps_fail "no Debian deb entry in /etc/apt/sources.list.d to mirror as deb-src" || return 1
    # The first stanza of that file is the main archive; keep its URIs,
    # Suites, Components and Signed-By and make it a source entry.
    awk 'BEGIN{RS=""; FS="\n"} NR==1 {
            for (i = 1; i <= NF; i++) {
                if ($i ~ /^#/) continue
                sub(/^Types: .*/, "Types: deb-src", $i); print $i
            }
         }' "$debian" | as_root tee "$list.tmp" >/dev/null
    as_root mv "$list.tmp" "$list"
    as_root apt-get update -qq || windows_deps_fail "apt-get update failed after adding the deb-src entry"
}

# The lines "sha256 size name" of a .dsc's Checksums-Sha256 field.
dsc_checksums() {
    awk '/^Checksums-Sha256:/ {in_sums = 1; next} /^[^ ]/ {in_sums = 0} in_sums' "$1"
}

# fetch_verified_source PACKAGE VERSION DEST
# Downloads PACKAGE's source (without unpacking) into DEST and checks every
# file the .dsc lists against its sha256. Prints the .dsc's path.
fetch_verified_source() {
    local package=$1 version=$2 dest=$3
    mkdir -p "$dest"
    if ! ls "$dest"/"${package}"_*.dsc >/dev/null 2>&1; then
        (cd "$dest" && apt-get source --download-only -qq "$package=$version*" >/dev/null 2>&1 ||
            apt-get source --download-only -qq "$package" >/dev/null) ||
            windows_deps_fail "could not download the source package $package (is a deb-src entry reachable?)" || return 1
    fi
    local dsc
    dsc=$(ls "$dest"/"${package}"_*.dsc | head -n1)
    local listed=0 name sum
    while read -r sum _ name; do
        listed=1
        [ -f "$dest/$name" ] || windows_deps_fail "$name, listed in $(basename "$dsc"), was not downloaded" || return 1
        [ "$(sha256sum "$dest/$name" | cut -d' ' -f1)" = "$sum" ] ||
            windows_deps_fail "checksum of $name does not match $(basename "$dsc")" || return 1
    done < <(dsc_checksums "$dsc")
    ((listed)) || windows_deps_fail "$(basename "$dsc") lists no sha256 checksums" || return 1
    echo "$dsc"
}

# The orig tarball a .dsc names, as a path beside it.
orig_tarball() {
    local dsc=$1
    local name
    name=$(dsc_checksums "$dsc" | awk '$3 ~ /\.orig\.tar\./ {print $3; exit}')
    [ -n "$name" ] || windows_deps_fail "$(basename "$dsc") names no orig tarball" || return 1
    echo "$(dirname "$dsc")/$name"
}

# unpack_debian_source DSC DEST
# The source with Debian's patches applied: the host's libraries carry them
# (security fixes among them), so the Windows build does too. The files were
# checked against the .dsc by fetch_verified_source. dpkg-source leaves a
# copy of the tarball beside DEST: give it a folder of its own.
unpack_debian_source() {
    local dsc=$1 dest=$2
    rm -rf "$dest"
    mkdir -p "$(dirname "$dest")"
    dpkg-source --no-check -x "$dsc" "$dest" >/dev/null 2>&1 ||
        windows_deps_fail "could not unpack $(basename "$dsc") with Debian's patches" || return 1
}

# patched_source PACKAGE VERSION DEST
# PACKAGE's Debian source, downloaded, verified and unpacked with its patches.
patched_source() {
    local package=$1 version=$2 dest=$3
    ensure_deb_src || return 1
    local dsc
    dsc=$(fetch_verified_source "$package" "$version" "$QUORVEL_CACHE/src/$package") || return 1
    unpack_debian_source "$dsc" "$dest"
}

# cache_ready DIR: true if DIR is a finished cache entry; otherwise removes
# whatever a killed run left of it.
cache_ready() {
    local dir=$1
    [ -f "$dir/.complete" ] && return 0
    rm -rf "$dir" "$dir.build"
    return 1
}

# prepare_sqlite
# SQLite's amalgamation (sqlite3.c, sqlite3.h), generated from Debian's source
# with the host's tools (tclsh), and its public-domain notice. The cross
# compiler builds it in the project. Prints the folder.
prepare_sqlite() {
    local dest="$QUORVEL_CACHE/sqlite3-$SQLITE_VERSION"
    if ! cache_ready "$dest"; then
        patched_source sqlite3 "$SQLITE_VERSION" "$dest.build/src" || return 1
        mkdir -p "$dest.build/out" "$dest"
        (cd "$dest.build/out" && ../src/configure --disable-tcl && make sqlite3.c) \
            >"$dest.build/build.log" 2>&1 ||
            windows_deps_fail "SQLite's amalgamation failed; see $dest.build/build.log" || return 1
        cp "$dest.build/out/sqlite3.c" "$dest.build/out/sqlite3.h" "$dest/"
        # The notice is the header's opening comment, up to its rule of stars.
        sed -n '1,/^\*\*\*\*/p' "$dest/sqlite3.h" >"$dest/NOTICE.txt"
        rm -rf "$dest.build"
        mark_complete "$dest"
    fi
    echo "$dest"
}

# prepare_source PACKAGE VERSION
# PACKAGE's source as Debian ships it, for the windows preset to compile.
# Prints the folder.
prepare_source() {
    local package=$1 version=$2
    local dest="$QUORVEL_CACHE/$package-$version"
    if ! cache_ready "$dest"; then
        patched_source "$package" "$version" "$dest.build/src" || return 1
        mv "$dest.build/src" "$dest"
        rm -rf "$dest.build"
        mark_complete "$dest"
    fi
    echo "$dest"
}

# SQLiteCpp's source; its own copy of SQLite is not used.
prepare_sqlitecpp() {
    prepare_source sqlitecpp "$SQLITECPP_VERSION"
}

# giflib's source; the windows preset compiles its decoder only.
prepare_giflib() {
    prepare_source giflib "$GIFLIB_VERSION"
}

# windows_cmake_args TOOLCHAIN
# The cache variables that point the windows preset at the cached libraries,
# one a line; builds whatever is missing first.
windows_cmake_args() {
    local toolchain=$1
    local qt sqlite sqlitecpp giflib
    qt=$(build_qt_windows "$toolchain") || return 1
    sqlite=$(prepare_sqlite) || return 1
    sqlitecpp=$(prepare_sqlitecpp) || return 1
    giflib=$(prepare_giflib) || return 1
    printf '%s\n' "-DQUORVEL_QT_WINDOWS_PREFIX=$qt" "-DQUORVEL_SQLITE_SOURCE_DIR=$sqlite" \
        "-DQUORVEL_SQLITECPP_SOURCE_DIR=$sqlitecpp" "-DQUORVEL_GIFLIB_SOURCE_DIR=$giflib"
}

qt_windows_prefix() {
    local toolchain=$1
    local hash
    hash=$( (printf '%s\n' "${QT_WINDOWS_OPTIONS[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)
    echo "$QUORVEL_CACHE/qt-$QT_WINDOWS_VERSION-$hash"
}

mark_complete() {
    local dir=$1
    date -u +%FT%TZ >"$dir/.complete.tmp" && sync "$dir/.complete.tmp" && mv "$dir/.complete.tmp" "$dir/.complete"
}

# unpack_qt_archive PREFIX
# A prebuilt copy of the cache folder PREFIX, named by the environment
# variable QUORVEL_QT_WINDOWS_ARCHIVE (a .tar.zst of the folder, its
# "sha256sum -c" line beside it as <archive>.sha256). Taken only when its
# name is that of PREFIX (the same Qt version and options), its sum matches
# and it unpacks to a finished folder; anything else returns 1 with a word
# why, and Qt is built from source as without it.
unpack_qt_archive() {
    local prefix=$1 archive=${QUORVEL_QT_WINDOWS_ARCHIVE:-}
    [ -n "$archive" ] || return 1
    local name
    name=$(basename "$prefix")
    if [ "$(basename "$archive")" != "$name.tar.zst" ]; then
        echo "windows-deps: $archive is not $name.tar.zst (other Qt options); building Qt" >&2
        return 1
    fi
    if ! (cd "$(dirname "$archive")" && sha256sum --quiet -c "$(basename "$archive").sha256") >/dev/null 2>&1; then
        echo "windows-deps: $archive does not match its .sha256; building Qt" >&2
        return 1
    fi
    mkdir -p "$prefix.build"
    if ! tar --zstd -xf "$archive" -C "$prefix.build" 2>/dev/null ||
        [ ! -f "$prefix.build/$name/.complete" ] ||
        [ ! -f "$prefix.build/$name/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]; then
        rm -rf "$prefix.build"
        echo "windows-deps: $archive does not hold a finished $name; building Qt" >&2
        return 1
    fi
    # The marker came with the folder: the rename is what makes it count.
    mv "$prefix.build/$name" "$prefix"
    rm -rf "$prefix.build"
    echo "windows-deps: Qt for Windows unpacked from $archive" >&2
}

# build_qt_windows TOOLCHAIN
# Makes sure Qt for Windows is in the cache and prints its prefix. A folder
# without its marker is the remains of a killed build: removed, built again.
build_qt_windows() {
    local toolchain=$1
    local prefix
    prefix=$(qt_windows_prefix "$toolchain")
    if cache_ready "$prefix"; then
        [ -x "$prefix/bin/qt-cmake" ] && [ -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ] ||
            windows_deps_fail "the Qt cache $prefix is marked complete but lacks its files; remove it and run again" || return 1
        echo "$prefix"
        return 0
    fi
    if unpack_qt_archive "$prefix"; then
        echo "$prefix"
        return 0
    fi
    ensure_deb_src || return 1
    local dsc tarball
    dsc=$(fetch_verified_source qt6-base "$QT_WINDOWS_VERSION" "$QUORVEL_CACHE/src/qt6-base") || return 1
    tarball=$(orig_tarball "$dsc") || return 1
    mkdir -p "$prefix.build/src"
    echo "windows-deps: building Qt $QT_WINDOWS_VERSION for Windows into $prefix (about an hour on two cores)" >&2
    tar -xf "$tarball" -C "$prefix.build/src" --strip-components=1 || windows_deps_fail "could not unpack $tarball" || return 1
    cmake -S "$prefix.build/src" -B "$prefix.build/out" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
        "${QT_WINDOWS_OPTIONS[@]}" >"$prefix.build/configure.log" 2>&1 ||
        windows_deps_fail "Qt's configure failed; see $prefix.build/configure.log" || return 1
    cmake --build "$prefix.build/out" --parallel "$(nproc)" >"$prefix.build/build.log" 2>&1 ||
        windows_deps_fail "Qt's build failed; see $prefix.build/build.log" || return 1
    cmake --install "$prefix.build/out" >"$prefix.build/install.log" 2>&1 ||
        windows_deps_fail "Qt's install failed; see $prefix.build/install.log" || return 1
    rm -rf "$prefix.build"
    mark_complete "$prefix"
    echo "$prefix"
}

# Run directly:
#   scripts/lib/windows-deps.sh qt          builds (or finds) Qt for Windows, prints its prefix
#   scripts/lib/windows-deps.sh sqlite      the same for SQLite's amalgamation
#   scripts/lib/windows-deps.sh sqlitecpp   the same for SQLiteCpp's source
#   scripts/lib/windows-deps.sh giflib      the same for giflib's source
#   scripts/lib/windows-deps.sh cmake-args  all four, as cache variables of the windows preset
#   scripts/lib/windows-deps.sh qt-prefix   where Qt for Windows of these options lies (or would)
if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
    set -euo pipefail
    repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    toolchain="$repo/cmake/mingw-w64-compilers.cmake"
    case "${1:-}" in
        qt) build_qt_windows "$toolchain" ;;
        sqlite) prepare_sqlite ;;
        sqlitecpp) prepare_sqlitecpp ;;
        giflib) prepare_giflib ;;
        cmake-args) windows_cmake_args "$toolchain" ;;
        qt-prefix) qt_windows_prefix "$toolchain" ;;
        *) echo "usage: $0 qt|sqlite|sqlitecpp|giflib|cmake-args|qt-prefix" >&2; exit 2 ;;
    esac
fi
