# What `cmake --install` lays out, and the Debian package CPack makes of it (`cpack -G DEB`
# in the build directory).

install(TARGETS jorkki RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS PLAY RUNTIME DESTINATION ${JORKKI_PLAYER_INSTALL_DIR})
# The window is the game's own program beside PLAY, started by `jorkki --window`.
if(TARGET jorkki-window)
  install(TARGETS jorkki-window RUNTIME DESTINATION ${JORKKI_PLAYER_INSTALL_DIR})
endif()
file(GLOB JORKKI_INSTALLED_ANIMATIONS LIST_DIRECTORIES false CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/data/*)
install(FILES ${JORKKI_INSTALLED_ANIMATIONS} DESTINATION ${JORKKI_DATA_INSTALL_DIR})

install(FILES ${CMAKE_SOURCE_DIR}/tools/fonts-pc-licence.txt
  DESTINATION ${JORKKI_DOC_INSTALL_DIR} RENAME FONTS-LICENSE.txt)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${JORKKI_DOC_INSTALL_DIR})

# The manual page names the installed places; Debian wants it compressed.
set(JORKKI_VERSION ${PROJECT_VERSION})
configure_file(${CMAKE_SOURCE_DIR}/docs/jorkki.6 ${CMAKE_BINARY_DIR}/man/jorkki.6 @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/jorkki.6.gz
  COMMAND ${GZIP_PROGRAM} -9nkf ${CMAKE_BINARY_DIR}/man/jorkki.6
  DEPENDS ${CMAKE_BINARY_DIR}/man/jorkki.6
  COMMENT "Compressing the manual page" VERBATIM)
add_custom_target(manual_page ALL DEPENDS ${CMAKE_BINARY_DIR}/man/jorkki.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/man/jorkki.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The menu entry: the game in its window (or, built without one, in a terminal the desktop
# opens for it).
if(TARGET jorkki-window)
  install(FILES ${CMAKE_SOURCE_DIR}/docs/jorkki.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
else()
  install(FILES ${CMAKE_SOURCE_DIR}/docs/jorkki-terminal.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME jorkki.desktop)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/docs/jorkki.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/docs/jorkki-48.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME jorkki.png)

set(CPACK_PACKAGE_NAME jorkki)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pajupillipaja")
set(CPACK_PACKAGE_CONTACT "jorkki developers <jorkki@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Finnish text adventure of the DOS days, in the terminal")
set(CPACK_PACKAGE_DESCRIPTION
  "Jorkki is on holiday in Madeira and has left his sunscreen at home. He buys only Finnish \
goods, so he has to get back to Finland to buy more. A faithful port of the PC colour text \
screen game: the same texts in Finnish, block pictures, colours, line editor and quirks. It \
plays in the terminal, in a window of its own with the PC's pixels and sound (jorkki --window), \
or line by line, for a screen reader or a script (jorkki --plain).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Linked libraries are found by dpkg-shlibdeps: SDL and libvterm through the window program,
# which links them. The game in the terminal opens SDL (the tones) and libsixel (sixel
# pictures) only when needed, so without the window they are recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET jorkki-window)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsixel1")
else()
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-2.0-0, libsixel1")
endif()
include(CPack)
