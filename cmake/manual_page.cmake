# Writes the manual page, with the places of the game as installed under
# JORKKI_MAN_PREFIX, to JORKKI_MAN_OUTPUT and its compressed copy beside it. Run when
# configuring, for the Debian package's page (under /usr), and when installing, for a plain
# install's (under the prefix being installed into: `cmake --install --prefix DIR` names DIR).
# It wants the variables below set, a directory given relative to the prefix or absolute.
foreach(name JORKKI_MAN_TEMPLATE JORKKI_MAN_OUTPUT JORKKI_MAN_PREFIX JORKKI_MAN_GAME_DIR
    JORKKI_PLAYER_INSTALL_DIR JORKKI_DATA_INSTALL_DIR JORKKI_DOC_INSTALL_DIR JORKKI_VERSION
    GZIP_PROGRAM JORKKI_MAN_LANGUAGES)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "manual_page.cmake wants ${name}")
  endif()
endforeach()

function(jorkki_installed_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${JORKKI_MAN_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()
jorkki_installed_path(game_dir "${JORKKI_MAN_GAME_DIR}")
set(JORKKI_GAME_PATH "${game_dir}/jorkki")
jorkki_installed_path(JORKKI_PLAYER_PATH "${JORKKI_PLAYER_INSTALL_DIR}")
jorkki_installed_path(JORKKI_DATA_PATH "${JORKKI_DATA_INSTALL_DIR}")
jorkki_installed_path(JORKKI_DOC_PATH "${JORKKI_DOC_INSTALL_DIR}")

configure_file("${JORKKI_MAN_TEMPLATE}" "${JORKKI_MAN_OUTPUT}" @ONLY)
# Debian wants it compressed, reproducibly: no name or time in the file.
execute_process(COMMAND "${GZIP_PROGRAM}" -9nkf "${JORKKI_MAN_OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${JORKKI_MAN_OUTPUT}")
endif()
