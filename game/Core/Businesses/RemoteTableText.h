#pragma once
// Reading the comma-separated tables of the remote configuration: lines, cells and whole numbers
// in the invariant culture, surrounding white space (a carriage return) allowed.
#include <charconv>
#include <string>
#include <vector>

namespace Core::Businesses::RemoteTableText {

inline std::string Trim(std::string s) {
  const char* ws = " \t\r\n";
  s.erase(0, s.find_first_not_of(ws));
  const auto end = s.find_last_not_of(ws);
  s.erase(end == std::string::npos ? 0 : end + 1);
  return s;
}

inline std::vector<std::string> Split(const std::string& s, char by) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == by) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// False for an empty cell, a fraction, a sign the type cannot hold, or a value out of range.
template <class N>
bool ParseWhole(const std::string& text, N& out) {
  const std::string t = Trim(text);
  if (t.empty()) return false;
  const char* first = t.data();
  if (*first == '+') ++first;
  auto [end, ec] = std::from_chars(first, t.data() + t.size(), out);
  return ec == std::errc() && end == t.data() + t.size();
}

inline bool ParseFraction(const std::string& text, float& out) {
  const std::string t = Trim(text);
  if (t.empty()) return false;
  double v = 0.0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size()) return false;
  out = static_cast<float>(v);
  return true;
}

}  // namespace Core::Businesses::RemoteTableText
