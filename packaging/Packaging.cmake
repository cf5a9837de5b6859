# The Debian package (make package, or cpack -G DEB in a configured build): the program,
# its man page, desktop entry, icons and metainfo from the install rules, plus the
# package's own copyright and changelog.
include(GNUInstallDirs)

set(TARNWICK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tarnwick)
set(TARNWICK_CHANGELOG_GZ ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${TARNWICK_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
  COMMAND ${GZIP_EXECUTABLE} -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog
          > ${TARNWICK_CHANGELOG_GZ}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(tarnwick_changelog ALL DEPENDS ${TARNWICK_CHANGELOG_GZ})
install(FILES packaging/copyright ${TARNWICK_CHANGELOG_GZ} DESTINATION ${TARNWICK_DOC_DIR})

set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR Pellamere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pellamere <tarnwick@ostrevan.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmer's calculator for 32-bit integers")
set(CPACK_PACKAGE_DESCRIPTION
    "Tarnwick computes in Reverse Polish Notation on a four-register stack of
32-bit words in one small window, and shows the value at once as 32
clickable bit cells or a dotted IP address, four ASCII characters, octal
with nine clickable Unix permission cells, grouped hexadecimal, and
decimal, signed or unsigned. It copies the value as C, Intel or Motorola
assembler, Basic, grouped, G/M/K, IP address, file permission or
characters, pastes text back, starts on a value given on the command line
and keeps its registers between runs.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://ostrevan.org/tarnwick/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries come from the binaries; the window system plugin and the faces the window
# draws in are loaded at run time, so no library scan finds them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wine, fonts-dejavu-core")
# Native Wayland, for a Wayland desktop without Xwayland.
# Qt's own translations of its standard texts (the message box's buttons, About Qt).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)

include(CPack)
