# The windows preset configured against the per-machine cache of Qt, SQLite
# and SQLiteCpp for Windows (built first where missing: about an hour for Qt).
# Sourcing this file defines configure_windows only.

# configure_windows: run from the checkout's top folder.
configure_windows() {
    local args
    args=$(scripts/lib/windows-deps.sh cmake-args) || {
        echo "the Windows libraries could not be made (see the message above)" >&2
        return 1
    }
    local cache_args
    mapfile -t cache_args <<<"$args"
    cmake --preset windows "${cache_args[@]}"
}
