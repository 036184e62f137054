// The pass button's progress slider and the level bar over the three-level season (needs 10, 20
// and 30): the button jumps, the bar animates over its fill duration and starts from empty on each
// showing of the pass screen.
#include "BattlePassFixture.h"
#include "game/Core/UI/BattlePass/BattlePass_LevelProgressBar.h"
#include "game/Core/UI/Foundation/CustomSlider.h"

namespace BattlePassTesting {

namespace {
using Core::UI::BattlePass::BattlePass_LevelProgressBar;
using Core::UI::BattlePass::BattlePass_OpenButton;

// The bar's own rect serves as fillBG and the child's rect as fill, so the 200 by 20 object is the
// full track that the fill is measured against. The slider is returned by handle, while the object
// itself hangs under the given parent.
Ptr<Core::UI::CustomSlider> MakeSlider(const char* name, Engine::Transform* parent) {
  auto bar = Engine::UI::CreateUIObject(name, parent);
  Engine::UI::RectOf(*bar)->SetSizeDelta({200.0f, 20.0f});
  auto fill = Engine::UI::CreateUIObject("Fill", bar->transform());
  auto slider = bar->AddComponent<Core::UI::CustomSlider>();
  slider->sliderDirection = Core::UI::CustomSlider::SliderDirection::Right;
  slider->fillBG = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*bar));
  slider->fill = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*fill));
  return slider;
}
}  // namespace

class BattlePassHudTest : public BattlePassTest {
 protected:
  // Seconds for one fill of the level bar. Tests wait kFill + 0.1 to be past its end and kFill / 2
  // to catch it midway.
  static constexpr float kFill = 0.5f;

  // A running season, the pass button with its slider on the HUD and a level bar on screen.
  void Open() {
    Run();
    provider->battlePass_OpenButtonPrefab = Engine::Template("test_pass_button", [](Engine::GameObject& root) {
      auto b = root.AddComponent<BattlePass_OpenButton>();
      b->button = root.AddComponent<Engine::UI::Button>();
      b->levelText = Engine::UI::CreateUIObject("Level", root.transform())->AddComponent<Engine::UI::Text>();
      b->customSlider = MakeSlider("Progress", root.transform());
    });
    pass->StartEvent();
    BattlePassUIProvider::ShowPassButton();
    auto go = Engine::UI::CreateUIObject("LevelBar");
    // Held inactive while its fields are wired, so that SetActive(true) below finds the slider,
    // both texts and the duration in place.
    go->SetActive(false);
    bar = go->AddComponent<BattlePass_LevelProgressBar>();
    bar->slider = MakeSlider("Slider", go->transform());
    bar->progressText = Engine::UI::CreateUIObject("Progress", go->transform())->AddComponent<Engine::UI::Text>();
    bar->levelText = Engine::UI::CreateUIObject("Level", go->transform())->AddComponent<Engine::UI::Text>();
    bar->fillDuration = kFill;
    go->SetActive(true);
    // Lets the fill of the first showing run out, so each test starts from a settled bar.
    Advance(kFill + 0.1);
  }
  // Dereferences the spawned button without a check, so it is valid only after Open().
  BattlePass_OpenButton& Button() const { return *provider->spawnedBattlePassOpenButton; }
  float Fill() const { return bar->slider->Value(); }

  Ptr<BattlePass_LevelProgressBar> bar;
};

TEST_F(BattlePassHudTest, TheButtonJumpsToTheNewPointsWhileTheLevelBarFillsOverItsDuration) {
  Open();
  EXPECT_EQ(bar->progressText->text(), "0/10");
  EXPECT_EQ(bar->levelText->text(), "1");
  // 4 of the 10 points of level 1 give a slider value of 4 / 10 = 0.4.
  pass->AddProgress(4);
  EXPECT_FLOAT_EQ(Button().customSlider->Value(), 0.4f) << "at once";
  EXPECT_EQ(bar->progressText->text(), "4/10");
  EXPECT_LT(Fill(), 0.4f) << "the bar only starts filling";
  Advance(kFill / 2);
  EXPECT_GT(Fill(), 0.0f);
  EXPECT_LT(Fill(), 0.4f);
  // 0.75 seconds have passed by the end of this call, more than the 0.5 the fill takes, so the bar
  // must rest on its target.
  Advance(kFill);
  EXPECT_FLOAT_EQ(Fill(), 0.4f);
  EXPECT_EQ(bar->currentLevelProgress, 4);
  EXPECT_EQ(bar->currentLevelMaxProgress, 10);
}

TEST_F(BattlePassHudTest, ALevelUpWithoutCarriedPointsShowsZeroOfTheNewNeedAndEmptiesTheBar) {
  Open();
  pass->AddProgress(8);
  Advance(kFill + 0.1);
  // 8 + 2 reaches the need of 10 exactly: the level turns to 2 and nothing is carried into its 20
  // points. The bar had settled at 0.8 and no time passes before the checks, so a value above 0
  // shows that it is still on its way down.
  pass->AddProgress(2);
  EXPECT_EQ(bar->levelText->text(), "2");
  EXPECT_EQ(Button().levelText->text(), "2");
  EXPECT_EQ(bar->progressText->text(), "0/20");
  EXPECT_FLOAT_EQ(Button().customSlider->Value(), 0.0f);
  EXPECT_GT(Fill(), 0.0f) << "runs down, not a jump";
  Advance(kFill + 0.1);
  EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

TEST_F(BattlePassHudTest, EachShowingOfThePassScreenOrTheTasksWindowReplaysTheFillFromEmpty) {
  Open();
  pass->AddProgress(5);
  Advance(kFill + 0.1);
  ASSERT_FLOAT_EQ(Fill(), 0.5f);
  // The events are taken by address, so the shared ones are invoked. The second round begins with
  // the bar settled at 0.5 again, so a lower value right after Invoke proves a new start for that
  // event too.
  for (auto* shown : {&BattlePassUIProvider::OnPassShow, &BattlePassUIProvider::OnTasksShow}) {
    shown->Invoke();
    EXPECT_LT(Fill(), 0.5f) << "from empty";
    Advance(kFill + 0.1);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
  }
}

TEST_F(BattlePassHudTest, ALevelThatNeedsNoPointsReadsNoProgressOnTheButtonAndTheBar) {
  Open();
  pass->AddProgress(5);
  pass->saveData.battlePassLevel = 7;  // a level the season does not hold needs nothing
  // The level was written straight into the save, past AddProgress, so the button and the bar are
  // refreshed by hand. With a need of 0 the ratio 5 / 0 has no value: both sliders must read 0,
  // while the text still prints the raw numbers.
  Button().SetProgressValue();
  bar->SetCurrentProgress();
  Advance(kFill + 0.1);
  EXPECT_EQ(pass->GetMaxProgressPerLevel(7), 0);
  EXPECT_FLOAT_EQ(Button().customSlider->Value(), 0.0f);
  EXPECT_FLOAT_EQ(Fill(), 0.0f);
  EXPECT_EQ(bar->progressText->text(), "5/0");
}

}  // namespace BattlePassTesting
