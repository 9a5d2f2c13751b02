# Cross-compiling for 32-bit Windows (PE32) with clang; programs run under
# Wine. GNU ld links: lld cannot read the relocations of GCC's i686 C++
# library.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(BRXTREE_TRIPLET i686-w64-mingw32)
set(BRXTREE_CLANG_LINK_FLAGS "")
include(${CMAKE_CURRENT_LIST_DIR}/clang-common.cmake)
