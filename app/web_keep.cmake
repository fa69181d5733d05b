# What makes the site one to keep: the icons a home screen shows, drawn from the desktop entry's
# icon at the sizes phones ask for; that icon itself for the browser's tab; the title screen as
# the picture a shared link shows; and last the service worker, which lists every file of the
# site with its digest, so that it is written after all of them.
find_program(RSVG_CONVERT_PROGRAM rsvg-convert REQUIRED)
set(icon ${CMAKE_SOURCE_DIR}/docs/jorkki.svg)
set(keep_files "")
foreach(size 192 512)
  add_custom_command(OUTPUT ${site}/icon-${size}.png
    COMMAND ${RSVG_CONVERT_PROGRAM} --width=${size} --height=${size} --output=${site}/icon-${size}.png ${icon}
    DEPENDS ${icon} COMMENT "Drawing the icon at ${size} pixels" VERBATIM)
  list(APPEND keep_files ${site}/icon-${size}.png)
endforeach()
configure_file(${icon} ${site}/jorkki.svg COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/docs/title-screen.png ${site}/preview.png COPYONLY)

file(GLOB translations CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
foreach(po ${translations})
  get_filename_component(code ${po} NAME_WE)
  list(APPEND keep_files ${site}/lang-${code}.bin)
endforeach()

set(worker_template ${CMAKE_SOURCE_DIR}/web/service-worker.js.in)
set(worker_script ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake)
set(minify_worker "")
if(minify)
  set(minify_worker COMMAND ${ESBUILD_PROGRAM} ${site}/service-worker.js --minify --allow-overwrite
      --log-level=warning --outfile=${site}/service-worker.js)
endif()
add_custom_command(OUTPUT ${site}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DTEMPLATE=${worker_template} -P ${worker_script}
  ${minify_worker}
  DEPENDS ${worker_template} ${worker_script} ${keep_files} ${page_files} jorkki_web_program
          ${site}/index.html ${site}/jorkki.svg ${site}/preview.png
  COMMENT "Listing the site's files for its service worker" VERBATIM)
add_custom_target(jorkki_web_keep ALL DEPENDS ${site}/service-worker.js)
add_dependencies(jorkki_web_keep jorkki_web_page language_packs)
