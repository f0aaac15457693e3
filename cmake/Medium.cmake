# The medium: build/medium/ holds what a user receives, as the programs find
# it in their current folder: the six programs, the medium's help, the font
# file with its licence and the metronome's sound. The programs of other
# parts of the tree join it once their targets exist.
set(LUMETRA_MEDIUM "${CMAKE_BINARY_DIR}/../medium" CACHE PATH "The medium folder")
get_filename_component(LUMETRA_MEDIUM "${LUMETRA_MEDIUM}" ABSOLUTE)

set(medium_programs)
foreach(program coach pacer metronom launcher fontcopy contact)
  if(TARGET ${program})
    list(APPEND medium_programs ${program})
  endif()
endforeach()

# The beat sound, synthesised by the native tool.
set(sound_tool "${LUMETRA_HOST_TOOLS}/sound/lumetra-sound")
set(typing_wav "${CMAKE_BINARY_DIR}/medium/typing.wav")
add_custom_command(
  OUTPUT "${typing_wav}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/medium"
  COMMAND "${sound_tool}" "${typing_wav}"
  DEPENDS "${sound_tool}"
  COMMENT "Synthesising the metronome's sound"
  VERBATIM)

# The font the course's exercises draw with: Comic Neue, under the SIL Open
# Font License, whose text travels with it.
set(font_source "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf")
set(font_licence "/usr/share/doc/fonts-comic-neue/copyright")

set(copies)
foreach(program ${medium_programs})
  list(APPEND copies COMMAND "${CMAKE_COMMAND}" -E copy_if_different "$<TARGET_FILE:${program}>"
       "${LUMETRA_MEDIUM}/${program}.exe")
endforeach()
# The help files of the medium, once they are written (looked for again at
# every build).
file(GLOB help_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/medium/help.*")
foreach(help ${help_files})
  get_filename_component(name "${help}" NAME)
  list(APPEND copies COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${help}" "${LUMETRA_MEDIUM}/${name}")
endforeach()

add_custom_target(medium ALL
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${LUMETRA_MEDIUM}"
  ${copies}
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${typing_wav}" "${LUMETRA_MEDIUM}/typing.wav"
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${font_source}" "${LUMETRA_MEDIUM}/comic.ttf"
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${font_licence}" "${LUMETRA_MEDIUM}/OFL.txt"
  DEPENDS "${typing_wav}" ${help_files}
  COMMENT "Laying out the medium in ${LUMETRA_MEDIUM}"
  VERBATIM)
add_dependencies(medium ${medium_programs})
