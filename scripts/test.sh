#!/usr/bin/env bash
# Builds both architectures and runs every test under Wine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" i686 x86_64
. "$root/scripts/wine-env.sh"
brxtree_prepare_prefix
brxtree_start_wineserver
trap brxtree_stop_wineserver EXIT
# One test program at a time: the programs share the Wine desktop, and
# focus, capture and the foreground window are desktop-wide.
status=0
for arch in i686 x86_64; do
    echo "== tests, $arch"
    ctest --test-dir "$root/build/$arch" --no-tests=error --output-on-failure || status=1
done
exit $status
