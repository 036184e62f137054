// The autopilot answers the windows that stop the stick: the completed business first (it is the
// more urgent), then the level-up choice's first card that can be taken.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/autopilot/WindowTapper.h"
#include "engine/core/Core.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifierBase.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/UI/Businesses/BusinessCompleteUI.h"
#include "game/Core/UI/Businesses/BusinessCompleteUIProvider.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::UI::Providers::BusinessCompleteUIProvider;
using Core::UI::Providers::LevelUpsUIProvider;

class WindowTapperTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    tapper = std::make_unique<App::WindowTapper>(*world);
    complete.mainUIPrefab = Engine::UI::UITemplate("BusinessCompleteUI", [](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::BusinessCompleteUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform());
      window->closeButton = Engine::UI::CreateUIObject("Close", window->content->transform())->AddComponent<Engine::UI::Button>();
    });
    levelUps.levelUpModifierUIPrefab = Engine::UI::UITemplate(
        "LevelUpModifierUI", [](Engine::GameObject& root) { root.AddComponent<Core::UI::LevelUpModifierUI>(); });
    complete.ManualAwake();
    levelUps.ManualAwake();
    chain.allUIChainProviders_Editor = {&complete, &levelUps};
    chain.ManualAwake();
    for (auto* choice : {&locked, &open})
      choice->OnModifierApplied.Add(
          [this, choice](Core::StatsSystem::Stats::StatModifier*) { taken.push_back(choice == &open ? "open" : "locked"); });
  }
  // Frames half a tap interval apart, as the runner calls the tapper.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      now += App::WindowTapper::kTapInterval / 2;
      tapper->Frame(now, [this](const std::string& line) { heard.push_back(line); });
    }
  }

  BusinessCompleteUIProvider complete;
  LevelUpsUIProvider levelUps;
  Core::UI::Providers::UIChainProvider chain;
  Core::StatsSystem::LevelModifiers::LevelModifierBase locked, open;
  std::unique_ptr<App::WindowTapper> tapper;
  double now = 0.0;
  std::vector<std::string> heard, taken;
};

TEST_F(WindowTapperTest, TheCompletedBusinessIsClosedThenTheFirstChoiceThatCanBeTakenIsTapped) {
  LevelUpsUIProvider::Choices choices{&locked, &open};
  LevelUpsUIProvider::Init(2, &choices);
  levelUps.spawnedLevelUpModifierUI->Cards()[0].button->SetInteractable(false);
  LevelUpsUIProvider::Show();
  BusinessCompleteUIProvider::Initialize({});
  BusinessCompleteUIProvider::Show();
  ASSERT_TRUE(complete.spawnedUI->IsShown());
  EXPECT_FALSE(LevelUpsUIProvider::IsChoiceWindowShowed()) << "waits behind the completed business";

  Run(2);
  EXPECT_TRUE(heard.empty()) << "a popup is read before it is answered";
  Run(14);
  EXPECT_FALSE(BusinessCompleteUIProvider::IsSpawned());
  EXPECT_FALSE(LevelUpsUIProvider::IsChoiceWindowShowed());
  EXPECT_EQ(taken, (std::vector<std::string>{"open"}));
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_TRUE(chain.uiChain.empty());
  EXPECT_FALSE(tapper->Frame(now + 1.0, {})) << "nothing left waiting for the player";
}

}  // namespace
