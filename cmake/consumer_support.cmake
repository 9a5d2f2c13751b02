# Shared by the consumer checks: configure and build an application
# project in Release with a toolchain file, and run its programs under the
# emulator from their own folder, where they must find BRXTR32.dll.
#   brxtree_build_consumer(project_dir binary_dir toolchain [-D...])
#   brxtree_run_consumer(binary_dir program...)
function(brxtree_build_consumer project_dir binary_dir toolchain)
    message(STATUS "consumer ${project_dir}: configuring")
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${project_dir} -B ${binary_dir} -G Ninja
            -DCMAKE_TOOLCHAIN_FILE=${toolchain} -DCMAKE_BUILD_TYPE=Release ${ARGN}
        RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(failed)
        message(FATAL_ERROR "configuring ${project_dir} failed:\n${output}")
    endif()
    message(STATUS "consumer ${project_dir}: building")
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${binary_dir}
        RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(failed)
        message(FATAL_ERROR "building ${project_dir} failed:\n${output}")
    endif()
endfunction()

function(brxtree_run_consumer binary_dir)
    foreach(program ${ARGN})
        file(GLOB_RECURSE found LIST_DIRECTORIES false ${binary_dir}/${program}.exe)
        list(LENGTH found count)
        if(NOT count EQUAL 1)
            message(FATAL_ERROR "${program}.exe not found once in ${binary_dir}: ${found}")
        endif()
        get_filename_component(folder ${found} DIRECTORY)
        if(NOT EXISTS ${folder}/BRXTR32.dll)
            message(FATAL_ERROR "BRXTR32.dll is not beside ${found}")
        endif()
        execute_process(COMMAND ${EMULATOR} ${found} WORKING_DIRECTORY ${folder} RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "${program} did not get the expected answers")
        endif()
    endforeach()
endfunction()
