#!/usr/bin/env bash
# Drives the real Quorvel Manager under X in a broken install: the Images
# folder missing, config.ini without a switch, config.ini unreadable. Each
# must say so once in the window, in the user's language where it can be
# read, and the map must still show each area's state. Screenshots for a
# person to look at.
#   app_gui_broken_install.sh BIN_DIR IMAGES_DIR ARTIFACTS_DIR
# Exits 77 (skipped) without Xvfb or a display, or without xdotool and
# ImageMagick.
set -euo pipefail

bin=$1 images=$2 artifacts=${QUORVEL_ARTIFACTS:-$3}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../scripts/lib/demo-manager.sh"
source "$here/../../../scripts/lib/gui-test.sh" "manager broken install"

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

manager_demo_install "$work" "$bin" "$images" en
install=$work/manager
ini=$install/config.ini
client_height=415

start() {
    "$install/QuorvelManager" 2>>"$work/stderr.log" &
    pid=$!
    wid=$(find_window '^Quorvel Manager$') || fail "the window did not show"
    sleep 0.8
}
stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
}
shot() {
    import -window "$wid" "$artifacts/$1.png"
    echo "screenshot $artifacts/$1.png"
}
# The window grows by its notices above the client area: a taller window
# than the client area's 415 pixels and a menu bar is a notice shown.
has_notice() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    [ "$HEIGHT" -gt $((client_height + 40)) ]
}
click_client() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    xdotool mousemove "$((X + $1))" "$((Y + HEIGHT - client_height + $2))" click 1
    sleep 0.5
}

# Images missing: built-in pictures, each area's state all the same.
mv "$install/Images" "$work/Images.away"
start
has_notice || fail "no notice of the missing Images folder"
click_client $((8 + 127)) $((1 + 230))  # north-western Bayern: switched off
shot manager-images-missing-en
stop
manager_demo_scenery "$work/scenery" "$ini" de "$bin"
start
click_client $((8 + 127)) $((1 + 230))
shot manager-images-missing-de
stop
mv "$work/Images.away" "$install/Images"

# config.ini holds none of the manager's switches.
for language in de en; do
    printf '[CONFIG]\r\nLanguage=%s\r\n' "$language" >"$ini"
    start
    has_notice || fail "no notice of a config.ini without switches"
    shot "manager-config-noswitch-$language"
    stop
done

# config.ini that can't be read (a folder in its place): its language can't
# be read either, so English.
rm -f "$ini"
mkdir "$ini"
start
has_notice || fail "no notice of an unreadable config.ini"
shot manager-config-unreadable-en
stop
echo "passed"
