# Starts a private Xvfb and exports its DISPLAY; stop_xvfb ends it.
# Xvfb picks a free display number itself (-displayfd) and reports it once
# it accepts clients: a number chosen here could be taken by a server of a
# parallel run between the choice and the start.
start_xvfb() {
    local ready log="${QUORVEL_ARTIFACTS:-/tmp}/xvfb.log"
    ready=$(mktemp)
    # Its own words go where a failed run can be read afterwards.
    mkdir -p "$(dirname "$log")"
    # -noreset: by default the server resets when its last client goes, and
    # a program starting in that moment can't connect ("could not connect to
    # display"), as the screenshot runs met between one program and the next.
    # The screen holds the viewer's window at 144 DPI (900 x 1200) whole.
    Xvfb -displayfd 3 -screen 0 2048x1536x24 -nolisten tcp -noreset 3>"$ready" >/dev/null 2>>"$log" &
    XVFB_PID=$!
    for _ in $(seq 100); do
        if [ -s "$ready" ]; then
            export DISPLAY=":$(head -n1 "$ready")"
            rm -f "$ready"
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$ready"
    echo "could not start Xvfb" >&2
    return 1
}

# A private X server for a script's own programs, so that nothing another
# program left on a shared display (windows, clients, a server gone) can spoil
# the run; without Xvfb, the caller's display, if there is one.
own_display() {
    { command -v Xvfb >/dev/null && start_xvfb; } || [ -n "${DISPLAY:-}" ]
}

stop_xvfb() {
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
}

# find_window TITLE: the id of a visible window whose title matches the
# pattern TITLE, waiting up to a minute. xdotool's own --sync wait gives up
# with an X error when some other window goes while it looks, as Wine's
# short-lived windows at a program's start do.
find_window() {
    local title=$1 id _
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Says whether the X display still answers, and how many clients it serves,
# for the message of a window that did not show.
display_state() {
    if xdpyinfo >/dev/null 2>&1; then
        echo "the display $DISPLAY answers; its windows: $(xlsclients 2>/dev/null | wc -l)"
    else
        echo "the display $DISPLAY does not answer"
    fi
}

# Waits up to five seconds for a command to succeed: a window answers
# events in its own time.
wait_for() {
    local _
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
