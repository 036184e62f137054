/*
 * Converts colours between float components, bytes and the text forms used in rich-text tags.
 * Output goes through Color32, so text carries 8-bit precision, and parsing builds a Color32 that
 * converts back to floats. Parsing takes one of two paths, a name table or hexadecimal digits,
 * chosen by whether the text starts with '#'.
 */
#include "engine/math/Color.h"

#include <array>
#include <cctype>
#include <cmath>

namespace Engine {

namespace {

// Clamping first keeps the rounded result within 0..255, so the cast cannot wrap; 0.5 becomes
// 127.5 and rounds to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendHex(std::string& s, std::uint8_t v) {
  static constexpr char digits[] = "0123456789ABCDEF";
  s.push_back(digits[v >> 4]);
  s.push_back(digits[v & 0xF]);
}

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

// Names must be lower case here, because the lookup lowers its input before comparing. Some values
// differ from the Color constants: "green" is 0x008000, while Color::green() has full green.
constexpr std::array<NamedColor, 23> kNamed{{
    {"red", 0xFF0000},     {"cyan", 0x00FFFF},  {"blue", 0x0000FF},   {"darkblue", 0x0000A0}, {"lightblue", 0xADD8E6},
    {"purple", 0x800080},  {"yellow", 0xFFFF00}, {"lime", 0x00FF00},  {"fuchsia", 0xFF00FF},  {"white", 0xFFFFFF},
    {"silver", 0xC0C0C0},  {"grey", 0x808080},  {"gray", 0x808080},   {"black", 0x000000},    {"orange", 0xFFA500},
    {"brown", 0xA52A2A},   {"maroon", 0x800000}, {"green", 0x008000}, {"olive", 0x808000},    {"navy", 0x000080},
    {"teal", 0x008080},    {"aqua", 0x00FFFF},  {"magenta", 0xFF00FF},
}};

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// A t outside 0..1 extrapolates, so components may leave 0..1 as well.
Color LerpUnclamped(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::string ToHtmlStringRGB(const Color& c) {
  Color32 c32(c);
  std::string s;
  s.reserve(6);
  AppendHex(s, c32.r);
  AppendHex(s, c32.g);
  AppendHex(s, c32.b);
  return s;
}

std::string ToHtmlStringRGBA(const Color& c) {
  std::string s = ToHtmlStringRGB(c);
  AppendHex(s, Color32(c).a);
  return s;
}

bool TryParseHtmlString(std::string_view text, Color& out) {
  if (text.empty()) return false;
  if (text[0] != '#') {
    std::string lower;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char ch : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    for (const auto& n : kNamed) {
      if (n.name == lower) {
        out = Color32(static_cast<std::uint8_t>(n.rgb >> 16), static_cast<std::uint8_t>((n.rgb >> 8) & 0xFF),
                      static_cast<std::uint8_t>(n.rgb & 0xFF), 255);
        return true;
      }
    }
    return false;
  }
  std::string_view hex = text.substr(1);
  std::array<int, 8> d{};
  // This length check also keeps the loop below within the eight slots of d.
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
  for (std::size_t i = 0; i < hex.size(); ++i) {
    d[i] = HexDigit(hex[i]);
    if (d[i] < 0) return false;
  }
  // Alpha starts opaque and stays so when the text has only three or six digits.
  std::array<std::uint8_t, 4> c{0, 0, 0, 255};
  if (hex.size() <= 4) {
    // Multiplying by 17 repeats the digit: A is 10, giving 170, which is 0xAA.
    for (std::size_t i = 0; i < hex.size(); ++i) c[i] = static_cast<std::uint8_t>(d[i] * 17);
  } else {
    // Digits pair up high first, so "80" gives 8 * 16 + 0 = 128.
    for (std::size_t i = 0; i < hex.size() / 2; ++i) c[i] = static_cast<std::uint8_t>(d[2 * i] * 16 + d[2 * i + 1]);
  }
  // Written only after every digit has passed, which keeps out unchanged on failure.
  out = Color32(c[0], c[1], c[2], c[3]);
  return true;
}

std::string ColorTag(const Color& c) { return "<color=#" + ToHtmlStringRGB(c) + ">"; }

std::string Colorize(std::string_view text, const Color& c) {
  std::string s = ColorTag(c);
  s.append(text);
  s += "</color>";
  return s;
}

}  // namespace Engine
