#!/usr/bin/env bash
# The Windows side of the test run refuses what it can't trust: each case
# must end with a non-zero status and a message naming the fault, and the
# libraries' cache must keep no folder that a later run could take for a
# finished one. apt-get is replaced by a function that plays the archive,
# Wine by programs that fail.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/windows-deps.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

ensure_deb_src() { return 0; }

# What the fake archive does: "ok" serves a source package whose files match
# its .dsc, "corrupt" one whose tarball doesn't, "partial" one with a listed
# file missing, "unreachable" nothing at all.
ARCHIVE=ok
apt-get() {
    local package=${4%%=*}
    [ "$ARCHIVE" = unreachable ] && { echo "E: Unable to find a source package" >&2; return 100; }
    printf 'source of %s\n' "$package" >"${package}_1.0.orig.tar.xz"
    local sum
    sum=$(sha256sum "${package}_1.0.orig.tar.xz" | cut -d' ' -f1)
    [ "$ARCHIVE" = corrupt ] && echo "changed on the way" >>"${package}_1.0.orig.tar.xz"
    printf 'Format: 3.0 (quilt)\nChecksums-Sha256:\n %s 20 %s_1.0.orig.tar.xz\n' "$sum" "$package" >"${package}_1.0.dsc"
    [ "$ARCHIVE" = partial ] && rm "${package}_1.0.orig.tar.xz"
    return 0
}

# expect_failure NAME PATTERN COMMAND...: COMMAND fails and says PATTERN.
expect_failure() {
    local name=$1 pattern=$2
    shift 2
    local status=0
    "$@" >"$work/out" 2>"$work/err" || status=$?
    if [ "$status" -eq 0 ]; then
        echo "FAIL $name: succeeded (printed '$(cat "$work/out")')"
        failures=$((failures + 1))
    elif ! grep -q "$pattern" "$work/err"; then
        echo "FAIL $name: message '$(cat "$work/err")' does not say '$pattern'"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

expect_true() {
    local name=$1
    shift
    if "$@" >/dev/null; then echo "ok   $name"; else echo "FAIL $name"; failures=$((failures + 1)); fi
}

fresh_cache() {
    QUORVEL_CACHE="$work/cache-$1"
    mkdir -p "$QUORVEL_CACHE"
}

fresh_cache fetch-ok
ARCHIVE=ok
expect_true "a matching source package is accepted" \
    fetch_verified_source demo 1.0 "$QUORVEL_CACHE/src/demo"

fresh_cache corrupt
ARCHIVE=corrupt
expect_failure "a tarball that doesn't match its .dsc" "checksum of demo_1.0.orig.tar.xz does not match" \
    fetch_verified_source demo 1.0 "$QUORVEL_CACHE/src/demo"

fresh_cache partial
ARCHIVE=partial
expect_failure "a listed file that was not downloaded" "was not downloaded" \
    fetch_verified_source demo 1.0 "$QUORVEL_CACHE/src/demo"

fresh_cache unreachable
ARCHIVE=unreachable
expect_failure "an unreachable source package" "could not download the source package demo" \
    fetch_verified_source demo 1.0 "$QUORVEL_CACHE/src/demo"

# A killed build leaves a folder without its marker: it is removed and built
# again, and when that fails nothing is left that looks finished.
toolchain="$work/toolchain.cmake"
echo "set(CMAKE_SYSTEM_NAME Windows)" >"$toolchain"
for what in qt sqlite sqlitecpp; do
    fresh_cache "half-$what"
    ARCHIVE=unreachable
    case $what in
        qt) half=$(qt_windows_prefix "$toolchain"); run=(build_qt_windows "$toolchain") ;;
        sqlite) half="$QUORVEL_CACHE/sqlite3-$SQLITE_VERSION"; run=(prepare_sqlite) ;;
        sqlitecpp) half="$QUORVEL_CACHE/sqlitecpp-$SQLITECPP_VERSION"; run=(prepare_sqlitecpp) ;;
    esac
    mkdir -p "$half/lib"
    touch "$half/lib/half-written"
    expect_failure "a half-built $what cache is built again, not used" "could not download" "${run[@]}"
    expect_true "the half-built $what cache is gone" test ! -e "$half"
done

# A folder marked complete whose files have gone is refused, not used.
fresh_cache broken-qt
prefix=$(qt_windows_prefix "$toolchain")
mkdir -p "$prefix"
touch "$prefix/.complete"
expect_failure "a Qt cache marked complete without its files" "lacks its files" build_qt_windows "$toolchain"

# A finished entry is used as it is, without the archive.
fresh_cache finished
ARCHIVE=unreachable
mkdir -p "$QUORVEL_CACHE/sqlitecpp-$SQLITECPP_VERSION"
mark_complete "$QUORVEL_CACHE/sqlitecpp-$SQLITECPP_VERSION"
expect_true "a finished cache entry is used without the archive" prepare_sqlitecpp

# A prebuilt Qt archive seeds the cache only when its name, sum and content
# are those of this build's Qt; anything else falls back to a build from
# source (here: the unreachable archive's message).
qt_archive() {  # qt_archive DIR NAME [CONTENT]: an archive of a folder NAME holding CONTENT
    local dir=$1 name=$2 content=${3:-finished}
    mkdir -p "$dir/tree/$name/lib/cmake/Qt6Widgets" "$dir/tree/$name/bin"
    touch "$dir/tree/$name/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake"
    printf '#!/bin/sh\n' >"$dir/tree/$name/bin/qt-cmake"
    chmod +x "$dir/tree/$name/bin/qt-cmake"
    [ "$content" = finished ] && touch "$dir/tree/$name/.complete"
    tar --zstd -cf "$dir/$name.tar.zst" -C "$dir/tree" "$name"
    (cd "$dir" && sha256sum "$name.tar.zst" >"$name.tar.zst.sha256")
    echo "$dir/$name.tar.zst"
}
ARCHIVE=unreachable
fresh_cache seed-ok
prefix=$(qt_windows_prefix "$toolchain")
archive=$(qt_archive "$work/seed-ok" "$(basename "$prefix")")
QUORVEL_QT_WINDOWS_ARCHIVE=$archive expect_true "a matching Qt archive is unpacked instead of a build" \
    build_qt_windows "$toolchain"
expect_true "the unpacked Qt counts as finished" test -f "$prefix/.complete"

fresh_cache seed-sum
archive=$(qt_archive "$work/seed-sum" "$(basename "$(qt_windows_prefix "$toolchain")")")
echo "changed on the way" >>"$archive"
QUORVEL_QT_WINDOWS_ARCHIVE=$archive expect_failure "a Qt archive that doesn't match its sum" \
    "does not match its .sha256" build_qt_windows "$toolchain"

fresh_cache seed-options
archive=$(qt_archive "$work/seed-options" "qt-$QT_WINDOWS_VERSION-000000000000")
QUORVEL_QT_WINDOWS_ARCHIVE=$archive expect_failure "a Qt archive of other options" \
    "other Qt options" build_qt_windows "$toolchain"

fresh_cache seed-half
archive=$(qt_archive "$work/seed-half" "$(basename "$(qt_windows_prefix "$toolchain")")" half)
QUORVEL_QT_WINDOWS_ARCHIVE=$archive expect_failure "a Qt archive of a killed build" \
    "does not hold a finished" build_qt_windows "$toolchain"
expect_true "nothing of the unfinished archive is left" test ! -e "$(qt_windows_prefix "$toolchain")"

# Wine that can't start a Windows process: no wineserver, a loader that dies.
fake_wine="$work/fake-wine"
mkdir -p "$fake_wine"
printf '#!/bin/sh\nexit 1\n' >"$fake_wine/wineserver"
printf '#!/bin/sh\necho "wine: could not load kernel32.dll" >&2\nexit 1\n' >"$fake_wine/wine64"
chmod +x "$fake_wine/wineserver" "$fake_wine/wine64"
expect_failure "Wine failing to start a process" "Wine could not start a Windows process" \
    env QUORVEL_WINE_DIR="$fake_wine" WINEPREFIX="$work/prefix" \
    bash -c "source '$here/../lib/wine.sh' && start_wine"

echo "$failures failed"
[ "$failures" -eq 0 ]
