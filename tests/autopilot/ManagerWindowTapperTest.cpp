// The autopilot answers the manager offer as a person would: the free first hire with its get
// button, and close once the hire is no longer free.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/autopilot/WindowTapper.h"
#include "engine/core/Core.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/Managers/ManagerOfferUI.h"
#include "game/Core/UI/Managers/ManagerWorkTimerUI.h"
#include "game/Core/UI/UIProvider/ManagerUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::UI::Providers::ManagerUIProvider;
using ManagerType = ManagerUIProvider::ManagerType;

class ManagerWindowTapperTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Core::UI::UIRoot::Instance =
        Engine::GameObject::CreateWith<Engine::UI::RectTransform>("UIRoot")->AddComponent<Core::UI::UIRoot>();
    Core::UI::UIRoot::Instance->ManualAwake();
    tapper = std::make_unique<App::WindowTapper>(*world);
    provider.managerOfferUIPrefab = Engine::UI::UITemplate("ManagerOfferUI", [](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::Managers::ManagerOfferUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform());
      window->freeGetButton = Engine::UI::CreateUIObject("Get", window->content->transform())->AddComponent<Engine::UI::Button>();
      window->closeButton = Engine::UI::CreateUIObject("Close", window->content->transform())->AddComponent<Engine::UI::Button>();
    });
    provider.managerWorkTimerUIPrefab = Engine::UI::UITemplate("ManagerWorkTimerUI", [](Engine::GameObject& root) {
      root.AddComponent<Core::UI::Managers::ManagerWorkTimerUI>();
    });
    provider.ManualAwake();
    chain.allUIChainProviders_Editor = {&provider};
    chain.ManualAwake();
  }
  void TearDown() override {
    tapper.reset();
    Core::UI::UIRoot::Instance = nullptr;
    WorldTest::TearDown();
  }
  void Offer(bool isFree) {
    ManagerUIProvider::Init([this](ManagerType type, auto*, bool free) { answers.push_back({type, free}); }, nullptr,
                            nullptr, isFree);
    ManagerUIProvider::Show();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      now += App::WindowTapper::kTapInterval / 2;
      Step();
      tapper->Frame(now, [this](const std::string& line) { heard.push_back(line); });
    }
  }
  ManagerUIProvider provider;
  Core::UI::Providers::UIChainProvider chain;
  std::unique_ptr<App::WindowTapper> tapper;
  std::vector<std::pair<ManagerType, bool>> answers;
  std::vector<std::string> heard;
  double now = 0.0;
};

TEST_F(ManagerWindowTapperTest, TheFreeHireIsTakenAndALaterOfferClosed) {
  Offer(true);
  ASSERT_TRUE(provider.spawnedmanagerOfferUi->IsShown());
  Run(2);
  EXPECT_TRUE(answers.empty()) << "a person reads the offer first";
  Run(10);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::make_pair(ManagerType::Temporary, true));
  EXPECT_FALSE(provider.spawnedmanagerOfferUi->IsShown());

  Offer(false);
  Run(12);
  EXPECT_EQ(answers.size(), 1u) << "closing hires no one";
  EXPECT_FALSE(provider.spawnedmanagerOfferUi->IsShown());
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_NE(heard[0].find("the free hire on the manager offer"), std::string::npos);
  EXPECT_NE(heard[1].find("close on the manager offer"), std::string::npos);
}

}  // namespace
