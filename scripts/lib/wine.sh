# A persistent wineserver for the Windows tests. Wine's background services
# must not inherit CTest's output pipe, or the run hangs: boot the prefix
# once with its output sent away, before CTest starts.
export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-$PWD/build/wineprefix}"
QUORVEL_WINE_DIR="${QUORVEL_WINE_DIR:-/usr/lib/wine}"

# Fails, with a message, unless Wine runs a Windows process to its end: a
# run whose Windows tests can't start must not pass for one without them.
start_wine() {
    mkdir -p "$WINEPREFIX"
    "$QUORVEL_WINE_DIR/wineserver" -p >/dev/null 2>&1 || true
    "$QUORVEL_WINE_DIR/wine64" wineboot >/dev/null 2>&1 </dev/null || true
    local answer
    answer=$("$QUORVEL_WINE_DIR/wine64" cmd.exe /c echo wine-ready 2>/dev/null </dev/null | tr -d '\r') || true
    if [ "$answer" != wine-ready ]; then
        echo "Wine could not start a Windows process ($QUORVEL_WINE_DIR/wine64, WINEPREFIX=$WINEPREFIX)" >&2
        return 1
    fi
}

stop_wine() {
    "$QUORVEL_WINE_DIR/wineserver" -k >/dev/null 2>&1 || true
}
