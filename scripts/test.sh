#!/usr/bin/env bash
# Builds the control with GCC and with clang for both architectures and
# runs every test of each build under Wine, and the same tests of the
# 32-bit guard-page build: every block of the control's memory seam at the
# end of pages of its own before a page of no access, so that a byte past
# a block or after its release faults at once (src/frame/guard_pages.h).
# The fuzzer's seeds run among the tests. Prints a line per step, the
# progress of each build and each test as it ends, and finishes with one
# line totalling, over all builds, the GoogleTest cases and the CTest tests
# that are not GoogleTest programs (the package, subproject and reference
# checks), passed and failed.
#
#   scripts/test.sh [--guard [i686|x86_64]]
#
# --guard runs the tests of one guard-page build alone (default i686).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
builds=(i686 x86_64 clang-i686 clang-x86_64 i686-guard)
if [ "${1:-}" = --guard ]; then
    builds=("${2:-i686}-guard")
elif [ $# -gt 0 ]; then
    echo "usage: $0 [--guard [i686|x86_64]]" >&2
    exit 2
fi
echo "== test.sh: building ${builds[*]}, then running every test of each under Wine"
"$root/scripts/build.sh" "${builds[@]}"
echo "== Wine: preparing the prefix and starting the server"
. "$root/scripts/wine-env.sh"
brxtree_prepare_prefix
brxtree_start_wineserver
trap brxtree_stop_wineserver EXIT
# One test program at a time: the programs share the Wine desktop, and
# focus, capture and the foreground window are desktop-wide. Each
# GoogleTest program writes its cases into results/gtest (GTEST_OUTPUT),
# CTest its tests into results/ctest.xml.
status=0
results=()
for build in "${builds[@]}"; do
    dir="$root/build/$build/results"
    rm -rf "$dir"
    mkdir -p "$dir/gtest"
    echo "== tests, $build"
    GTEST_OUTPUT="xml:$(winepath -w "$dir/gtest")\\" \
        ctest --test-dir "$root/build/$build" --no-tests=error --output-on-failure \
              --output-junit "$dir/ctest.xml" || status=1
    results+=("$root/build/$build")
done
python3 "$root/scripts/count_tests.py" "${results[@]}" || status=1
exit $status
