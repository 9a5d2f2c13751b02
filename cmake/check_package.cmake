# Installs the control into a staging prefix and uses it as applications
# do: checks what was installed, builds tests/package_consumer against it
# with find_package (the prefix in CMAKE_PREFIX_PATH, the installed
# toolchain file) and runs its programs (one in C with the message macros,
# one in C++ with the wrapper) under the emulator from their own folder,
# where their build copied the DLL; builds the C program once more with
# make and pkg-config; asks the package for versions it must accept and
# refuse; and links the consumer with an import library made from the
# installed .def file.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DTOOLCHAIN=... -DEMULATOR=...
#         -DOBJDUMP=... -DVERSION=... -DMINGW_CC=... -P check_package.cmake
cmake_minimum_required(VERSION 3.20)
set(stage ${BUILD_DIR}/package-stage)
set(consumer ${BUILD_DIR}/package-consumer)
set(def_consumer ${BUILD_DIR}/package-def-consumer)
set(version_probe ${BUILD_DIR}/package-version)
set(pkgconfig_consumer ${BUILD_DIR}/package-pkgconfig-consumer)
file(REMOVE_RECURSE ${stage} ${consumer} ${def_consumer} ${version_probe} ${pkgconfig_consumer})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage} --component Unspecified
    RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "install failed")
endif()

# What a release holds: every header of include/ and every page of docs/.
get_filename_component(toolchain_name ${TOOLCHAIN} NAME)
set(installed_toolchain ${stage}/share/brxtree/toolchains/${toolchain_name})
set(expected bin/BRXTR32.dll bin/BRXTR32.dll.debug lib/libBRXTR32.dll.a lib/BRXTR32.def
    lib/cmake/brxtree/brxtreeConfig.cmake lib/cmake/brxtree/brxtreeConfigVersion.cmake
    lib/pkgconfig/brxtree.pc share/brxtree/toolchains/${toolchain_name} share/doc/brxtree/README.md)
file(GLOB headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/include/*)
file(GLOB_RECURSE pages RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/docs/*)
list(TRANSFORM pages PREPEND share/doc/brxtree/)
foreach(file ${expected} ${headers} ${pages})
    if(NOT EXISTS ${stage}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# The imported target hands an application its include directory, import
# library and DLL, and no flag of the project.
file(READ ${stage}/lib/cmake/brxtree/brxtreeTargets.cmake targets)
string(REGEX MATCHALL "INTERFACE_[A-Z_]+" handed "${targets}")
list(REMOVE_ITEM handed INTERFACE_INCLUDE_DIRECTORIES)
if(handed)
    message(FATAL_ERROR "the package hands its consumers ${handed}")
endif()

# The DLL is stripped and links to its debug information.
function(section_names file result)
    execute_process(COMMAND ${OBJDUMP} -h ${file} OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${OBJDUMP} cannot read ${file}")
    endif()
    string(REGEX MATCHALL "\n *[0-9]+ +[^ ]+" rows "${listing}")
    list(TRANSFORM rows REPLACE "\n *[0-9]+ +" "")
    set(${result} ${rows} PARENT_SCOPE)
endfunction()
section_names(${stage}/bin/BRXTR32.dll dll_sections)
section_names(${stage}/bin/BRXTR32.dll.debug debug_sections)
list(FILTER dll_sections INCLUDE REGEX "^\\.debug_|^\\.gnu_debuglink$")
if(NOT dll_sections STREQUAL ".gnu_debuglink")
    message(FATAL_ERROR "the installed DLL should hold a debug link and no debug sections, not: ${dll_sections}")
endif()
if(NOT ".debug_info" IN_LIST debug_sections)
    message(FATAL_ERROR "BRXTR32.dll.debug holds no debug information")
endif()

# The DLL imports only the system's core libraries: the accessibility
# libraries are loaded on a client's first request, so that the DLL loads
# where they are missing and an application that is never asked pays
# nothing.
execute_process(COMMAND ${OBJDUMP} -p ${stage}/bin/BRXTR32.dll OUTPUT_VARIABLE listing)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${listing}")
list(TRANSFORM imports REPLACE "DLL Name: " "")
list(TRANSFORM imports TOLOWER)
foreach(name ${imports})
    if(NOT name MATCHES "^(kernel32|user32|gdi32|msvcrt)\\.dll$")
        message(FATAL_ERROR "BRXTR32.dll imports ${name}")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/consumer_support.cmake)
# A C program with the message macros and a C++ program with the wrapper,
# found the usual way; their build copies the DLL beside them.
brxtree_build_consumer(${SOURCE_DIR}/tests/package_consumer ${consumer} ${installed_toolchain}
    -DCMAKE_PREFIX_PATH=${stage})
brxtree_run_consumer(${consumer} macro_consumer wrapper_consumer)
# An application that makes its own import library ships the DLL by hand.
brxtree_build_consumer(${SOURCE_DIR}/tests/def_consumer ${def_consumer} ${TOOLCHAIN} -DBRXTREE_PREFIX=${stage})
file(COPY ${stage}/bin/BRXTR32.dll DESTINATION ${def_consumer})
brxtree_run_consumer(${def_consumer} def_consumer)

# A build without CMake: make with the flags of pkg-config, the package's
# pkgconfig folder alone in the search path, as a cross build sets it.
file(MAKE_DIRECTORY ${pkgconfig_consumer})
execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_LIBDIR=${stage}/lib/pkgconfig --unset=PKG_CONFIG_PATH
        make -s -f ${SOURCE_DIR}/tests/pkgconfig_consumer/Makefile CC=${MINGW_CC} OUT=${pkgconfig_consumer}
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the pkg-config consumer did not build")
endif()
brxtree_run_consumer(${pkgconfig_consumer} pkgconfig_consumer)

# Any version of the same major version up to the package's own serves;
# another major version or a later one does not.
string(REPLACE "." ";" parts ${VERSION})
list(GET parts 0 major)
list(GET parts 1 minor)
math(EXPR next_major "${major} + 1")
math(EXPR next_minor "${minor} + 1")
set(accepted "${major}.0" "${VERSION}")
set(refused "${next_major}.0" "${major}.${next_minor}")
if(major GREATER 0)
    math(EXPR previous_major "${major} - 1")
    list(APPEND refused "${previous_major}.0")
endif()
foreach(wanted ${accepted} ${refused})
    file(REMOVE_RECURSE ${version_probe})
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/package_version -B ${version_probe}
            -DBRXTREE_WANTED_VERSION=${wanted} -Dbrxtree_DIR=${stage}/lib/cmake/brxtree
        RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(wanted IN_LIST accepted AND failed)
        message(FATAL_ERROR "find_package(brxtree ${wanted}) refused version ${VERSION}")
    elseif(wanted IN_LIST refused AND NOT failed)
        message(FATAL_ERROR "find_package(brxtree ${wanted}) accepted version ${VERSION}")
    endif()
endforeach()
