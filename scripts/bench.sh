#!/usr/bin/env bash
# Builds the 32-bit control and runs the benchmarks under Wine (all of
# them, or those named: ./scripts/bench.sh tree_bench); each prints its
# own figures.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" i686
. "$root/scripts/wine-env.sh"
brxtree_prepare_prefix
brxtree_start_wineserver
trap brxtree_stop_wineserver EXIT
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for program in "$root"/build/i686/bench/*.exe; do
        names+=("$(basename "$program" .exe)")
    done
fi
for name in "${names[@]}"; do
    echo "== $name"
    wine "$root/build/i686/bench/$name.exe"
    echo
done
