#!/usr/bin/env bash
# Starts the real viewer under the X display the test run provides, drives it
# with xdotool and saves screenshots into $QUORVEL_ARTIFACTS:
#   viewer-plain.png     the plain map after start-up
#   viewer-layers.png    grid, terrain, cities, airfields and obstacles on
#   viewer-zoom3.png     the same at zoom step 3
#   viewer-german.png    German texts, the view menu open
#   viewer-aircraft.png  the aircraft of the stand-in simulator over the map
#   viewer-wheel.png     one wheel step in over the coast of the North Sea
#   viewer-follow.png    the view following the stand-in's aircraft
#   viewer-trail.png     the trail of the stand-in's aircraft flying its route
# and checks two things as a user sees them: the wheel keeps the map under the
# pointer in place, and a scroll by hand turns following off.
# Usage: screenshots.sh VIEWER_EXE SIM_EXE PACKAGE_FOLDER DEFAULT_ARTIFACTS
# Exits 77 (skipped) without a display or xdotool.
set -euo pipefail
viewer_exe=$1 sim_exe=$2 package=$3
artifacts=${QUORVEL_ARTIFACTS:-$4}

[ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1 || { echo "no X display"; exit 77; }
command -v xdotool >/dev/null && command -v import >/dev/null || { echo "no xdotool"; exit 77; }
mkdir -p "$artifacts"

work=$(mktemp -d)
# The simulator link meets the stand-in in a session folder of this run only.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
cp "$viewer_exe" "$work/"
ln -s "$package/data" "$work/data"
viewer_pid= sim_pid=
cleanup() {
    local pid
    for pid in $viewer_pid $sim_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

config() {
    printf '[Sprache]\nLanguage=%s\nFollowAircraft=%s\n\n[Daten]\nSchluessel=RJ0937\n' \
        "$1" "${2:-0}" >"$work/config.ini"
}

# Starts the viewer, closes the message box of its start-up with Return and
# leaves the window's id in $win and its place in $X, $Y.
start_viewer() {
    (cd "$work" && exec ./QuorvelMapViewer) &
    viewer_pid=$!
    local box
    box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvel MapViewer$' | head -1)
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    WIDTH=0
    for _ in $(seq 100); do
        sleep 0.1
        win=$(xdotool search --onlyvisible --name '^Quorvel MapViewer$' | head -1) || continue
        [ -n "$win" ] || continue
        eval "$(xdotool getwindowgeometry --shell "$win")"
        [ "$WIDTH" = 600 ] && [ "$HEIGHT" = 800 ] && break
    done
    [ "$WIDTH" = 600 ] || { echo "the main window did not appear"; exit 1; }
    sleep 0.5
}

stop_viewer() {
    kill "$viewer_pid"
    wait "$viewer_pid" 2>/dev/null || true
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
    import -window root -crop "600x800+$X+$Y" +repage "$artifacts/$1"
    [ -s "$artifacts/$1" ] || { echo "no screenshot $1"; exit 1; }
    echo "saved $artifacts/$1"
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

config Deutsch
start_viewer
xdotool mousemove $((X + 230)) $((Y + 10)) click 1
sleep 0.8
import -window root -crop "600x800+$X+$Y" +repage "$artifacts/viewer-german.png"
echo "saved $artifacts/viewer-german.png"
xdotool key Escape
stop_viewer

"$sim_exe" --at 51.2,10.4 &
sim_pid=$!
sleep 0.5
config English
start_viewer
sleep 1.5
shot viewer-aircraft.png
stop_viewer
kill "$sim_pid"
wait "$sim_pid" 2>/dev/null || true
sim_pid=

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
convert "$work/wheel-after-root.png" -crop "600x800+$X+$Y" +repage "$artifacts/viewer-wheel.png"
echo "saved $artifacts/viewer-wheel.png"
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
"$sim_exe" --at 53.6,13.9 &
sim_pid=$!
sleep 0.5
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
kill "$sim_pid"
wait "$sim_pid" 2>/dev/null || true

# The stand-in flies its route fast: the trail is drawn behind the icon.
"$sim_exe" --speed 6000 &
sim_pid=$!
sleep 0.5
config English 1
start_viewer
button 10
sleep 4
shot viewer-trail.png
# The trail's colour turned green, all else black: the count of green pixels.
trail=$(convert "$artifacts/viewer-trail.png" -fuzz 12% -fill "#00ff00" -opaque "rgb(200,30,160)" \
    -fuzz 0 -fill black +opaque "#00ff00" -format '%[fx:int(mean.g*w*h)]' info:)
echo "trail: $trail pixels"
[ "$trail" -gt 30 ] || { echo "trail: not drawn"; exit 1; }

# Each command has changed what the window shows.
cmp -s "$artifacts/viewer-plain.png" "$artifacts/viewer-layers.png" && { echo "layers not shown"; exit 1; }
cmp -s "$artifacts/viewer-layers.png" "$artifacts/viewer-zoom3.png" && { echo "zoom not shown"; exit 1; }
cmp -s "$artifacts/viewer-plain.png" "$artifacts/viewer-aircraft.png" && { echo "no aircraft"; exit 1; }
exit 0
