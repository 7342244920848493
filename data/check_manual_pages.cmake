# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# Formats each manual page the way man does and fails on any warning. The
# English pages go through the ASCII device, as `LANG=C man` would show them.
#   cmake -DGROFF=... -DDIR=<configured man folder> -P check_manual_pages.cmake
foreach(page ladovik ladovik-cli)
    foreach(variant "${DIR}/${page}.1;ascii" "${DIR}/ru/${page}.1;utf8")
        list(GET variant 0 file)
        list(GET variant 1 device)
        execute_process(COMMAND ${GROFF} -k -Kutf-8 -man -ww -z -T${device} ${file}
            RESULT_VARIABLE result ERROR_VARIABLE warnings)
        if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
            message(FATAL_ERROR "${file} (${device}):\n${warnings}")
        endif()
    endforeach()
endforeach()
