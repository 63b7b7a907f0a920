# The time of a run's phases, for its log to say where the time went.
# Sourcing this file defines phase and phase_report only.

QUORVEL_PHASES=()

# phase NAME COMMAND...: runs COMMAND and keeps its time under NAME; returns
# COMMAND's status.
phase() {
    local name=$1 start status=0
    shift
    start=$(date +%s)
    "$@" || status=$?
    QUORVEL_PHASES+=("$name $(($(date +%s) - start))")
    return "$status"
}

# One line a phase, "time: NAME  M.M min", and the total, as far as the run came.
phase_report() {
    local entry name seconds total=0
    ((${#QUORVEL_PHASES[@]})) || return 0
    for entry in "${QUORVEL_PHASES[@]}"; do
        name=${entry% *} seconds=${entry##* }
        total=$((total + seconds))
        awk -v n="$name" -v s="$seconds" 'BEGIN { printf "time: %-15s %5.1f min\n", n, s / 60 }'
    done
    awk -v s="$total" 'BEGIN { printf "time: %-15s %5.1f min\n", "total", s / 60 }'
}

# ccache's hits and misses so far, "HITS MISSES"; nothing without ccache.
compile_cache_counts() {
    command -v ccache >/dev/null || return 0
    ccache --print-stats 2>/dev/null | awk '
        $1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hits += $2 }
        $1 == "cache_miss" { misses += $2 }
        END { print hits + 0, misses + 0 }'
}

# compile_cache_report "HITS MISSES" (as compile_cache_counts said before the
# builds): how many of the run's compilations came from the cache.
compile_cache_report() {
    local before=$1 after hits_before misses_before hits_after misses_after
    after=$(compile_cache_counts)
    [ -n "$before" ] && [ -n "$after" ] || return 0
    read -r hits_before misses_before <<<"$before"
    read -r hits_after misses_after <<<"$after"
    echo "time: compilations from the cache: $((hits_after - hits_before)) of" \
        "$((hits_after - hits_before + misses_after - misses_before))"
}
