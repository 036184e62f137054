# Runs the layer check on the fixture tree and expects it to fail naming exactly these includes
# (a quoted, a relative and an angle-bracket include; a test area standing for its layer), and
# none of the allowed ones beside them (same layer, lower layer, comments, play and test support).
set(expected
  "engine/core/Clock.cpp:6"
  "engine/ui/Panel.cpp:2"
  "game/Places/Shop.cpp:3"
  "sdk/Ads.h:3"
  "tests/engine_core/ClockTest.cpp:3")

execute_process(
  COMMAND "${CMAKE_COMMAND}" "-DROOT=${FIXTURE}" "-DDIRS=engine;sdk;game;content;app;tests"
    -P "${CHECKER}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}${err}")

if(result EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree with upward includes")
endif()
string(REGEX MATCHALL "[^\n ]+:[0-9]+: error" named "${out}${err}")
list(TRANSFORM named REPLACE ": error$" "")
list(SORT named)
if(NOT named STREQUAL expected)
  message(FATAL_ERROR "named: ${named}\nexpected: ${expected}")
endif()
