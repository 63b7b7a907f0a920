#!/usr/bin/env bash
# What a Windows user gets, driven as a user would under Wine and the X
# display of the caller (the same drives as the Linux programs get):
# - the zip, unpacked into a fresh folder inside the Wine prefix, checked for
#   every file a user needs; Quorvel Manager switching Bayern in the Scenery
#   folder beside it with nothing typed (windows-zip-switch.sh), and Quorvel
#   MapViewer shown from there;
# - the installer, in a fresh prefix of its own with Flight Simulator 2004,
#   with Quorvel Manager driven from the install folder
#   (windows-installer.sh).
#   windows-blackbox.sh ZIP SETUP WINDOWS_BIN_DIR ARTIFACTS_DIR
# WINDOWS_BIN_DIR holds the Windows build's demo scenery tool and stand-in
# simulator, which are not part of the package. Needs a running wineserver
# (scripts/lib/wine.sh) and DISPLAY.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$repo/scripts/lib/gui-test.sh" "windows black-box"

unpack() {
    local zip=$1 dest=$2
    mkdir -p "$dest"
    unzip -q "$zip" -d "$dest" || fail "could not unpack $zip"
}

# Every file of the package's folder, both programs, the licence texts and
# Qt's German translation.
check_complete() {
    local install=$1 missing=() file
    while IFS= read -r file; do
        [ -f "$install/$file" ] || missing+=("$file")
    done < <(cd "$repo/data/package" && find . -type f | sed 's|^\./||'
             printf '%s\n' QuorvelManager.exe QuorvelMapViewer.exe licences/README.txt \
                 licences/Qt-LGPL-3.0-only.txt licences/Qt-GPL-3.0-only.txt \
                 licences/SQLite-public-domain.txt licences/SQLiteCpp-MIT.txt licences/giflib-MIT.txt \
                 licences/Data-sources.md translations/qtbase_de.qm)
    ((${#missing[@]} == 0)) || fail "the zip lacks ${missing[*]}"
    local licence
    for licence in "$install"/licences/*; do
        [ -s "$licence" ] || fail "the zip's $(basename "$licence") is empty"
    done
}

main() {
    local zip=$1 setup=$2 bin=$3 artifacts=$4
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
    bash "$repo/scripts/lib/windows-zip-switch.sh" "$install" "$artifacts" ||
        fail "Quorvel Manager from the zip failed"
    bash "$repo/viewer/app/tests/screenshots.sh" "$install/QuorvelMapViewer.exe" \
        "$bin/quorvel_sim.exe" "$install" "$artifacts" || fail "Quorvel MapViewer from the zip failed"
    echo "windows black-box: both programs passed from the unpacked zip"
    # Its own prefix and wineserver; the caller's stay as they are.
    bash "$repo/scripts/lib/windows-installer.sh" "$setup" "$bin" "$artifacts" ||
        fail "the installer failed"
}

main "$@"
