# The release being built, as NEWS.md tells it: each release's heading there, "## 1.0.0
# (2027-01-01)", is the one place its date is written. The manual page and the Debian package's
# changelog take it from there.

# A date of the calendar as an RFC 2822 date at midnight UTC, as Debian's changelog wants it.
function(jorkki_rfc2822_date out year month day)
  # Zeller's congruence, with January and February as months 13 and 14 of the year before.
  set(m ${month})
  set(y ${year})
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${day} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
  set(weekdays Sat Sun Mon Tue Wed Thu Fri)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

set(JORKKI_RELEASE_PATTERN "^## ([0-9][0-9.]*) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/NEWS.md)
file(STRINGS ${CMAKE_SOURCE_DIR}/NEWS.md JORKKI_RELEASE_HEADINGS REGEX "${JORKKI_RELEASE_PATTERN}")
set(JORKKI_RELEASE_DATE "")
foreach(heading IN LISTS JORKKI_RELEASE_HEADINGS)
  string(REGEX MATCH "${JORKKI_RELEASE_PATTERN}" heading "${heading}")
  if(CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    set(JORKKI_RELEASE_DATE "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
  endif()
endforeach()
if(NOT JORKKI_RELEASE_DATE)
  message(AUTHOR_WARNING "NEWS.md has no entry for ${PROJECT_VERSION}: the manual page gets no date")
endif()
