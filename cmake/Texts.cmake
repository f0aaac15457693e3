# Course texts: lumetra-texts (tools/texts, built in the native tree) checks
# the UTF-8 texts under content/<program>/ and writes them as code page 1250
# tables, <program>_texts.h and <program>_texts.cpp.
#
#   lumetra_add_texts(<target> <program>)
#
# adds the generated source to <target> and its folder to the target's
# include path. The step reruns when a text, the manifest or the tool
# changes, and when a text file is added or removed.

# All eight reading tests are part of the course: a missing file is a fault.
# (With "if-complete" the tables are left out until every test is there.)
set(LUMETRA_TEST_TEXTS required)

function(lumetra_add_texts target program)
  set(tool "${LUMETRA_HOST_TOOLS}/texts/lumetra-texts")
  set(out "${CMAKE_BINARY_DIR}/generated/texts/${program}")
  file(GLOB_RECURSE text_files CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/content/${program}/texts/*" "${CMAKE_SOURCE_DIR}/content/${program}/tests/*"
    "${CMAKE_SOURCE_DIR}/content/${program}/theory/*")
  # Run from the source root, so that faults name content/... as in the tree.
  add_custom_command(
    OUTPUT "${out}/${program}_texts.h" "${out}/${program}_texts.cpp"
    COMMAND "${tool}" ${program} content/${program} --out "${out}" --tests=${LUMETRA_TEST_TEXTS}
    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
    DEPENDS "${tool}" ${text_files}
    COMMENT "Course texts of ${program}"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}/${program}_texts.cpp")
  target_include_directories(${target} PUBLIC "${out}")
endfunction()
