#!/usr/bin/env bash
# The real Quorvel Manager run by a user who may not write its install
# folder nor the scenery folder (an unprivileged user, the folders the
# superuser's, read-only): the notice of the places it may not write shows
# at start, before any click; a click on Bayern and Save then change nothing
# on disk, lose nothing, and the save report says "Access denied".
#   app_readonly_blackbox.sh BIN_DIR IMAGES_DIR ARTIFACTS_DIR
# Run by the superuser, the program runs as the user nobody (setpriv); run by
# anyone else, as that user with the folders made read-only. Screenshots:
# manager-readonly-start.png, manager-readonly-saved.png and
# manager-readonly-list.png. Exits 77 (skipped) without Xvfb or a display,
# xdotool and ImageMagick.
set -euo pipefail

bin=$1 images=$2 artifacts=${QUORVEL_ARTIFACTS:-$3}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../scripts/lib/demo-manager.sh"
source "$here/../../../scripts/lib/gui-test.sh" "manager read-only"

gui_test_display

work=$(mktemp -d)
pid=
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
    stop_xvfb
}
trap cleanup EXIT
mkdir -p "$artifacts"

manager_demo_install "$work/demo" "$bin" "$images" en
install=$work/demo/manager
scenery=$work/demo/scenery
# The whole tree readable, nothing in it writable by the user who runs it.
chmod 755 "$work"
chmod -R a+rX,go-w "$work/demo"
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env --)
else
    as_user=()
    chmod -R a-w "$install" "$scenery"
fi

snapshot() {
    (cd "$work/demo" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}
before=$(snapshot)

"${as_user[@]}" env DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" \
    "$install/QuorvelManager" 2>"$work/stderr.log" &
pid=$!
wid=$(find_window '^Quorvel Manager$') || { cat "$work/stderr.log" >&2; display_state; fail "the window did not show"; }
sleep 0.8
eval "$(xdotool getwindowgeometry --shell "$wid")"  # X Y WIDTH HEIGHT
import -window "$wid" "$artifacts/manager-readonly-start.png"
echo "screenshot $artifacts/manager-readonly-start.png"

# The designed client area is the window's bottom 415 pixels; the notices
# lie above it, under the menu bar, which alone is about 20 high.
client_top=$((Y + HEIGHT - 415))
[ $((HEIGHT - 415)) -gt 40 ] ||
    fail "no notice above the client area (window ${WIDTH}x$HEIGHT): the refused places went unsaid"

click() {
    xdotool mousemove $((X + $1)) $((client_top + $2)) click 1
    sleep 0.6
}
click $((8 + 127)) $((1 + 230))   # Bayern, whose write of config.ini is refused
click $((304 + 32)) $((390 + 8))  # lblSave: every rename is refused
import -window "$wid" "$artifacts/manager-readonly-saved.png"
echo "screenshot $artifacts/manager-readonly-saved.png"
kill -0 "$pid" || fail "the manager ended"

click $((8 + 100)) $((390 + 8))   # lblStatus: the list of the save's files
list=$(find_window '^Quorvel Manager: files of the last save$') || fail "no list of the save's files"
sleep 0.4
import -window "$list" "$artifacts/manager-readonly-list.png"
echo "screenshot $artifacts/manager-readonly-list.png"

[ "$(snapshot)" = "$before" ] || fail "a file of the install or the scenery changed"
echo "passed"
