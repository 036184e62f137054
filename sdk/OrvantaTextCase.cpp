#include "sdk/OrvantaTextCase.h"

#include <tuple>

#include "engine/ui/Utf8.h"

namespace OrvantaSpace::Text {

namespace {

// The other case of a code point in the blocks with simple one-to-one pairs, or the point itself.
char32_t ChangeCase(char32_t c, bool upper) {
  if (c == U'\u00D7' || c == U'\u00F7' || c == U'\u03A2' || c == U'\u03C2') return c;  // no pair
  for (auto [lowFirst, lowLast, distance] :
       {std::tuple{U'a', U'z', 0x20u}, std::tuple{U'\u00E0', U'\u00FE', 0x20u}, std::tuple{U'\u03B1', U'\u03C9', 0x20u},
        std::tuple{U'\u0430', U'\u044F', 0x20u}, std::tuple{U'\u0450', U'\u045F', 0x50u}}) {
    if (upper && c >= lowFirst && c <= lowLast) return c - distance;
    if (!upper && c >= lowFirst - distance && c <= lowLast - distance) return c + distance;
  }
  return c;
}

std::string MapLetters(std::string_view text, bool upper) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const char32_t c = Engine::UI::Utf8::DecodeOne(text, i);
    const char32_t mapped = ChangeCase(c, upper);
    // Unchanged characters (invalid bytes among them) are copied as they were written.
    if (mapped == c) {
      out.append(text.substr(start, i - start));
    } else {
      Engine::UI::Utf8::Append(mapped, out);
    }
  }
  return out;
}

}  // namespace

std::string ToLower(std::string_view text) { return MapLetters(text, false); }
std::string ToUpper(std::string_view text) { return MapLetters(text, true); }

}  // namespace OrvantaSpace::Text
