# lumetra_glob(<variable> [RECURSE] <globbing expression>...): the files that
# file(GLOB) (or with RECURSE, file(GLOB_RECURSE)) finds, and CMake runs again
# when a file is added to or removed from the folders searched: the folders
# themselves are inputs of the configuration, since adding or removing a
# file changes its folder. A glob with CONFIGURE_DEPENDS would instead make
# every build start CMake to list the folders again, the most of a build
# that has nothing to do.
function(lumetra_glob variable)
  set(expressions ${ARGN})
  set(mode GLOB)
  if(ARGV1 STREQUAL "RECURSE")
    set(mode GLOB_RECURSE)
    list(REMOVE_AT expressions 0)
  endif()
  file(${mode} found ${expressions})
  set(folders)
  foreach(expression IN LISTS expressions)
    get_filename_component(folder "${expression}" DIRECTORY)
    # A folder that does not exist yet is watched through the nearest one
    # that does, which changes when it is made.
    while(NOT IS_DIRECTORY "${folder}")
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
    list(APPEND folders "${folder}")
    if(mode STREQUAL "GLOB_RECURSE")
      file(GLOB_RECURSE below LIST_DIRECTORIES true "${folder}/*")
      foreach(entry IN LISTS below)
        if(IS_DIRECTORY "${entry}")
          list(APPEND folders "${entry}")
        endif()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folders})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()
