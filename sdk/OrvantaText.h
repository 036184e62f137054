#pragma once
// Lengths of the SDK's texts count characters (code points), never bytes, so a cut never splits a
// multi-byte letter. A stray byte that is no letter counts as one character.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/ui/Utf8.h"

namespace OrvantaSpace::Text {

inline size_t CharCount(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++n) Engine::UI::Utf8::DecodeOne(s, i);
  return n;
}

// The first `chars` characters of `s` (all of it when shorter).
inline std::string FirstChars(std::string_view s, size_t chars) {
  size_t i = 0;
  for (size_t n = 0; n < chars && i < s.size(); ++n) Engine::UI::Utf8::DecodeOne(s, i);
  return std::string(s.substr(0, i));
}

}  // namespace OrvantaSpace::Text
