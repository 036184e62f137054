/*
 * Converts between UTF-8 and UTF-16 and applies ICU's normalization and simple case mapping to
 * UTF-16 text. Lower-casing a UTF-8 string goes through UTF-16 and back, one code unit at a time.
 */
#include "engine/dotnet/UnicodeText.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/ui/Utf8.h"

namespace Engine::Unicode {

namespace {

bool IsSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

// Code points that UTF-16 cannot carry read as U+FFFD.
char32_t Decode(std::string_view s, size_t& i) {
  const char32_t cp = Engine::UI::Utf8::DecodeOne(s, i);
  return cp > 0x10FFFF || IsSurrogate(cp) ? 0xFFFD : cp;
}

void Append(char32_t cp, std::string& out) { Engine::UI::Utf8::Append(cp, out); }

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  // The loop has no increment of its own; Decode moves i past the bytes it read.
  for (size_t i = 0; i < utf8.size();) {
    const char32_t cp = Decode(utf8, i);
    if (cp >= 0x10000) {
      // Splits the code point into a surrogate pair of ten bits each: U+1F600 leaves 0xF600, which
      // gives 0xD83D and 0xDE00.
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    const char32_t unit = utf16[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      Append(0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00), out);
      // Skips the low surrogate that was just joined to its high one.
      ++i;
    } else {
      Append(IsSurrogate(unit) ? 0xFFFD : unit, out);
    }
  }
  return out;
}

std::string ToUtf8(char16_t unit) { return ToUtf8(std::u16string_view(&unit, 1)); }

std::u16string Normalize(std::u16string_view text, NormalizationForm /*form*/) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status) || !nfc) return std::u16string(text);
  // This constructor aliases the caller's characters instead of copying them, and false says that
  // they need not be zero-terminated.
  const icu::UnicodeString source(false, text.data(), static_cast<int32_t>(text.size()));
  const icu::UnicodeString composed = nfc->normalize(source, status);
  if (U_FAILURE(status)) return std::u16string(text);
  return std::u16string(composed.getBuffer(), static_cast<size_t>(composed.length()));
}

char16_t ToUpperInvariant(char16_t unit) {
  if (IsSurrogate(unit)) return unit;
  const UChar32 mapped = u_toupper(unit);
  // A mapping that does not fit in one code unit is dropped and the unit stays as it was.
  return mapped > 0xFFFF ? unit : static_cast<char16_t>(mapped);
}

char16_t ToLowerInvariant(char16_t unit) {
  if (IsSurrogate(unit)) return unit;
  const UChar32 mapped = u_tolower(unit);
  return mapped > 0xFFFF ? unit : static_cast<char16_t>(mapped);
}

std::string ToLowerInvariant(std::string_view utf8) {
  std::u16string units = ToUtf16(utf8);
  // Surrogates are left alone, so letters above U+FFFF, such as U+10400, keep their case.
  for (auto& unit : units) unit = ToLowerInvariant(unit);
  return ToUtf8(units);
}

}  // namespace Engine::Unicode
