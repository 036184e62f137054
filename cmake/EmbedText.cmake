# bt_embed_text(target FILE path FUNCTION Namespace::Name [HEADER header]): the file's bytes become a
# generated source of target that defines `std::string_view Namespace::Name()`. The bytes are
# written as numbers, not as a string literal, so no text in the file can end or change what is
# embedded. The source is generated again at configure time whenever the file changes.
function(bt_embed_text target)
  cmake_parse_arguments(ARG "" "FILE;FUNCTION;HEADER" "" ${ARGN})
  if(NOT ARG_FUNCTION MATCHES "^(.+)::([A-Za-z_][A-Za-z0-9_]*)$")
    message(FATAL_ERROR "bt_embed_text: FUNCTION must be Namespace::Name, not '${ARG_FUNCTION}'")
  endif()
  set(EMBED_NAMESPACE "${CMAKE_MATCH_1}")
  set(EMBED_NAME "${CMAKE_MATCH_2}")
  file(READ "${ARG_FILE}" hex HEX)
  # Sixteen bytes a line.
  string(REPEAT "[0-9a-f]" 32 line)
  string(REGEX REPLACE "(${line})" "\\1\n" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REPLACE "\n" "\n    " EMBED_BYTES "${bytes}")
  file(RELATIVE_PATH EMBED_SOURCE "${PROJECT_SOURCE_DIR}" "${ARG_FILE}")
  set(EMBED_INCLUDE "")
  if(ARG_HEADER)
    set(EMBED_INCLUDE "#include \"${ARG_HEADER}\"\n")
  endif()
  get_filename_component(base "${ARG_FILE}" NAME_WE)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${base}Embedded.cpp")
  file(CONFIGURE OUTPUT "${out}" @ONLY CONTENT [==[
// Generated at configure time from @EMBED_SOURCE@.
#include <string_view>

@EMBED_INCLUDE@
namespace @EMBED_NAMESPACE@ {

namespace {
// The file's bytes and a final zero, so that an empty file still gives an array.
constexpr unsigned char kBytes[] = {
    @EMBED_BYTES@0x00};
}  // namespace

std::string_view @EMBED_NAME@() { return {reinterpret_cast<const char*>(kBytes), sizeof(kBytes) - 1}; }

}  // namespace @EMBED_NAMESPACE@
]==])
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ARG_FILE}")
  target_sources(${target} PRIVATE "${out}")
endfunction()
