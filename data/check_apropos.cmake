# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# Reads each manual page's NAME line as mandb does (lexgrog) and fails unless
# it holds the word that apropos should find the page by.
#   cmake -DLEXGROG=... -DDIR=<configured man folder> -P check_apropos.cmake
# Pairs of a page and its word.
set(pages
    ladovik-cli.1 transpose
    ru/ladovik-cli.1 аккорд)
list(LENGTH pages count)
math(EXPR last "${count} - 2")
foreach(i RANGE 0 ${last} 2)
    math(EXPR next "${i} + 1")
    list(GET pages ${i} page)
    list(GET pages ${next} word)
    execute_process(COMMAND ${LEXGROG} ${DIR}/${page} OUTPUT_VARIABLE name RESULT_VARIABLE result)
    string(FIND "${name}" "${word}" found)
    if(NOT result EQUAL 0 OR found EQUAL -1)
        message(FATAL_ERROR "${page}: apropos ${word} would not find it: ${name}")
    endif()
endforeach()
