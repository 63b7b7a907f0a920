#!/usr/bin/env bash
# The Windows zip as a user gets it: unpacked into a fresh folder inside the
# Wine prefix, checked for every file a user needs, and both programs driven
# from there under Wine and the X display of the caller, like a user would
# (the same drives as the Linux programs get).
#   windows-blackbox.sh ZIP WINDOWS_BIN_DIR ARTIFACTS_DIR
# WINDOWS_BIN_DIR holds the Windows build's demo scenery tool and stand-in
# simulator, which are not part of the zip. Needs a running wineserver
# (scripts/lib/wine.sh) and DISPLAY.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

fail() {
    echo "windows black-box: $*" >&2
    exit 1
}

unpack() {
    local zip=$1 dest=$2
    mkdir -p "$dest"
    unzip -q "$zip" -d "$dest" || fail "could not unpack $zip"
}

# Every file of the package's folder, both programs and the licence texts.
check_complete() {
    local install=$1 missing=() file
    while IFS= read -r file; do
        [ -f "$install/$file" ] || missing+=("$file")
    done < <(cd "$repo/data/package" && find . -type f | sed 's|^\./||'
             printf '%s\n' QuorvelManager.exe QuorvelMapViewer.exe licences/README.txt \
                 licences/Qt-LGPL-3.0-only.txt licences/Qt-GPL-3.0-only.txt \
                 licences/SQLite-public-domain.txt licences/SQLiteCpp-MIT.txt licences/giflib-MIT.txt \
                 licences/Data-sources.md)
    ((${#missing[@]} == 0)) || fail "the zip lacks ${missing[*]}"
    local licence
    for licence in "$install"/licences/*; do
        [ -s "$licence" ] || fail "the zip's $(basename "$licence") is empty"
    done
}

main() {
    local zip=$1 bin=$2 artifacts=$3
    [ -f "$zip" ] || fail "no zip at $zip"
    local install
    install=$(mktemp -d "$WINEPREFIX/drive_c/Quorvel-XXXXXX")
    # Expanded now: the trap runs after main's variables are gone.
    # shellcheck disable=SC2064
    trap "rm -rf '$install'" EXIT
    unpack "$zip" "$install"
    check_complete "$install"
    # The launcher is Wine itself: the runs stop a program by killing its process.
    export QUORVEL_WINE="${QUORVEL_WINE_DIR:-/usr/lib/wine}/wine64"
    export QUORVEL_INSTALL="$install" QUORVEL_ARTIFACTS="$artifacts"
    bash "$repo/manager/app/tests/app_gui_screenshots.sh" "$bin" "$install/Images" "$artifacts" ||
        fail "Quorvel Manager from the zip failed"
    bash "$repo/viewer/app/tests/screenshots.sh" "$install/QuorvelMapViewer.exe" \
        "$bin/quorvel_sim.exe" "$install" "$artifacts" || fail "Quorvel MapViewer from the zip failed"
    echo "windows black-box: both programs passed from the unpacked zip"
}

main "$@"
