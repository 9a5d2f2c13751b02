#!/usr/bin/env bash
# Runs one Windows program under Wine with the project's prefix set to
# another DPI, and sets the prefix back afterwards:
#
#   scripts/run-at-dpi.sh DPI PROGRAM [ARGUMENTS...]
#
# HKCU\Control Panel\Desktop\LogPixels is read by the next process that
# starts, so the program and only it sees the DPI. CTest runs each such
# program alone (RUN_SERIAL): every other test sees 96.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dpi="$1"
shift
. "$root/scripts/wine-env.sh"
brxtree_restore_dpi
trap brxtree_restore_dpi EXIT
brxtree_set_dpi "$dpi"
# A folder for GoogleTest's report gets one named after this run
# (dpi_tests_120.xml), as CTest names the test, not after the program.
if [ -n "${GTEST_OUTPUT:-}" ]; then
    case "$GTEST_OUTPUT" in
        *\\|*/) GTEST_OUTPUT="$GTEST_OUTPUT$(basename "$1" .exe)_$dpi.xml"; export GTEST_OUTPUT ;;
    esac
fi
# Ended here, before CTest's own limit, so that the setting is restored.
timeout 240 wine "$@"
