# Installs the control into a staging prefix, builds tests/package_consumer against
# it with find_package, and runs its programs (one in C with the message
# macros, one in C++ with the wrapper) under the emulator.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DTOOLCHAIN=... -DEMULATOR=... -P check_package.cmake
set(stage ${BUILD_DIR}/package-stage)
set(consumer ${BUILD_DIR}/package-consumer)
file(REMOVE_RECURSE ${stage} ${consumer})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage} --component Unspecified
    RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "install failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/package_consumer -B ${consumer} -G Ninja
        -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -Dbrxtree_DIR=${stage}/lib/cmake/brxtree -DCMAKE_BUILD_TYPE=Release
    RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "configuring the consumer with find_package(brxtree) failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${consumer} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "building the consumer failed")
endif()
# The programs find the DLL beside them, as an application ships it.
file(COPY ${stage}/bin/BRXTR32.dll DESTINATION ${consumer})
foreach(program macro_consumer wrapper_consumer)
    execute_process(COMMAND ${EMULATOR} ${consumer}/${program}.exe RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${program} did not get the expected answers")
    endif()
endforeach()
