#!/usr/bin/env bash
# Starts the real viewer under an X server of its own, drives it
# with xdotool and saves screenshots into $QUORVEL_ARTIFACTS:
#   viewer-plain.png     the plain map after start-up
#   viewer-layers.png    grid, terrain, cities, airfields and obstacles on
#   viewer-zoom3.png     the same at zoom step 3
#   viewer-water-1.png, -2, -3 and viewer-water-1-south.png, -2-, -3-
#                        the water overlay on the map at each zoom step, at
#                        the Elbe estuary and at Lake Constance
#   viewer-german.png    German texts, the view menu open, range rings and
#                        scale bar switched on
#   viewer-aircraft.png  the aircraft of the stand-in simulator over the map,
#                        heading north, with the status line's readouts
#   viewer-sim-gone.png  the stand-in killed: the aircraft grey where it was
#   viewer-sim-back.png  the stand-in started again elsewhere, heading
#                        south-east: the aircraft there, no click
#   viewer-rings.png     the aircraft at zoom step 2 with range rings and scale bar
#   viewer-german-aircraft.png
#                        the status line's readouts in German
#   viewer-flying-1.png, viewer-flying-2.png
#                        the aircraft of a flying stand-in, two moments apart
#   viewer-wheel.png     one wheel step in over the coast of the North Sea
#   viewer-follow.png    the view following the stand-in's aircraft
#   viewer-trail.png     the trail of the stand-in's aircraft flying its route
#   viewer-opening.png   the first start without a remembered view: all of
#                        Germany at step 1, without scroll bars
#   viewer-zoom-ends-en.png, -de.png
#                        step 1: "Zoom out" greyed in its place
#   viewer-smallest-en.png, -de.png, -de-144dpi.png
#                        the smallest window the viewer allows, every layer
#                        and the legend on, at 96 dpi and at 144 dpi
#   viewer-install-en.png, -de.png
#                        objects.jpg missing: the info panel says so
#   viewer-info-en.png, -de.png
#                        the info panel's facts
#   viewer-states-en.png the Program menu with the state view offered
#   viewer-state-en.png, -de.png, viewer-state-step2-*.png, viewer-state-left-*.png
#                        Hessen chosen from the tool bar's list, its line
#                        over the map, at zoom step 2, and the view left
#   viewer-startup-box-en.png, -de.png
#                        the start-up's box with its "Don't show again", which
#                        once ticked keeps the next start from showing it
#   viewer-plan-en.png, -de.png
#                        the plan of the last run opened again at the start:
#                        its route over the map, its line in the status line
#   viewer-plan-dragged-en.png
#                        a waypoint of it dragged south with the mouse
#   viewer-ask-*-en.png, viewer-ask-*-de.png (English and German)
#                        asking the map: labels (the Ruhr at zoom step 2 with
#                        obstacles and airfields), tooltip (an airport's,
#                        every layer on, the water over it),
#                        place (its facts after a click, the stand-in's
#                        aircraft near), menu (the View menu with the search),
#                        search (typing "muenchen"), found (the choice centred
#                        and marked), eddf (an identifier typed: its airport
#                        listed), legend (the legend of the layers on)
# and checks as a user sees them: the icon moves again by itself after the
# simulator was restarted, greyed meanwhile, and points along the heading and
# along its route; the wheel keeps the map under the pointer in place, and a
# scroll by hand turns following off.
# Usage: screenshots.sh VIEWER_EXE SIM_EXE PACKAGE_FOLDER DEFAULT_ARTIFACTS
# With QUORVEL_WINE (a Wine launcher) set, it drives the Windows programs: the
# viewer of the install folder QUORVEL_INSTALL, as a user unpacked it, and
# the stand-in SIM_EXE; the screenshots are named windows-viewer-*.png.
# Exits 77 (skipped) without Xvfb or a display, or without xdotool.
set -euo pipefail
source "$(dirname "$0")/../../../scripts/lib/xvfb.sh"
viewer_exe=$1 sim_exe=$2 package=$3
artifacts=${QUORVEL_ARTIFACTS:-$4}

# The Linux program runs on an X server of its own; Wine's programs on the
# display of Wine's running desktop.
[ -n "${QUORVEL_WINE:-}" ] || own_display || true
trap stop_xvfb EXIT
[ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1 || { echo "no X display"; exit 77; }
command -v xdotool >/dev/null && command -v import >/dev/null || { echo "no xdotool"; exit 77; }
mkdir -p "$artifacts"

scratch=$(mktemp -d)
# The simulator link meets the stand-in in a session folder of this run only.
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
# The viewer keeps its flight record in a documents folder of this run only,
# never in the user's.
export XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$XDG_CONFIG_HOME" "$scratch/documents"
echo "XDG_DOCUMENTS_DIR=\"$scratch/documents\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"
if [ -n "${QUORVEL_WINE:-}" ]; then
    work=$QUORVEL_INSTALL
    viewer=("$QUORVEL_WINE" ./QuorvelMapViewer.exe)
    sim=("$QUORVEL_WINE" "$sim_exe")
    shot_prefix=windows-
else
    work=$scratch/install
    mkdir -p "$work"
    cp "$viewer_exe" "$work/"
    ln -s "$package/data" "$work/data"
    viewer=(./QuorvelMapViewer)
    sim=("$sim_exe")
    shot_prefix=
fi
viewer_pid= sim_pid=
cleanup() {
    local pid
    for pid in $viewer_pid $sim_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
    stop_xvfb
}
trap cleanup EXIT

# config LANGUAGE [FOLLOW [AIDS]]: AIDS 1 switches range rings and scale bar on.
# The window as designed, 600 x 800 pixels, where the design centres it on
# this screen: the shots and clicks below are measured on it.
config() {
    printf '[Sprache]\nLanguage=%s\nFollowAircraft=%s\nRangeRings=%s\nScaleBar=%s\n\n' \
        "$1" "${2:-0}" "${3:-0}" "${3:-0}" >"$work/config.ini"
    printf '[Daten]\nSchluessel=RJ0937\n\n' >>"$work/config.ini"
    printf '[Ansicht]\nWindowLeft=7500\nWindowTop=3000\nWindowWidth=9000\nWindowHeight=12000\n' \
        >>"$work/config.ini"
}

# Starts the viewer, closes the message box of its start-up with Return and
# leaves the window's id in $win and its place in $X, $Y; it waits for the
# window's size (600 x 800 unless given). Under Wine, on a display without a
# window manager, the X window is the client area: the frame Wine draws
# itself takes some of the height.
start_viewer() {
    local want_width=${1:-600} want_height=${2:-800} frame=0
    [ -z "${QUORVEL_WINE:-}" ] || frame=40
    (cd "$work" && exec "${viewer[@]}") &
    viewer_pid=$!
    local box
    box=$(find_window '^Quorvel MapViewer$') || { echo "the viewer did not show"; display_state; exit 1; }
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    WIDTH=0
    for _ in $(seq 300); do
        sleep 0.1
        win=$(xdotool search --onlyvisible --name '^Quorvel MapViewer$' 2>/dev/null | head -1) || continue
        [ -n "$win" ] || continue
        eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null)"
        [ "$WIDTH" = "$want_width" ] && ((HEIGHT <= want_height && HEIGHT >= want_height - frame)) && break
    done
    [ "$WIDTH" = "$want_width" ] || { echo "the main window did not appear (${WIDTH}x$HEIGHT)"; exit 1; }
    sleep 0.5
}

stop_process() {
    kill "$1"
    wait "$1" 2>/dev/null || true
}

stop_viewer() {
    stop_process "$viewer_pid"
    viewer_pid=
}

# Clicks a tool button by its left edge in twips (the row lies below the menu bar).
button() {
    xdotool mousemove $((X + $1 / 15 + 10)) $((Y + 32)) click 1
    sleep 0.8
}

shot() {
    xdotool mousemove $((X + 590)) $((Y + 790))
    sleep 0.6
    grab "$1"
}

grab() {
    local file="$artifacts/$shot_prefix$1"
    import -window root -crop "600x800+$X+$Y" +repage "$file"
    [ -s "$file" ] || { echo "no screenshot $file"; exit 1; }
    echo "saved $file"
}

start_sim() {
    "${sim[@]}" "$@" &
    sim_pid=$!
    sleep 0.5
}

stop_sim() {
    stop_process "$sim_pid"
    sim_pid=
}

# Fails unless the two screenshots differ in some pixel. The files alone
# would differ anyway: ImageMagick stamps each with its time.
differ() {
    local pixels
    pixels=$(compare -metric AE "$artifacts/$shot_prefix$1" "$artifacts/$shot_prefix$2" null: 2>&1 || true)
    [[ "$pixels" =~ ^[0-9.e+]+$ ]] || { echo "cannot compare $1 and $2: $pixels"; exit 1; }
    [ "$pixels" != 0 ] || { echo "$3"; exit 1; }
}

config English
start_viewer
shot viewer-plain.png
for left in 840 1180 2180 2500 2840; do button "$left"; done
shot viewer-layers.png
button 10
button 10
# Into the middle of the map: both scroll thumbs dragged along their bars.
drag() {
    xdotool mousemove $((X + $1)) $((Y + $2)) mousedown 1
    xdotool mousemove $((X + $1 + $3)) $((Y + $2 + $4))
    sleep 0.2
    xdotool mouseup 1
    sleep 0.5
}
drag 583 62 0 260
drag 22 723 210 0
shot viewer-zoom3.png
stop_viewer

# Water on the map at each zoom step, zoomed in by the wheel, which keeps the
# place under the pointer: the Elbe estuary near Cuxhaven from the start view
# (the Müritz on the way), then Lake Constance with the map scrolled south.
wheel_in_at() {  # wheel_in_at X Y NAME2 NAME3: steps 2 and 3 with that place under the pointer
    xdotool mousemove $((X + $1)) $((Y + $2)) click 4
    sleep 1.5
    grab "$3"
    xdotool click 4
    sleep 2
    grab "$4"
}
start_viewer
button 1520
shot viewer-water-1.png
wheel_in_at 215 150 viewer-water-2.png viewer-water-3.png
stop_viewer
start_viewer
button 1520
drag 583 62 0 700
shot viewer-water-1-south.png
wheel_in_at 248 654 viewer-water-2-south.png viewer-water-3-south.png
stop_viewer

config Deutsch 0 1
start_viewer
xdotool mousemove $((X + 230)) $((Y + 10)) click 1
sleep 0.8
grab viewer-german.png
xdotool key Escape
stop_viewer

# The aircraft's symbol as the user sees it: its yellow as white on black,
# how many pixels of it there are, and the middle of their box.
symbol_mask() {  # symbol_mask SHOT OUT
    convert "$artifacts/$shot_prefix$1" -fuzz 10% -fill black +opaque "rgb(255,226,0)" \
        -fill white -opaque "rgb(255,226,0)" -colorspace gray "$2"
}
white_pixels() {
    convert "$1" -format '%[fx:int(mean*w*h+0.5)]' info:
}
mask_middle() {
    convert "$1" -trim -format '%[fx:round(page.x+w/2)] %[fx:round(page.y+h/2)]\n' info:
}
# The turn (degrees clockwise, in steps of 5) that lays the reference mask of
# a symbol pointing up (a square about its middle) best onto the symbol of
# a mask about the place X Y: the way the icon points there.
icon_turn() {  # icon_turn REFERENCE MASK X Y
    convert "$2" -crop "41x41+$(($3 - 20))+$(($4 - 20))" +repage "$work/target.png"
    local turn cost best=0 least=
    for turn in $(seq 0 5 355); do
        convert "$1" -virtual-pixel black -distort SRT "$turn" "$work/turned.png"
        cost=$(compare -metric RMSE -dissimilarity-threshold 1 -subimage-search \
            "$work/target.png" "$work/turned.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
        if [ -z "$least" ] || awk -v c="$cost" -v l="$least" 'BEGIN { exit !(c < l) }'; then
            least=$cost best=$turn
        fi
    done
    echo "$best"
}
# Whether two directions (degrees) lie within a tolerance of each other.
turns_agree() {  # turns_agree A B TOLERANCE
    awk -v a="$1" -v b="$2" -v t="$3" \
        'BEGIN { d = (a - b) % 360; if (d < 0) d += 360; if (d > 180) d = 360 - d; exit !(d <= t) }'
}
# The way heading H (true, degrees) runs on the first zoom step's map at
# latitude L: a degree of longitude takes 9 parts of the map's width, one
# of latitude 8 parts of its height, and a degree of longitude is cos(L)
# times as long as one of latitude.
map_turn() {  # map_turn H L
    local size
    size=$(identify -format '%w %h' "$work/data/Normal_25.jpg")
    awk -v h="$1" -v l="$2" -v s="$size" 'BEGIN {
        split(s, wh, " "); pi = atan2(0, -1)
        across = wh[1] / 9 / cos(l * pi / 180); down = wh[2] / 8
        t = atan2(sin(h * pi / 180) * across, cos(h * pi / 180) * down) * 180 / pi
        printf "%d\n", (t < 0 ? t + 360 : t) + 0.5 }'
}
# Waits up to a time for the symbol to stand away from X Y; leaves the
# screenshot in NAME.
wait_for_symbol_away_from() {  # wait_for_symbol_away_from X Y SECONDS NAME
    local from_x=$1 from_y=$2 tries=$(($3 * 2)) name=$4 x y
    for _ in $(seq "$tries"); do
        sleep 0.5
        grab "$name" >/dev/null
        symbol_mask "$name" "$work/waiting.png"
        [ "$(white_pixels "$work/waiting.png")" -ge 40 ] || continue
        read -r x y < <(mask_middle "$work/waiting.png")
        (((x - from_x) ** 2 + (y - from_y) ** 2 > 400)) && return 0
    done
    return 1
}
# The pointer on the map, for the distance and bearing to it.
point_at() {
    xdotool mousemove $((X + $1)) $((Y + $2))
    sleep 0.6
}

# The pilot restarts the simulator. The stand-in holds the aircraft heading
# north at 3500 ft; it is killed: the icon stays grey where it was and the
# status line says the simulator is gone; it starts again elsewhere, heading
# south-east: the icon moves there by itself, no click, turned that way.
start_sim --at 51.2,10.4 --heading 0 --altitude 1066.8
config English
start_viewer
sleep 1.5
point_at 350 300
grab viewer-aircraft.png
symbol_mask viewer-aircraft.png "$work/north.png"
[ "$(white_pixels "$work/north.png")" -ge 40 ] || { echo "restart: no aircraft symbol"; exit 1; }
read -r north_x north_y < <(mask_middle "$work/north.png")
convert "$work/north.png" -crop "31x31+$((north_x - 15))+$((north_y - 15))" +repage "$work/reference.png"
stop_sim
sleep 2.5
grab viewer-sim-gone.png
symbol_mask viewer-sim-gone.png "$work/gone.png"
[ "$(white_pixels "$work/gone.png")" = 0 ] || { echo "restart: the symbol still live with the simulator gone"; exit 1; }
grey=$(convert "$artifacts/${shot_prefix}viewer-sim-gone.png" -crop "31x31+$((north_x - 15))+$((north_y - 15))" \
    +repage -fuzz 4% -fill white -opaque "rgb(168,168,168)" -fill black +opaque white \
    -format '%[fx:int(mean*w*h+0.5)]' info:)
[ "$grey" -ge 40 ] || { echo "restart: no grey symbol where the aircraft was ($grey pixels)"; exit 1; }
start_sim --at 52.3,12.2 --heading 135 --altitude 1066.8
wait_for_symbol_away_from "$north_x" "$north_y" 20 viewer-sim-back.png ||
    { echo "restart: the icon did not move again within 20 s"; exit 1; }
echo "restart: the icon moved again by itself"
point_at 350 300
grab viewer-sim-back.png
symbol_mask viewer-sim-back.png "$work/back.png"
read -r back_x back_y < <(mask_middle "$work/back.png")
turn=$(icon_turn "$work/reference.png" "$work/back.png" "$back_x" "$back_y")
expected=$(map_turn 135 52.3)
echo "heading: the icon points $turn degrees on the map; heading 135 runs $expected there"
turns_agree "$turn" "$expected" 10 || { echo "heading: the icon is not turned to the heading"; exit 1; }
stop_viewer
stop_sim
# The rings around the aircraft in the middle of the view at zoom step 2.
start_sim --at 51.2,10.4 --heading 0 --altitude 1066.8
config English 0 1
start_viewer
button 10
sleep 1.5
shot viewer-rings.png
# The rings' blue turned green, all else black: the count of green pixels.
rings=$(convert "$artifacts/${shot_prefix}viewer-rings.png" -fuzz 10% -fill "#00ff00" -opaque "rgb(20,60,170)" \
    -fuzz 0 -fill black +opaque "#00ff00" -format '%[fx:int(mean.g*w*h)]' info:)
echo "rings: $rings pixels"
[ "$rings" -gt 100 ] || { echo "rings: not drawn"; exit 1; }
stop_viewer
stop_sim

# The same readouts in German, the aircraft over Frankfurt heading west.
start_sim --at 50.05,8.57 --heading 270 --altitude 3048
config Deutsch
start_viewer
sleep 1.5
point_at 300 250
grab viewer-german-aircraft.png
stop_viewer
stop_sim

# Fast enough to cross several pixels of the map between two reads. The
# icon points the way it moves along the stand-in's route.
config English
start_sim --speed 20000
start_viewer
sleep 1.5
shot viewer-flying-1.png
sleep 2
shot viewer-flying-2.png
stop_viewer
stop_sim
symbol_mask viewer-flying-1.png "$work/flying-1.png"
symbol_mask viewer-flying-2.png "$work/flying-2.png"
read -r from_x from_y < <(mask_middle "$work/flying-1.png")
read -r to_x to_y < <(mask_middle "$work/flying-2.png")
track=$(awk -v dx=$((to_x - from_x)) -v dy=$((to_y - from_y)) \
    'BEGIN { t = atan2(dx, -dy) * 180 / atan2(0, -1); printf "%d\n", (t < 0 ? t + 360 : t) + 0.5 }')
turn=$(icon_turn "$work/reference.png" "$work/flying-2.png" "$to_x" "$to_y")
echo "route: the icon moved along $track degrees on the map and points $turn degrees"
turns_agree "$turn" "$track" 12 || { echo "route: the icon does not point along its route"; exit 1; }

# The RMSE (0 to 1) of two pictures of one size (compare exits 1 when they
# differ at all).
rmse() {
    { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed -n 's/.*(\(.*\)).*/\1/p'
}

# One wheel step in at the coast near Cuxhaven: the map around the pointer,
# shrunk to half, is the map that was around it before, and it matches there
# better than a little beside it.
config English
start_viewer
px=$((X + 215)) py=$((Y + 150))
xdotool mousemove "$px" "$py"
sleep 0.5
import -window root -crop "64x64+$((px - 32))+$((py - 32))" +repage "$work/wheel-before.png"
xdotool click 4
sleep 1.5
import -window root "$work/wheel-after-root.png"
convert "$work/wheel-after-root.png" -crop "600x800+$X+$Y" +repage "$artifacts/${shot_prefix}viewer-wheel.png"
echo "saved $artifacts/${shot_prefix}viewer-wheel.png"
around() {  # around DX DY: the zoomed picture about the pointer moved by DX, DY
    convert "$work/wheel-after-root.png" -crop "128x128+$((px - 64 + $1))+$((py - 64 + $2))" \
        +repage -resize 64x64 "$work/wheel-around.png"
    rmse "$work/wheel-before.png" "$work/wheel-around.png"
}
kept=$(around 0 0)
echo "wheel: RMSE $kept at the pointer"
for shift in "24 0" "-24 0" "0 24" "0 -24"; do
    # shellcheck disable=SC2086
    beside=$(around $shift)
    awk -v k="$kept" -v b="$beside" 'BEGIN { exit !(k < b) }' ||
        { echo "wheel: the map moved under the pointer ($kept, beside by $shift: $beside)"; exit 1; }
done
awk -v k="$kept" 'BEGIN { exit !(k < 0.12) }' ||
    { echo "wheel: the map under the pointer changed (RMSE $kept)"; exit 1; }
stop_viewer

# Following the stand-in's aircraft north-east of the first view; then a click
# into the vertical scroll bar turns following off, and config.ini says so.
start_sim --at 53.6,13.9
config English 1
start_viewer
sleep 1.5
grep -q '^FollowAircraft=1' "$work/config.ini" ||
    { echo "follow: turned off without a hand on the view"; exit 1; }
shot viewer-follow.png
xdotool mousemove $((X + 583)) $((Y + 500)) click 1
sleep 0.8
grep -q '^FollowAircraft=0' "$work/config.ini" ||
    { echo "follow: still on after a scroll by hand"; exit 1; }
echo "follow: off after a scroll by hand"
stop_viewer
stop_sim

# The stand-in flies its route fast: the trail is drawn behind the icon.
start_sim --speed 6000
config English 1
start_viewer
button 10
sleep 4
shot viewer-trail.png
# The trail's colour turned green, all else black: the count of green pixels.
trail=$(convert "$artifacts/${shot_prefix}viewer-trail.png" -fuzz 12% -fill "#00ff00" -opaque "rgb(200,30,160)" \
    -fuzz 0 -fill black +opaque "#00ff00" -format '%[fx:int(mean.g*w*h)]' info:)
echo "trail: $trail pixels"
[ "$trail" -gt 30 ] || { echo "trail: not drawn"; exit 1; }

stop_viewer
stop_sim

# map_at LAT LON: the window's pixel (MX, MY) over a position at zoom step 1,
# the view not scrolled; the map starts 43 pixels below the window's top.
map_at() {
    MX=$(awk -v lon="$2" 'BEGIN { printf "%d", (lon - 6) / 9 * 668 }')
    MY=$(awk -v lat="$1" 'BEGIN { printf "%d", (55 - lat) / 8 * 784 + 43 }')
}

# help_menu_left LANGUAGE: where the "?" menu stands in the menu bar, the
# last of it, after "Flight plan" and "Flights"; Wine's font is narrower.
help_menu_left() {
    case "$1${QUORVEL_WINE:+ wine}" in
    English) echo 366 ;;
    Deutsch) echo 407 ;;
    "English wine") echo 338 ;;
    *) echo 376 ;;
    esac
}

# ask_the_map LANGUAGE SUFFIX HELP_MENU_LEFT VIEW_MENU_LEFT
ask_the_map() {
    start_sim --at 50.3,8.2
    config "$1"
    start_viewer
    # Grid, water, cities, airfields, obstacles: the water lies over the markers.
    for left in 840 1520 2180 2500 2840; do button "$left"; done
    map_at 50.033333 8.570556  # Frankfurt's airport
    xdotool mousemove $((X + MX)) $((Y + MY))
    sleep 1.5
    grab "viewer-ask-tooltip-$2.png"
    xdotool click 1
    sleep 0.8
    shot "viewer-ask-place-$2.png"
    xdotool mousemove $((X + $4)) $((Y + 8)) click 1
    sleep 0.8
    grab "viewer-ask-menu-$2.png"
    xdotool key Escape
    sleep 0.3
    xdotool key ctrl+f
    xdotool type --delay 60 muenchen
    sleep 0.8
    grab "viewer-ask-search-$2.png"
    xdotool key Return
    sleep 1
    shot "viewer-ask-found-$2.png"
    xdotool key ctrl+f
    xdotool type --delay 60 EDDF
    sleep 0.8
    grab "viewer-ask-eddf-$2.png"
    xdotool key Escape
    sleep 0.3
    button 1180  # terrain
    xdotool mousemove $((X + $3)) $((Y + 8)) click 1
    sleep 0.5
    xdotool mousemove $((X + $3 + 20)) $((Y + 30)) click 1
    sleep 0.8
    shot "viewer-ask-legend-$2.png"
    stop_viewer
    stop_sim
    start_viewer
    for left in 2180 2500 2840; do button "$left"; done
    map_at 51.45 7.1  # the Ruhr
    xdotool mousemove $((X + MX)) $((Y + MY)) click 4
    sleep 1.5
    drag 150 400 200 0  # the Ruhr into the middle of the view
    shot "viewer-ask-labels-$2.png"
    stop_viewer
}
# The start-up's box, shot as it greets the user; ticked, the next start
# goes straight to the map.
startup_box() {  # startup_box LANGUAGE SUFFIX
    config "$1"
    (cd "$work" && exec "${viewer[@]}") &
    viewer_pid=$!
    local box
    box=$(find_window '^Quorvel MapViewer$') || { echo "no start-up box"; exit 1; }
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$box")"
    import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage \
        "$artifacts/${shot_prefix}viewer-startup-box-$2.png"
    echo "saved $artifacts/${shot_prefix}viewer-startup-box-$2.png"
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Tab space Return
    sleep 1
    grep -q '^HideStartUpBox=1' "$work/config.ini" || { echo "box: the tick not kept"; exit 1; }
    stop_viewer
}
if [ -z "${QUORVEL_WINE:-}" ]; then
    startup_box English en
    startup_box Deutsch de
    # Started again with the tick kept: the main window, no box.
    (cd "$work" && exec "${viewer[@]}") &
    viewer_pid=$!
    win=$(find_window '^Quorvel MapViewer$') || { echo "the viewer did not show"; exit 1; }
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$win")"
    [ "$WIDTH" = 600 ] || { echo "a box showed though its tick was kept (${WIDTH}x$HEIGHT)"; exit 1; }
    stop_viewer
fi

ask_the_map English en "$(help_menu_left English)" 194
differ viewer-ask-tooltip-en.png viewer-ask-place-en.png "no place panel"
differ viewer-ask-place-en.png viewer-ask-found-en.png "search: nothing chosen"
ask_the_map Deutsch de "$(help_menu_left Deutsch)" 254

# The plan the last run had open, opened again at the start (config.ini
# names it; relative to the program's folder, which works under Wine too):
# the route's violet on the map. A waypoint pressed on is dragged, not the
# map: the map stays, the route changes.
cat >"$work/Rundflug.PLN" <<'PLN'
[flightplan]
title=Rundflug
description=EDDF, EDDN
type=VFR
routetype=0
cruising_altitude=4500
departure_id=EDDF, N50* 01.98', E008* 34.26', +000364.00
destination_id=EDDN, N49* 29.90', E011* 04.70', +001046.00
departure_name=Frankfurt
destination_name=Nuernberg
waypoint.0=EDDF, A, N50* 01.98', E008* 34.26', +000364.00, 
waypoint.1=CHA, V, N49* 55.30', E009* 02.40', +004500.00, 
waypoint.2=WP1, U, N49* 40.00', E009* 50.00', +004500.00, 
waypoint.3=EDDN, A, N49* 29.90', E011* 04.70', +001046.00, 
PLN
route_pixels() {  # route_pixels SHOT: the route's violet turned green, counted
    convert "$artifacts/$shot_prefix$1" -fuzz 10% -fill "#00ff00" -opaque "rgb(120,40,210)" \
        -fuzz 0 -fill black +opaque "#00ff00" -format '%[fx:int(mean.g*w*h)]' info:
}
for language in English Deutsch; do
    suffix=en; [ $language = Deutsch ] && suffix=de
    config $language
    # The route's layer as the last run left it: on.
    sed -i 's/^ScaleBar=.*/&\nRoute=1/' "$work/config.ini"
    printf 'FlightPlanFile=Rundflug.PLN\n' >>"$work/config.ini"
    start_viewer
    shot viewer-plan-$suffix.png
    route=$(route_pixels viewer-plan-$suffix.png)
    echo "plan: $route pixels of the route"
    [ "$route" -gt 100 ] || { echo "plan: the reopened plan's route not drawn"; exit 1; }
    if [ $language = English ]; then
        map_at 49.666667 9.833333  # WP1
        drag "$MX" "$MY" 0 60
        shot viewer-plan-dragged-en.png
        differ viewer-plan-en.png viewer-plan-dragged-en.png "plan: the drag changed nothing"
        # A corner of the map far from the route, the same before and after.
        map_at 53.5 6.5
        for name in viewer-plan-en viewer-plan-dragged-en; do
            convert "$artifacts/$shot_prefix$name.png" -crop "80x80+$MX+$MY" +repage "$work/$name-corner.png"
        done
        moved=$(compare -metric AE "$work/viewer-plan-en-corner.png" "$work/viewer-plan-dragged-en-corner.png" null: 2>&1 || true)
        [ "$moved" = 0 ] || { echo "plan: the drag on a waypoint moved the map ($moved pixels)"; exit 1; }
    fi
    stop_viewer
done

# The first start on this screen (1600 x 1200): the whole map of step 1 and
# the bars and rows around it, no scroll bar.
config English
sed -i '/^\[Ansicht\]/,$d' "$work/config.ini"
map_size=$(identify -format '%w %h' "$work/data/Normal_25.jpg")
read -r map_w map_h <<<"$map_size"
open_w=$((map_w + 25)) open_h=$(((map_h * 15 + 1945 + 14) / 15))
start_viewer "$open_w" "$open_h"
xdotool mousemove $((X + open_w - 5)) $((Y + open_h - 5))
sleep 0.6
import -window root -crop "${open_w}x$open_h+$X+$Y" +repage "$artifacts/${shot_prefix}viewer-opening.png"
echo "saved $artifacts/${shot_prefix}viewer-opening.png"
stop_viewer

# The zoom buttons at the ends, on the designed window.
for language in English Deutsch; do
    config $language
    suffix=en help_menu=$(help_menu_left $language)
    [ $language = Deutsch ] && suffix=de
    start_viewer
    shot viewer-zoom-ends-$suffix.png
    if [ $language = English ]; then
        xdotool mousemove $((X + 20)) $((Y + 10)) click 1
        sleep 0.8
        grab viewer-states-en.png
        xdotool key Escape
    fi
    xdotool mousemove $((X + help_menu)) $((Y + 10)) click 1
    sleep 0.5
    xdotool key Up Return
    sleep 0.8
    shot viewer-info-$suffix.png
    stop_viewer
done

# The smallest window the viewer allows (asked for 300 x 250), every layer
# and the legend on: nothing cut, at 96 dpi and at 144 (Qt's scale 1.5).
# Under Wine the scale is Windows' own (the installer's run shoots both
# programs at 144 DPI), not Qt's.
smallest_runs=("English en 1" "Deutsch de 1")
[ -n "${QUORVEL_WINE:-}" ] || smallest_runs+=("Deutsch de-144dpi 1.5")
for run in "${smallest_runs[@]}"; do
    read -r language suffix scale <<<"$run"
    config $language
    sed -i 's/^WindowWidth=.*/WindowWidth=4500/; s/^WindowHeight=.*/WindowHeight=3750/' \
        "$work/config.ini"
    printf 'ShowGrid=1\nShowWater=1\nShowAirfields=1\nShowObjects=1\nShowCities=1\n' \
        >>"$work/config.ini"
    help_menu=$(help_menu_left $language)
    small_w=$(awk -v s="$scale" 'BEGIN { printf "%d", 600 * s }')
    small_h=$(awk -v s="$scale" 'BEGIN { printf "%d", 560 * s }')
    QT_SCALE_FACTOR=$scale start_viewer "$small_w" "$small_h"
    xdotool mousemove $((X + help_menu * small_w / 600)) $((Y + 10 * small_h / 560)) click 1
    sleep 0.5
    xdotool key Down Return
    xdotool mousemove $((X + small_w - 5)) $((Y + small_h - 5))
    sleep 0.8
    import -window root -crop "${small_w}x$small_h+$X+$Y" +repage \
        "$artifacts/${shot_prefix}viewer-smallest-$suffix.png"
    echo "saved $artifacts/${shot_prefix}viewer-smallest-$suffix.png"
    stop_viewer
done

# The state view: Hessen, the seventh of the tool bar's list, its line over
# the map's top (its light yellow), kept at zoom step 2, gone once left.
for language in English Deutsch; do
    config $language 0 1
    suffix=en; [ $language = Deutsch ] && suffix=de
    start_viewer
    button 8460
    xdotool key Down Down Down Down Down Down Down Return
    sleep 1
    shot viewer-state-$suffix.png
    button 10
    shot viewer-state-step2-$suffix.png
    line=$(convert "$artifacts/${shot_prefix}viewer-state-step2-$suffix.png" \
        -format '%[pixel:p{440,48}]' info:)
    [ "$line" = "srgb(255,245,200)" ] || { echo "state view: no line at step 2 ($line)"; exit 1; }
    xdotool mousemove $((X + 531)) $((Y + 56)) click 1
    sleep 1
    shot viewer-state-left-$suffix.png
    line=$(convert "$artifacts/${shot_prefix}viewer-state-left-$suffix.png" \
        -format '%[pixel:p{440,48}]' info:)
    [ "$line" != "srgb(255,245,200)" ] || { echo "state view: the line stays once left"; exit 1; }
    stop_viewer
done

# A broken install: objects.jpg missing from a data folder of its own.
broken=$scratch/broken
mkdir -p "$broken/data"
for file in "$package"/data/*; do
    [ "$(basename "$file")" = objects.jpg ] || ln -s "$file" "$broken/data/"
done
[ -n "${QUORVEL_WINE:-}" ] || cp "$work/QuorvelMapViewer" "$broken/"
[ -n "${QUORVEL_WINE:-}" ] && cp -r "$work"/*.exe "$work"/*.dll "$work"/platforms "$broken/" 2>/dev/null || true
saved_work=$work
work=$broken
for language in English Deutsch; do
    config $language
    suffix=en; [ $language = Deutsch ] && suffix=de
    start_viewer
    sleep 0.5
    shot viewer-install-$suffix.png
    stop_viewer
done
work=$saved_work

# Each command has changed what the window shows.
differ viewer-plain.png viewer-layers.png "layers not shown"
differ viewer-layers.png viewer-zoom3.png "zoom not shown"
differ viewer-plain.png viewer-water-1.png "water not shown"
differ viewer-plain.png viewer-aircraft.png "no aircraft"
differ viewer-aircraft.png viewer-rings.png "no rings and scale bar"
differ viewer-flying-1.png viewer-flying-2.png "the aircraft did not move"
exit 0
