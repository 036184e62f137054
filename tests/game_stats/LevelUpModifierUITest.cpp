#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StatsFixture.h"
#include "engine/core/Template.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"

namespace GameStatsTests {
namespace {

using Core::StatsSystem::LevelModifiers::LevelModifierBase;
using Core::StatsSystem::LevelModifiers::LevelModifiersController;
using Core::UI::LevelUpModifierUI;
using Core::UI::Providers::LevelUpsUIProvider;

// One line of bonuses on one stat: first +1, second +10, rewarded +100; the window's template is
// registered as content registers it.
class LevelUpModifierUITest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    Orvanta::remoteConfig().IsLevelUpModifiersEnabled = true;
    provider.levelUpModifierUIPrefab =
        Engine::Template("level_up_choices", [](Engine::GameObject& root) { root.AddComponent<LevelUpModifierUI>(); });
    provider.ManualAwake();
    chain.allUIChainProviders_Editor = {&provider};
    chain.ManualAwake();
    stat = MakeStat(0, 0, 1000, "player_MoveSpeedStat");
    controller.uniqueID = "level_modifiers";
    controller.levelModifiersData.push_back({Bonus("Faster", 1), Bonus("Stronger", 10), Bonus("Richer", 100)});
    Infrastructure::Services::Service::Register(&controller);
    controller.LoadSave();
    hides = LevelUpsUIProvider::OnLevelUpModifierUI_Hide.Add([this] { ++hidden; });
  }
  void TearDown() override {
    LevelUpsUIProvider::OnLevelUpModifierUI_Hide.Remove(hides);
    StatsTest::TearDown();
  }
  LevelModifierBase* Bonus(const std::string& name, float value) {
    auto bonus = std::make_unique<LevelModifierBase>();
    bonus->SetName(name);
    bonus->description = name + " bonus";
    bonus->modifierToAdd = MakeModifier(name, value);
    bonus->addToStat = stat;
    bonuses.push_back(std::move(bonus));
    return bonuses.back().get();
  }
  LevelUpModifierUI* Window() const { return provider.spawnedLevelUpModifierUI.get(); }

  StatBase* stat = nullptr;
  LevelUpsUIProvider provider;
  Core::UI::Providers::UIChainProvider chain;
  LevelModifiersController controller;
  std::vector<std::unique_ptr<LevelModifierBase>> bonuses;
  Engine::SubscriptionId hides = 0;
  int hidden = 0;
};

TEST_F(LevelUpModifierUITest, ACardPerChoiceAndATapAppliesAndRecordsIt) {
  controller.ShowLevelUpUI(1);
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(LevelUpsUIProvider::IsChoiceWindowShowed());
  EXPECT_EQ(Window()->Level(), 1);
  const auto& cards = Window()->Cards();
  ASSERT_EQ(cards.size(), 3u);
  std::string texts;
  for (const auto& card : cards) texts += card.description->text() + (card.button->interactable() ? " " : " (locked) ");
  EXPECT_EQ(texts, "Faster bonus Stronger bonus Richer bonus (locked) ") << "the rewarded card waits for adverts";

  cards[2].button->Press();
  EXPECT_FLOAT_EQ(stat->StatValue(), 0) << "a locked card does nothing";
  EXPECT_EQ(hidden, 0);

  Engine::Ptr<Engine::UI::Button> second = cards[1].button;
  Engine::Ptr<LevelUpModifierUI> shown = provider.spawnedLevelUpModifierUI;
  second->Press();
  EXPECT_FLOAT_EQ(stat->StatValue(), 10);
  ASSERT_NE(shown->PreviewStat(), nullptr);
  EXPECT_FLOAT_EQ(shown->PreviewStat()->StatValue(), 0) << "the snapshot holds the value before the pick";
  EXPECT_EQ(shown->PreviewStat()->activeModifiers, stat->activeModifiers) << "and shares the list";
  EXPECT_FALSE(LevelUpsUIProvider::IsChoiceWindowShowed()) << "closing";
  EXPECT_TRUE(chain.uiChain.empty()) << "it leaves the chain as it starts to close";
  EXPECT_EQ(hidden, 0);
  Advance(LevelUpModifierUI::kHideTime + 0.05);
  EXPECT_EQ(Window(), nullptr) << "the window goes once hidden";
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(Saved("level_modifiers"), R"({"selectedModifiers":[{"level":0,"selectedModifier":1}]})");
  EXPECT_FALSE(second) << "its cards went with it: no more taps";
  EXPECT_FLOAT_EQ(stat->StatValue(), 10);
}

TEST_F(LevelUpModifierUITest, ASecondLevelBeforeTheHideReusesTheWindowAndEachShowsItsLevelsChoices) {
  controller.levelModifiersData.push_back({Bonus("A", 1), nullptr, nullptr});
  controller.ShowLevelUpUI(1);
  LevelUpModifierUI* first = Window();
  controller.ShowLevelUpUI(2);
  EXPECT_EQ(Window(), first) << "one window, set up again for the new level";
  EXPECT_EQ(Window()->Level(), 2);
  ASSERT_EQ(Window()->Cards().size(), 1u);
  EXPECT_EQ(Window()->Cards()[0].description->text(), "A bonus");
  EXPECT_TRUE(Window()->Cards()[0].button->interactable());

  Window()->Cards()[0].button->Press();
  EXPECT_TRUE(chain.uiChain.empty()) << "both levels' entries leave with the one window";
  Advance(LevelUpModifierUI::kHideTime + 0.05);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(Window(), nullptr);

  // The flag is read at each call: switched off, a level shows no choice window.
  Orvanta::remoteConfig().IsLevelUpModifiersEnabled = false;
  controller.ShowLevelUpUI(3);
  EXPECT_FALSE(LevelUpsUIProvider::IsChoiceWindowShowed()) << "no choices, no choice window";
  EXPECT_EQ(Window(), nullptr);
}

}  // namespace
}  // namespace GameStatsTests
