#!/usr/bin/env bash
# The unpacked zip with its own config.ini, nothing typed into it: the
# package's scenery lies in the Scenery folder beside the programs, which
# config.ini names relative to them; a click on Bayern and Save rename
# Bayern's files there and nothing else. The first start has nothing to tell.
#   windows-zip-switch.sh INSTALL_FOLDER ARTIFACTS_DIR
# INSTALL_FOLDER is the unpacked zip inside the Wine prefix. Needs a running
# wineserver and DISPLAY.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$repo/scripts/lib/gui-test.sh" "windows zip"
source "$repo/scripts/lib/windows-checks.sh"
install=$1 artifacts=$2
scenery="$install/Scenery"
ini="$install/config.ini"

pid=
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
}
trap cleanup EXIT

# The package's files of the 16 states, all switched on, as it comes.
lay_out_scenery() {
    local state part
    [ -d "$scenery" ] || fail "the zip has no Scenery folder"
    for state in Baden-Wuerttemberg Bayern Berlin Brandenburg Bremen Hamburg Hessen \
        Mecklenburg-Vorpommern Niedersachsen Nordrhein-Westfalen Rheinland-Pfalz Saarland \
        Sachsen Sachsen-Anhalt Schleswig-Holstein Thueringen; do
        for part in 01 02 effects; do
            printf '%s' "$state" >"$scenery/${state}_$part.bgl"
        done
    done
}

bayern_stored_off() {
    [ "$(ini_value "$ini" CONFIG BY)" = 0 ]
}

bayern_off() {
    local part
    for part in 01 02 effects; do
        [ -e "$scenery/Bayern_$part.zq" ] && [ ! -e "$scenery/Bayern_$part.bgl" ] || return 1
    done
}

main() {
    [ "$(ini_value "$ini" PATH Quorvel)" = 'Scenery\' ] ||
        fail "the zip's config.ini names '$(ini_value "$ini" PATH Quorvel)' as the scenery folder"
    lay_out_scenery
    (cd "$install" && exec "${QUORVEL_WINE_DIR:-/usr/lib/wine}/wine64" ./QuorvelManager.exe 2>/dev/null) &
    pid=$!
    local wid
    wid=$(find_window '^Quorvel Manager$') || { display_state; fail "the manager did not show"; }
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    import -window "$wid" "$artifacts/windows-manager-zip-first-start.png"
    echo "screenshot $artifacts/windows-manager-zip-first-start.png"
    # config.ini as unpacked holds every switch and a folder that is there.
    check_no_notice "$artifacts/windows-manager-zip-first-start.png"
    # The client area (415 pixels high) is the window's bottom; Bayern's
    # north-west and the save label as the manager's black box clicks them.
    local top=$((Y + HEIGHT - 415))
    xdotool mousemove $((X + 8 + 127)) $((top + 1 + 230)) click 1
    wait_for bayern_stored_off || fail "a click on Bayern did not store BY=0"
    xdotool mousemove $((X + 304 + 32)) $((top + 390 + 8)) click 1
    wait_for bayern_off || fail "Save did not switch Bayern's files off in $scenery"
    [ "$(find "$scenery" -name '*.zq' | wc -l)" = 3 ] || fail "Save switched more than Bayern"
    [ "$(cat "$scenery/Bayern_01.zq")" = Bayern ] || fail "Bayern_01's content changed"
    import -window "$wid" "$artifacts/windows-manager-zip-saved.png"
    echo "windows zip: Bayern switched off in the Scenery folder beside the programs, nothing typed"
}

main "$@"
