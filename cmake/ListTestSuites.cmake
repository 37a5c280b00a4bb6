# Writes one CTest entry per GoogleTest suite of a test program (run after the program is linked):
#   cmake -DEXE=<program> -DNAME=<program's name> -DOUT=<file to write> -DTIMEOUT=<s>
#         [-DSLOW_SUITES=<regex of suites labelled "slow">]
#         [-DOWN_PROCESS_SUITES=<regex of suites whose every test runs alone>] -P ListTestSuites.cmake
# A suite runs in one process, its tests shuffled: starting a process and loading the content for
# every single test cost more than the tests themselves. Tests that must have a process of their own
# are separate CTest entries: the runs of the executable, and the suites named by OWN_PROCESS_SUITES.
foreach(optional SLOW_SUITES OWN_PROCESS_SUITES)
  if(NOT DEFINED ${optional} OR ${optional} STREQUAL "")
    set(${optional} "^$")
  endif()
endforeach()
foreach(required EXE NAME OUT TIMEOUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "ListTestSuites.cmake needs -D${required}=...")
  endif()
endforeach()

execute_process(COMMAND "${EXE}" --gtest_list_tests
  RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(counts)
set(current "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(current "${CMAKE_MATCH_1}")
    list(APPEND suites "${current}")
    set(count_${current} 0)
  elseif(line MATCHES "^  ([^ ]+)" AND NOT current STREQUAL "")
    math(EXPR count_${current} "${count_${current}} + 1")
    list(APPEND tests_${current} "${CMAKE_MATCH_1}")
  endif()
endforeach()

set(text "# Made by ListTestSuites.cmake from ${NAME} --gtest_list_tests; do not edit.\n")
# A suite of many cases (one per shipped asset, say) is cut into shards of about this many tests,
# each its own entry, so that one long suite does not hold up the end of a parallel run.
set(tests_per_shard 25)
foreach(suite IN LISTS suites)
  set(labels "${NAME}")
  if(suite MATCHES "${SLOW_SUITES}")
    string(APPEND labels ";slow")
  endif()
  # Tests that start the whole game leave process-wide state behind (the service locator, the
  # screen flow's scenes): each runs in a process of its own.
  if(suite MATCHES "${OWN_PROCESS_SUITES}")
    foreach(test IN LISTS tests_${suite})
      string(APPEND text "add_test([=[${NAME}.${suite}.${test}]=] \"${EXE}\" [=[--gtest_filter=${suite}.${test}]=])\n"
        "set_tests_properties([=[${NAME}.${suite}.${test}]=] PROPERTIES TIMEOUT ${TIMEOUT} COST 5 LABELS \"${labels}\")\n")
    endforeach()
    continue()
  endif()
  set(count ${count_${suite}})
  math(EXPR shards "(${count} + ${tests_per_shard} - 1) / ${tests_per_shard}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    set(test_name "${NAME}.${suite}")
    set(environment "")
    if(shards GREATER 1)
      string(APPEND test_name "/${shard}")
      set(environment " ENVIRONMENT [=[GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}]=]")
    endif()
    # An entry's cost is its number of tests, so the longest start first on a fresh run; a slow
    # suite's tests each take many times as long as another's, and it goes before them all, so that
    # it does not run alone at the end of a parallel run.
    math(EXPR cost "${count} / ${shards}")
    if(suite MATCHES "${SLOW_SUITES}")
      math(EXPR cost "${cost} * 100")
    endif()
    string(APPEND text "add_test([=[${test_name}]=] \"${EXE}\" [=[--gtest_filter=${suite}.*]=] --gtest_shuffle)\n"
      "set_tests_properties([=[${test_name}]=] PROPERTIES TIMEOUT ${TIMEOUT} COST ${cost} LABELS \"${labels}\"${environment})\n")
  endforeach()
endforeach()
file(WRITE "${OUT}" "${text}")
