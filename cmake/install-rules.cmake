# Where an installed Ladovik puts its programs; data/ installs the rest.
include(GNUInstallDirs)

set(LADOVIK_APP_ID org.example.ladovik)

install(TARGETS ladovik-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET ladovik)
    install(TARGETS ladovik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
