# Runs the text table check on small tables and expects each to pass, or to stop naming exactly
# what is wrong: the configure step must never take a table the game would refuse or misread.
function(expect name text expected)
  set(table "${WORK}/${name}.csv")
  file(WRITE "${table}" "${text}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DTABLE=${table}" "-DNAME=${name}" -P "${CHECKER}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  # The message's lines are wrapped and indented: compare its words.
  string(REGEX REPLACE "[ \n]+" " " said "${out}${err}")
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${name}: a sound table was refused:\n${out}${err}")
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "${name}: the check passed a table it must refuse (${expected})")
  else()
    foreach(part IN LISTS expected)
      string(FIND "${said}" "${part}" at)
      if(at EQUAL -1)
        message(SEND_ERROR "${name}: expected \"${part}\" in:\n${out}${err}")
      endif()
    endforeach()
  endif()
endfunction()

set(header "\"code\",\"max_length\",\"en\",\"ru\"\n")
expect(sound "${header}\"title\",\"5\",\"Title\",\"\"\n\"note\",\"9\",\"two\n\"\"title\"\",lines\",\"\"\n" "")
expect(crlf_endings "\"code\",\"max_length\",\"en\"\r\n\"title\",\"5\",\"Title\"\r\n" "")
expect(empty "" "empty row 1: the table is empty")
expect(header_only "${header}" "header_only row 2: the table has no texts")
expect(header_and_blank_lines "${header}\n  \n" "header_and_blank_lines row 2: the table has no texts")
expect(no_english "\"code\",\"max_length\",\"english\"\n\"a\",\"1\",\"x\"\n" "no_english row 1: the header must be")
expect(duplicate_codes
  "${header}\"title\",\"5\",\"Title\",\"\"\n\"apply\",\"5\",\"Apply\",\"\"\n\"title\",\"5\",\"Again\",\"\"\n\"apply\",\"5\",\"Twice\",\"\"\n"
  "duplicate_codes row 4: the code \"title\" is on row 2 too;duplicate_codes row 5: the code \"apply\" is on row 3 too")
expect(duplicate_codes_unquoted "${header}title,5,Title,\ntitle,5,Again,\n"
  "duplicate_codes_unquoted row 3: the code \"title\" is on row 2 too")
