# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# In the fuzz tree the core itself is instrumented, so the fuzzer is guided by
# the core's branches and stops at its first overflow, undefined operation or
# failed assert.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzzer needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -UNDEBUG)
add_link_options(-fsanitize=address,undefined)
