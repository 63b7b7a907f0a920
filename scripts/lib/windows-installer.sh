#!/usr/bin/env bash
# The Windows installer as a pilot meets it, in a fresh Wine prefix that
# holds Flight Simulator 2004 (its registry entry and folder, in the default
# place under Program Files (x86)):
#   1. its first page in German and in English, as the system's language is;
#      a silent install: every file where it belongs, config.ini with the
#      package's scenery folder, the Start-menu entries, the uninstall entry,
#      and the programs' icon, version information and manifest;
#   2. both programs started from their Start-menu entries, the manager
#      without any notice; Quorvel Manager driven from the install folder
#      (the manager's black box), then both programs' windows at 96 and at
#      144 DPI;
#   3. an update over a config.ini with BY=0, a custom add-on folder and a
#      key taken out: the first two kept, the key back;
#   4. the uninstaller: programs, entries and keys gone, config.ini and the
#      scenery files kept;
#   5. a silent install with both folders on the command line.
#   windows-installer.sh SETUP WINDOWS_BIN_DIR ARTIFACTS_DIR
# WINDOWS_BIN_DIR holds the Windows build's demo scenery tool. Needs DISPLAY;
# runs a wineserver of its own for the prefix build/wineprefix-installer.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$repo/scripts/lib/gui-test.sh" "windows installer"
source "$repo/scripts/lib/windows-checks.sh"

setup=$1 bin=$2 artifacts=$3
export WINEPREFIX="$repo/build/wineprefix-installer"
source "$repo/scripts/lib/wine.sh"
wine=("$QUORVEL_WINE_DIR/wine64")

fs2004='C:\Program Files (x86)\Microsoft Games\Flight Simulator 9'
install_win="$fs2004\\Addon Scenery\\Quorvel"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel'

# The Unix path of a path on Wine's drive C:.
unix_path() {
    local path=${1#C:\\}
    echo "$WINEPREFIX/drive_c/${path//\\//}"
}
install=$(unix_path "$install_win")
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvel"

# The value of a registry entry, as `reg query` prints it; empty when missing.
reg_value() {
    "${wine[@]}" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v name="$2" '$1 == name { sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print }'
}

# The fake simulator: its folder, and its key in the 32-bit view of HKLM,
# where a 32-bit FS2004 registers on 64-bit Windows.
fake_fs2004() {
    mkdir -p "$(unix_path "$fs2004\\Addon Scenery")"
    "${wine[@]}" reg add 'HKLM\SOFTWARE\Microsoft\Microsoft Games\Flight Simulator\9.0' \
        /v 'EXE Path' /t REG_SZ /d "$fs2004\\" /reg:32 /f >/dev/null 2>&1 ||
        fail "could not write FS2004's registry entry"
}

# The installer's first page in the system's language: German on a German
# system, English elsewhere (the window's title tells which), for a person
# to look at.
installer_pages() {
    local lang title pid wid
    for lang in de en; do
        if [ "$lang" = de ]; then
            title='^Installation von Quorvel '
            (LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 exec "${wine[@]}" "$setup" </dev/null >/dev/null 2>&1) &
        else
            title='^Quorvel .* Setup'
            (LANG=C.UTF-8 LC_ALL=C.UTF-8 exec "${wine[@]}" "$setup" </dev/null >/dev/null 2>&1) &
        fi
        pid=$!
        wid=$(find_window "$title") || { kill "$pid"; fail "the installer showed no window '$title'"; }
        sleep 1
        import -window "$wid" "$artifacts/windows-installer-$lang.png"
        echo "screenshot $artifacts/windows-installer-$lang.png"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        # The window goes with its process.
        local _
        for _ in $(seq 50); do
            xdotool search --onlyvisible --name "$title" >/dev/null 2>&1 || break
            sleep 0.1
        done
    done
}

run_setup() {
    "${wine[@]}" "$setup" /S </dev/null >/dev/null 2>&1 || fail "the silent install failed ($?)"
}

check_installed() {
    local missing=() file
    while IFS= read -r file; do
        [ -f "$install/$file" ] || missing+=("$file")
    done < <(cd "$repo/data/package" && find Images data -type f
             printf '%s\n' QuorvelManager.exe QuorvelMapViewer.exe Uninstall.exe config.ini \
                 licences/README.txt licences/Qt-LGPL-3.0-only.txt translations/qtbase_de.qm)
    ((${#missing[@]} == 0)) || fail "the install lacks ${missing[*]}"
    [ -d "$install/Scenery" ] || fail "the scenery folder was not made"
    [ "$(ini_value "$install/config.ini" PATH Quorvel)" = "$install_win\\Scenery" ] ||
        fail "config.ini's [PATH] Quorvel is '$(ini_value "$install/config.ini" PATH Quorvel)'"
    [ "$(ini_value "$install/config.ini" CONFIG BY)" = 1 ] || fail "the states are not on at first"
    [ -n "$(ini_value "$install/config.ini" Daten Schluessel)" ] || fail "config.ini lacks the key"
    # Both programs start in the installer's language, each as it stores it.
    local languages
    languages="$(ini_value "$install/config.ini" CONFIG Language)/$(ini_value "$install/config.ini" Sprache Language)"
    case "$languages" in
        de/Deutsch | en/English) ;;
        *) fail "the manager's and the viewer's languages differ: $languages" ;;
    esac
    local link
    for link in "Quorvel Manager.lnk" "Quorvel MapViewer.lnk"; do
        [ -s "$start_menu/$link" ] || fail "no Start-menu entry $link"
    done
    local name expected
    for name in DisplayName DisplayVersion Publisher DisplayIcon InstallLocation UninstallString \
        EstimatedSize; do
        [ -n "$(reg_value "$uninstall_key" "$name")" ] || fail "the uninstall entry lacks $name"
    done
    expected=$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")
    [ "$(reg_value "$uninstall_key" DisplayVersion)" = "$expected" ] || fail "DisplayVersion is not $expected"
    [ "$(reg_value "$uninstall_key" Publisher)" = Quorvel ] || fail "the publisher is not Quorvel"
    [ "$(reg_value "$uninstall_key" InstallLocation)" = "$install_win" ] ||
        fail "InstallLocation is '$(reg_value "$uninstall_key" InstallLocation)'"
    check_program_resources "$install/QuorvelManager.exe" "Quorvel Manager" "$expected"
    check_program_resources "$install/QuorvelMapViewer.exe" "Quorvel MapViewer" "$expected"
    echo "windows installer: installed into $install_win"
}

# Each Start-menu entry starts its program, as a click on it does; the
# manager's first start shows no notice.
start_from_start_menu() {
    local entry title wid pid
    for entry in "Quorvel Manager" "Quorvel MapViewer"; do
        title="^$entry\$"
        "${wine[@]}" start /unix "$start_menu/$entry.lnk" </dev/null >/dev/null 2>&1 ||
            fail "the Start-menu entry $entry did not start"
        wid=$(find_window "$title") || fail "the Start-menu entry $entry showed no window"
        if [ "$entry" = "Quorvel Manager" ]; then
            # The fresh install's config.ini: nothing to tell at the first start.
            sleep 1
            import -window "$wid" "$artifacts/windows-installer-manager-first-start.png"
            echo "screenshot $artifacts/windows-installer-manager-first-start.png"
            check_no_notice "$artifacts/windows-installer-manager-first-start.png"
        fi
        # Started by Wine's shell, not by this script: ended by its window's process.
        pid=$(xdotool getwindowpid "$wid") || fail "no process of the window of $entry"
        kill "$pid"
        local _
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    done
    echo "windows installer: both Start-menu entries start their programs"
}

# Quorvel Manager from the install folder, as the Start menu starts it,
# through the manager's black box (it lays out demo scenery of its own and
# names it in config.ini).
drive_manager() {
    QUORVEL_WINE="${wine[0]}" QUORVEL_INSTALL="$install" \
        bash "$repo/manager/app/tests/app_gui_screenshots.sh" "$bin" "$install/Images" "$artifacts" ||
        fail "Quorvel Manager from the install folder failed"
}

# Both programs' windows at 96 and at 144 DPI (Wine's LogPixels), the same
# moment of each, for a person to compare: nothing clipped, overlapping or
# out of place at 144.
screenshots_by_dpi() {
    local dpi
    for dpi in 96 144; do
        "${wine[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
            >/dev/null 2>&1 || fail "could not set LogPixels to $dpi"
        window_shot "$install" QuorvelManager.exe '^Quorvel Manager$' \
            "$artifacts/windows-manager-${dpi}dpi.png"
        window_shot "$install" QuorvelMapViewer.exe '^Quorvel MapViewer$' \
            "$artifacts/windows-viewer-${dpi}dpi.png"
    done
    "${wine[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f \
        >/dev/null 2>&1 || fail "could not set LogPixels back"
}

# An update keeps the user's choices and adds what config.ini lacks.
update() {
    local ini="$install/config.ini" by vd1
    by=$(ini_value "$ini" CONFIG BY)
    vd1=$(ini_value "$ini" PATH VD1)
    [ "$by" = 0 ] && [ -n "$vd1" ] && [ "$vd1" != "\\" ] ||
        fail "before the update config.ini should hold BY=0 and a folder of VD1 (BY='$by', VD1='$vd1')"
    local product
    product=$(ini_value "$ini" PATH Quorvel)
    sed -i '/^Schluessel=/d' "$ini"
    run_setup
    [ "$(ini_value "$ini" CONFIG BY)" = 0 ] || fail "the update lost BY=0"
    [ "$(ini_value "$ini" PATH VD1)" = "$vd1" ] || fail "the update lost VD1's folder"
    [ "$(ini_value "$ini" PATH Quorvel)" = "$product" ] || fail "the update changed [PATH] Quorvel"
    [ -n "$(ini_value "$ini" Daten Schluessel)" ] || fail "the update did not add the missing key"
    echo "windows installer: the update kept BY=0 and VD1's folder, and added the missing key"
}

# The uninstaller copies itself away and removes the folder's files from
# there, so its own process ends at once: wait for its work.
uninstall() {
    local scenery="$install/Scenery"
    printf 'kept' >"$scenery/Bayern_01.bgl"
    "${wine[@]}" "$install/Uninstall.exe" /S </dev/null >/dev/null 2>&1 || fail "the uninstaller failed"
    local _
    for _ in $(seq 300); do
        [ ! -e "$install/Uninstall.exe" ] && [ -z "$(reg_value "$uninstall_key" DisplayName)" ] && break
        sleep 0.2
    done
    local left=() file
    for file in Uninstall.exe QuorvelManager.exe QuorvelMapViewer.exe Images data licences translations \
        "$start_menu"; do
        [[ $file == /* ]] || file="$install/$file"
        [ ! -e "$file" ] || left+=("$file")
    done
    ((${#left[@]} == 0)) || fail "the uninstaller left ${left[*]}"
    [ -z "$(reg_value "$uninstall_key" DisplayName)" ] || fail "the uninstall entry is still there"
    [ -f "$install/config.ini" ] || fail "the uninstaller removed config.ini"
    [ "$(cat "$scenery/Bayern_01.bgl")" = kept ] || fail "the uninstaller removed the scenery files"
    echo "windows installer: the uninstaller removed its files and entries, kept config.ini and the scenery"
}

# A silent install as an administrator gives it, both folders on the command
# line, into a prefix without an install: the programs where /D says, the
# scenery folder as /SCENERY says, made and written as [PATH] Quorvel.
install_elsewhere() {
    local folder_win='C:\QuorvelElsewhere' scenery_win='C:\QuorvelScenery'
    "${wine[@]}" "$setup" /S "/SCENERY=$scenery_win" "/D=$folder_win" </dev/null >/dev/null 2>&1 ||
        fail "the silent install with both folders given failed"
    local folder scenery
    folder=$(unix_path "$folder_win") scenery=$(unix_path "$scenery_win")
    [ -f "$folder/QuorvelManager.exe" ] && [ -f "$folder/config.ini" ] ||
        fail "the install given /D=$folder_win is not there"
    [ -d "$scenery" ] || fail "the scenery folder given /SCENERY=$scenery_win was not made"
    [ "$(ini_value "$folder/config.ini" PATH Quorvel)" = "$scenery_win" ] ||
        fail "config.ini's [PATH] Quorvel is '$(ini_value "$folder/config.ini" PATH Quorvel)'"
    [ "$(reg_value "$uninstall_key" InstallLocation)" = "$folder_win" ] ||
        fail "the uninstall entry names '$(reg_value "$uninstall_key" InstallLocation)'"
    echo "windows installer: /D and /SCENERY put the programs and the scenery folder where they said"
}

main() {
    [ -f "$setup" ] || fail "no installer at $setup"
    stop_wine
    rm -rf "$WINEPREFIX"
    trap stop_wine EXIT
    start_wine || fail "Wine could not start in a fresh prefix"
    fake_fs2004
    installer_pages
    run_setup
    check_installed
    start_from_start_menu
    drive_manager
    screenshots_by_dpi
    update
    uninstall
    install_elsewhere
    echo "windows installer: passed"
}

main "$@"
