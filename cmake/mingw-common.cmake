# Shared part of the two toolchain files. The -posix compilers carry the
# thread support that GoogleTest needs.
set(CMAKE_C_COMPILER   ${BRXTREE_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRXTREE_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER  ${BRXTREE_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${BRXTREE_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs built here run under Wine. The prefix is chosen by the caller
# (scripts/wine-env.sh exports WINEPREFIX); CTest passes the environment on.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
