# What `cmake --install` lays out: a plain install, the game in bin/ with a manual page naming
# the prefix it is installed into and the licence and NEWS beside the README; or, with
# JORKKI_DEBIAN_LAYOUT (debian/rules), the Debian package's: the game in /usr/games, as Debian
# keeps its games, and the licence and the news left to debhelper, which installs them as
# copyright and changelog.gz.
include(cmake/release.cmake)

option(JORKKI_DEBIAN_LAYOUT "Install as the Debian package lays the game out (debian/rules)" OFF)
if(JORKKI_DEBIAN_LAYOUT)
  set(game_install_dir ${JORKKI_PACKAGE_GAME_DIR})
else()
  set(game_install_dir ${CMAKE_INSTALL_BINDIR})
endif()

install(TARGETS jorkki RUNTIME DESTINATION ${game_install_dir})
install(TARGETS PLAY RUNTIME DESTINATION ${JORKKI_PLAYER_INSTALL_DIR})
# The window is the game's own program beside PLAY, started by `jorkki --window`.
if(TARGET jorkki-window)
  install(TARGETS jorkki-window RUNTIME DESTINATION ${JORKKI_PLAYER_INSTALL_DIR})
endif()
# The animations with each language's folder (data/en) as it is in the source.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${JORKKI_DATA_INSTALL_DIR})

install(FILES ${CMAKE_SOURCE_DIR}/tools/fonts-pc-licence.txt
  DESTINATION ${JORKKI_DOC_INSTALL_DIR} RENAME FONTS-LICENSE.txt)
# The documents the README links to, where its links find them.
file(GLOB documents CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.md ${CMAKE_SOURCE_DIR}/docs/*.png)
list(REMOVE_ITEM documents ${CMAKE_SOURCE_DIR}/docs/jorkki-48.png)  # the icon, installed as one
install(FILES ${documents} DESTINATION ${JORKKI_DOC_INSTALL_DIR}/docs)
install(FILES ${CMAKE_SOURCE_DIR}/player/FORMAT.md DESTINATION ${JORKKI_DOC_INSTALL_DIR}/player)
install(FILES ${CMAKE_SOURCE_DIR}/frontends/web/HOST_API.md
  DESTINATION ${JORKKI_DOC_INSTALL_DIR}/frontends/web)
if(JORKKI_DEBIAN_LAYOUT)
  # Debian keeps the licence in the copyright file and the project's news as changelog.gz:
  # the README's links name them so.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/README.md)
  file(READ ${CMAKE_SOURCE_DIR}/README.md readme)
  string(REPLACE "](NEWS.md)" "](changelog.gz)" readme "${readme}")
  string(REPLACE "](LICENSE)" "](copyright)" readme "${readme}")
  file(WRITE ${CMAKE_BINARY_DIR}/debian/README.md "${readme}")
  install(FILES ${CMAKE_BINARY_DIR}/debian/README.md DESTINATION ${JORKKI_DOC_INSTALL_DIR})
else()
  install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/NEWS.md
    DESTINATION ${JORKKI_DOC_INSTALL_DIR})
endif()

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

# The manual page names the places as installed, under the prefix it is installed into (made
# then). The build tree's own copy, for the configured prefix, is there to read with
# `man -l build/man/jorkki.6`.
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
set(JORKKI_MAN_GAME_DIR ${game_install_dir})
include(cmake/manual_page.cmake)

set(JORKKI_MAN_OUTPUT ${CMAKE_BINARY_DIR}/man/installed/jorkki.6)
set(settings)
foreach(name JORKKI_MAN_TEMPLATE JORKKI_MAN_OUTPUT JORKKI_MAN_GAME_DIR JORKKI_PLAYER_INSTALL_DIR
    JORKKI_DATA_INSTALL_DIR JORKKI_DOC_INSTALL_DIR JORKKI_VERSION JORKKI_RELEASE_DATE GZIP_PROGRAM
    JORKKI_MAN_LANGUAGES)
  string(APPEND settings "set(${name} \"${${name}}\")\n")
endforeach()
install(CODE "${settings}set(JORKKI_MAN_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
include(\"${CMAKE_SOURCE_DIR}/cmake/manual_page.cmake\")")
install(FILES ${JORKKI_MAN_OUTPUT}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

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
