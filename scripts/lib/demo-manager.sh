#!/usr/bin/env bash
# Quorvel Manager beside a demo install, for trying it out (scripts/run manager).
#
#   build/demo/manager/   QuorvelManager, Images/ and config.ini, as installed
#   build/demo/scenery/   Quorvel/Scenery/ with the 16 states' scenery files and
#                         <add-on>/Scenery/ with each add-on's files, all empty
#                         files, all switched on (.bgl)
#
# Click a state, save, and watch its files in build/demo/scenery/Quorvel/Scenery
# turn from .bgl into .zq. Sourcing this file only defines manager_demo_install.
set -euo pipefail

# manager_demo_install DEST BIN_DIR IMAGES_DIR LANGUAGE
# Lays out DEST/manager and DEST/scenery afresh. The program is copied, not
# linked: it finds config.ini and Images/ beside its own file.
manager_demo_install() {
    local dest=$1 bin=$2 images=$3 language=${4:-en}
    rm -rf "$dest"
    mkdir -p "$dest/manager"
    dest=$(cd "$dest" && pwd)
    cp "$bin/QuorvelManager" "$dest/manager/"
    cp -r "$images" "$dest/manager/Images"
    "$bin/quorvel_demo_scenery" "$dest/scenery" "$dest/manager/config.ini" "$language"
}

demo_manager_main() {
    local repo
    repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    local demo="$repo/build/demo"
    manager_demo_install "$demo" "$repo/build/debug/bin" "$repo/data/package/Images" en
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
