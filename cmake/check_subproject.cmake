# Builds tests/subproject_consumer, an application that adds the control's
# source tree to its own project (add_subdirectory, or FetchContent with
# -DFETCH=ON), and runs its program from its own folder.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DTOOLCHAIN=... -DEMULATOR=...
#         [-DFETCH=ON] -P check_subproject.cmake
cmake_minimum_required(VERSION 3.21)
if(FETCH)
    set(consumer ${BUILD_DIR}/fetchcontent-consumer)
else()
    set(consumer ${BUILD_DIR}/subproject-consumer)
endif()
file(REMOVE_RECURSE ${consumer})
include(${CMAKE_CURRENT_LIST_DIR}/consumer_support.cmake)
brxtree_build_consumer(${SOURCE_DIR}/tests/subproject_consumer ${consumer} ${TOOLCHAIN}
    -DBRXTREE_SOURCE_DIR=${SOURCE_DIR} -DBRXTREE_FETCH=${FETCH})
brxtree_run_consumer(${consumer} subproject_app)
