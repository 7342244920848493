# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# ladovik OPTION with no display of any kind: status 0, EXPECTED's text on
# standard output, nothing on standard error, and no window (without a
# display one would end the program with Qt's abort). Then the same into a
# full disk: status 1 and a message.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
        ${PROGRAM} ${OPTION}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 20)
file(READ ${EXPECTED} expected)
string(REPLACE "@PROJECT_VERSION@" "${VERSION}" expected "${expected}")
if(NOT status EQUAL 0 OR NOT errors STREQUAL "" OR NOT output STREQUAL expected)
    message(FATAL_ERROR "ladovik ${OPTION}: status ${status}\nstandard error:\n${errors}\n"
        "standard output:\n${output}\nexpected:\n${expected}")
endif()

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
        ${PROGRAM} ${OPTION}
    OUTPUT_FILE /dev/full RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT 20)
if(NOT status EQUAL 1 OR NOT errors MATCHES "^ladovik: ошибка записи в стандартный вывод: ")
    message(FATAL_ERROR "ladovik ${OPTION} > /dev/full: status ${status}\nstandard error:\n${errors}")
endif()
