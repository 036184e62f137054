#pragma once
// Strings as the design's language sees them: UTF-16 code units, normalization and the
// culture-invariant case mapping of single code units. Texts elsewhere are UTF-8.
#include <string>
#include <string_view>

namespace Engine::Unicode {

enum class NormalizationForm { C };

// Invalid UTF-8 bytes become U+FFFD, one per byte.
std::u16string ToUtf16(std::string_view utf8);
// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view utf16);
std::string ToUtf8(char16_t unit);

// Composed canonical form; a text that cannot be normalized comes back as it was.
std::u16string Normalize(std::u16string_view text, NormalizationForm form = NormalizationForm::C);

// One code unit's simple upper- or lower-case form; surrogates and uncased units map to themselves.
char16_t ToUpperInvariant(char16_t unit);
char16_t ToLowerInvariant(char16_t unit);
// The text with every code unit in its lower-case form.
std::string ToLowerInvariant(std::string_view utf8);

}  // namespace Engine::Unicode
