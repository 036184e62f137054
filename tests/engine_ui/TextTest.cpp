/*
 * Checks how text is parsed, measured, coloured and overridden character by character. Tags that
 * are understood take no place in the character indices, and everything measured comes from a
 * fixed advance per character, which makes widths exact sums. Most results are read straight after
 * SetText; sizing by a layout group needs a Step.
 */
#include "UIFixture.h"

namespace UITest {
namespace {

using TextTest = UIWorld;

TEST_F(TextTest, CountsRenderedCharactersWithoutTags) {
  // A tag that isn't understood, or has a bad value, stays as visible text: "<unknown>" is 9
  // characters, plus x makes 10. A line break counts as one, and so does a two-byte UTF-8
  // sequence. That literal is split because b and e would otherwise be read as further hex digits.
  const std::pair<const char*, int> cases[] = {
      {"Hello", 5},
      {"<color=#FF0000>Red</color> text", 8},
      {"<size=+10>Big</size><sup>2</sup>", 4},
      {"<#00FF00>go</color><b><i>!</i></b>", 3},
      {"a<br>b", 3},
      {"2 < 3", 5},
      {"<unknown>x", 10},
      {"<color=nope>x", 13},
      {"<noparse><b></noparse>", 3},
      {"\xC3\x9C" "ber", 4},
      {"", 0},
  };
  Text* text = Root({400, 100})->gameObject()->AddComponent<Text>().get();
  for (auto [source, count] : cases) {
    text->SetText(source);
    EXPECT_EQ(text->characterCount(), count) << source;
  }
  // With rich text off the tags are counted too: 3 + 1 + 4 = 8.
  text->SetRichText(false);
  text->SetText("<b>x</b>");
  EXPECT_EQ(text->characterCount(), 8);
  EXPECT_EQ(StripRichTextTags("<color=red>A</color><size=50%>B</size>"), "AB");
}

TEST_F(TextTest, MeasuresWithTheFixedAdvanceMetric) {
  RectTransform* rt = Root({60, 100});
  auto text = rt->gameObject()->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText("Hello");
  EXPECT_FLOAT_EQ(text->preferredWidth(), 50.0f);  // 5 x 20 x 0.5
  EXPECT_FLOAT_EQ(text->preferredHeight(), 24.0f);

  // Each character is 10 wide, so two words with their space need 70 and don't fit in 60; three
  // lines of 24 make 72. The preferred width ignores wrapping: 11 x 10 = 110.
  text->SetText("aaa bbb ccc");
  EXPECT_EQ(text->lineCount(), 3);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 72.0f);
  EXPECT_FLOAT_EQ(text->preferredWidth(), 110.0f);
  const auto& info = text->characterInfo();
  // Index 4 is the first b, as the space at 3 keeps its index. Its bottom is two lines below the
  // top edge at 50.
  EXPECT_EQ(info[4].lineNumber, 1);
  ExpectVec(info[4].bottomLeft, {-30, 50 - 48});

  // Two characters at size 30 and one at 20 give 15 + 15 + 10 = 40; the tallest sets the line
  // height, 30 x 1.2 = 36.
  text->SetText("<size=+10>ab</size>c");
  EXPECT_FLOAT_EQ(text->preferredWidth(), 40.0f);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 36.0f);

  auto font = std::make_shared<FontAsset>(FontAsset{"Wide", 1.0f, 1.0f, 0.5f});
  text->SetFont(font);
  text->SetEnableWordWrapping(false);
  // Full advances of 20 and 20, plus a superscript at half size, 10.
  text->SetText("ab<sup>2</sup>");
  EXPECT_FLOAT_EQ(text->preferredWidth(), 50.0f);
}

TEST_F(TextTest, LayoutGroupSizesTextToItsPreferredSize) {
  RectTransform* row = Root({400, 100});
  auto group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  // Without forced expansion the label gets just its preferred size, 5 x 10 x 0.5 = 25 by 12,
  // instead of the row's spare room.
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  RectTransform* label = Child(row, "Label");
  auto text = label->gameObject()->AddComponent<Text>();
  text->SetFontSize(10);
  text->SetText("12345");
  Step();
  ExpectVec(label->rect().size(), {25, 12});
  text->SetText("1234567890");
  Step();
  EXPECT_FLOAT_EQ(label->rect().width, 50.0f);
}

TEST_F(TextTest, CharacterColoursFollowTagsUnlessOverridden) {
  auto text = Root({400, 100})->gameObject()->AddComponent<Text>();
  text->SetColor(Color::green());
  // The closing tag returns to the text's own green, and the alpha tag changes alpha alone.
  text->SetText("<color=#FF0000>R</color>G<alpha=#80>a");
  EXPECT_EQ(text->CharacterColor(0), Color32(255, 0, 0, 255));
  EXPECT_EQ(text->CharacterColor(1), Color32(0, 255, 0, 255));
  EXPECT_EQ(text->CharacterColor(2).a, 0x80);
  text->SetOverrideColorTags(true);
  EXPECT_EQ(text->CharacterColor(0), Color32(0, 255, 0, 255));
}

TEST_F(TextTest, AnimatorOverridesCharactersUntilDisposed) {
  auto text = Root({400, 100})->gameObject()->AddComponent<Text>();
  text->SetText("<b>abc</b>");
  auto animator = std::make_shared<TextAnimator>(*text);
  EXPECT_EQ(animator->characterCount(), 3);
  animator->SetCharColor(1, Color32(0, 0, 255, 128));
  animator->SetCharOffset(2, {0, 15, 0});
  animator->SetCharScale(0, {2, 2, 2});
  EXPECT_EQ(animator->GetCharColor(1), Color32(0, 0, 255, 128));
  ExpectVec(animator->GetCharOffset(2), {0, 15, 0});
  EXPECT_EQ(animator->GetCharColor(0), Color32(255, 255, 255, 255));

  animator->SetCharOffset(7, {1, 1, 1});  // outside the text: ignored with a warning
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "outside the text"));

  // Drops the sole owner, and the destructor takes the overrides off the text.
  animator.reset();
  EXPECT_FALSE(text->hasOverrides());
  EXPECT_EQ(text->CharacterColor(1), Color32(255, 255, 255, 255));
}

}  // namespace
}  // namespace UITest
