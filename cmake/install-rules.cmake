# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# Where an installed Ladovik puts its programs; data/ installs the rest.
include(GNUInstallDirs)

install(TARGETS ladovik-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET ladovik)
    install(TARGETS ladovik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES data/ladovik-cli.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME ladovik-cli)
