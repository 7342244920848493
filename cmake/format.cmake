# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# The sources keep the project's clang-format style: `format` applies it,
# `format-check` fails on any difference, and with the tests the same check is
# the test build.format. A plain build needs no clang-format.
find_program(CLANG_FORMAT clang-format)
option(LADOVIK_FORMAT_TEST "Check the sources' style as the test build.format" ON)

# Every C++ source and header of every folder, templates included; the build
# trees are elsewhere (build/) and stay out.
set(formatted_patterns)
foreach(folder IN ITEMS bench cli core data fuzz music sound tests ui)
    foreach(suffix IN ITEMS .cpp .h .h.in)
        list(APPEND formatted_patterns ${PROJECT_SOURCE_DIR}/${folder}/*${suffix})
    endforeach()
endforeach()
file(GLOB_RECURSE formatted_sources CONFIGURE_DEPENDS ${formatted_patterns})
list(SORT formatted_sources)

if(CLANG_FORMAT)
    add_custom_target(format COMMAND ${CLANG_FORMAT} -i ${formatted_sources} VERBATIM)
    add_custom_target(format-check COMMAND ${CLANG_FORMAT} --dry-run --Werror ${formatted_sources} VERBATIM)
endif()
if(BUILD_TESTING AND LADOVIK_FORMAT_TEST)
    if(NOT CLANG_FORMAT)
        message(FATAL_ERROR "The test build.format needs clang-format (or -DLADOVIK_FORMAT_TEST=OFF)")
    endif()
    add_test(NAME build.format COMMAND ${CLANG_FORMAT} --dry-run --Werror ${formatted_sources})
    set_tests_properties(build.format PROPERTIES LABELS build)
endif()
