/*
 * Converts between UTF-8 bytes and 32-bit code points in both directions, one code point at a time
 * underneath and whole strings on top. The helpers keep no state; the caller owns the position and
 * the output string.
 */
#pragma once
// UTF-8 helpers for texts and input fields. Invalid bytes decode as U+FFFD, one per byte.
#include <string>
#include <string_view>

namespace Engine::UI::Utf8 {

// Needs i < s.size() and moves i on by at least one byte, which is what lets the loop in Decode
// end.
inline char32_t DecodeOne(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that cannot
  // start a sequence.
  int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  size_t start = i++;
  if (extra < 0) return 0xFFFD;
  char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1Fu) : extra == 2 ? (c & 0x0Fu) : (c & 0x07u);
  for (int k = 0; k < extra; ++k, ++i) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // Steps back to just after the lead byte so the bytes behind it are looked at afresh: a
      // cut-off E2 82 gives two U+FFFD, and a letter after a broken lead survives.
      i = start + 1;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3Fu);
  }
  return cp;
}

inline std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) out.push_back(DecodeOne(s, i));
  return out;
}

// Adds to out without clearing it. U+20AC takes the three-byte branch and becomes E2 82 AC.
inline void Append(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

inline std::string Encode(std::u32string_view cps) {
  std::string out;
  for (char32_t cp : cps) Append(cp, out);
  return out;
}

}  // namespace Engine::UI::Utf8
