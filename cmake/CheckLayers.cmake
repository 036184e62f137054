# Fails when a source or header includes a file of a layer above its own.
#
#   cmake -DROOT=<repository> -DDIRS=<folder;...> [-DSTAMP=<file>] -P CheckLayers.cmake
#
# Every .h/.hpp/.inl/.cpp below ROOT/<folder> is read. Its layer is its first path component;
# under tests/, an area named <layer>_<topic> stands for that layer (tests/engine_core tests the
# engine and may include only the engine), other areas (play, support) are not checked.
# An include is resolved the way the compiler does ("" first beside the including file, then
# from the repository root; <> from the root only), so a relative "../../game/X.h" is caught too.
# Each violation is printed as "file:line: ..." and the script fails; on success STAMP is written.

cmake_minimum_required(VERSION 3.25)

set(BT_LAYER_ORDER engine sdk sdk_extensions game content app tests bench)

# What each layer may include besides itself. tests and bench sit above every layer.
set(BT_LAYER_ALLOWED_engine engine)
set(BT_LAYER_ALLOWED_sdk engine sdk)
set(BT_LAYER_ALLOWED_sdk_extensions engine sdk sdk_extensions)
set(BT_LAYER_ALLOWED_game engine sdk sdk_extensions game)
set(BT_LAYER_ALLOWED_content engine sdk sdk_extensions game content)
set(BT_LAYER_ALLOWED_app engine sdk sdk_extensions game content app)

if(NOT ROOT OR NOT DIRS)
  message(FATAL_ERROR "CheckLayers: ROOT and DIRS are required")
endif()
cmake_path(ABSOLUTE_PATH ROOT NORMALIZE)
string(REGEX REPLACE "/$" "" ROOT "${ROOT}")

# The layer a repository-relative path belongs to, or "" when it is in none.
function(bt_layer_of rel out)
  string(REGEX MATCH "^[^/]+" top "${rel}")
  set(layer "")
  if(top STREQUAL "tests")
    string(REGEX MATCH "^tests/([^/]+)/" m "${rel}")
    set(area "${CMAKE_MATCH_1}")
    # Longest prefix first: sdk_extensions_x is not an sdk area.
    foreach(candidate sdk_extensions engine sdk game content app)
      if(area MATCHES "^${candidate}_")
        set(layer "${candidate}")
        break()
      endif()
    endforeach()
  elseif(top MATCHES "^(engine|sdk|sdk_extensions|game|content|app)$")
    set(layer "${top}")
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# The repository-relative path an include names, or "" when it resolves outside the repository.
function(bt_resolve file_dir spelled quoted out)
  set(candidates "")
  if(quoted)
    list(APPEND candidates "${file_dir}/${spelled}")
  endif()
  list(APPEND candidates "${ROOT}/${spelled}")
  foreach(c ${candidates})
    if(EXISTS "${c}")
      cmake_path(NORMAL_PATH c)
      cmake_path(IS_PREFIX ROOT "${c}" NORMALIZE inside)
      if(inside)
        file(RELATIVE_PATH rel "${ROOT}" "${c}")
        set(${out} "${rel}" PARENT_SCOPE)
      else()
        set(${out} "" PARENT_SCOPE)
      endif()
      return()
    endif()
  endforeach()
  # Not there (yet): judge it by its spelling, so a missing "game/X.h" in the engine still counts.
  set(${out} "${spelled}" PARENT_SCOPE)
endfunction()

set(violations 0)
foreach(dir ${DIRS})
  file(GLOB_RECURSE files LIST_DIRECTORIES false
    "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.hpp" "${ROOT}/${dir}/*.inl" "${ROOT}/${dir}/*.cpp")
  list(SORT files)
  foreach(file ${files})
    file(RELATIVE_PATH rel_file "${ROOT}" "${file}")
    bt_layer_of("${rel_file}" layer)
    if(NOT layer OR layer STREQUAL "app")
      continue()
    endif()
    set(allowed ${BT_LAYER_ALLOWED_${layer}})
    get_filename_component(file_dir "${file}" DIRECTORY)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
        continue()
      endif()
      set(quoted OFF)
      if(CMAKE_MATCH_1 STREQUAL "\"")
        set(quoted ON)
      endif()
      set(spelled "${CMAKE_MATCH_2}")
      bt_resolve("${file_dir}" "${spelled}" ${quoted} target)
      if(NOT target)
        continue()
      endif()
      string(REGEX MATCH "^[^/]+" target_top "${target}")
      if(NOT target_top IN_LIST BT_LAYER_ORDER)
        continue()
      endif()
      bt_layer_of("${target}" target_layer)
      if(NOT target_layer)
        # bench/, and tests/ areas that stand for no layer (play, support).
        set(target_layer "${target_top}")
      endif()
      if(NOT target_layer IN_LIST allowed)
        # Only now read the whole file, for the line number.
        file(READ "${file}" text)
        string(FIND "${text}" "${line}" at)
        string(SUBSTRING "${text}" 0 ${at} before)
        string(REGEX MATCHALL "\n" breaks "${before}")
        list(LENGTH breaks n)
        math(EXPR n "${n} + 1")
        list(JOIN allowed ", " allowed_text)
        message(NOTICE "${rel_file}:${n}: error: includes \"${spelled}\" of layer ${target_layer}; "
          "the ${layer} layer may include only ${allowed_text}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  list(JOIN DIRS ", " dirs_text)
  message(FATAL_ERROR "${violations} include(s) point up a layer in ${dirs_text} (see above)")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
