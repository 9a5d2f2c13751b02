# Installs the control into a staging prefix and uses it as applications
# do: checks what was installed, builds tests/package_consumer against it
# with find_package and runs its programs (one in C with the message
# macros, one in C++ with the wrapper) under the emulator, asks the
# package for versions it must accept and refuse, and links the consumer
# with an import library made from the installed .def file.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DTOOLCHAIN=... -DEMULATOR=...
#         -DOBJDUMP=... -DVERSION=... -P check_package.cmake
cmake_minimum_required(VERSION 3.20)
set(stage ${BUILD_DIR}/package-stage)
set(consumer ${BUILD_DIR}/package-consumer)
set(def_consumer ${BUILD_DIR}/package-def-consumer)
set(version_probe ${BUILD_DIR}/package-version)
file(REMOVE_RECURSE ${stage} ${consumer} ${def_consumer} ${version_probe})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage} --component Unspecified
    RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "install failed")
endif()

# What a release holds: every header of include/ and every page of docs/.
set(expected bin/BRXTR32.dll bin/BRXTR32.dll.debug lib/libBRXTR32.dll.a lib/BRXTR32.def
    lib/cmake/brxtree/brxtreeConfig.cmake lib/cmake/brxtree/brxtreeConfigVersion.cmake
    share/doc/brxtree/README.md)
file(GLOB headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/include/*)
file(GLOB_RECURSE pages RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/docs/*)
list(TRANSFORM pages PREPEND share/doc/brxtree/)
foreach(file ${expected} ${headers} ${pages})
    if(NOT EXISTS ${stage}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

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

# The programs find the DLL beside them, as an application ships it.
function(build_and_run project_dir binary_dir programs)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${project_dir} -B ${binary_dir} -G Ninja
            -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_BUILD_TYPE=Release ${ARGN}
        RESULT_VARIABLE failed OUTPUT_QUIET)
    if(failed)
        message(FATAL_ERROR "configuring ${programs} failed")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${binary_dir} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "building ${programs} failed")
    endif()
    file(COPY ${stage}/bin/BRXTR32.dll DESTINATION ${binary_dir})
    foreach(program ${programs})
        execute_process(COMMAND ${EMULATOR} ${binary_dir}/${program}.exe RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "${program} did not get the expected answers")
        endif()
    endforeach()
endfunction()
# A C program with the message macros and a C++ program with the wrapper.
build_and_run(${SOURCE_DIR}/tests/package_consumer ${consumer} "macro_consumer;wrapper_consumer"
    -Dbrxtree_DIR=${stage}/lib/cmake/brxtree)
build_and_run(${SOURCE_DIR}/tests/def_consumer ${def_consumer} def_consumer -DBRXTREE_PREFIX=${stage})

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
