# Where an installed Ladovik puts its files, and the checks of the desktop files.
include(GNUInstallDirs)

set(LADOVIK_APP_ID org.example.ladovik)
set(data_dir ${PROJECT_SOURCE_DIR}/data)
set(generated_dir ${PROJECT_BINARY_DIR}/data)

install(TARGETS ladovik-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(${data_dir}/ladovik-cli.1 ${generated_dir}/ladovik-cli.1 @ONLY)
install(FILES ${generated_dir}/ladovik-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

configure_file(${data_dir}/${LADOVIK_APP_ID}.metainfo.xml ${generated_dir}/${LADOVIK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${generated_dir}/${LADOVIK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

if(TARGET ladovik)
    install(TARGETS ladovik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${data_dir}/${LADOVIK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()

if(LADOVIK_BUILD_TESTS)
    find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
    find_program(APPSTREAMCLI appstreamcli REQUIRED)
    add_test(NAME data.desktop_entry
        COMMAND ${DESKTOP_FILE_VALIDATE} ${data_dir}/${LADOVIK_APP_ID}.desktop)
    add_test(NAME data.metainfo
        COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${generated_dir}/${LADOVIK_APP_ID}.metainfo.xml)
    set_tests_properties(data.desktop_entry data.metainfo PROPERTIES LABELS data)
endif()
