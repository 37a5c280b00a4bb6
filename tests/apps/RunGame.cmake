# Runs the game once and checks how it ends:
#   cmake -DGAME=<executable> -DWORK=<folder> -DARGS="a|b" -DEXPECT_EXIT=<code>
#         [-DEXPECT_OUTPUT=<regex>] [-DEXPECT_PNG=<file it must write>]
#         [-DMAKE_FILE=<path>] [-DCONTENT=<content folder> -DCONTENT_WITHOUT=<path in it>]
#         [-DFILE_SIZE_LIMIT_KB=<n>] -P RunGame.cmake
# WORK is emptied first and stands in for the home folder, so nothing is written to the
# user's own; "@DATA@" in ARGS becomes WORK/data. MAKE_FILE makes an empty file first (a data
# folder that cannot be made); CONTENT is copied to WORK/content ("@CONTENT_COPY@" in ARGS) without
# the file or folder CONTENT_WITHOUT; FILE_SIZE_LIMIT_KB runs the game with no file allowed to
# grow past that size (a full disk: a write past it fails, the signal for it is ignored).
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
string(REPLACE "@CONTENT_COPY@" "${WORK}/content" args "${args}")
if(DEFINED MAKE_FILE)
  string(REPLACE "@DATA@" "${WORK}/data" made "${MAKE_FILE}")
  file(WRITE "${made}" "")
endif()
if(DEFINED CONTENT)
  file(COPY "${CONTENT}/" DESTINATION "${WORK}/content")
  file(REMOVE_RECURSE "${WORK}/content/${CONTENT_WITHOUT}")
endif()
set(runner)
if(DEFINED FILE_SIZE_LIMIT_KB)
  file(WRITE "${WORK}/limited.sh" "trap '' XFSZ\nulimit -f ${FILE_SIZE_LIMIT_KB}\nexec \"$@\"\n")
  set(runner sh "${WORK}/limited.sh")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK}/home XDG_DATA_HOME=${WORK}/home/.local/share
          ${runner} "${GAME}" ${args}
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
