# lumetra_add_art(<target> <program>): draws the program's pictures from
# content/<program>/art with the host artwork tool, copies its layouts from
# content/<program>/layouts in code page 1250, and compiles the resource
# script naming them all into <target>. The pictures are drawn once per
# program and again only when a source, a layout or the tool changes.
function(lumetra_add_art target program)
  set(content "${CMAKE_SOURCE_DIR}/content/${program}")
  set(out "${CMAKE_BINARY_DIR}/art/${program}")
  set(rc "${out}/${program}_art.rc")
  set(tool "${LUMETRA_HOST_TOOLS}/art/lumetra_art")
  get_property(done GLOBAL PROPERTY LUMETRA_ART_${program})
  if(NOT done)
    set_property(GLOBAL PROPERTY LUMETRA_ART_${program} TRUE)
    lumetra_glob(sources "${content}/art/*.art")
    lumetra_glob(layouts "${content}/layouts/*.layout")
    add_custom_command(
      OUTPUT "${rc}"
      COMMAND "${tool}" "${content}/art" "${content}/layouts" "${out}" "${program}_art.rc"
      DEPENDS ${sources} ${layouts} "${tool}"
      COMMENT "Drawing the pictures of ${program}"
      VERBATIM)
    add_custom_target(art_${program} DEPENDS "${rc}")
  endif()
  target_sources(${target} PRIVATE "${rc}")
  add_dependencies(${target} art_${program})
endfunction()
