#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Foundation/LabelPopup.h"
#include "game/Core/UI/ProgressBar/AnimatedProgressBar.h"
#include "test_support/WorldFixture.h"

namespace {

using Engine::Decimal;

class LabelAndAnimatedBarTest : public TestSupport::WorldTest {
 protected:
  Engine::Ptr<Core::LabelPopup> MakeLabel() {
    auto root = Engine::UI::CreateUIObject("Label");
    auto label = root->AddComponent<Core::LabelPopup>();
    label->content = root->AddComponent<Engine::UI::CanvasGroup>();
    label->valueText = Engine::UI::CreateUIObject("Value", root->transform())->AddComponent<Engine::UI::Text>();
    label->iconBG = Engine::UI::CreateUIObject("IconBG", root->transform())->AddComponent<Engine::UI::Image>();
    label->icon = Engine::UI::CreateUIObject("Icon", root->transform())->AddComponent<Engine::UI::Image>();
    return label;
  }
  Engine::Ptr<AnimatedProgressBar> MakeBar() {
    auto root = Engine::UI::CreateUIObject("Bar");
    auto bar = root->AddComponent<AnimatedProgressBar>();
    bar->fillTime = 0.2f;
    bar->counterText = Engine::UI::CreateUIObject("Counter", root->transform())->AddComponent<Engine::UI::Text>();
    bar->barFill = Engine::UI::CreateUIObject("Fill", root->transform())->AddComponent<Engine::UI::Image>();
    bar->barFill->SetFillAmount(0.0f);
    return bar;
  }
};

TEST_F(LabelAndAnimatedBarTest, ALabelShowsItsBackgroundExactlyWhenGivenOne) {
  auto icon = std::make_shared<Engine::Rendering::Sprite>();
  auto background = std::make_shared<Engine::Rendering::Sprite>();
  auto label = MakeLabel();
  label->Init("+5", Engine::Color(1, 0, 0, 1), icon, background);
  EXPECT_EQ(label->valueText->text(), "+5");
  EXPECT_EQ(label->valueText->color(), Engine::Color(1, 0, 0, 1));
  EXPECT_EQ(label->icon->sprite(), icon);
  EXPECT_TRUE(label->iconBG->gameObject()->activeSelf());
  EXPECT_EQ(label->iconBG->sprite(), background);

  label->Init("+6", Engine::Color(1, 1, 1, 1), icon, nullptr);
  EXPECT_FALSE(label->iconBG->gameObject()->activeSelf());

  label->SetAlpha(0);
  EXPECT_FLOAT_EQ(label->content->alpha(), 0.0f);
  auto fade = label->DoFade(1.0f, 0.25f);
  Advance(0.3);
  EXPECT_FLOAT_EQ(label->content->alpha(), 1.0f);
}

TEST_F(LabelAndAnimatedBarTest, TheBarWritesItsCounterAndFillsToTheFraction) {
  struct Case {
    Decimal current, min, max;
    const char* counter;
    float fill;
  };
  const std::vector<Case> cases = {
      {Decimal(35), Decimal(0), Decimal(100), "35/100", 0.35f},
      {Decimal(15), Decimal(10), Decimal(20), "15/20", 0.5f},
      {Decimal(uint64_t{18'000'000'000'000'000'000ull}), Decimal(0), Decimal(uint64_t{18'000'000'000'000'000'000ull}),
       "18000000000000000000/18000000000000000000", 1.0f},
      {Decimal(7), Decimal(7), Decimal(7), "7/7", 0.0f},  // no range: the counter still shows and the bar empties
      {Decimal(uint64_t{18446744073709551615u}), Decimal(0), Decimal(uint64_t{18446744073709551615u}),
       "18446744073709551615/18446744073709551615", 1.0f},
  };
  for (const auto& c : cases) {
    auto bar = MakeBar();
    bar->SetProgress(c.current, c.min, c.max, false);
    EXPECT_EQ(bar->counterText->text(), c.counter);
    Advance(0.3);
    EXPECT_NEAR(bar->barFill->fillAmount(), c.fill, 1e-5f) << c.counter;
  }
}

TEST_F(LabelAndAnimatedBarTest, ALowerValueEmptiesTheBarFirstOnlyWhenAsked) {
  auto bar = MakeBar();
  bar->SetProgress(Decimal(80), Decimal(0), Decimal(100), false);
  Advance(0.3);
  bar->SetProgress(Decimal(40), Decimal(0), Decimal(100), true);
  EXPECT_FLOAT_EQ(bar->barFill->fillAmount(), 0.0f) << "emptied at once";
  Advance(0.3);
  EXPECT_NEAR(bar->barFill->fillAmount(), 0.4f, 1e-5f);

  bar->SetProgress(Decimal(20), Decimal(0), Decimal(100), false);
  Advance(0.1);
  const float between = bar->barFill->fillAmount();
  EXPECT_GT(between, 0.2f) << "animating down";
  EXPECT_LT(between, 0.4f);
  bar->SetProgress(Decimal(100), Decimal(0), Decimal(100), false);
  EXPECT_FLOAT_EQ(bar->barFill->fillAmount(), between) << "the running fill stops where it is";
  Step();
  EXPECT_GE(bar->barFill->fillAmount(), between) << "the second fill starts where the first stopped";
  Advance(0.3);
  EXPECT_NEAR(bar->barFill->fillAmount(), 1.0f, 1e-5f);
}

}  // namespace
