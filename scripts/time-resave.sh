#!/usr/bin/env bash
# Times whole `torqlet-cli resave --force GAMEDIR` processes of one or more builds, in turn, so that
# every build sees the machine as it is at the moment: the CPU time of each run (perf stat's
# task-clock), then each build's smallest and median time. On a machine whose timings wander,
# compare builds only within one call.
#   scripts/time-resave.sh RUNS GAMEDIR CLI [CLI...]
set -euo pipefail
runs=$1
game=$2
shift 2
command -v perf >/dev/null || { echo "time-resave.sh: perf is needed (package linux-perf)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for ((run = 0; run < runs; ++run)); do
    for ((build = 1; build <= $#; ++build)); do
        cli=${!build}
        perf stat -x, -e task-clock "$cli" resave --force "$game" 2>&1 >/dev/null |
            awk -F, '/task-clock/ { print $1 }' >>"$work/$build"
    done
done
for ((build = 1; build <= $#; ++build)); do
    sort -n "$work/$build" | awk -v name="${!build}" '
        { times[NR] = $1 }
        END { printf "%s: smallest %.0f ms, median %.0f ms of %d runs\n", name, times[1], times[int((NR + 1) / 2)], NR }'
done
