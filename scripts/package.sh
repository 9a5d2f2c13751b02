#!/usr/bin/env bash
# Makes the release packages: builds the GCC release build of each
# architecture, installs it and zips the installed release into
# DIR/brxtree-<version>-<architecture>.zip (default DIR: out/release),
# beside the installed folder of the same name.
#
#   ./scripts/package.sh [DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
case "${1:-}" in
    -h|--help) sed -n '2,7p' "$0"; exit 0 ;;
esac
out="${1:-$root/out/release}"
"$root/scripts/build.sh" i686 x86_64
mkdir -p "$out"
out="$(cd "$out" && pwd)"
for arch in i686 x86_64; do
    stage="$out/.stage-$arch"
    rm -rf "$stage"
    cmake --install "$root/build/$arch" --prefix "$stage" --component Unspecified >/dev/null
    # The version of the installed package itself.
    version="$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' "$stage/lib/cmake/brxtree/brxtreeConfigVersion.cmake")"
    [ -n "$version" ] || { echo "package.sh: no version in the installed package" >&2; exit 1; }
    name="brxtree-$version-$arch"
    rm -rf "${out:?}/$name" "$out/$name.zip"
    mv "$stage" "$out/$name"
    (cd "$out" && zip -qrX "$name.zip" "$name")
    echo "$out/$name.zip"
done
