# Where an installed Ladovik puts its programs; data/ installs the rest.
include(GNUInstallDirs)

install(TARGETS ladovik-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET ladovik)
    install(TARGETS ladovik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
