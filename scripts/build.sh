#!/usr/bin/env bash
# Configures and builds the control with the presets of CMakePresets.json.
# Arguments are preset names (gcc-i686-debug, clang-x86_64-release, ...;
# cmake --list-presets lists them) or the short names of the release
# builds, which are also their folders: i686 and x86_64 (GCC, into
# build/i686 and build/x86_64), clang-i686 and clang-x86_64 (clang, into
# build/clang-i686 and build/clang-x86_64), and i686-guard and x86_64-guard
# (GCC with every allocation of the control before a guard page, into
# build/i686-guard and build/x86_64-guard). Default: i686 and x86_64.
# Prints a line per step and the progress of each build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/progress.sh"
echo "== setup: checking the packages the build needs"
"$root/scripts/setup.sh"
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=(i686 x86_64)
cd "$root"
for build in "${builds[@]}"; do
    case "$build" in
        i686|x86_64) preset="gcc-$build-release" ;;
        i686-guard|x86_64-guard) preset="gcc-$build" ;;
        clang-i686|clang-x86_64) preset="$build-release" ;;
        *) preset="$build" ;;
    esac
    echo "== build $build: configuring (preset $preset)"
    if ! log="$(cmake --preset "$preset" 2>&1)"; then
        echo "$log"
        exit 1
    fi
    echo "== build $build: compiling"
    cmake --build --preset "$preset" -j "$(nproc)" 2>&1 | brxtree_build_progress "$build"
done
