# Checks of the Windows package that several black-box runs share. Sourcing
# this file defines functions only; they need `fail MESSAGE` (gui-test.sh).

# ini_value FILE SECTION KEY: the value as the profile functions read it
# (section and key in any letter case, blanks around the value dropped);
# empty when missing.
ini_value() {
    tr -d '\r' <"$1" | awk -v section="$2" -v key="$3" '
        /^[ \t]*\[/ { name = $0; gsub(/^[ \t]*\[|\][ \t]*$/, "", name); inside = tolower(name) == tolower(section); next }
        inside && index($0, "=") {
            k = substr($0, 1, index($0, "=") - 1); gsub(/^[ \t]+|[ \t]+$/, "", k)
            if (tolower(k) == tolower(key)) { v = substr($0, index($0, "=") + 1); gsub(/^[ \t]+|[ \t]+$/, "", v); print v; exit }
        }'
}

# check_program_resources EXE NAME VERSION: the icon (16 to 256 pixels), the
# version information (product Quorvel, the program's name, the project's
# version) and the manifest (asInvoker, per-monitor DPI v2, the supported
# Windows, no change of the ANSI code page), read from the file.
check_program_resources() {
    local exe=$1 name=$2 version=$3 program
    program=$(basename "$exe")
    local icon sizes
    icon=$(mktemp)
    wrestool -x -t14 "$exe" >"$icon" 2>/dev/null || fail "$program has no icon"
    sizes=$(icotool -l "$icon" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
    rm -f "$icon"
    [ "$sizes" = "16 24 32 48 64 128 256 " ] || fail "$program's icon has the sizes $sizes"
    local info
    info=$(wrestool -x --raw -t16 "$exe" 2>/dev/null | tr -d '\000')
    local value
    for value in "ProductName" "Quorvel" "FileDescription" "$name" "FileVersion" "$version" \
        "ProductVersion" "$version" "OriginalFilename" "$program"; do
        grep -qF -- "$value" <<<"$info" || fail "$program's version information lacks '$value'"
    done
    local manifest
    manifest=$(wrestool -x --raw -t24 "$exe" 2>/dev/null)
    for value in 'level="asInvoker"' '>PerMonitorV2<' '<supportedOS Id='; do
        grep -qF -- "$value" <<<"$manifest" || fail "$program's manifest lacks $value"
    done
    if grep -qi '<activeCodePage' <<<"$manifest"; then
        fail "$program's manifest changes the ANSI code page"
    fi
    echo "$program: icon 16 to 256 pixels, version $version, manifest asInvoker, PerMonitorV2"
}

# window_shot FOLDER EXE TITLE FILE: starts FOLDER\EXE under Wine from its
# folder, answers the message box a program shows first (the viewer's), takes
# a screenshot of its main window (titled TITLE) into FILE once its size
# holds, and ends it.
window_shot() {
    local folder=$1 exe=$2 title=$3 file=$4 pid wid= w box _
    (cd "$folder" && exec "${QUORVEL_WINE_DIR:-/usr/lib/wine}/wine64" "./$exe" 2>/dev/null) &
    pid=$!
    for _ in $(seq 300); do
        # A message box is small: the main window is the large one.
        wid= box=
        for w in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)"
            if [ "${WIDTH:-0}" -ge 400 ]; then wid=$w; else box=$w; fi
        done
        if [ -n "$box" ]; then
            xdotool windowfocus --sync "$box" 2>/dev/null || true
            xdotool key Return
        elif [ -n "$wid" ]; then
            break
        fi
        sleep 0.2
    done
    [ -n "$wid" ] || { kill "$pid"; fail "$exe showed no window '$title'"; }
    # A window may take its working size late in its start-up: wait until
    # its size holds for a second.
    local size last= steady=0
    for _ in $(seq 50); do
        size=$(xdotool getwindowgeometry "$wid" 2>/dev/null | sed -n 's/.*Geometry: //p')
        if [ "$size" = "$last" ]; then
            steady=$((steady + 1))
            [ "$steady" -ge 5 ] && break
        else
            steady=0 last=$size
        fi
        sleep 0.2
    done
    import -window "$wid" "$file"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "screenshot $file ($size)"
}

# check_no_notice SHOT: the manager's window in the screenshot SHOT shows no
# notice: nothing of a notice's ground (warning, error, info) lies above its
# client area, the window's bottom 415 pixels.
check_no_notice() {
    local shot=$1 width height found
    read -r width height < <(identify -format '%w %h\n' "$shot")
    ((height > 415)) || fail "$(basename "$shot") is no manager window (${width}x$height)"
    found=$(convert "$shot" -crop "${width}x$((height - 415))+0+0" +repage txt:- |
        grep -ciE '#(FFF4CE|FCE1DC|E1EDFA)' || true)
    [ "$found" = 0 ] || fail "the manager showed a notice at its first start ($(basename "$shot"))"
}
