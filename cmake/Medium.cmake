# The medium: build/medium/ holds what a user receives, as the programs find
# it in their current folder: the six programs, the medium's help, the font
# file with its licence and the metronome's sound. The programs of other
# parts of the tree join it once their targets exist. The folder is
# LUMETRA_MEDIUM (CMakeLists.txt).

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

# Each file of the medium is copied when its source changes or the copy is
# missing: a build with nothing to do copies nothing, and a program built
# again alone is the one file copied.
set(medium_files)
function(lumetra_medium_copy source name)
  set(copy "${LUMETRA_MEDIUM}/${name}")
  add_custom_command(
    OUTPUT "${copy}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${LUMETRA_MEDIUM}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${copy}"
    DEPENDS "${source}" ${ARGN}
    COMMENT "Laying out ${name} in the medium ${LUMETRA_MEDIUM}"
    VERBATIM)
  set(medium_files ${medium_files} "${copy}" PARENT_SCOPE)
endfunction()

foreach(program ${medium_programs})
  lumetra_medium_copy("$<TARGET_FILE:${program}>" "${program}.exe" ${program})
endforeach()
# The help files of the medium. The plain-text help is opened in Notepad,
# which reads the system's code page: the UTF-8 source is written in code
# page 1250 with CR LF line ends. The HTML help declares UTF-8 and is
# copied as it is.
set(texts_tool "${LUMETRA_HOST_TOOLS}/texts/lumetra-texts")
set(help_txt "${CMAKE_BINARY_DIR}/medium/help.txt")
add_custom_command(
  OUTPUT "${help_txt}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/medium"
  COMMAND "${texts_tool}" --plain content/medium/help.txt "${help_txt}"
  WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
  DEPENDS "${texts_tool}" "${CMAKE_SOURCE_DIR}/content/medium/help.txt"
  COMMENT "The medium's help in code page 1250"
  VERBATIM)
lumetra_medium_copy("${help_txt}" help.txt)
lumetra_medium_copy("${CMAKE_SOURCE_DIR}/content/medium/help.htm" help.htm)
lumetra_medium_copy("${typing_wav}" typing.wav)
lumetra_medium_copy("${font_source}" comic.ttf)
lumetra_medium_copy("${font_licence}" OFL.txt)

add_custom_target(medium ALL DEPENDS ${medium_files})
add_dependencies(medium ${medium_programs})
