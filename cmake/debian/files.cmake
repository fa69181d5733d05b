# What debian/copyright and debian/changelog must say, made from the project's own sources
# into the build tree (build/debian/), where a test compares them with debian/'s: the licences
# of LICENSE and of the fonts, and an entry for each release in NEWS.md. A release or a change
# of licence that debian/ does not follow fails that test, which says what to copy.
set(JORKKI_DEBIAN_REVISION 1)
set(JORKKI_CONTACT "jorkki developers <jorkki@example.com>")
set(debian_dir ${CMAKE_BINARY_DIR}/debian)

# A licence text as a copyright file's paragraph wants it: each line indented by one blank, an
# empty line written as " .".
function(jorkki_copyright_text out text)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE
  ${CMAKE_SOURCE_DIR}/tools/fonts-pc-licence.txt)
# The Expat (MIT) licence from LICENSE: from its grant to the end of its disclaimer.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
string(FIND "${licence}" "Permission is hereby granted" start)
string(FIND "${licence}" "SOFTWARE.\n\n" end REVERSE)
math(EXPR length "${end} + 9 - ${start}")
string(SUBSTRING "${licence}" ${start} ${length} expat)
jorkki_copyright_text(JORKKI_EXPAT_TEXT "${expat}")
# The fonts' licence is a copyright file already: its CC BY-SA 4.0 paragraph, without its name.
file(READ ${CMAKE_SOURCE_DIR}/tools/fonts-pc-licence.txt fonts_copyright)
set(fonts_licence_name "License: CC-BY-SA-4.0-Int\n")
string(FIND "${fonts_copyright}" "${fonts_licence_name}" start)
string(LENGTH "${fonts_licence_name}" name_length)
math(EXPR start "${start} + ${name_length}")
string(SUBSTRING "${fonts_copyright}" ${start} -1 fonts_licence)
string(FIND "${fonts_licence}" "\n\n" end)
string(SUBSTRING "${fonts_licence}" 0 ${end} JORKKI_FONTS_LICENCE_TEXT)
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/copyright.in ${debian_dir}/copyright @ONLY)

# The package's changelog: an entry for each release in NEWS.md, newest first, pointing to the
# project's own changelog (NEWS.md, which debhelper installs as changelog.gz).
set(changelog "")
foreach(heading IN LISTS JORKKI_RELEASE_HEADINGS)
  string(REGEX MATCH "${JORKKI_RELEASE_PATTERN}" heading "${heading}")
  jorkki_rfc2822_date(date ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
  string(APPEND changelog
    "jorkki (${CMAKE_MATCH_1}-${JORKKI_DEBIAN_REVISION}) unstable; urgency=medium\n\n"
    "  * Release ${CMAKE_MATCH_1}: see changelog.gz for what it brings.\n\n"
    " -- ${JORKKI_CONTACT}  ${date}\n\n")
endforeach()
string(REGEX REPLACE "\n\n$" "\n" changelog "${changelog}")
file(CONFIGURE OUTPUT ${debian_dir}/changelog CONTENT "${changelog}" @ONLY)
