#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Core/UI/IconChanger/IconChangerByPersonType.h"
#include "game/Core/UI/ProgressBar/StarsProgressBar.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace {

using Engine::GameObject;

class HudWidgetsTest : public TestSupport::WorldTest {
 protected:
  Engine::Ptr<StarsProgressBar> MakeStarsBar() {
    auto go = Engine::UI::CreateUIObject("Stars", nullptr);
    auto bar = go->AddComponent<StarsProgressBar>();
    bar->starsCounterText = Engine::UI::CreateUIObject("Counter", go->transform())->AddComponent<Engine::UI::Text>();
    bar->barFill = Engine::UI::CreateUIObject("Fill", go->transform())->AddComponent<Engine::UI::Image>();
    bar->barFill2 = Engine::UI::CreateUIObject("Fill2", go->transform())->AddComponent<Engine::UI::Image>();
    return bar;
  }
  Engine::Ptr<StarsCustomSliderProgressBar> MakeSliderBar() {
    auto go = Engine::UI::CreateUIObject("Stars", nullptr);
    auto bar = go->AddComponent<StarsCustomSliderProgressBar>();
    bar->progressFillSlider = Engine::UI::CreateUIObject("Fill", go->transform())->AddComponent<Core::UI::CustomSlider>();
    bar->progressPrefilSlider = Engine::UI::CreateUIObject("Fill2", go->transform())->AddComponent<Core::UI::CustomSlider>();
    return bar;
  }
};

TEST_F(HudWidgetsTest, TheStarsBarCountsAndFillsToTheLevelsShareClampedAndEmptyForAnEmptyRange) {
  struct Case {
    int current, min, max;
    float ratio;
    const char* counter;
  };
  const Case cases[] = {
      {12, 10, 20, 0.2f, "12/20"}, {5, 10, 20, 0.0f, "5/20"}, {25, 10, 20, 1.0f, "25/20"}, {15, 10, 10, 0.0f, "15/10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    auto bar = MakeStarsBar();
    bar->SetProgress(c.current, c.min, c.max);
    EXPECT_EQ(bar->starsCounterText->text(), c.counter);
    Advance(std::max(bar->fillTime, bar->fillTime2) + 0.1);
    EXPECT_FLOAT_EQ(bar->barFill->fillAmount(), c.ratio);
    EXPECT_FLOAT_EQ(bar->barFill2->fillAmount(), c.ratio);
  }
}

TEST_F(HudWidgetsTest, ANewLevelRefillsTheFirstFillFromEmptyWhileTheSecondSlidesDown) {
  auto bar = MakeStarsBar();
  auto sliders = MakeSliderBar();
  bar->SetProgress(19, 10, 20);
  sliders->SetProgress(19, 10, 20);
  Advance(1.0);
  ASSERT_FLOAT_EQ(bar->barFill->fillAmount(), 0.9f);
  ASSERT_FLOAT_EQ(sliders->progressFillSlider->Value(), 0.9f);

  bar->SetProgress(21, 20, 30);
  sliders->SetProgress(21, 20, 30);
  EXPECT_FLOAT_EQ(bar->barFill->fillAmount(), 0.0f) << "snapped to empty";
  EXPECT_FLOAT_EQ(sliders->progressFillSlider->Value(), 0.0f);
  Advance(bar->fillTime * 0.5);
  EXPECT_GT(bar->barFill2->fillAmount(), 0.1f) << "the second fill slides from where it was";
  EXPECT_LT(bar->barFill2->fillAmount(), 0.9f);
  EXPECT_GT(sliders->progressPrefilSlider->Value(), 0.1f);
  Advance(1.0);
  for (float fill : {bar->barFill->fillAmount(), bar->barFill2->fillAmount(), sliders->progressFillSlider->Value(),
                     sliders->progressPrefilSlider->Value()})
    EXPECT_NEAR(fill, 0.1f, 1e-5f);
}

TEST_F(HudWidgetsTest, TheHeroIconFollowsTheChosenKindAndAKindWithoutAnIconClearsIt) {
  Infrastructure::Services::ServiceLocator locator;
  Infrastructure::Services::GlobalData globalData;
  locator.Init();
  locator.Register(&globalData);
  globalData.OnServiceCreated();
  auto male = std::make_shared<const Engine::UI::Sprite>();
  auto female = std::make_shared<const Engine::UI::Sprite>();

  auto go = Engine::UI::CreateUIObject("HeroIcon", nullptr);
  go->SetActive(false);
  auto changer = go->AddComponent<Core::UI::IconChanger::IconChangerByPersonType>();
  Engine::UI::CreateUIObject("Icon", go->transform())->AddComponent<Engine::UI::Image>();
  changer->OnValidate();
  ASSERT_TRUE(changer->targetIcon) << "taken from below";
  changer->characterIconData = {{PersonType::Male, male}, {PersonType::Female, female}};
  globalData.saveData->selectedPerson.SetValue(PersonType::Male);
  go->SetActive(true);
  EXPECT_EQ(changer->targetIcon->sprite(), male);

  globalData.saveData->selectedPerson.SetValue(PersonType::Female);
  EXPECT_EQ(changer->targetIcon->sprite(), female);
  globalData.saveData->selectedPerson.SetValue(PersonType::Other);
  EXPECT_EQ(changer->targetIcon->sprite(), nullptr);

  go->SetActive(false);
  globalData.saveData->selectedPerson.SetValue(PersonType::Male);
  EXPECT_EQ(changer->targetIcon->sprite(), nullptr) << "disabled, it no longer follows";
  Engine::Object::Destroy(go.get());
  Step();
}

}  // namespace

