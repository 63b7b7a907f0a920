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
source "$here/../../../scripts/lib/gui-test.sh" "manager screenshots"

gui_test_display

work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
    stop_xvfb
}
trap cleanup EXIT
mkdir -p "$artifacts"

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

# A point of the client area, in pixels, on the screen. The client area is
# the window's bottom part: notices above it make the window taller.
at() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    echo "$((X + $1)) $((Y + HEIGHT - client_height + $2))"
}
click_client() {
    # shellcheck disable=SC2046
    xdotool mousemove $(at "$1" "$2") click 1
    sleep 0.4
}
# The menu bar is the window's top strip whatever notices lie below it.
open_first_menu() {
    xdotool mousemove "$((X + 15))" "$((Y + 10))" click 1
    sleep 0.4
}
keys() {
    xdotool key --delay 150 "$@"
    sleep 0.5
}
# The keyboard back to the window after a dialog: with no window manager,
# nothing gives it back by itself.
refocus() {
    xdotool windowfocus "$wid"
    sleep 0.3
}
shot() {
    import -window "$wid" "$artifacts/$shot_prefix$1.png"
    echo "screenshot $artifacts/$shot_prefix$1.png"
}
# The screen around the window, for what opens beside it: menus, tooltips,
# dialogs.
shot_around() {
    local left=$((X > 150 ? X - 150 : 0)) top=$((Y > 100 ? Y - 100 : 0))
    import -window root -crop "900x700+$left+$top" +repage "$artifacts/$shot_prefix$1.png"
    echo "screenshot $artifacts/$shot_prefix$1.png"
}
# A window of its own (a dialog), wherever it opened.
shot_window() {
    import -window "$1" "$artifacts/$shot_prefix$2.png"
    echo "screenshot $artifacts/$shot_prefix$2.png"
}
# A key of section Sets.
set_value() {
    tr -d '\r' <"$ini" | awk -v key="$1" '/^\[/ { in_sets = ($0 == "[Sets]") }
        in_sets && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }'
}
# A key of section CONFIG: a config.ini may hold the viewer's Language in
# section Sprache as well.
config_value() {
    tr -d '\r' <"$ini" | awk -v key="$1" '/^\[/ { in_config = ($0 == "[CONFIG]") }
        in_config && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }'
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
shot_around manager-menu-program-en  # "Deactivate scenery areas"
keys Escape

# Scenery sets, by keyboard: Alt+S opens the menu. A set made on the add-on
# page holds every area (one made on the state map page, the states alone).
open_first_menu
keys Down Down Return  # Program > Edit other Addons
keys alt+s
shot_around manager-sets-menu-en
keys s  # Save switches as set...
dialog=$(find_window '^Save switches as set$') || fail "no dialog for the set's name"
xdotool type --delay 50 "Everything"
sleep 0.3
shot_window "$dialog" manager-set-save-en
keys Return
refocus
all_keys=BW,BY,BE,BB,HB,HH,HE,MV,NI,NW,RP,SL,SN,ST,SH,TH,VD1,VD2,VD3,VD4,Havelflug,VDBremen
wait_for eval '[ "$(set_value Everything)" = "$all_keys" ]' ||
    fail "the set was stored as '$(set_value Everything)'"
open_first_menu
keys Down Return  # Program > Deactivate scenery areas
keys alt+s f  # All off
wait_for stored BY 0 || fail "All off left BY=$(config_value BY)"
shot manager-set-alloff-en
keys alt+s r  # Rename or delete sets...
dialog=$(find_window '^Scenery sets$') || fail "no dialog of the sets"
shot_window "$dialog" manager-sets-dialog-en
keys Escape
refocus
# A set that switches on an add-on whose folder is gone still applies.
mv "$work/scenery/VD2" "$work/scenery/VD2.away"
# The stored set "Everything", after the six built-in ones (the menu opens on its first item).
keys alt+s Down Down Down Down Down Down Return
wait_for stored BY 1 || fail "the stored set left BY=$(config_value BY)"
[ "$(config_value VD2)" = 1 ] || fail "the set did not switch on Valdora 2"
shot manager-set-missing-folder-en

open_first_menu
keys Down Down Return  # Program > Edit other Addons
shot manager-addons-en
click_client $((8 + 468)) $((1 + 48))  # Command1, the folder chooser of Valdora 1
dialog=$(find_window '^Please Choose Scenery Folder$') || fail "no folder dialog"
sleep 0.5
shot_window "$dialog" manager-folder-dialog-en
keys Escape
refocus

open_first_menu
keys Left Down Return  # wraps round to "?" > About...
shot manager-about-en

open_first_menu
keys Right Right Down Right Return  # Configuration > Language > German (opens on its first item)
wait_for stored Language de || fail "the language command stored '$(config_value Language)'"
# Again, since Timer1 may have hidden it meanwhile.
open_first_menu
keys Left Down Return  # ? > Infos zu...
shot manager-about-de

open_first_menu
keys Down Return  # Programm > Scenerybereiche deaktivieren
# Timer1 hides the about page within ten seconds.
sleep 10.5
shot manager-statemap-de

open_first_menu
keys Down Down Return
shot manager-addons-de
click_client $((8 + 468)) $((1 + 48))  # Command1
dialog=$(find_window '^Bitte Scenery Ordner auswählen$') || fail "no German folder dialog"
sleep 0.5
shot_window "$dialog" manager-folder-dialog-de
keys Escape
refocus
keys alt+s
shot_around manager-sets-menu-de
keys Escape
keys alt+s u  # Sets umbenennen oder löschen...
dialog=$(find_window '^Scenery-Sets$') || fail "no German dialog of the sets"
shot_window "$dialog" manager-sets-dialog-de
keys Escape
refocus
keys alt+s Down Down Down Down Down Down Return  # "Everything" again, told in German
shot manager-set-missing-folder-de

open_first_menu
keys Down Return
# North-western Bayern, inside Hessen's rectangle, which lies higher in the
# stack: the outline under the pointer decides (pixels 127, 230 on the page;
# the page stands at 8, 1 of the client area).
click_client $((8 + 127)) $((1 + 230))
wait_for stored BY 0 || fail "a click on north-western Bayern stored BY=$(config_value BY)"
[ "$(config_value HE)" = 1 ] || fail "a click on Bayern switched Hessen"
[ -e "$scenery/Bayern_01.bgl" ] || fail "the click alone renamed Bayern's files"
shot manager-pending-de  # the line of what Save will do: Bayern off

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
# The conflict's mark tells of it in its tooltip.
xdotool mousemove $(at $((8 + 487)) $((1 + 86)))
sleep 2
shot_around manager-mark-tooltip-de

# The status line left of the buttons lists the files of the save.
click_client $((8 + 100)) $((390 + 8))  # lblStatus
list=$(find_window '^Quorvel Manager: Dateien der letzten Speicherung$') ||
    fail "a click on the status line showed no list of files"
sleep 0.3
import -window "$list" "$artifacts/${shot_prefix}manager-save-list-de.png"
echo "screenshot $artifacts/${shot_prefix}manager-save-list-de.png"
xdotool windowmove "$list" 0 0  # away from the close button
sleep 0.3

open_first_menu
keys Right Right Down Right Down Return  # Einstellungen > Sprache > English
wait_for stored Language en || fail "the language command stored '$(config_value Language)'"
shot manager-saved-en
click_client $((8 + 100)) $((390 + 8))  # lblStatus
list=$(find_window '^Quorvel Manager: files of the last save$') ||
    fail "the list of files did not follow the language"
sleep 0.3
import -window "$list" "$artifacts/${shot_prefix}manager-save-list-en.png"
echo "screenshot $artifacts/${shot_prefix}manager-save-list-en.png"

# Undo the last Save: Bayern's files that the save switched off come back.
xdotool key --window "$list" Escape
refocus
switched_back() {
    local name
    for name in Bayern_02 Bayern_effects; do
        [ -e "$scenery/$name.bgl" ] && [ ! -e "$scenery/$name.zq" ] || return 1
    done
}
open_first_menu
shot_around manager-menu-undo-en
keys Down Down Down Return  # Program > Undo the last Save
wait_for switched_back || fail "Undo the last Save did not switch Bayern's files back"
[ "$(config_value BY)" = 1 ] || fail "Undo the last Save left BY=$(config_value BY)"
shot manager-undone-en
# Undone again, the save comes back: Bayern off, as the runs after this expect.
open_first_menu
keys Down Down Down Return
wait_for switched_off || fail "Undo the last Save twice did not switch Bayern's files off again"
[ "$(config_value BY)" = 0 ] || fail "Undo the last Save twice left BY=$(config_value BY)"

click_client $((400 + 32)) $((390 + 8))  # lblClose
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_for ended || fail "close did not end the program"
pid=
echo "passed"
