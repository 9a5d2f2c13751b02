# Shared part of the two GCC toolchain files. The -posix compilers carry the
# thread support that GoogleTest needs.
set(CMAKE_C_COMPILER   ${BRXTREE_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRXTREE_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER  ${BRXTREE_TRIPLET}-windres)
include(${CMAKE_CURRENT_LIST_DIR}/target-common.cmake)
