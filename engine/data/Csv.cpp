#include "engine/data/Csv.h"

namespace Engine::Csv {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

Row SplitCells(std::string_view line, std::string_view separator) {
  Row cells;
  if (separator.empty()) {
    cells.emplace_back(line);
    return cells;
  }
  size_t start = 0;
  while (true) {
    const size_t end = line.find(separator, start);
    if (end == std::string_view::npos) {
      cells.emplace_back(line.substr(start));
      break;
    }
    cells.emplace_back(line.substr(start, end - start));
    start = end + separator.size();
  }
  return cells;
}

std::vector<Row> Parse(std::string_view text, const Options& options) {
  std::vector<Row> rows;
  auto lines = SplitLines(text);
  size_t first = options.dropHeader ? 1 : 0;
  for (size_t i = first; i < lines.size(); ++i) {
    if (options.skipEmptyLines && lines[i].empty()) continue;
    Row cells = SplitCells(lines[i], options.separator);
    if (options.stripQuotes) {
      for (auto& c : cells) {
        size_t b = 0, e = c.size();
        while (b < e && c[b] == '"') ++b;
        while (e > b && c[e - 1] == '"') --e;
        c = c.substr(b, e - b);
      }
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

std::vector<Row> ParseQuoted(std::string_view text, char separator) {
  std::vector<Row> rows;
  Row row;
  std::string cell;
  bool quoted = false;
  bool cellStarted = false;
  auto endCell = [&] {
    row.push_back(std::move(cell));
    cell.clear();
    cellStarted = false;
  };
  auto endRow = [&] {
    if (!cell.empty() && cell.back() == '\r' && !quoted) cell.pop_back();
    if (cellStarted || !cell.empty() || !row.empty()) {
      endCell();
      rows.push_back(std::move(row));
    }
    row.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        cell += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"' && cell.empty()) {
      quoted = true;
      cellStarted = true;
    } else if (c == separator) {
      endCell();
      cellStarted = true;
    } else if (c == '\n') {
      endRow();
    } else {
      cell += c;
    }
  }
  endRow();
  return rows;
}

}  // namespace Engine::Csv
