# Each game subsystem is one static library built from its top-level folder. A subsystem links
# only the libraries of the layers it may use, so the libraries form no cycle; that its sources
# include nothing else is checked by tests/layering. The order of the calls is the order of the
# layers.
#
#   vantorel_add_subsystem(<folder> [USES <folder>...] [PRIVATE_LIBRARIES <target>...])
#
# Adds vantorel_<folder> when the folder has sources and records it for vantorel_game, and the
# layers it uses for the tests' support (VANTOREL_SUBSYSTEM_USES_<folder>). USES names the
# subsystems below it that it may include (the engine layer always); a folder named there that
# has no library yet is skipped, so the later subsystems can be declared before their code exists.
function(vantorel_add_subsystem folder)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;PRIVATE_LIBRARIES")
  vantorel_glob_sources(sources ${folder})
  if(NOT sources)
    return()
  endif()
  set(target vantorel_${folder})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  # Public: a subsystem's headers include those of the layers it uses.
  target_link_libraries(${target} PUBLIC vantorel_platform)
  set(uses)
  foreach(used IN LISTS ARG_USES)
    if(TARGET vantorel_${used})
      target_link_libraries(${target} PUBLIC vantorel_${used})
      list(APPEND uses ${used})
    endif()
  endforeach()
  # The test support of each layer follows the same edges (tests/support/CMakeLists.txt).
  set_property(GLOBAL PROPERTY VANTOREL_SUBSYSTEM_USES_${folder} ${uses})
  if(ARG_PRIVATE_LIBRARIES)
    target_link_libraries(${target} PRIVATE ${ARG_PRIVATE_LIBRARIES})
  endif()
  set_property(GLOBAL APPEND PROPERTY VANTOREL_SUBSYSTEM_LIBRARIES ${target})
endfunction()
