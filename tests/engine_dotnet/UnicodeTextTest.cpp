/*
 * Checks composition, case mapping and UTF-8/UTF-16 conversion in Engine::Unicode. Inputs mix
 * accents, Hangul, Cyrillic and kana with lone surrogates and a bad byte, which must come through
 * without failing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/dotnet/UnicodeText.h"

namespace {

namespace U = Engine::Unicode;

TEST(UnicodeTextTest, NormalizationComposesCombiningMarksAndKeepsComposedText) {
  EXPECT_EQ(U::Normalize(u"Cafe\u0301"), u"Caf\u00E9");
  EXPECT_EQ(U::Normalize(u"\u1100\u1161"), u"\uAC00") << "Hangul jamo compose to a syllable";
  EXPECT_EQ(U::Normalize(u"Привет"), u"Привет");
  EXPECT_EQ(U::Normalize(u""), u"");
}

// Single code units map to their simple case forms whatever the machine's culture.
TEST(UnicodeTextTest, CaseMappingIsPerCodeUnitAndCultureInvariant) {
  const struct {
    char16_t unit, upper, lower;
  } cases[] = {
      {u'a', u'A', u'a'},           {u'Z', u'Z', u'z'},
      {u'i', u'I', u'i'},           // never the Turkish dotted capital
      {u'\u00DF', u'\u00DF', u'\u00DF'},  // sharp s has no single-unit capital
      {u'\u0436', u'\u0416', u'\u0436'},  // Cyrillic zhe
      {u'\u3042', u'\u3042', u'\u3042'},  // hiragana: uncased
      {u'7', u'7', u'7'},           {char16_t{0xD83D}, char16_t{0xD83D}, char16_t{0xD83D}},  // a lone surrogate
  };
  for (const auto& c : cases) {
    // Adds the unit's number to a failure, since a lone surrogate has no readable form.
    SCOPED_TRACE(static_cast<int>(c.unit));
    EXPECT_EQ(U::ToUpperInvariant(c.unit), c.upper);
    EXPECT_EQ(U::ToLowerInvariant(c.unit), c.lower);
  }
  // Ä and Ö take two bytes each in UTF-8, so the string overload cannot map byte by byte.
  EXPECT_EQ(U::ToLowerInvariant(std::string("NotoSans-ÄÖ")), "notosans-äö");
}

TEST(UnicodeTextTest, Utf16RoundTripKeepsAstralCharactersAsSurrogatePairs) {
  const std::string text = "a\u00E9\u4E2D\U0001F600";
  const std::u16string units = U::ToUtf16(text);
  EXPECT_EQ(units, u"a\u00E9\u4E2D\U0001F600");
  // The first three characters take one unit each and the emoji takes two.
  EXPECT_EQ(units.size(), 5u);
  EXPECT_EQ(U::ToUtf8(units), text);
  EXPECT_EQ(U::ToUtf8(char16_t{0xD83D}), "\uFFFD") << "a lone surrogate has no UTF-8 form";
  // 0xFF cannot occur in valid UTF-8, so it becomes U+FFFD and reading resumes at the next byte.
  // The literal is split because the hex escape would otherwise take the "a" as another digit.
  EXPECT_EQ(U::ToUtf16("\xFF" "a"), u"\uFFFDa");
}

}  // namespace
