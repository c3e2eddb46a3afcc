# The Debian packages of the game, `cpack -G DEB` in the release build
# (scripts/package builds and checks them): plorix-blocks holds the program
# in /usr/games, the menu entry, the metainfo, the icons and the manual
# page; plorix-blocks-data, for every architecture, holds the game data.
# Each has a copyright file and a changelog; the program is stripped.
#
# A plain `cmake --install` keeps its own layout (the program in bin, the
# manual page as it is, the licences as files): the package's files are
# components of their own, installed only when a package asks for them.

set(PLORIX_DEBIAN_RELEASE 1)
set(PLORIX_DEB_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc)

# The manual page gzipped and the changelog, both made the same way every
# time (-n: no name or time stamp inside).
configure_file(doc/changelog.Debian.in ${CMAKE_BINARY_DIR}/doc/changelog.Debian @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/doc/plorix-blocks.6.gz ${CMAKE_BINARY_DIR}/doc/changelog.Debian.gz
  COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/doc/plorix-blocks.6 > ${CMAKE_BINARY_DIR}/doc/plorix-blocks.6.gz
  COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/doc/changelog.Debian > ${CMAKE_BINARY_DIR}/doc/changelog.Debian.gz
  DEPENDS ${CMAKE_BINARY_DIR}/doc/plorix-blocks.6 ${CMAKE_BINARY_DIR}/doc/changelog.Debian
  COMMENT "Compressing the manual page and the changelog for the package")
add_custom_target(plorix-package-docs ALL
  DEPENDS ${CMAKE_BINARY_DIR}/doc/plorix-blocks.6.gz ${CMAKE_BINARY_DIR}/doc/changelog.Debian.gz)

foreach(package plorix-blocks plorix-blocks-data)
  if(package STREQUAL "plorix-blocks")
    set(component deb_docs)
  else()
    set(component deb_data_docs)
  endif()
  install(FILES doc/copyright ${CMAKE_BINARY_DIR}/doc/changelog.Debian.gz
          DESTINATION ${PLORIX_DEB_DOC_DIR}/${package} COMPONENT ${component} EXCLUDE_FROM_ALL)
  # The game is not in Debian's archive, so its first upload has no request
  # for packaging to close.
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/doc/lintian/${package}
       CONTENT "# Packaged outside Debian's archive: there is no bug to close.\n${package}: initial-upload-closes-no-bugs\n")
  install(FILES ${CMAKE_BINARY_DIR}/doc/lintian/${package}
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides COMPONENT ${component}
          EXCLUDE_FROM_ALL)
endforeach()
install(FILES README.md DESTINATION ${PLORIX_DEB_DOC_DIR}/plorix-blocks COMPONENT deb_docs
        EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_BINARY_DIR}/doc/plorix-blocks.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
        COMPONENT deb_docs EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME plorix-blocks)
set(CPACK_PACKAGE_VENDOR "The Plorix Blocks developers")
set(CPACK_PACKAGE_INSTALL_DIRECTORY plorix-blocks)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL deb_program desktop deb_menu_entry deb_docs data deb_data_docs)
set(CPACK_COMPONENT_DEB_PROGRAM_GROUP game)
set(CPACK_COMPONENT_DESKTOP_GROUP game)
set(CPACK_COMPONENT_DEB_MENU_ENTRY_GROUP game)
set(CPACK_COMPONENT_DEB_DOCS_GROUP game)
set(CPACK_COMPONENT_DATA_GROUP gamedata)
set(CPACK_COMPONENT_DEB_DATA_DOCS_GROUP gamedata)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PLORIX_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Plorix Blocks developers <maintainers@plorix-blocks.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME plorix-blocks)
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
    "plorix-blocks-data (= ${PROJECT_VERSION}-${PLORIX_DEBIAN_RELEASE})")
# Each description's first line is its package's summary.
set(CPACK_DEBIAN_GAME_DESCRIPTION
    "falling-block puzzle game\nPlorix Blocks is a single-player falling-block puzzle game with five game\nmodes, a tutorial, a highscore table, music, sound effects and hidden extras.")
set(CPACK_DEBIAN_GAMEDATA_PACKAGE_NAME plorix-blocks-data)
set(CPACK_DEBIAN_GAMEDATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_GAMEDATA_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_GAMEDATA_DESCRIPTION
    "falling-block puzzle game - game data\nThe pictures, sounds, music and intro film of Plorix Blocks, a\nsingle-player falling-block puzzle game, and its screenshots.")
include(CPack)
