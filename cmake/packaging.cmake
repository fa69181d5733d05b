# What `cmake --install` lays out, and the Debian package CPack makes of it (`cpack -G DEB`
# in the build directory).
#
# Most of it is the same in both: the component `game`, which every install rule without a
# component of its own joins. What differs is in two components of their own: `tree`, for a
# plain install, the game in bin/ with a manual page naming the prefix it is installed into,
# the licence and NEWS; and `debian`, left out of a plain install, the game in /usr/games with
# the package's manual page, its copyright file, its changelogs and its lintian overrides.
include(cmake/release.cmake)

set(CPACK_PACKAGE_CONTACT "jorkki developers <jorkki@example.com>")

install(TARGETS jorkki RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tree)
install(TARGETS jorkki RUNTIME DESTINATION ${JORKKI_PACKAGE_GAME_DIR} COMPONENT debian
  EXCLUDE_FROM_ALL)
install(TARGETS PLAY RUNTIME DESTINATION ${JORKKI_PLAYER_INSTALL_DIR})
# The window is the game's own program beside PLAY, started by `jorkki --window`.
if(TARGET jorkki-window)
  install(TARGETS jorkki-window RUNTIME DESTINATION ${JORKKI_PLAYER_INSTALL_DIR})
endif()
# The animations with each language's folder (data/en) as it is in the source.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${JORKKI_DATA_INSTALL_DIR})

install(FILES ${CMAKE_SOURCE_DIR}/tools/fonts-pc-licence.txt
  DESTINATION ${JORKKI_DOC_INSTALL_DIR} RENAME FONTS-LICENSE.txt)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${JORKKI_DOC_INSTALL_DIR})
# The documents the README links to, where its links find them.
file(GLOB documents CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.md ${CMAKE_SOURCE_DIR}/docs/*.png)
list(REMOVE_ITEM documents ${CMAKE_SOURCE_DIR}/docs/jorkki-48.png)  # the icon, installed as one
install(FILES ${documents} DESTINATION ${JORKKI_DOC_INSTALL_DIR}/docs)
# Debian keeps the licence in the copyright file and the project's news as changelog.gz.
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/NEWS.md
  DESTINATION ${JORKKI_DOC_INSTALL_DIR} COMPONENT tree)

# Debian wants its documents compressed (`source`.gz), reproducibly: no name or time in them.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(JORKKI_COMPRESSED_FILES)
function(jorkki_compressed source)
  add_custom_command(OUTPUT ${source}.gz
    COMMAND ${GZIP_PROGRAM} -9nkf ${source}
    DEPENDS ${source}
    COMMENT "Compressing ${source}" VERBATIM)
  set(JORKKI_COMPRESSED_FILES ${JORKKI_COMPRESSED_FILES} ${source}.gz PARENT_SCOPE)
endfunction()

# The manual page names the places as installed: a plain install's under the prefix it is
# installed into (made then), the package's under /usr (cmake/debian/files.cmake). The build
# tree's own copy, for the configured prefix, is there to read with `man -l build/man/jorkki.6`.
set(JORKKI_MAN_TEMPLATE ${CMAKE_SOURCE_DIR}/docs/jorkki.6)
# The page names every language the game has: Finnish, then each po/<code>.po by the name its
# header's Language-Team gives, in the help's order.
include(cmake/translations.cmake)
set(languages ".B fi\n(Finnish, the game's own)")
foreach(po ${JORKKI_TRANSLATIONS})
  get_filename_component(code ${po} NAME_WE)
  file(STRINGS ${po} team REGEX "^\"Language-Team: " LIMIT_COUNT 1)
  string(REGEX REPLACE "^\"Language-Team: ([^<\\]*[^ <\\]).*" "\\1" name "${team}")
  if(name STREQUAL "" OR name STREQUAL team)
    set(name ${code})
  endif()
  list(APPEND languages ".B ${code}\n(${name})")
endforeach()
list(POP_BACK languages last)
list(JOIN languages ",\n" JORKKI_MAN_LANGUAGES)
if(JORKKI_MAN_LANGUAGES)
  string(APPEND JORKKI_MAN_LANGUAGES " or\n")
endif()
string(APPEND JORKKI_MAN_LANGUAGES "${last}")
set(JORKKI_VERSION ${PROJECT_VERSION})
set(JORKKI_MAN_OUTPUT ${CMAKE_BINARY_DIR}/man/jorkki.6)
set(JORKKI_MAN_PREFIX ${CMAKE_INSTALL_PREFIX})
set(JORKKI_MAN_GAME_DIR ${CMAKE_INSTALL_BINDIR})
include(cmake/manual_page.cmake)

set(JORKKI_MAN_OUTPUT ${CMAKE_BINARY_DIR}/man/installed/jorkki.6)
set(settings)
foreach(name JORKKI_MAN_TEMPLATE JORKKI_MAN_OUTPUT JORKKI_MAN_GAME_DIR JORKKI_PLAYER_INSTALL_DIR
    JORKKI_DATA_INSTALL_DIR JORKKI_DOC_INSTALL_DIR JORKKI_VERSION JORKKI_RELEASE_DATE GZIP_PROGRAM
    JORKKI_MAN_LANGUAGES)
  string(APPEND settings "set(${name} \"${${name}}\")\n")
endforeach()
install(CODE "${settings}set(JORKKI_MAN_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
include(\"${CMAKE_SOURCE_DIR}/cmake/manual_page.cmake\")" COMPONENT tree)
install(FILES ${JORKKI_MAN_OUTPUT}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT tree)

include(cmake/debian/files.cmake)
add_custom_target(compressed_documents ALL DEPENDS ${JORKKI_COMPRESSED_FILES})

# The menu entries: the game in its window (or, built without one, in a terminal the desktop
# opens for it), and line by line in a terminal, for a screen reader, which would read every
# frame of the full screen's intro.
if(TARGET jorkki-window)
  install(FILES ${CMAKE_SOURCE_DIR}/docs/jorkki.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
else()
  install(FILES ${CMAKE_SOURCE_DIR}/docs/jorkki-terminal.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME jorkki.desktop)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/docs/jorkki-plain.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/docs/jorkki.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/docs/jorkki-48.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME jorkki.png)

set(CPACK_PACKAGE_NAME jorkki)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pajupillipaja")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Finnish text adventure of the DOS days, in a terminal or a window")
# CPack indents each line and turns an empty one into Debian's " ."; a line starting with a
# blank is shown as it stands.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Jorkki is on holiday in Madeira and has left his sunscreen at home. He buys"
  "only Finnish goods, so he has to get back to Finland to buy more: steer him"
  "through Madeira, Switzerland, China and space by typing the number of your"
  "choice."
  ""
  "A faithful port of the game for the PC's colour text screen, with the same"
  "Finnish texts, block pictures, colours, line editor and quirks, and in"
  "translation too: jorkki --lang en plays it in English, --lang sv in Swedish,"
  "and jorkki --help lists every language it has. It plays"
  " - in a terminal (jorkki);"
  " - in a window of its own, with the VGA's pixels and the speaker's tones"
  "   (jorkki --window), which the desktop's menu entry opens;"
  " - line by line, for a screen reader or a script (jorkki --plain)."
  "")  # CPack strips the last line's blanks unless an empty line follows it
set(CPACK_PACKAGING_INSTALL_PREFIX ${JORKKI_PACKAGE_PREFIX})
# One package of the shared files and the Debian ones, without the plain install's `tree`.
set(CPACK_COMPONENTS_ALL game debian)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${JORKKI_DEBIAN_REVISION})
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
