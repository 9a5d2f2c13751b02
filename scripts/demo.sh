#!/usr/bin/env bash
# The project's main job: builds the control and its demo, prints the
# console report, plays a user's session with the demo (clicks, keys,
# drags, title presses, a dialog, visual styles) with a PNG screenshot
# after each step, shows the visual-styles window at 96, 144 and 192 DPI
# (a prefix setting per run), and, when a display is there, opens the
# demo window.
#
#   ./scripts/demo.sh [--headless] [DIR]
#
# DIR is where the screenshots go (default out/screenshots). The window
# opens when DISPLAY is set, unless --headless or BRXTREE_HEADLESS=1.
# Prints a line per step and the progress of the build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/out/screenshots"
headless=${BRXTREE_HEADLESS:-0}
for arg in "$@"; do
    case "$arg" in
        --headless) headless=1 ;;
        -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
        *) dir="$arg" ;;
    esac
done
[ -n "${DISPLAY:-}" ] || headless=1

echo "== demo.sh: building the 32-bit control and the demo, then playing a user's session"
"$root/scripts/build.sh" i686
echo "== Wine: preparing the prefix and starting the server"
. "$root/scripts/wine-env.sh"
brxtree_prepare_prefix
brxtree_start_wineserver
trap 'brxtree_restore_dpi; brxtree_stop_wineserver' EXIT

mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"
rm -f "$dir"/*.png
cd "$root/build/i686/bin"
echo "== The control filled, changed and read back by messages"
wine ./sample_report.exe
echo
echo "== The demo's configurations"
wine ./brxtree_demo.exe --screenshots "$(winepath -w "$dir")"
echo
echo "== The visual-styles window at three DPIs"
for dpi in 96 144 192; do
    brxtree_set_dpi "$dpi"
    status=0
    wine ./brxtree_demo.exe --dpi-screenshots "$(winepath -w "$dir")" --expect-dpi "$dpi" || status=$?
    brxtree_restore_dpi
    [ "$status" = 0 ] || exit "$status"
done
echo
echo "== Checking the screenshots"
python3 "$root/demo/check_png.py" "$dir"/*.png

if [ "$headless" = 1 ]; then
    echo "Screenshots are in $dir (no display: the demo window was not opened)."
    exit 0
fi
# The test prefix draws into nothing; the window needs a prefix of its own
# with the normal display driver.
brxtree_stop_wineserver
export WINEPREFIX="$root/build/wineprefix-display"
[ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
echo "Screenshots are in $dir; opening the demo window."
wine ./brxtree_demo.exe --window
