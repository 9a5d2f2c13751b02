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

# Packages built for the target outside the mingw-w64 tree, in the prefixes
# of CMAKE_PREFIX_PATH (the variable or the environment's; an installed
# BRXTR32, say), are roots as well: find_package looks in the roots only,
# and would otherwise search for them under /usr/<triplet>.
file(TO_CMAKE_PATH "$ENV{CMAKE_PREFIX_PATH}" brxtree_environment_prefixes)
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH} ${brxtree_environment_prefixes})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
