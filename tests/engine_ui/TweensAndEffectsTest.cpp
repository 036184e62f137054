/*
 * Runs tweens and timed effects against simulated time and checks their values part way and after
 * the end. A tween starts with its DO call and moves on as Advance passes time, so each test
 * starts its tweens, advances, then reads the target. Mid-way checks use linear easing or a plain
 * effect and allow some tolerance for frame steps; final checks advance past the duration and
 * expect exact ends. Two tests also cover targets that go away while tweens still run.
 */
#include "UIFixture.h"

namespace UITest {
namespace {

using TweensAndEffectsTest = UIWorld;
using Tweening::Ease;

TEST_F(TweensAndEffectsTest, ShortcutsDriveTheirTargets) {
  RectTransform* root = Root({400, 400});
  auto group = root->gameObject()->AddComponent<CanvasGroup>();
  group->SetAlpha(0.0f);
  RectTransform* panel = Child(root, "Panel");
  auto image = panel->gameObject()->AddComponent<Image>();
  image->SetType(Image::Type::Filled);
  image->SetFillAmount(0.0f);

  DOFade(*group, 1.0f, 0.5f).SetEase(Ease::Linear);
  // The end value 2 lies beyond the range, and the image holds it at 1.
  DOFillAmount(*image, 2.0f, 0.5f).SetEase(Ease::Linear);
  DOAnchorPos(*panel, {30, -40}, 0.5f);
  DOSizeDelta(*panel, {10, 20}, 0.5f);
  DOColor(*image, Color::red(), 0.5f);
  Advance(0.25);
  EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
  // Total time is now 0.75 s, past the 0.5 s all five tweens last.
  Advance(0.5);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
  ExpectVec(panel->anchoredPosition(), {30, -40});
  ExpectVec(panel->rect().size(), {10, 20});
  EXPECT_EQ(image->color(), Color::red());

  // A tween whose target is destroyed dies quietly.
  DOFade(*group, 0.0f, 1.0f);
  Object::Destroy(root->gameObject());
  Advance(1.5);
  EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Exception), 0u);
}

TEST_F(TweensAndEffectsTest, CharacterTweensStopWhenTheAnimatorIsDisposed) {
  auto text = Root({400, 100})->gameObject()->AddComponent<Text>();
  text->SetText("<color=#00FF00>ab</color>");
  auto animator = std::make_shared<TextAnimator>(*text);
  DOFadeChar(*animator, 1, 0.0f, 1.0f).SetEase(Ease::Linear);
  DOOffsetChar(*animator, 0, {0, 15, 0}, 1.0f).SetEase(Ease::Linear);
  Advance(0.5);
  // Half way, alpha has gone from 255 to about 128, while the green given by the tag is untouched:
  // the fade changes alpha alone.
  EXPECT_NEAR(text->CharacterColor(1).a, 128, 2);
  EXPECT_EQ(text->CharacterColor(1).g, 255);
  EXPECT_NEAR(animator->GetCharOffset(0).y, 7.5f, 0.5f);

  // The test still holds the animator, so this is an explicit end and not its destructor. The time
  // advanced next outlasts both tweens; one still running would write its override again.
  animator->Dispose();
  Advance(1.0);
  EXPECT_FALSE(text->hasOverrides());
  EXPECT_EQ(text->CharacterColor(1), Color32(0, 255, 0, 255));
}

TEST_F(TweensAndEffectsTest, TypingKeepsTagsWhole) {
  auto text = Root({400, 100})->gameObject()->AddComponent<Text>();
  DOText(*text, "<color=#FF0000>abcd</color>", 1.0f).SetEase(Ease::Linear);
  // Half of four visible characters is two. The markup isn't counted as typed text, so no partial
  // tag ever shows, and at the end the full source string is in place.
  Advance(0.5);
  EXPECT_EQ(text->GetParsedText(), "ab");
  Advance(0.6);
  EXPECT_EQ(text->text(), "<color=#FF0000>abcd</color>");
}

TEST_F(TweensAndEffectsTest, ShinePlaysForItsDurationAndTransitionsRunBothWays) {
  RectTransform* root = Root({100, 100});
  auto shiny = root->gameObject()->AddComponent<UIShiny>();
  shiny->duration = 1.0f;
  EXPECT_FLOAT_EQ(shiny->effectFactor(), 0.0f);
  shiny->Play();
  Advance(0.5);
  EXPECT_NEAR(shiny->effectFactor(), 0.5f, 0.02f);
  // Past the end, the factor stays at 1 and does not fall back to 0.
  Advance(0.6);
  EXPECT_FLOAT_EQ(shiny->effectFactor(), 1.0f);
  EXPECT_FALSE(shiny->isPlaying());

  auto transition = root->gameObject()->AddComponent<UITransitionEffect>();
  transition->duration = 0.5f;
  // Show runs the factor down to 0, so 0 is the fully shown state; the tween below then takes it
  // up to 1.
  transition->Show();
  Advance(0.6);
  EXPECT_FLOAT_EQ(transition->effectFactor(), 0.0f);
  DOEffectFactor(*transition, 1.0f, 0.2f);
  Advance(0.3);
  EXPECT_FLOAT_EQ(transition->effectFactor(), 1.0f);

  auto gradient = root->gameObject()->AddComponent<UIGradient>();
  gradient->direction = UIGradient::Direction::Diagonal;
  DOGradientOffset2(*gradient, {0.5f, -0.5f}, 0.2f);
  Advance(0.3);
  ExpectVec(gradient->offset2, {0.5f, -0.5f});
}

}  // namespace
}  // namespace UITest
