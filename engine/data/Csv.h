#pragma once
// The small CSV reader the remote tables use: lines split at line feeds only, cells at a
// separator, no quoting rules beyond optional stripping of quote characters at cell ends.
// Numbers in cells are read with Engine::Numeric (invariant culture).
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Csv {

struct Options {
  std::string separator = ",";  // a text, not only one character
  bool dropHeader = false;      // the first line is a header
  bool stripQuotes = false;     // remove '"' characters from both ends of every cell
  bool skipEmptyLines = false;  // drop lines that are empty (a final line feed leaves one)
};

using Row = std::vector<std::string>;

// Splits at "\n" only: a carriage return before it stays part of the line (and of its last cell).
std::vector<std::string> SplitLines(std::string_view text);
// Splits a line at every occurrence of the separator; an empty separator gives the whole line.
Row SplitCells(std::string_view line, std::string_view separator);
std::vector<Row> Parse(std::string_view text, const Options& options = {});
// The quoted form translators exchange: a cell may be wrapped in quotes, inside which separators
// and line breaks are text and a doubled quote is one quote. Rows end at a line feed (a carriage
// return before it is dropped); empty lines are skipped.
std::vector<Row> ParseQuoted(std::string_view text, char separator = ',');

}  // namespace Engine::Csv
