# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# Installs the build into a scratch prefix and checks that every file a desktop
# and a package expect is there.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path
        bin/ladovik
        bin/ladovik-cli
        share/applications/${APP_ID}.desktop
        share/metainfo/${APP_ID}.metainfo.xml
        share/icons/hicolor/32x32/apps/${APP_ID}.png
        share/icons/hicolor/48x48/apps/${APP_ID}.png
        share/icons/hicolor/64x64/apps/${APP_ID}.png
        share/icons/hicolor/128x128/apps/${APP_ID}.png
        share/icons/hicolor/scalable/apps/${APP_ID}.svg
        share/man/man1/ladovik.1
        share/man/man1/ladovik-cli.1
        share/man/ru/man1/ladovik.1
        share/man/ru/man1/ladovik-cli.1
        share/bash-completion/completions/ladovik-cli
        share/zsh/vendor-completions/_ladovik-cli
        share/fish/vendor_completions.d/ladovik-cli.fish)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
# An icon in a size folder must be that size, or the theme scales it again.
foreach(size 32 48 64 128)
    file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 16 dimensions)
    math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" side "${side}")
    string(LENGTH "${side}" length)
    math(EXPR padding "8 - ${length}")
    string(REPEAT "0" ${padding} zeros)
    if(NOT dimensions STREQUAL "${zeros}${side}${zeros}${side}")
        message(FATAL_ERROR "the ${size}x${size} icon is not ${size} by ${size}: ${dimensions}")
    endif()
endforeach()
foreach(file share/metainfo/${APP_ID}.metainfo.xml share/man/man1/ladovik.1 share/man/man1/ladovik-cli.1
        share/man/ru/man1/ladovik.1 share/man/ru/man1/ladovik-cli.1)
    file(READ ${PREFIX}/${file} text)
    if(text MATCHES "@[A-Z_]+@")
        message(FATAL_ERROR "installed unconfigured: ${file}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
