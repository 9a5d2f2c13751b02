#!/usr/bin/env bash
# Installs what building and testing the control needs on a Debian machine:
# the mingw-w64 cross compilers (posix thread model, needed by GoogleTest),
# clang and lld as the second compiler, Wine for 32- and 64-bit programs,
# CMake, Ninja, GoogleTest sources, Python for the resource generators, zip
# for the release packages, make and pkg-config for the consumer test that
# builds without CMake, and TrueType fonts with Greek and Cyrillic
# (DejaVu) and CJK (WenQuanYi Zen Hei) glyphs, which the tests of wide texts
# and the demo's Unicode window draw with. Does nothing when everything is
# there.
set -euo pipefail

need=()
have_cmd() { command -v "$1" >/dev/null 2>&1; }
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

have_cmd i686-w64-mingw32-g++-posix   || need+=(g++-mingw-w64-i686)
have_cmd x86_64-w64-mingw32-g++-posix || need+=(g++-mingw-w64-x86-64)
have_cmd i686-w64-mingw32-windres     || need+=(binutils-mingw-w64-i686)
have_cmd x86_64-w64-mingw32-objcopy   || need+=(binutils-mingw-w64-x86-64)
have_cmd clang++                      || need+=(clang)
have_cmd ld.lld                       || need+=(lld)
have_cmd wine                         || need+=(wine)
have_pkg wine64                       || need+=(wine64)
have_pkg wine32:i386                  || need+=(wine32:i386)
have_cmd cmake                        || need+=(cmake)
have_cmd ninja                        || need+=(ninja-build)
have_cmd python3                      || need+=(python3)
have_cmd zip                          || need+=(zip)
have_cmd make                         || need+=(make)
have_cmd pkg-config                   || need+=(pkgconf)
[ -f /usr/src/googletest/CMakeLists.txt ] || need+=(googletest)
have_pkg fonts-dejavu-core            || need+=(fonts-dejavu-core)
have_pkg fonts-wqy-zenhei             || need+=(fonts-wqy-zenhei)

if [ ${#need[@]} -eq 0 ]; then
    exit 0
fi

echo "setup: installing ${need[*]}" >&2
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
case " ${need[*]} " in
    *" wine32:i386 "*)
        if ! dpkg --print-foreign-architectures | grep -qx i386; then
            $SUDO dpkg --add-architecture i386
        fi ;;
esac
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
