# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# Where an installed Ladovik puts its programs; data/ installs the rest.
include(GNUInstallDirs)

install(TARGETS ladovik-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET ladovik)
    install(TARGETS ladovik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# Shell completion, each where its shell looks for a packaged program's.
install(FILES data/ladovik-cli.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME ladovik-cli)
install(FILES data/ladovik-cli.zsh-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions RENAME _ladovik-cli)
install(FILES data/ladovik-cli.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
