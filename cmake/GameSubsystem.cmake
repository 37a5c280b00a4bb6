# Each game subsystem is one static library built from its top-level folder. A subsystem links
# only the libraries of the layers it may use, so the libraries form no cycle; that its sources
# include nothing else is checked by tests/layering. The order of the calls is the order of the
# layers.
#
#   vantorel_add_subsystem(<folder> [USES <folder>...] [PRIVATE_LIBRARIES <target>...]
#                          [ISOLATED_SOURCES <file>... ISOLATED_LIBRARIES <target>...])
#
# Adds vantorel_<folder> when the folder has sources and records it for vantorel_game, and the
# layers it uses for the tests' support (VANTOREL_SUBSYSTEM_USES_<folder>). USES names the
# subsystems below it that it may include (the engine layer always); a folder named there that
# has no library yet is skipped, so the later subsystems can be declared before their code exists.
# ISOLATED_SOURCES (paths under the folder) are compiled apart with the include folders and
# definitions of ISOLATED_LIBRARIES, which reach no other file of the subsystem: switching such a
# library on or off recompiles those files only.
function(vantorel_add_subsystem folder)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;PRIVATE_LIBRARIES;ISOLATED_SOURCES;ISOLATED_LIBRARIES")
  vantorel_glob_sources(sources ${folder})
  if(NOT sources)
    return()
  endif()
  set(isolated)
  foreach(file IN LISTS ARG_ISOLATED_SOURCES)
    set(path ${CMAKE_SOURCE_DIR}/${folder}/${file})
    list(FIND sources ${path} found)
    if(found EQUAL -1)
      message(FATAL_ERROR "vantorel_add_subsystem(${folder}): no source ${file}")
    endif()
    list(REMOVE_ITEM sources ${path})
    list(APPEND isolated ${path})
  endforeach()
  set(target vantorel_${folder})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  # Public: a subsystem's headers include those of the layers it uses.
  set(layers vantorel_platform)
  set(uses)
  foreach(used IN LISTS ARG_USES)
    if(TARGET vantorel_${used})
      list(APPEND layers vantorel_${used})
      list(APPEND uses ${used})
    endif()
  endforeach()
  target_link_libraries(${target} PUBLIC ${layers})
  # The test support of each layer follows the same edges (tests/support/CMakeLists.txt).
  set_property(GLOBAL PROPERTY VANTOREL_SUBSYSTEM_USES_${folder} ${uses})
  if(ARG_PRIVATE_LIBRARIES)
    target_link_libraries(${target} PRIVATE ${ARG_PRIVATE_LIBRARIES})
  endif()
  if(isolated)
    # An object library: its objects go into the subsystem's archive, its libraries onto the
    # link line of whatever links the subsystem.
    add_library(${target}_isolated OBJECT ${isolated})
    target_link_libraries(${target}_isolated PRIVATE ${layers} ${ARG_ISOLATED_LIBRARIES})
    target_link_libraries(${target} PRIVATE ${target}_isolated)
  endif()
  set_property(GLOBAL APPEND PROPERTY VANTOREL_SUBSYSTEM_LIBRARIES ${target})
endfunction()
