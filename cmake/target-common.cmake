# Shared by the GCC and the clang toolchain files: libraries, headers and
# packages come from the mingw-w64 tree of BRXTREE_TRIPLET, programs from
# the host.
set(CMAKE_FIND_ROOT_PATH /usr/${BRXTREE_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs built here run under Wine. The prefix is chosen by the caller
# (scripts/wine-env.sh exports WINEPREFIX); CTest passes the environment on.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
