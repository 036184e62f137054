// The autopilot answers the manager offer as a person would: the free first hire with its get
// button, and close once the hire is no longer free.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WindowTapperFixture.h"
#include "engine/core/Core.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerOfferUI.h"
#include "test_support/ManagerOfferWindow.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerWorkTimerUI.h"
#include "game/Core/UI/UIProvider/ManagerUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::UI::Providers::ManagerUIProvider;
using ManagerType = ManagerUIProvider::ManagerType;

class ManagerWindowTapperTest : public WindowTapperFixture {
 protected:
  void SetUp() override {
    WindowTapperFixture::SetUp();
    provider.managerOfferUIPrefab = Engine::UI::UITemplate("ManagerOfferUI", TestSupport::BuildManagerOfferWindow);
    provider.managerWorkTimerUIPrefab = Engine::UI::UITemplate("ManagerWorkTimerUI", [](Engine::GameObject& root) {
      root.AddComponent<Core::UI::Managers::ManagerWorkTimerUI>();
    });
    provider.ManualAwake();
    chain.allUIChainProviders_Editor = {&provider};
    chain.ManualAwake();
  }
  void Offer(bool isFree) {
    ManagerUIProvider::Init([this](ManagerType type, auto*, bool free) { answers.push_back({type, free}); }, nullptr,
                            nullptr, isFree);
    ManagerUIProvider::Show();
  }
  // Each step is one world frame: the window's entrance takes a few seconds of them.
  void RunUntilAnswered(size_t count) {
    for (int i = 0; i < 600 && answers.size() < count; ++i) Run(1);
  }
  void RunUntilClosed() {
    for (int i = 0; i < 600 && provider.spawnedmanagerOfferUi->IsShown(); ++i) Run(1);
  }
  ManagerUIProvider provider;
  Core::UI::Providers::UIChainProvider chain;
  std::vector<std::pair<ManagerType, bool>> answers;
};

TEST_F(ManagerWindowTapperTest, TheFreeHireIsTakenAndALaterOfferClosed) {
  Offer(true);
  ASSERT_TRUE(provider.spawnedmanagerOfferUi->IsShown());
  Run(2);
  EXPECT_TRUE(answers.empty()) << "a person reads the offer first";
  RunUntilAnswered(1);
  ASSERT_EQ(answers.size(), 1u) << "the free hire is taken once its button has come in";
  EXPECT_EQ(answers[0], std::make_pair(ManagerType::Temporary, true));
  EXPECT_FALSE(provider.spawnedmanagerOfferUi->IsShown());

  Offer(false);
  RunUntilClosed();
  EXPECT_EQ(answers.size(), 1u) << "closing hires no one";
  EXPECT_FALSE(provider.spawnedmanagerOfferUi->IsShown());
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_NE(heard[0].find("the free hire on the manager offer"), std::string::npos);
  EXPECT_NE(heard[1].find("close on the manager offer"), std::string::npos);
}

}  // namespace
