# A build-time tool runs on the machine that builds, whatever the game is built for: in a build
# for another target (WebAssembly) it is a native project of its own, built beside the tree.
# jorkki_host_tool(NAME SOURCE_DIR) sets NAME_program (what to run) and NAME_target (what to
# depend on).
function(jorkki_host_tool name source_dir)
  if(CMAKE_CROSSCOMPILING)
    include(ExternalProject)
    set(binary_dir ${CMAKE_BINARY_DIR}/host-tools/${name})
    ExternalProject_Add(host_${name}
      SOURCE_DIR ${source_dir}
      BINARY_DIR ${binary_dir}
      CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
      INSTALL_COMMAND ""
      BUILD_ALWAYS ON
      BUILD_BYPRODUCTS ${binary_dir}/${name})
    set(${name}_program ${binary_dir}/${name} PARENT_SCOPE)
    set(${name}_target host_${name} PARENT_SCOPE)
  else()
    get_filename_component(folder ${source_dir} NAME)
    add_subdirectory(${source_dir} ${CMAKE_CURRENT_BINARY_DIR}/${folder})
    set(${name}_program ${name} PARENT_SCOPE)
    set(${name}_target ${name} PARENT_SCOPE)
  endif()
endfunction()
