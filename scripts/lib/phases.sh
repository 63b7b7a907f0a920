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
