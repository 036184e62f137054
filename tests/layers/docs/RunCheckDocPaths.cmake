# Runs the document path check on a small map over the layer fixture tree and expects it to fail
# naming exactly these paths, by line (a folder that is gone, a file named as a folder, top folders
# the tree lacks, a gone path beside a present one, a gone file, a line after a fenced block), and
# none of the present paths or the spans that are no paths.
set(expected
  "Map.md:4: `sdk/Ads.h/`"
  "Map.md:5: `game/Core/Gone/`"
  "Map.md:6: `app/runner`"
  "Map.md:6: `sdk_extensions/CrossPromo/`"
  "Map.md:7: `engine/audio`"
  "Map.md:8: `content/City.cpp`"
  "Map.md:8: `docs/`"
  "Map.md:17: `bench/`")

execute_process(
  COMMAND "${CMAKE_COMMAND}" "-DROOT=${FIXTURE}" "-DDOCS=${MAP}" -P "${CHECKER}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}${err}")

if(result EQUAL 0)
  message(FATAL_ERROR "the document path check passed a map naming gone paths")
endif()
string(REGEX MATCHALL "Map\\.md:[0-9]+: error: `[^`]+`" named "${out}${err}")
list(TRANSFORM named REPLACE ": error:" ":")
if(NOT named STREQUAL expected)
  list(JOIN named "\n  " named_text)
  list(JOIN expected "\n  " expected_text)
  message(FATAL_ERROR "named:\n  ${named_text}\nexpected:\n  ${expected_text}")
endif()
