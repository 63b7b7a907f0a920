#!/usr/bin/env bash
# Drives the real Quorvel Manager under X: screenshots of its pages in both
# languages for a person to look at, real clicks on the map (by the states'
# outlines) and a save with a name conflict, checked on disk and by the list
# of files behind the status line.
#   app_gui_screenshots.sh BIN_DIR IMAGES_DIR ARTIFACTS_DIR
# With QUORVEL_WINE (a Wine launcher) set, it drives the Windows program of
# the install folder QUORVEL_INSTALL, as a user unpacked it, and names its
# screenshots windows-*.png; BIN_DIR is then the Windows build's, for the demo
# scenery tool.
# Exits 77 (skipped) without Xvfb or a display, or without xdotool and
# ImageMagick.
set -euo pipefail

bin=$1 images=$2 artifacts=${QUORVEL_ARTIFACTS:-$3}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../scripts/lib/demo-manager.sh"
source "$here/../../../scripts/lib/xvfb.sh"

# The Linux program runs on an X server of its own; Wine's programs on the
# display of Wine's running desktop.
[ -n "${QUORVEL_WINE:-}" ] || own_display || true
trap stop_xvfb EXIT
if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null || ! command -v import >/dev/null; then
    echo "no X display, xdotool or ImageMagick: skipped"
    exit 77
fi

work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
    stop_xvfb
}
trap cleanup EXIT
mkdir -p "$artifacts"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

if [ -n "${QUORVEL_WINE:-}" ]; then
    install=$QUORVEL_INSTALL
    manager_demo_scenery "$work/scenery" "$install/config.ini" en "$bin"
    launch=("$QUORVEL_WINE" "$install/QuorvelManager.exe")
    shot_prefix=windows-
else
    manager_demo_install "$work" "$bin" "$images" en
    install=$work/manager
    launch=("$install/QuorvelManager")
    shot_prefix=
fi
ini="$install/config.ini"
scenery="$work/scenery/Quorvel/Scenery"

"${launch[@]}" 2>"$work/stderr.log" &
pid=$!
wid=$(find_window '^Quorvel Manager$') || { display_state; fail "the window did not show"; }
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$wid")"  # X Y WIDTH HEIGHT
client_height=415                                    # the client area's 6225 twips
menu_height=$((HEIGHT - client_height))
[ "$menu_height" -gt 0 ] || fail "window of ${WIDTH}x${HEIGHT} has no room for its menu bar"

# A point of the client area, in pixels, on the screen.
at() { echo "$((X + $1)) $((Y + menu_height + $2))"; }
click_client() {
    # shellcheck disable=SC2046
    xdotool mousemove $(at "$1" "$2") click 1
    sleep 0.4
}
open_first_menu() {
    xdotool mousemove "$((X + 15))" "$((Y + menu_height / 2))" click 1
    sleep 0.4
}
keys() {
    xdotool key --delay 150 "$@"
    sleep 0.5
}
shot() {
    import -window "$wid" "$artifacts/$shot_prefix$1.png"
    echo "screenshot $artifacts/$shot_prefix$1.png"
}
# A key of section CONFIG: the package's config.ini holds the viewer's
# Language in section Sprache as well.
config_value() {
    tr -d '\r' <"$ini" | awk -v key="$1" '/^\[/ { in_config = ($0 == "[CONFIG]") }
        in_config && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }'
}
# Waits up to five seconds for a command to succeed: the window answers
# events in its own time.
wait_for() {
    local _
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
stored() { [ "$(config_value "$1")" = "$2" ]; }
switched_off() {
    local name
    for name in Bayern_02 Bayern_effects; do
        [ -e "$scenery/$name.zq" ] && [ ! -e "$scenery/$name.bgl" ] || return 1
    done
}

shot manager-statemap-en

open_first_menu
keys Down Down Return  # Program > Edit other Addons
shot manager-addons-en

open_first_menu
keys Left Down Return  # wraps round to "?" > About...
shot manager-about-en

open_first_menu
keys Right Down Right Return  # Configuration > Language > German (opens on its first item)
wait_for stored Language de || fail "the language command stored '$(config_value Language)'"
shot manager-about-de

open_first_menu
keys Down Return  # Programm > Scenerybereiche deaktivieren
# Timer1 hides the about page within ten seconds.
sleep 10.5
shot manager-statemap-de

open_first_menu
keys Down Down Return
shot manager-addons-de

open_first_menu
keys Down Return
# North-western Bayern, inside Hessen's rectangle, which lies higher in the
# stack: the outline under the pointer decides (pixels 127, 230 on the page;
# the page stands at 8, 1 of the client area).
click_client $((8 + 127)) $((1 + 230))
wait_for stored BY 0 || fail "a click on north-western Bayern stored BY=$(config_value BY)"
[ "$(config_value HE)" = 1 ] || fail "a click on Bayern switched Hessen"
[ -e "$scenery/Bayern_01.bgl" ] || fail "the click alone renamed Bayern's files"

# The sea off Ostfriesland, inside Niedersachsen's rectangle: no state.
before=$(tr -d '\r' <"$ini")
click_client $((8 + 47)) $((1 + 103))
[ "$(tr -d '\r' <"$ini")" = "$before" ] || fail "a click on the sea switched a state"

# One of Bayern's files has its other name taken already.
printf 'older' >"$scenery/Bayern_01.zq"
click_client $((304 + 32)) $((390 + 8))  # lblSave
wait_for switched_off || fail "Bayern's files were not switched off"
[ -e "$scenery/Bayern_01.bgl" ] || fail "a file whose other name is taken was renamed"
[ "$(cat "$scenery/Bayern_01.zq")" = older ] || fail "the file of the taken name was replaced"
shot manager-saved-de
[ -e "$scenery/Hessen_01.bgl" ] || fail "Hessen was switched too"
kill -0 "$pid" || fail "save ended the program"

# The status line left of the buttons lists the files of the save.
click_client $((8 + 100)) $((390 + 8))  # lblStatus
list=$(find_window '^Quorvel Manager: Dateien der letzten Speicherung$') ||
    fail "a click on the status line showed no list of files"
sleep 0.3
import -window "$list" "$artifacts/manager-save-list-de.png"
echo "screenshot $artifacts/manager-save-list-de.png"
xdotool windowmove "$list" 0 0  # away from the close button
sleep 0.3

click_client $((400 + 32)) $((390 + 8))  # lblClose
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_for ended || fail "close did not end the program"
pid=
echo "passed"
