#!/usr/bin/env bash
# The project's main job: builds the control and runs the demo under Wine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" i686
. "$root/scripts/wine-env.sh"
brxtree_prepare_prefix
brxtree_start_wineserver
trap brxtree_stop_wineserver EXIT
cd "$root/build/i686/bin"
wine ./sample_report.exe
