# Shared part of the clang toolchain files: Debian's clang and lld for the
# mingw-w64 targets, with the mingw-w64 headers and libraries and the C++
# library of the mingw-w64 GCC (clang left alone would pick the host's C++
# headers). BRXTREE_TRIPLET and BRXTREE_CLANG_LINK_FLAGS come
# from the including file. The C++ library is the one of GCC's posix
# thread model, as in the GCC build; GCC's own crtbegin.o and crtend.o
# (found through -B) register the unwind tables that 32-bit exceptions
# need.
set(CMAKE_C_COMPILER   clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET   ${BRXTREE_TRIPLET})
set(CMAKE_CXX_COMPILER_TARGET ${BRXTREE_TRIPLET})
# Resources, archives, import libraries and debug files with the same
# binutils as the GCC build.
set(CMAKE_RC_COMPILER ${BRXTREE_TRIPLET}-windres)
set(CMAKE_AR          ${BRXTREE_TRIPLET}-ar)
set(CMAKE_RANLIB      ${BRXTREE_TRIPLET}-ranlib)
set(CMAKE_DLLTOOL     ${BRXTREE_TRIPLET}-dlltool)
set(CMAKE_OBJCOPY     ${BRXTREE_TRIPLET}-objcopy)
set(CMAKE_OBJDUMP     ${BRXTREE_TRIPLET}-objdump)
set(CMAKE_NM          ${BRXTREE_TRIPLET}-nm)

# The newest GCC, for its C++ headers and runtime.
file(GLOB brxtree_gcc_dirs LIST_DIRECTORIES true /usr/lib/gcc/${BRXTREE_TRIPLET}/*-posix)
if(NOT brxtree_gcc_dirs)
    message(FATAL_ERROR "no mingw-w64 GCC runtime in /usr/lib/gcc/${BRXTREE_TRIPLET}/*-posix")
endif()
list(SORT brxtree_gcc_dirs COMPARE NATURAL ORDER DESCENDING)
list(GET brxtree_gcc_dirs 0 brxtree_gcc_dir)
# GCC for mingw-w64 predefines how type_info objects compare, and its C++
# library was built that way; clang does not, and would emit a second
# type_info::operator== beside the library's.
set(CMAKE_CXX_FLAGS_INIT
    "-stdlib++-isystem ${brxtree_gcc_dir}/include/c++ -stdlib++-isystem ${brxtree_gcc_dir}/include/c++/${BRXTREE_TRIPLET} \
-D__GXX_TYPEINFO_EQUALITY_INLINE=0 -D__GXX_MERGED_TYPEINFO_NAMES=0")
set(brxtree_link_flags "-B${brxtree_gcc_dir} -L${brxtree_gcc_dir} -pthread ${BRXTREE_CLANG_LINK_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS_INIT    "${brxtree_link_flags}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${brxtree_link_flags}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${brxtree_link_flags}")

# The sysroot keeps the host's /usr/include out of the search path.
set(CMAKE_SYSROOT /usr/${BRXTREE_TRIPLET})
include(${CMAKE_CURRENT_LIST_DIR}/target-common.cmake)
