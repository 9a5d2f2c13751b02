#!/usr/bin/env bash
# Builds the 32-bit control and runs the benchmarks under Wine (all of
# them, or those named: ./scripts/bench.sh tree_bench); each prints its
# own figures. Arguments after -- go to every program named, for example
# ./scripts/bench.sh peer_bench -- --sizes=10000,100000 --markdown
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" i686
. "$root/scripts/wine-env.sh"
brxtree_prepare_prefix

# The programs and the wineserver share one CPU: a call into the server
# then costs microseconds, not the tens of microseconds of a wake-up on
# another CPU, and the figures no longer depend on where the scheduler
# puts the two. BRXTREE_BENCH_CPU picks the CPU; "none" leaves them free.
cpu="${BRXTREE_BENCH_CPU:-$(($(nproc) - 1))}"
if [ "$cpu" != none ] && ! taskset -p -c "$cpu" $$ >/dev/null; then
    echo "bench: could not keep to CPU $cpu; running unpinned" >&2
fi
# A server that is already running would keep its own CPUs.
brxtree_stop_wineserver
brxtree_start_wineserver
trap brxtree_stop_wineserver EXIT

names=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    names+=("$1")
    shift
done
[ $# -gt 0 ] && shift
if [ ${#names[@]} -eq 0 ]; then
    for program in "$root"/build/i686/bench/*.exe; do
        names+=("$(basename "$program" .exe)")
    done
fi
for name in "${names[@]}"; do
    echo "== $name"
    wine "$root/build/i686/bench/$name.exe" "$@"
    echo
done
