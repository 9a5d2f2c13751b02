#!/usr/bin/env bash
# Configures and builds the control for the given architectures (default:
# both) into build/<arch>.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
arches=("$@")
[ ${#arches[@]} -gt 0 ] || arches=(i686 x86_64)
for arch in "${arches[@]}"; do
    dir="$root/build/$arch"
    cmake -S "$root" -B "$dir" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$arch.cmake" -DBRXTREE_BUILD_TESTS=ON >/dev/null
    cmake --build "$dir" -- -j"$(nproc)" >/dev/null || cmake --build "$dir"
done
