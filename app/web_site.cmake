# The game in a browser: the program (web_main.cpp) as a WebAssembly module, with its side of
# the page's calls (frontends/web/jorkki_host.js, and pre.js and extern-post.js, which
# cmake/story_version.cmake fills with the story's version), and the page beside it, into the
# static site build*/site/.
set(story ${JORKKI_STORY_DIR})

# Emscripten's optimiser needs a JavaScript parser: Debian's acorn, found there whichever node
# runs it, so that `cmake --build` works without the variable in the environment.
set(node_path /usr/share/nodejs)
if(DEFINED ENV{NODE_PATH} AND NOT "$ENV{NODE_PATH}" STREQUAL "")
  set(node_path "$ENV{NODE_PATH}:${node_path}")
endif()
set_property(DIRECTORY PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=${node_path}")

# The game's own animations go into the program itself: no file system, nothing more to load.
# Another language's (data/en) are in its language pack, loaded only when it is played.
file(GLOB animations LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set(packed ${CMAKE_CURRENT_BINARY_DIR}/embedded_animations.cpp)
add_custom_command(OUTPUT ${packed}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${packed} -DBASE=${CMAKE_SOURCE_DIR}/data "-DFILES=${animations}"
          -P ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake
  DEPENDS ${animations} ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake
  COMMENT "Packing the animations" VERBATIM)

set(site ${CMAKE_BINARY_DIR}/site)
set(host_library ${CMAKE_SOURCE_DIR}/frontends/web/jorkki_host.js)
set(module_options
  "SHELL:-s MODULARIZE=1" "SHELL:-s EXPORT_NAME=createJorkki" "SHELL:-s ENVIRONMENT=web"
  "SHELL:-s INITIAL_MEMORY=8MB" "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s MAXIMUM_MEMORY=16MB"
  "SHELL:-s TOTAL_STACK=256KB" "SHELL:-s FILESYSTEM=0" "SHELL:-s MALLOC=emmalloc"
  "SHELL:--js-library ${host_library}" "SHELL:--pre-js ${story}/pre.js"
  "SHELL:--extern-post-js ${story}/extern-post.js")

# Asyncify makes every function that may be on the stack at the wait able to stop and go on
# later, which costs code in each. Only those that can reach the wait get it: a first link
# without it, with the functions' names kept, tells which they are. JORKKI_WEB_ASYNCIFY_ALL
# gives it to every function that might, as emscripten does by default (a third larger).
option(JORKKI_WEB_ASYNCIFY_ALL "Asyncify every function that might reach the wait" OFF)
add_executable(jorkki_web_program web_main.cpp ${packed})
target_link_libraries(jorkki_web_program PRIVATE jorkki_web)
set_target_properties(jorkki_web_program PROPERTIES OUTPUT_NAME jorkki SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${site})
set_property(TARGET jorkki_web_program APPEND PROPERTY LINK_DEPENDS
  ${host_library} ${story}/pre.js ${story}/extern-post.js)
target_link_options(jorkki_web_program PRIVATE ${module_options}
  "SHELL:-s ASYNCIFY=1" "SHELL:-s ASYNCIFY_IMPORTS=['jorkki_wait']"
  "SHELL:-s ASYNCIFY_STACK_SIZE=65536")

if(NOT JORKKI_WEB_ASYNCIFY_ALL)
  add_executable(jorkki_web_probe web_main.cpp ${packed})
  target_link_libraries(jorkki_web_probe PRIVATE jorkki_web)
  set_target_properties(jorkki_web_probe PROPERTIES SUFFIX .js)
  target_link_options(jorkki_web_probe PRIVATE ${module_options} "SHELL:--profiling-funcs")
  set_property(TARGET jorkki_web_probe APPEND PROPERTY LINK_DEPENDS
    ${host_library} ${story}/pre.js)
  find_program(WASM_DIS wasm-dis REQUIRED)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(only_list ${CMAKE_CURRENT_BINARY_DIR}/asyncify_only.json)
  add_custom_command(OUTPUT ${only_list}
    COMMAND ${WASM_DIS} $<TARGET_FILE_DIR:jorkki_web_probe>/jorkki_web_probe.wasm
            -o ${CMAKE_CURRENT_BINARY_DIR}/probe.wat
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/frontends/web/asyncify_only.py
            ${CMAKE_CURRENT_BINARY_DIR}/probe.wat ${only_list}
    COMMAND ${CMAKE_COMMAND} -E remove ${CMAKE_CURRENT_BINARY_DIR}/probe.wat
    DEPENDS jorkki_web_probe ${CMAKE_SOURCE_DIR}/frontends/web/asyncify_only.py
    COMMENT "Finding the functions that can reach the wait" VERBATIM)
  add_custom_target(asyncify_only_list DEPENDS ${only_list})
  add_dependencies(jorkki_web_program asyncify_only_list)
  set_property(TARGET jorkki_web_program APPEND PROPERTY LINK_DEPENDS ${only_list})
  target_link_options(jorkki_web_program PRIVATE "SHELL:-s ASYNCIFY_ONLY=@${only_list}")
endif()

# What the browser loads is smaller by a twentieth with its scripts and style sheet minified:
# esbuild (Debian's) drops the comments and the blanks and shortens local names; it keeps
# every name the page and the program share (createJorkki, the host's and Module's fields).
# Without it they are copied as they are.
find_program(ESBUILD_PROGRAM esbuild)
option(JORKKI_WEB_MINIFY "Minify the page's scripts and style sheet (needs esbuild)" ON)
set(minify OFF)
if(JORKKI_WEB_MINIFY AND ESBUILD_PROGRAM)
  set(minify ON)
elseif(JORKKI_WEB_MINIFY)
  message(NOTICE "esbuild not found: the page's scripts are not minified (apt-get install esbuild)")
endif()
if(minify)
  add_custom_command(TARGET jorkki_web_program POST_BUILD
    COMMAND ${ESBUILD_PROGRAM} ${site}/jorkki.js --minify --allow-overwrite --log-level=warning
            --outfile=${site}/jorkki.js
    COMMENT "Minifying jorkki.js" VERBATIM)
endif()

# The page (web/) beside the program. Its scripts are ES modules with page.js the one the
# page loads, and one more made in po/: page_texts.js, the page's words in each language.
# esbuild bundles them into that one file, minified; without it they are copied as they are,
# and the browser loads them one by one.
file(GLOB page_modules CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.js)
set(staged ${CMAKE_CURRENT_BINARY_DIR}/page)
set(staged_modules ${staged}/page_texts.js)
add_custom_command(OUTPUT ${staged}/page_texts.js
  COMMAND ${CMAKE_COMMAND} -E copy ${JORKKI_PAGE_TEXTS} ${staged}/page_texts.js
  DEPENDS ${JORKKI_PAGE_TEXTS} page_texts VERBATIM)
# Copies each of `files` into `folder` at build time; the copies are listed in `copies`.
function(jorkki_copy_into folder copies)
  set(made "")
  foreach(file ${ARGN})
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${folder}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${file} ${folder}/${name}
      DEPENDS ${file} VERBATIM)
    list(APPEND made ${folder}/${name})
  endforeach()
  set(${copies} ${made} PARENT_SCOPE)
endfunction()
jorkki_copy_into(${staged} staged_copies ${page_modules})
list(APPEND staged_modules ${staged_copies})
set(page_files "")
if(minify)
  add_custom_command(OUTPUT ${site}/page.js
    COMMAND ${ESBUILD_PROGRAM} ${staged}/page.js --bundle --format=esm --minify
            --log-level=warning --outfile=${site}/page.js
    DEPENDS ${staged_modules} COMMENT "Bundling page.js" VERBATIM)
  add_custom_command(OUTPUT ${site}/page.css
    COMMAND ${ESBUILD_PROGRAM} ${CMAKE_SOURCE_DIR}/web/page.css --minify --log-level=warning
            --outfile=${site}/page.css
    DEPENDS ${CMAKE_SOURCE_DIR}/web/page.css COMMENT "Minifying page.css" VERBATIM)
  # The WebAssembly check is a script of its own, read even by a browser too old for modules.
  add_custom_command(OUTPUT ${site}/webassembly-check.js
    COMMAND ${ESBUILD_PROGRAM} ${CMAKE_SOURCE_DIR}/web/webassembly-check.js --minify
            --log-level=warning --outfile=${site}/webassembly-check.js
    DEPENDS ${CMAKE_SOURCE_DIR}/web/webassembly-check.js COMMENT "Minifying webassembly-check.js"
    VERBATIM)
  list(APPEND page_files ${site}/page.js ${site}/page.css ${site}/webassembly-check.js)
else()
  jorkki_copy_into(${site} page_files ${staged_modules})
  configure_file(${CMAKE_SOURCE_DIR}/web/page.css ${site}/page.css COPYONLY)
endif()
# The icon goes into the page itself, as a data: address: fetched from the site, it went through
# the service worker just as the page asked a new release to take over, and kept the old one
# running, so that the new one never took over.
file(READ ${CMAKE_SOURCE_DIR}/docs/jorkki.svg JORKKI_ICON)
foreach(pair "%;%25" "#;%23" "<;%3C" ">;%3E" "\";'" "\n;")
  list(GET pair 0 from)
  list(LENGTH pair parts)
  set(to "")
  if(parts GREATER 1)
    list(GET pair 1 to)
  endif()
  string(REPLACE "${from}" "${to}" JORKKI_ICON "${JORKKI_ICON}")
endforeach()
set(JORKKI_ICON "data:image/svg+xml,${JORKKI_ICON}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/jorkki.svg)
configure_file(${CMAKE_SOURCE_DIR}/web/index.html ${site}/index.html @ONLY)  # the release it shows
configure_file(${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${site}/manifest.webmanifest COPYONLY)
add_custom_target(jorkki_web_page ALL DEPENDS ${page_files})

include(${CMAKE_CURRENT_SOURCE_DIR}/web_keep.cmake)
