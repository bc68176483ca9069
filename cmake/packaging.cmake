# `cpack -G DEB` in a build folder makes a Debian package of what `cmake --install`
# puts in place; its library dependencies are computed by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR Tarnolux)
set(CPACK_PACKAGE_CONTACT "Tarnolux <velmora@tarnolux.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Italian four-player fishing card game with the Triestine deck")
set(CPACK_PACKAGE_DESCRIPTION "You play with one computer partner against two computer players,
each with a character of their own.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The music is synthesised with a General MIDI soundfont; without one the game plays silently.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS timgm6mb-soundfont)
# The program in /usr/games, the manual page and the changelog compressed.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_layout.cmake)
include(CPack)
