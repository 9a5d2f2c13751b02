#!/usr/bin/env bash
# Builds the 32-bit control and runs every benchmark under Wine; each
# prints its own figures.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" i686
. "$root/scripts/wine-env.sh"
brxtree_prepare_prefix
brxtree_start_wineserver
trap brxtree_stop_wineserver EXIT
for program in "$root"/build/i686/bench/*.exe; do
    echo "== $(basename "$program")"
    wine "$program" "$@"
    echo
done
