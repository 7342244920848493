# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# cmake -DREADELF=readelf -DBINARIES="a;b" -P check-runpath.cmake
# Fails if a binary's RPATH or RUNPATH has an empty or relative entry: the
# loader would then look for libraries in whatever folder it is started from.
foreach(binary IN LISTS BINARIES)
    execute_process(COMMAND ${READELF} -d ${binary} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${READELF} could not read ${binary}")
    endif()
    string(REGEX MATCHALL "R(UN)?PATH\\)[^\n]*\\[[^]\n]*\\]" paths "${dynamic}")
    foreach(line IN LISTS paths)
        string(REGEX REPLACE ".*\\[([^]]*)\\]" "\\1" path "${line}")
        string(REPLACE ":" ";" entries "x${path}x")
        foreach(entry IN LISTS entries)
            string(REGEX REPLACE "^x|x$" "" entry "${entry}")
            if(NOT entry MATCHES "^(/|\\$ORIGIN)")
                message(FATAL_ERROR "${binary}: library search path [${path}] has the entry '${entry}'")
            endif()
        endforeach()
    endforeach()
endforeach()
