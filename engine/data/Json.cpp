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
