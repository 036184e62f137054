/*
 * Pins down the number, duration and text formatters, mostly through tables that pair an input
 * with its exact output. The functions are called directly with values and compared by result, so
 * plain tests without a world are enough.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/Core/Helpers/GlobalTextFormat.h"
#include "game/Extensions/Extensions.h"
#include "game/Extensions/SimpleTypeExtentions.h"

namespace {

using namespace SimpleTypeExtentions;
namespace Text = Core::Helpers::GlobalTextFormat;

// Below 1,000 the number is printed whole. Within a unit, one decimal is shown up to 100 of it and
// none from there on. The band is picked before rounding: 99,999 is 99.999k and prints as 100.0k,
// while 100,000 prints as 100k, and 999,999 gives 1000k instead of moving up to 1.0m. The last
// unit, q, has no band above it and keeps its decimal even at 18446.7q.
TEST(BigNumber, BandsAndRounding) {
  const std::vector<std::pair<uint64_t, std::string>> cases = {
      {0, "0"},
      {999, "999"},
      {1'000, "1.0k"},
      {1'234, "1.2k"},
      {9'999, "10.0k"},
      {99'949, "99.9k"},
      {99'999, "100.0k"},
      {100'000, "100k"},
      {123'456, "123k"},
      {999'999, "1000k"},
      {1'000'000, "1.0m"},
      {1'234'567, "1.2m"},
      {99'999'999, "100.0m"},
      {100'000'000, "100m"},
      {999'999'999, "1000m"},
      {2'500'000'000, "2.5b"},
      {123'456'789'012, "123b"},
      {1'000'000'000'000, "1.0t"},
      {1'234'567'890'123'456, "1.2q"},
      {UINT64_MAX, "18446.7q"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(FormatToBigNumber(amount), text) << amount;
  EXPECT_EQ(FormatIntToBigNumber(1'234), "1.2k");
}

TEST(BigNumber, RewardRoundingAndSteps) {
  // Amounts up to and including 1,000,000,000 pass unchanged; larger ones are cut down to whole
  // billions, so 2,700,000,000 becomes 2,000,000,000. The signed overload follows the same rule.
  EXPECT_EQ(AutoFormatToNumber(uint64_t{1'234}), 1'234u);
  EXPECT_EQ(AutoFormatToNumber(uint64_t{1'000'000'000}), 1'000'000'000u);
  EXPECT_EQ(AutoFormatToNumber(uint64_t{1'000'000'001}), 1'000'000'000u);
  EXPECT_EQ(AutoFormatToNumber(uint64_t{2'700'000'000}), 2'000'000'000u);
  EXPECT_EQ(AutoFormatToNumber(uint64_t{0}), 0u);
  EXPECT_EQ(AutoFormatToNumber(int32_t{2'000'000'001}), 2'000'000'000);

  // Rounds down to a multiple of the step: 1,234 / 100 is 12, giving 1,200. An amount smaller than
  // the step is kept, so 99 does not collapse to 0.
  EXPECT_EQ(FormatToNumber(1'234, 100), 1'200u);
  EXPECT_EQ(FormatToNumber(100, 100), 100u);
  EXPECT_EQ(FormatToNumber(99, 100), 99u);
  EXPECT_EQ(FormatToNumber(1'234, 0), 1'234u);  // no step: unchanged instead of a division by zero
}

TEST(BigNumber, Bytes) {
  // Units switch at powers of 1,000 but the division is by powers of 1,024: 3,000,000,000 /
  // 1,073,741,824 is about 2.79, shown as 2.8gb. A negative count stays in plain bytes.
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {-5, "-5b"}, {999, "999b"}, {1'000, "1.0kb"}, {1'000'000, "1.0mb"}, {1'536'000, "1.5mb"},
      {3'000'000'000, "2.8gb"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(FormatBytes(bytes), text) << bytes;
}

TEST(TimeText, UnitSuffixedDurations) {
  // Leading units that are zero are left out, but once a unit is shown the smaller ones follow
  // even at zero. Two digits are a minimum, so 100 days keeps three.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "00s"},
      {5, "05s"},
      {59, "59s"},
      {60, "01m 00s"},
      {75, "01m 15s"},
      {3'600, "01h 00m 00s"},
      {7'205, "02h 00m 05s"},
      {3'909, "01h 05m 09s"},
      {86'400, "01d 00h 00m 00s"},
      {86'407, "01d 00h 00m 07s"},
      {100 * 86'400, "100d 00h 00m 00s"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Text::FormatTimeSecond(seconds), text) << seconds;
  EXPECT_EQ(Text::FormatTimeSpan(Engine::TimeSpan::FromParts(0, 1, 5, 9)), "01h 05m 09s");
}

TEST(TimeText, ColonDurations) {
  // 90,061 is 86,400 + 3,600 + 60 + 1, one of each unit. Seconds alone print without a colon.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "00"}, {42, "42"}, {60, "01:00"}, {309, "05:09"}, {3'725, "01:02:05"}, {90'061, "01:01:01:01"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Text::FormatSecondsToString(seconds), text) << seconds;

  using Engine::TimeSpan;
  // Here the leading unit is not padded, and hours stay unpadded even behind days; minutes are
  // padded once hours precede them.
  EXPECT_EQ(Extensions::FormatedDateTime(TimeSpan::FromParts(0, 0, 5, 7)), "5:07");
  EXPECT_EQ(Extensions::FormatedDateTime(TimeSpan::FromParts(0, 1, 5, 7)), "1:05:07");
  EXPECT_EQ(Extensions::FormatedDateTime(TimeSpan::FromParts(2, 3, 5, 7)), "2:3:05:07");
  EXPECT_EQ(Extensions::FormatedDateTime(TimeSpan::FromParts(0, 0, 5, 7), "."), "5.07");
  // 25,000,000 ticks of 100 ns are 2.5 seconds, and the fraction is dropped.
  EXPECT_EQ(Extensions::InSeconds(Engine::DateTime(25'000'000)), 2);
}

TEST(Texts, DeclOfNumPicksThePluralForm) {
  // The last digit picks the form, except that 11 to 14 take the third one: 22 gets "b" but 112
  // gets "c".
  for (int n : {1, 21, 101}) EXPECT_EQ(Extensions::DeclOfNum(n, "a", "b", "c"), std::to_string(n) + " a");
  for (int n : {2, 3, 4, 22, 104}) EXPECT_EQ(Extensions::DeclOfNum(n, "a", "b", "c"), std::to_string(n) + " b");
  for (int n : {0, 5, 11, 12, 14, 19, 25, 111, 112})
    EXPECT_EQ(Extensions::DeclOfNum(n, "a", "b", "c"), std::to_string(n) + " c");
  EXPECT_EQ(Extensions::DeclOfNum(3, "a", "b", "c", "{1}: {0}"), "b: 3");
}

TEST(Texts, ColourTags) {
  EXPECT_EQ(Extensions::SetColor("Hi", Engine::Color(1, 0, 0, 1)), "<color=#FF0000>Hi</color>");
  // Channels are clamped first, so 2.0 becomes FF and -1.0 becomes 00; 0.5 * 255 = 127.5 rounds up
  // to hex 80. Alpha does not appear in the tag.
  EXPECT_EQ(Extensions::SetColor("Hi", Engine::Color(0.5f, 2.0f, -1.0f, 0.2f)), "<color=#80FF00>Hi</color>");
  EXPECT_EQ(Extensions::SetColor("Hi", "red"), "<color=red>Hi</color>");
}

TEST(Texts, Editing) {
  EXPECT_EQ(Extensions::TrimAll("   two    words  "), "two words");
  EXPECT_EQ(Extensions::TrimAll(""), "");
  // Just the first match is removed; the second hyphen stays.
  EXPECT_EQ(Extensions::Remove("a-b-c", "-"), "ab-c");
  EXPECT_EQ(Extensions::Remove("abc", "x"), "abc");
  EXPECT_EQ(Extensions::UppercaseWords("hello big world"), "Hello Big World");
  // A space starts a new word, a hyphen does not.
  EXPECT_EQ(Extensions::UppercaseWords("hello-world"), "Hello-world");
  // ASCII digits, Arabic-Indic digits and full-width digits go; other letters stay.
  EXPECT_EQ(Extensions::RemoveNumbers("Item-12 \xD9\xA3x\xEF\xBC\x91\xC3\xA9"), "Item x\xC3\xA9");
  EXPECT_EQ(Extensions::RemoveNumbersAndPunctuation("a-1, b!"), "a b");
}

}  // namespace
