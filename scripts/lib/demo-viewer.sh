#!/usr/bin/env bash
# Starts Quorvel MapViewer in a demo install folder, build/demo-viewer/: the
# program beside the package's data folder and a config.ini from the
# package's template.
#   demo-viewer.sh          the viewer alone
#   demo-viewer.sh --sim    also the stand-in simulator, so the aircraft flies
# Expects the debug build (scripts/run builds it).
set -euo pipefail
cd "$(dirname "$0")/../.."

with_sim=0
[ "${1:-}" = --sim ] && with_sim=1

bin=build/debug/bin
demo=build/demo-viewer
mkdir -p "$demo"
cp -f "$bin/QuorvelMapViewer" "$demo/"
ln -sfn "$PWD/data/package/data" "$demo/data"
[ -f "$demo/config.ini" ] || cp data/package/config.ini "$demo/config.ini"

if ((with_sim)); then
    "$bin/quorvel_sim" &
    sim=$!
    trap 'kill "$sim" 2>/dev/null; wait "$sim" 2>/dev/null || true' EXIT
fi
# The marker pictures are named relative to the program's folder.
cd "$demo"
./QuorvelMapViewer
