#!/usr/bin/env bash
# Builds the control with GCC and with clang for both architectures and
# runs every test of each build under Wine.
#
#   scripts/test.sh [--guard [i686|x86_64]]
#
# --guard runs every test of one guard-page build instead (default i686):
# every block of the control's memory seam at the end of pages of its own
# before a page of no access, so that a byte past a block or after its
# release faults at once (src/frame/guard_pages.h). The fuzzer's seeds run
# among the tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
builds=(i686 x86_64 clang-i686 clang-x86_64)
if [ "${1:-}" = --guard ]; then
    builds=("${2:-i686}-guard")
elif [ $# -gt 0 ]; then
    echo "usage: $0 [--guard [i686|x86_64]]" >&2
    exit 2
fi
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
