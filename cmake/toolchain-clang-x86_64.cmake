# Cross-compiling for 64-bit Windows (PE32+) with clang and lld; programs
# run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(BRXTREE_TRIPLET x86_64-w64-mingw32)
set(BRXTREE_CLANG_LINK_FLAGS "-fuse-ld=lld")
include(${CMAKE_CURRENT_LIST_DIR}/clang-common.cmake)
