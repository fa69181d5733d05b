# Where `cmake --install` puts each part of the game. The game finds PLAY and the animations
# relative to its own directory, so an installed tree works under any prefix and can be moved.
include(GNUInstallDirs)
set(JORKKI_PLAYER_INSTALL_DIR ${CMAKE_INSTALL_LIBEXECDIR}/jorkki)
set(JORKKI_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/jorkki)
set(JORKKI_DOC_INSTALL_DIR ${CMAKE_INSTALL_DOCDIR})

# The Debian package lays out the same tree under /usr, with the game where Debian keeps its
# games: /usr/games (a plain install keeps bin/). The game finds its parts from either.
set(JORKKI_PACKAGE_PREFIX /usr)
set(JORKKI_PACKAGE_GAME_DIR games)

# An install rule without a component of its own is the game's, in a plain install and in the
# package alike (cmake/packaging.cmake).
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)
