# shellcheck shell=bash
# What every script that drives the real programs under X begins with.
# Sourced as
#   source ".../scripts/lib/gui-test.sh" NAME
# it gives the X server helpers of xvfb.sh, `fail MESSAGE`, which ends the
# script with NAME and MESSAGE on stderr, and gui_test_display. The caller
# sets its own shell options first (set -euo pipefail).

# Sourced files find their neighbours beside this one.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
gui_test_name=$1

fail() {
    echo "$gui_test_name: $*" >&2
    exit 1
}

# The Linux programs run on an X server of their own, stopped at the script's
# exit (a trap of the caller's own replaces that; its cleanup calls
# stop_xvfb); Wine's programs (QUORVEL_WINE set) on the display of Wine's
# running desktop. Exits 77 (skipped) without a display, xdotool or
# ImageMagick.
gui_test_display() {
    [ -n "${QUORVEL_WINE:-}" ] || own_display || true
    trap stop_xvfb EXIT
    if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null || ! command -v import >/dev/null; then
        echo "no X display, xdotool or ImageMagick: skipped"
        exit 77
    fi
}
