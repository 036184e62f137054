# Helpers shared by every layer: warnings as errors on our own code, one library per module,
# one test executable per area, the layer check, precompiled headers.
#
# Layers: engine <- sdk <- sdk_extensions <- game <- content <- app, tests and bench on top. Every
# target's include root is the repository, so the compiler alone would let an engine file include a
# game header; bt_check_layers() makes such an include fail the build instead (cmake/CheckLayers.cmake
# names the file and line). Inside the engine, modules are not layered against each other, with one
# deliberate tie: engine/core and engine/routines include each other (components host routines, the
# world drives their scheduler), so both are built into the one library engine_core, and
# engine_routines is only a name for it.

set(BT_LAYER_CHECKER "${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake")

# bt_check_layers(folder): a target layers_<folder> in the default build that checks every header
# and source below <folder> for includes pointing up a layer; it reruns only when one of them changes.
function(bt_check_layers folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/${folder}/*.h" "${PROJECT_SOURCE_DIR}/${folder}/*.hpp"
    "${PROJECT_SOURCE_DIR}/${folder}/*.inl" "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  set(stamp "${PROJECT_BINARY_DIR}/layers/${folder}.checked")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" "-DROOT=${PROJECT_SOURCE_DIR}" "-DDIRS=${folder}" "-DSTAMP=${stamp}"
      -P "${BT_LAYER_CHECKER}"
    DEPENDS ${files} "${BT_LAYER_CHECKER}"
    COMMENT "Checking the layers of ${folder}/"
    VERBATIM)
  add_custom_target(layers_${folder} ALL DEPENDS "${stamp}")
endfunction()

# Makes target wait for the layer check of the top folder it is defined in, when there is one.
function(bt_after_layer_check target)
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX MATCH "^[^/]+" top "${rel}")
  if(TARGET layers_${top})
    add_dependencies(${target} layers_${top})
  endif()
endfunction()

# Precompiled headers: the standard library, glm and nlohmann-json for every target, GoogleTest
# besides for the test executables. Two donor targets build them once; every other target reuses
# theirs, so a clean build compiles two headers, not one per target. Reuse needs the same compiler
# flags, which holds as long as targets add no compile definitions (GCC refuses a mismatching
# header, and with -Winvalid-pch under -Werror the build says so).
# Optimised builds parse the headers as written: there GCC 12 reports a false -Wstringop-overflow
# inside std::string when the standard library comes from a precompiled header.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  option(BT_PCH "Build with precompiled headers" ON)
else()
  option(BT_PCH "Build with precompiled headers" OFF)
endif()
set(BT_PCH_HEADERS
  <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <cstdlib> <cstring> <deque> <exception>
  <functional> <limits> <map> <memory> <optional> <set> <stdexcept> <string> <string_view>
  <type_traits> <typeindex> <typeinfo> <unordered_map> <unordered_set> <utility> <vector>
  <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp> <glm/mat4x4.hpp>
  <glm/gtc/quaternion.hpp> <glm/gtc/matrix_transform.hpp>
  <nlohmann/json.hpp>)
set(BT_PCH_TEST_HEADERS ${BT_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# bt_pch_donors(): the targets bt_pch and (with tests) bt_pch_test whose headers the others reuse.
function(bt_pch_donors)
  if(NOT BT_PCH)
    return()
  endif()
  set(src "${PROJECT_BINARY_DIR}/pch/donor.cpp")
  file(CONFIGURE OUTPUT "${src}" CONTENT "// Compiles nothing; its target builds the precompiled headers.\n")
  add_library(bt_pch STATIC "${src}")
  target_link_libraries(bt_pch PRIVATE glm::glm nlohmann_json::nlohmann_json)
  target_precompile_headers(bt_pch PRIVATE ${BT_PCH_HEADERS})
  bt_warnings(bt_pch)
  if(TARGET GTest::gtest)
    add_library(bt_pch_test STATIC "${src}")
    target_link_libraries(bt_pch_test PRIVATE glm::glm nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
    target_precompile_headers(bt_pch_test PRIVATE ${BT_PCH_TEST_HEADERS})
    bt_warnings(bt_pch_test)
    bt_test_options(bt_pch_test)
  endif()
endfunction()

# Test code compiles at -Og in the debug (sanitised) build: its test bodies and the header code they
# instantiate cost about a third less to compile than at -O1, with the same sanitiser checks; the
# libraries under test keep the build type's flags.
function(bt_test_options target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-Og>)
endfunction()

# bt_use_pch(target [TEST]): target compiles with the donors' precompiled headers.
function(bt_use_pch target)
  if(NOT BT_PCH)
    return()
  endif()
  if(ARGV1 STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM bt_pch_test)
  else()
    target_precompile_headers(${target} REUSE_FROM bt_pch)
  endif()
  # The donors' headers name these; a target that does not link them still needs their paths.
  target_link_libraries(${target} PRIVATE glm::glm nlohmann_json::nlohmann_json)
endfunction()

function(bt_warnings target)
  # -Wrestrict: GCC 12 reports false positives inside std::string at -O3.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-restrict)
endfunction()

# bt_add_subdirectories(): adds every direct sub-folder that has a CMakeLists.txt, in name order,
# so a new module or test area needs no edit of a shared file.
function(bt_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# bt_add_library(name SOURCES ... [DEPS ...]): a static library of our own code whose sources are
# the .cpp files below the current folder unless SOURCES is given. Include paths are rooted at the
# repository so headers are named "engine/core/GameObject.h".
function(bt_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    bt_warnings(${name})
    bt_use_pch(${name})
    bt_after_layer_check(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# bt_add_test(name [SOURCES ...] [DEPS ...] [PARTS n]): one GoogleTest executable. ctest runs it
# whole, every test of it in one process in a shuffled order (the ctest test `name`, label `suite`),
# so a test that passes only after or before another fails there; GTEST_RANDOM_SEED in the
# environment fixes the order, else each run draws one and prints it. PARTS n splits a long
# executable into n such runs, `name.part1` ... (GoogleTest's sharding: every n-th test), which
# ctest starts first. Each test case is besides a ctest test of its own (label `case`), to pick one
# by name; the test preset leaves those out.
function(bt_add_test name)
  cmake_parse_arguments(ARG "" "PARTS" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  if(NOT ARG_SOURCES)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gmock GTest::gtest_main)
  bt_warnings(${name})
  bt_test_options(${name})
  bt_use_pch(${name} TEST)
  bt_after_layer_check(${name})
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" PROPERTIES LABELS case)
  if(NOT ARG_PARTS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS suite ENVIRONMENT GTEST_SHUFFLE=1
      WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    return()
  endif()
  foreach(part RANGE 1 ${ARG_PARTS})
    math(EXPR index "${part} - 1")
    add_test(NAME ${name}.part${part} COMMAND ${name})
    set_tests_properties(${name}.part${part} PROPERTIES LABELS suite
      ENVIRONMENT "GTEST_SHUFFLE=1;GTEST_TOTAL_SHARDS=${ARG_PARTS};GTEST_SHARD_INDEX=${index}"
      WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" COST 1000)
  endforeach()
endfunction()
