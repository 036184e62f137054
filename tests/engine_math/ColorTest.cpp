#include <gtest/gtest.h>

#include "engine/math/Color.h"

namespace Engine {
namespace {

TEST(ColorTest, HexFormsRoundToEightBits) {
  EXPECT_EQ(ToHtmlStringRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");  // 127.5 rounds up
  EXPECT_EQ(ToHtmlStringRGBA(Color(0.0f, 0.2f, 1.2f, 0.0f)), "0033FF00");  // clamped
  EXPECT_EQ(ColorTag(Color::red()), "<color=#FF0000>");
  EXPECT_EQ(Colorize("Hi", Color(0.0f, 1.0f, 0.0f, 0.5f)), "<color=#00FF00>Hi</color>");
}

TEST(ColorTest, ParsesHexAndNamesAndRejectsTheRest) {
  struct Row {
    const char* text;
    bool ok;
    Color32 expected;
  };
  const Row rows[] = {
      {"#FF8000", true, {255, 128, 0, 255}}, {"#ff800080", true, {255, 128, 0, 128}},
      {"#F80", true, {255, 136, 0, 255}},    {"#F808", true, {255, 136, 0, 136}},
      {"orange", true, {255, 165, 0, 255}},  {"Red", true, {255, 0, 0, 255}},
      {"FF8000", false, {}},                 {"#FF80", true, {255, 255, 136, 0}},
      {"#GG0000", false, {}},                {"#12345", false, {}},
      {"", false, {}},                       {"notacolor", false, {}},
  };
  for (const Row& r : rows) {
    Color c = Color::blue();
    EXPECT_EQ(TryParseHtmlString(r.text, c), r.ok) << r.text;
    if (r.ok) EXPECT_EQ(Color32(c), r.expected) << r.text;
    else EXPECT_EQ(c, Color::blue()) << r.text;
  }
}

TEST(ColorTest, BlendsAndConverts) {
  EXPECT_EQ(Lerp(Color::black(), Color::white(), 2.0f), Color::white());
  EXPECT_EQ(LerpUnclamped(Color::black(), Color(0.5f, 0.5f, 0.5f, 1.0f), 2.0f), Color::white());
  Color32 c32(Color(0.2f, 0.4f, 0.6f, 0.8f));
  EXPECT_EQ(c32, Color32(51, 102, 153, 204));
  EXPECT_EQ(Color32(Color(c32)), c32);
}

}  // namespace
}  // namespace Engine
