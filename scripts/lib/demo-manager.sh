#!/usr/bin/env bash
# Quorvel Manager beside a demo install, for trying it out (scripts/run manager).
#
#   build/demo/manager/   QuorvelManager, Images/ and config.ini, as installed
#   build/demo/scenery/   Quorvel/Scenery/ with the 16 states' scenery files and
#                         <add-on>/Scenery/ with each add-on's files, all empty
#                         files, all switched on (.bgl)
#
# Click a state, save, and watch its files in build/demo/scenery/Quorvel/Scenery
# turn from .bgl into .zq. Sourcing this file only defines manager_demo_install
# and manager_demo_scenery.
set -euo pipefail

# manager_demo_install DEST BIN_DIR IMAGES_DIR LANGUAGE
# Lays out DEST/manager and DEST/scenery afresh. The program is copied, not
# linked: it finds config.ini and Images/ beside its own file.
manager_demo_install() {
    local dest=$1 bin=$2 images=$3 language=${4-en}
    rm -rf "$dest"
    mkdir -p "$dest/manager"
    dest=$(cd "$dest" && pwd)
    cp "$bin/QuorvelManager" "$dest/manager/"
    cp -r "$images" "$dest/manager/Images"
    manager_demo_scenery "$dest/scenery" "$dest/manager/config.ini" "$language" "$bin"
}

# manager_demo_scenery ROOT CONFIG LANGUAGE BIN_DIR
# The demo's scenery folders under ROOT and the manager's settings in CONFIG,
# made by the demo tool of BIN_DIR. A Windows build's tool runs under the
# Wine of $QUORVEL_WINE and gets the paths as Wine shows them (Z: is /).
manager_demo_scenery() {
    local root=$1 config=$2 language=$3 bin=$4
    if [ -n "${QUORVEL_WINE:-}" ]; then
        "$QUORVEL_WINE" "$bin/quorvel_demo_scenery.exe" "$(wine_path "$root")" \
            "$(wine_path "$config")" "$language"
    else
        "$bin/quorvel_demo_scenery" "$root" "$config" "$language"
    fi
}

# The Windows form of an absolute POSIX path, on Wine's drive Z:.
wine_path() {
    local path=$1
    echo "Z:${path//\//\\}"
}

demo_manager_main() {
    local repo
    repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    local demo="$repo/build/demo"
    # No language: the demo speaks the system's, as a fresh install does.
    manager_demo_install "$demo" "$repo/build/debug/bin" "$repo/data/package/Images" ""
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        echo "No display: the demo install is ready in $demo; start" >&2
        echo "  $demo/manager/QuorvelManager" >&2
        echo "on a desktop (or under xvfb-run)." >&2
        exit 1
    fi
    echo "Quorvel Manager, demo install in $demo/manager"
    echo "Scenery files: $demo/scenery (click a state, then Save: its files become .zq)"
    exec "$demo/manager/QuorvelManager"
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
    demo_manager_main "$@"
fi
