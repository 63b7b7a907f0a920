# A persistent wineserver for the Windows tests. Wine's background services
# must not inherit CTest's output pipe, or the run hangs: boot the prefix
# once with its output sent away, before CTest starts.
export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-$PWD/build/wineprefix}"

start_wine() {
    mkdir -p "$WINEPREFIX"
    /usr/lib/wine/wineserver -p >/dev/null 2>&1
    /usr/lib/wine/wine64 wineboot >/dev/null 2>&1 </dev/null
}

stop_wine() {
    /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
}
