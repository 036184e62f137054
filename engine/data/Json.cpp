#include "engine/data/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/dotnet/LogShim.h"

namespace Engine::Json {
namespace Detail {

void Warn(std::string_view text) { Engine::Detail::LogWarning(text); }

bool KeyEquals(std::string_view a, std::string_view b, bool ignoreCase) {
  if (a.size() != b.size()) return false;
  if (!ignoreCase) return a == b;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

namespace {
Value NonFinite(double v) {
  if (std::isnan(v)) return Value("NaN");
  return Value(v > 0 ? "Infinity" : "-Infinity");
}
}  // namespace

// A float is written with the shortest digits that read back to it, not its double expansion.
Value FloatValue(float v) {
  if (!std::isfinite(v)) return NonFinite(v);
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf - 1, v);
  *r.ptr = '\0';
  return Value(std::strtod(buf, nullptr));
}

Value DoubleValue(double v) {
  if (!std::isfinite(v)) return NonFinite(v);
  return Value(v);
}

bool ReadDouble(const Value& j, double& out, bool lenient) {
  if (j.is_number()) {
    out = j.get<double>();
    return true;
  }
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN") { out = NAN; return true; }
    if (s == "Infinity") { out = INFINITY; return true; }
    if (s == "-Infinity") { out = -INFINITY; return true; }
    if (lenient) {
      const char* first = s.data();
      const char* last = first + s.size();
      double v = 0;
      const auto r = std::from_chars(first, last, v);
      if (r.ec == std::errc() && r.ptr == last) {
        out = v;
        return true;
      }
    }
  }
  return false;
}

std::string_view TypeNameCore(std::string_view name) {
  const auto comma = name.find(',');
  if (comma != std::string_view::npos) name = name.substr(0, comma);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  return name;
}

}  // namespace Detail

namespace {

// Nesting of arrays and objects, counted outside strings; stops early once past the limit.
size_t Depth(std::string_view text) {
  size_t depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > kMaxDepth) break;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

// One level of the scan below: an object (its member being read) or an array (its element).
struct ScanLevel {
  bool object = false;
  bool expectKey = false;
  size_t index = 0;
  std::string key;
};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code unit of a "\uXXXX" escape starting at text[at], or -1.
int EscapedUnit(std::string_view text, size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
  int unit = 0;
  for (size_t i = at + 2; i < at + 6; ++i) {
    const int digit = HexValue(text[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

// The JSON pointer of the value being read ("/localization/3/en").
std::string PointerOf(const std::vector<ScanLevel>& levels) {
  std::string pointer;
  for (const ScanLevel& level : levels) {
    pointer += '/';
    if (!level.object) {
      pointer += std::to_string(level.index);
      continue;
    }
    for (char c : level.key) {
      if (c == '~') pointer += "~0";
      else if (c == '/') pointer += "~1";
      else pointer += c;
    }
  }
  return pointer;
}

// What went wrong, never the text itself (it may hold a token or another secret).
std::string Kind(int id) {
  switch (id) {
    case 101: return "syntax error";
    case 102:
    case 103: return "invalid escape or code point";
    default: return "parse error";
  }
}

}  // namespace

bool TryParse(std::string_view text, Value& out, std::string& why) {
  if (text.size() > kMaxTextSize) {
    why = "longer than " + std::to_string(kMaxTextSize) + " characters";
    return false;
  }
  if (Depth(text) > kMaxDepth) {
    why = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return false;
  }
  try {
    out = Value::parse(text.begin(), text.end());
    return true;
  } catch (const Value::parse_error& e) {
    why = Kind(e.id) + " at character " + std::to_string(e.byte);
  } catch (const std::exception&) {
    why = "parse error";
  }
  return false;
}

std::string MendUnreadableValues(std::string_view text, std::vector<MendedValue>& mended) {
  std::string out(text);
  // Past the bounds the parse refuses the text anyway.
  if (text.size() > kMaxTextSize) return out;
  std::vector<ScanLevel> levels;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '{' || c == '[') {
      if (levels.size() >= kMaxDepth) return out;
      levels.push_back({c == '{', c == '{', 0, {}});
    } else if (c == '}' || c == ']') {
      if (!levels.empty()) levels.pop_back();
    } else if (c == ',' && !levels.empty()) {
      levels.back().expectKey = levels.back().object;
      ++levels.back().index;
    } else if (c == ':' && !levels.empty()) {
      levels.back().expectKey = false;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      const size_t end = std::min(text.find_first_not_of("0123456789+-.eE", i), text.size());
      const std::string number(text.substr(i, end - i));
      // The parser reads every number as a double when it must; past a double's range it refuses
      // the whole text. Such a number reads as null instead, padded to keep the text's length.
      if (std::isinf(std::strtod(number.c_str(), nullptr)) && number.size() >= 4) {
        out.replace(i, number.size(), "null" + std::string(number.size() - 4, ' '));
        mended.push_back({PointerOf(levels), MendedValue::Kind::NumberOutOfRange});
      }
      i = end - 1;
    } else if (c == '"') {
      const bool isKey = !levels.empty() && levels.back().expectKey;
      const size_t start = i + 1;
      bool lone = false;
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] != '\\') continue;
        const int unit = EscapedUnit(text, i);
        if (unit < 0xD800 || unit > 0xDFFF) {
          ++i;  // the escaped character, a quote included
          continue;
        }
        const int next = unit <= 0xDBFF ? EscapedUnit(text, i + 6) : -1;
        if (next >= 0xDC00 && next <= 0xDFFF) {
          i += 11;  // a pair, left as it is
          continue;
        }
        out.replace(i, 6, "\\ufffd");
        lone = true;
        i += 5;
      }
      if (isKey) levels.back().key = out.substr(start, std::min(i, text.size()) - start);
      if (lone) mended.push_back({PointerOf(levels), MendedValue::Kind::LoneSurrogate});
    }
  }
  return out;
}

std::optional<Value> Parse(std::string_view text, std::string_view what) {
  Value v;
  std::string why;
  if (!TryParse(text, v, why)) {
    Engine::Detail::LogWarning("Malformed " + std::string(what) + " (" + std::to_string(text.size()) +
                               " characters): " + why);
    return std::nullopt;
  }
  return v;
}

std::string Dump(const Value& value, bool pretty) {
  return value.dump(pretty ? 4 : -1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace Engine::Json
