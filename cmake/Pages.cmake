# lumetra_add_pages(<target> <program>): typesets the exercise pages listed
# in content/<program>/pages/pages.list with the host artwork tool and
# compiles the resource script that names each page picture by its number
# into <target>. The pages are typeset again only when a text, the list or
# the tool changes.
function(lumetra_add_pages target program)
  set(pages "${CMAKE_SOURCE_DIR}/content/${program}/pages")
  set(out "${CMAKE_BINARY_DIR}/pages/${program}")
  set(rc "${out}/${program}_pages.rc")
  set(tool "${LUMETRA_HOST_TOOLS}/art/lumetra_art")
  get_property(done GLOBAL PROPERTY LUMETRA_PAGES_${program})
  if(NOT done)
    set_property(GLOBAL PROPERTY LUMETRA_PAGES_${program} TRUE)
    file(GLOB_RECURSE texts CONFIGURE_DEPENDS "${pages}/*.txt")
    add_custom_command(
      OUTPUT "${rc}"
      COMMAND "${tool}" pages "${pages}" "${out}" "${program}_pages.rc"
      DEPENDS ${texts} "${pages}/pages.list" "${tool}"
      COMMENT "Typesetting the exercise pages of ${program}"
      VERBATIM)
    add_custom_target(pages_${program} DEPENDS "${rc}")
  endif()
  target_sources(${target} PRIVATE "${rc}")
  add_dependencies(${target} pages_${program})
endfunction()
