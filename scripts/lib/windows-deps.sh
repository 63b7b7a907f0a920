#!/usr/bin/env bash
# The Windows libraries of the cross build, made from Debian's source
# packages and cached once per machine, outside the checkout:
#   $QUORVEL_CACHE/qt-6.4.2-<hash of the configure options>/   Qt 6 for mingw-w64
#   $QUORVEL_CACHE/src/sqlite3-3.40.1/, .../sqlitecpp-3.2.1/       their sources
# A cache entry counts only once its ".complete" marker exists; the marker is
# written last, by a rename, so a killed build is never taken for a finished
# one and is built again from scratch. Sourcing this file defines functions only.

QUORVEL_CACHE="${QUORVEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvel}"

QT_WINDOWS_VERSION=6.4.2
SQLITE_VERSION=3.40.1
SQLITECPP_VERSION=3.2.1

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

# sha256 of FILE as its .dsc names it; empty if the .dsc doesn't list it.
dsc_sha256() {
    local dsc=$1 file=$2
    awk -v f="$file" '/^Checksums-Sha256:/ {in_sums = 1; next}
                      /^[^ ]/ {in_sums = 0}
                      in_sums && $3 == f {print $1}' "$dsc"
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
    done < <(awk '/^Checksums-Sha256:/ {s = 1; next} /^[^ ]/ {s = 0} s' "$dsc")
    ((listed)) || windows_deps_fail "$(basename "$dsc") lists no sha256 checksums" || return 1
    echo "$dsc"
}

# The orig tarball a .dsc names, as a path beside it.
orig_tarball() {
    local dsc=$1
    local name
    name=$(awk '/^Checksums-Sha256:/ {s = 1; next} /^[^ ]/ {s = 0} s && $3 ~ /\.orig\.tar\./ {print $3; exit}' "$dsc")
    [ -n "$name" ] || windows_deps_fail "$(basename "$dsc") names no orig tarball" || return 1
    echo "$(dirname "$dsc")/$name"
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

# build_qt_windows TOOLCHAIN
# Makes sure Qt for Windows is in the cache and prints its prefix. A folder
# without its marker is the remains of a killed build: removed, built again.
build_qt_windows() {
    local toolchain=$1
    local prefix
    prefix=$(qt_windows_prefix "$toolchain")
    if [ -f "$prefix/.complete" ]; then
        [ -x "$prefix/bin/qt-cmake" ] && [ -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ] ||
            windows_deps_fail "the Qt cache $prefix is marked complete but lacks its files; remove it and run again" || return 1
        echo "$prefix"
        return 0
    fi
    rm -rf "$prefix" "$prefix.build"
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

if ! declare -F as_root >/dev/null; then
    as_root() {
        if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
    }
fi

# Run directly: scripts/lib/windows-deps.sh qt   builds (or finds) Qt for
# Windows and prints its prefix.
if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
    set -euo pipefail
    repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    case "${1:-}" in
        qt) build_qt_windows "$repo/cmake/mingw-w64-compilers.cmake" ;;
        *) echo "usage: $0 qt" >&2; exit 2 ;;
    esac
fi
