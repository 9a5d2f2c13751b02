# Writes the messages (BRXM_) and extended-style bits (BRXTREE_EX_) that the
# public header defines into OUTPUT, one macro call a line, for the
# fuzzer's check that it generates every one of them:
#   cmake -DHEADER=include/brxtree.h -DOUTPUT=fuzz_header_names.inc -P header_names.cmake
cmake_minimum_required(VERSION 3.20)
file(READ ${HEADER} header)
string(REGEX MATCHALL "#define[ \t]+BRX(M|TREE_EX)_[A-Z0-9_]+[ \t]" defines "${header}")
set(out "/* The messages and extended-style bits of brxtree.h (cmake/header_names.cmake). */\n")
foreach(define ${defines})
    string(REGEX REPLACE "#define[ \t]+|[ \t]$" "" name "${define}")
    if(name MATCHES "^BRXM_")
        string(APPEND out "HEADER_MESSAGE(${name})\n")
    else()
        string(APPEND out "HEADER_EXTENDED_STYLE(${name})\n")
    endif()
endforeach()
file(WRITE ${OUTPUT}.new "${out}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT})
file(REMOVE ${OUTPUT}.new)
