/*
 * Exercises animations that work on single characters of a text or rewrite its string. The fade
 * and move tests pair the animation with a holder component that owns the text animator, while the
 * wave and the dots run on the label alone. Results are read from the label as per-character
 * colour and offset overrides, or as the text itself. The text is set before activation, so the
 * animators built then cover its characters.
 */
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/Helpers/LoopAnimations/LoopTextAnim.h"
#include "game/Helpers/LoopAnimations/LoopTextDotsAnim.h"
#include "game/Helpers/OnEnableAnimations/OnEnableTextFadeAnim.h"
#include "game/Helpers/OnEnableAnimations/OnEnableTextMoveAnim.h"
#include "game/Helpers/OnEnableAnimations/TMPAnimatorHolderAnim.h"
#include "OldAnimFixture.h"

namespace OldAnimTest {
namespace {

class TextAnimationsTest : public OldAnimFixture {
 protected:
  Engine::Ptr<Engine::UI::Text> Label(Engine::Ptr<Engine::GameObject>& object, const std::string& text) {
    object = Make("Label");
    auto label = object->AddComponent<Engine::UI::Text>();
    label->SetText(text);
    return label;
  }
  static int Alpha(const Engine::UI::Text& label, int index) { return label.CharacterColor(index).a; }
  static float Lift(const Engine::UI::Text& label, int index) {
    // A character without an override has no entry, which counts as not lifted. Zero can therefore
    // mean either a character at rest or one whose animator is gone.
    const auto* o = label.FindOverride(index);
    return o ? o->offset.y : 0.0f;
  }
};

TEST_F(TextAnimationsTest, FadeStartsEachCharacterInTurnAndEndsVisible) {
  Engine::Ptr<Engine::GameObject> object;
  auto label = Label(object, "abcdefghij");
  object->AddComponent<Core::TMPAnimatorHolderAnim>();
  object->AddComponent<Core::OnEnableTextFadeAnim>();
  object->SetActive(true);
  EXPECT_EQ(Alpha(*label, 0), 0);
  EXPECT_EQ(Alpha(*label, 9), 0);
  // Characters start 0.05 s apart, so the tenth begins at 9 * 0.05 = 0.45 s and is still at alpha
  // 0 at 0.44 s. By 0.77 s it has had 0.32 s to reach 255.
  Advance(0.44);
  EXPECT_EQ(Alpha(*label, 9), 0) << "the last one starts 0.45 s after the first";
  EXPECT_GT(Alpha(*label, 0), 200);
  Advance(0.33);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Alpha(*label, i), 255) << i;
}

TEST_F(TextAnimationsTest, MoveSlidesCharactersInFromTheStartOffset) {
  Engine::Ptr<Engine::GameObject> object;
  auto label = Label(object, "abc");
  object->AddComponent<Core::TMPAnimatorHolderAnim>();
  auto move = object->AddComponent<OnEnableTextMoveAnim>();
  move->startOffset = {0.0f, -20.0f, 0.0f};
  object->SetActive(true);
  // The last character is already displaced before any frame, so the offset is applied to the
  // whole text on enabling and not when each character's turn comes.
  EXPECT_FLOAT_EQ(Lift(*label, 2), -20.0f);
  Advance(0.5);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Lift(*label, i), 0.0f, 1e-3f) << i;
}

TEST_F(TextAnimationsTest, DisablingTheHolderGivesTheTextItsPlainLookAndAFreshAnimator) {
  Engine::Ptr<Engine::GameObject> object;
  auto label = Label(object, "ab");
  auto holder = object->AddComponent<Core::TMPAnimatorHolderAnim>();
  object->AddComponent<Core::OnEnableTextFadeAnim>();
  object->SetActive(true);
  Engine::UI::TextAnimator* first = holder->Animator();
  object->SetActive(false);
  EXPECT_FALSE(label->hasOverrides());
  EXPECT_EQ(holder->textAnimator, nullptr);
  // The text grows while the object is inactive. Index 3 does not exist in the old two-character
  // text, so its alpha of 0 after enabling can come just from an animator built for the new one.
  label->SetText("abcd");
  object->SetActive(true);
  ASSERT_NE(holder->Animator(), nullptr);
  EXPECT_EQ(Alpha(*label, 3), 0) << "the new animator covers the current text";
  (void)first;
}

TEST_F(TextAnimationsTest, FadeOfAnEmptyTextEndsAtOnce) {
  Engine::Ptr<Engine::GameObject> object;
  Label(object, "");
  object->AddComponent<Core::TMPAnimatorHolderAnim>();
  auto fade = object->AddComponent<Core::OnEnableTextFadeAnim>();
  object->SetActive(true);
  // With no characters to wait for, the routine finishes inside the activation, so no frame is run
  // before this check.
  EXPECT_FALSE(fade->animationRoutine.IsRunning());
}

TEST_F(TextAnimationsTest, WavePassesCountTheRawStringTagsIncluded) {
  struct Case {
    const char* text;
    bool liftedAgainSoon;
  };
  // One rendered character each: the plain pass is one step long, the tagged one eight.
  for (const Case& c : {Case{"a", true}, Case{"<b>a</b>", false}}) {
    SCOPED_TRACE(c.text);
    Engine::Ptr<Engine::GameObject> object;
    auto label = Label(object, c.text);
    auto wave = object->AddComponent<LoopTextAnim>();
    wave->duration = 0.05f;
    object->SetActive(true);
    Advance(0.03);
    EXPECT_GT(Lift(*label, 0), 0.0f);
    Advance(0.1);
    EXPECT_FLOAT_EQ(Lift(*label, 0), 0.0f);
    Advance(0.3);  // 0.43 s: the plain text's backward pass has lifted it again
    EXPECT_EQ(Lift(*label, 0) > 0.0f, c.liftedAgainSoon);
    object->SetActive(false);
  }
}

TEST_F(TextAnimationsTest, WaveRestartDisposesItsPreviousAnimator) {
  Engine::Ptr<Engine::GameObject> object;
  auto label = Label(object, "ab");
  auto wave = object->AddComponent<LoopTextAnim>();
  object->SetActive(true);
  Advance(0.15);
  // The second character must be lifted first, or the zero below would prove nothing. No frame
  // runs after Test, so that zero comes from the disposal and not from the new wave.
  ASSERT_GT(Lift(*label, 1), 0.0f);
  wave->Test();
  EXPECT_FLOAT_EQ(Lift(*label, 1), 0.0f) << "the previous animator's offsets are gone";
}

TEST_F(TextAnimationsTest, DotsCycleAndRemoveTheFirstOccurrenceAnywhere) {
  struct Case {
    const char* text;
    std::vector<std::string> shown;
  };
  // Each step takes out the first match of the dots added last and appends the next set. From a.b.
  // the first dot goes, giving ab. and then ab... with two more; removing two and adding three
  // gives ab.... and removing three leaves ab. for the next round.
  for (const Case& c : {Case{"Wait", {"Wait", "Wait.", "Wait..", "Wait...", "Wait", "Wait."}},
                        Case{"a.b", {"a.b", "a.b.", "ab...", "ab....", "ab.", "ab.."}}}) {
    SCOPED_TRACE(c.text);
    Engine::Ptr<Engine::GameObject> object;
    auto label = Label(object, c.text);
    object->AddComponent<LoopTextDotsAnim>();
    object->SetActive(true);
    std::vector<std::string> seen{label->text()};
    while (seen.size() < c.shown.size()) {
      Step();
      // Recording changes and not frames checks the order of the texts without fixing how long
      // each one stays.
      if (label->text() != seen.back()) seen.push_back(label->text());
    }
    EXPECT_EQ(seen, c.shown);
    object->SetActive(false);
    Advance(1.0);
    EXPECT_EQ(label->text(), c.shown.back()) << "stopping leaves the dots in the text";
  }
}

}  // namespace
}  // namespace OldAnimTest
