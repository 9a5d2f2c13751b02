#!/usr/bin/env bash
# Builds the control with GCC and with clang for both architectures and
# runs every test of each build under Wine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
builds=(i686 x86_64 clang-i686 clang-x86_64)
"$root/scripts/build.sh" "${builds[@]}"
. "$root/scripts/wine-env.sh"
brxtree_prepare_prefix
brxtree_start_wineserver
trap brxtree_stop_wineserver EXIT
# One test program at a time: the programs share the Wine desktop, and
# focus, capture and the foreground window are desktop-wide.
status=0
for build in "${builds[@]}"; do
    echo "== tests, $build"
    ctest --test-dir "$root/build/$build" --no-tests=error --output-on-failure || status=1
done
exit $status
