#!/usr/bin/env bash
# What CI builds besides scripts/test.sh: a plain `cmake
# -DCMAKE_BUILD_TYPE=Release` configuration (no preset) with each compiler,
# warnings as errors, building the library, one test program and the demo;
# then the installed package and an application built against it in
# Release. GCC builds 32-bit, clang 64-bit. Prints a line per step and the
# progress of each build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/progress.sh"
echo "== setup: checking the packages the build needs"
"$root/scripts/setup.sh"
for toolchain in toolchain-i686 toolchain-clang-x86_64; do
    name="release-${toolchain#toolchain-}"
    dir="$root/build/$name"
    echo "== $name: configuring with cmake -DCMAKE_BUILD_TYPE=Release ($toolchain.cmake)"
    if ! log="$(cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain.cmake" -DBRXTREE_WARNINGS_AS_ERRORS=ON 2>&1)"; then
        echo "$log"
        exit 1
    fi
    echo "== $name: building the library, items_tests and the demo"
    cmake --build "$dir" -j "$(nproc)" --target brxtree items_tests brxtree_demo 2>&1 |
        brxtree_build_progress "$name"
    echo "== $name: installing, and building an application against the package in Release"
    rm -rf "$dir/stage" "$dir/consumer"
    cmake --install "$dir" --prefix "$dir/stage" >/dev/null
    if ! log="$(cmake -S "$root/tests/package_consumer" -B "$dir/consumer" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$dir/stage/share/brxtree/toolchains/$toolchain.cmake" \
            -DCMAKE_PREFIX_PATH="$dir/stage" 2>&1)"; then
        echo "$log"
        exit 1
    fi
    cmake --build "$dir/consumer" 2>&1 | brxtree_build_progress "$name consumer"
done
echo "== release builds: done"
