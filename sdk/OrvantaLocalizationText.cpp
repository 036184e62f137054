#include "sdk/OrvantaLocalizationText.h"

#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/OrvantaLocalization.h"

namespace OrvantaSpace {

namespace {

// The other case of a code point in the blocks with simple one-to-one pairs, or the point itself.
char32_t ChangeCase(char32_t c, bool upper) {
  auto shift = [&](char32_t lowFirst, char32_t lowLast, char32_t distance) -> char32_t {
    if (upper && c >= lowFirst && c <= lowLast) return c - distance;
    if (!upper && c >= lowFirst - distance && c <= lowLast - distance) return c + distance;
    return 0;
  };
  if (c == U'\u00D7' || c == U'\u00F7' || c == U'\u03A2' || c == U'\u03C2') return c;  // no pair
  for (auto [first, last, distance] : {std::tuple{U'a', U'z', 0x20u}, std::tuple{U'\u00E0', U'\u00FE', 0x20u},
                                       std::tuple{U'\u03B1', U'\u03C9', 0x20u}, std::tuple{U'\u0430', U'\u044F', 0x20u},
                                       std::tuple{U'\u0450', U'\u045F', 0x50u}}) {
    if (char32_t other = shift(first, last, distance)) return other;
  }
  return c;
}

// Decodes UTF-8 sequences of two or three bytes (the blocks above) and copies everything else.
std::string MapLetters(const std::string& text, bool upper) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    char32_t c = 0;
    size_t length = 1;
    if (b0 < 0x80) {
      c = b0;
    } else if ((b0 & 0xE0) == 0xC0 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      c = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
      length = 2;
    } else {
      out += text[i++];
      continue;
    }
    const char32_t mapped = ChangeCase(c, upper);
    if (mapped < 0x80) {
      out += static_cast<char>(mapped);
    } else {
      out += static_cast<char>(0xC0 | (mapped >> 6));
      out += static_cast<char>(0x80 | (mapped & 0x3F));
    }
    i += length;
  }
  return out;
}

}  // namespace

std::string OrvantaLocalizationText::Transform(const std::string& text, TextTransformation transformation) {
  if (transformation == TextTransformation::AsIs) return text;
  return MapLetters(text, transformation == TextTransformation::ToUpper);
}

void OrvantaLocalizationText::Start() {
  if (!textComponent) textComponent = gameObject()->GetComponent<Engine::UI::Text>();
  if (!textComponent) {
    Engine::Log::Error("No Text component attached!!", this);
    return;
  }
  std::string text = OrvantaLocalization::GetLocalizedText(key);
  if (OrvantaLocalization::keyNotFound) text = textComponent->text();
  textComponent->SetText(Transform(text, textTransformation));
}

}  // namespace OrvantaSpace
