# `cpack -G DEB` in a build folder makes the Debian package.
set(CPACK_PACKAGE_NAME ladovik)
set(CPACK_PACKAGE_VENDOR "Команда «Ладовик»")
set(CPACK_PACKAGE_CONTACT "Команда «Ладовик» <ladovik@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chord transposer: one progression in all twelve keys")
set(CPACK_PACKAGE_DESCRIPTION "Ladovik (Ладовик) writes a chord progression out in all twelve keys.
The progression is typed on one line (Am/Dm/C/Gm#/D#: simple major and minor
chords, German note names, sharps only); the twelve rows can be saved to a
text file. The interface is Russian. Includes the desktop program ladovik and
the command-line ladovik-cli.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/ladovik")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies come from the binaries; the fonts the window asks for
# by name are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")

include(CPack)
