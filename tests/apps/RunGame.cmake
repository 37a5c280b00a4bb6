# Runs the game once and checks how it ends:
#   cmake -DGAME=<executable> -DWORK=<folder> -DARGS="a|b" -DEXPECT_EXIT=<code>
#         [-DEXPECT_OUTPUT=<regex>] [-DEXPECT_PNG=<file it must write>] -P RunGame.cmake
# WORK is emptied first and stands in for the home folder, so nothing is written to the
# user's own; "@DATA@" in ARGS becomes WORK/data.
foreach(required GAME WORK EXPECT_EXIT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "RunGame.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
if(DEFINED EXPECT_PNG)
  file(REMOVE "${EXPECT_PNG}")
endif()
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "@DATA@" "${WORK}/data" args "${args}")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK}/home XDG_DATA_HOME=${WORK}/home/.local/share
          "${GAME}" ${args}
  RESULT_VARIABLE exit_code
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

if(NOT "${exit_code}" STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "vantorel ${args} exited with ${exit_code}, expected ${EXPECT_EXIT}:\n${output}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT output MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "vantorel ${args} did not say '${EXPECT_OUTPUT}':\n${output}")
endif()
if(DEFINED EXPECT_PNG)
  if(NOT EXISTS "${EXPECT_PNG}")
    message(FATAL_ERROR "vantorel ${args} wrote no ${EXPECT_PNG}:\n${output}")
  endif()
  file(READ "${EXPECT_PNG}" signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${EXPECT_PNG} is not a PNG file")
  endif()
endif()
file(GLOB written "${WORK}/home/*" "${WORK}/home/.*")
if(written)
  message(FATAL_ERROR "vantorel ${args} wrote to the home folder: ${written}")
endif()
file(REMOVE_RECURSE "${WORK}")
