# The pacer's window-free units: line building, file reading (with the
# decoder of code page 1250) and speed arithmetic, as the library
# pacer_engine. Both trees include this one definition: the Windows tree
# for the program, the native tree for its tests and fuzzing.
get_filename_component(pacer_engine_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
add_library(pacer_engine STATIC ${pacer_engine_root}/pacer/engine/chunk_reader.cpp
  ${pacer_engine_root}/pacer/engine/line_builder.cpp ${pacer_engine_root}/pacer/engine/pace.cpp
  ${pacer_engine_root}/framework/text/cp1250.cpp)

