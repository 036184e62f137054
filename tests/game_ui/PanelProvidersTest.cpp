#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UIFixture.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/TaskSystem/BusinessTaskData.h"
#include "game/Core/UI/Businesses/BusinessTaskUI.h"
#include "game/Core/UI/Businesses/BusinessTaskUIProvider.h"
#include "game/Core/UI/Businesses/CompleteSpendAreaUI.h"
#include "game/Core/UI/Businesses/CompleteSpendAreaUIProvider.h"

namespace {

using Core::UI::Providers::BusinessTaskUIProvider;
using Core::UI::Providers::CompleteSpendAreaUIProvider;
using Engine::GameObject;

// The business-task panel with its text and show button, and the spend-area gem panel with its
// fading content, both over a UI root and a HUD.
class PanelProvidersTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeHud();
    tasks.businessTaksUIPrefab = Engine::UI::UITemplate("BusinessTaskUI", [](GameObject& root) {
      auto panel = root.AddComponent<Core::UI::BusinessTaskUI>();
      panel->onScreenUIPanelType = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Top_Right;
      panel->content = Engine::UI::CreateUIObject("Content", root.transform());
      panel->taskText = Engine::UI::CreateUIObject("Text", panel->content->transform())->AddComponent<Engine::UI::Text>();
      panel->showButton = Engine::UI::CreateUIObject("Show", panel->content->transform())->AddComponent<Engine::UI::Button>();
    });
    gems.completeSpendAreaUIPrefab = Engine::UI::UITemplate("CompleteSpendAreaUI", [](GameObject& root) {
      auto panel = root.AddComponent<Core::UI::CompleteSpendAreaUI>();
      panel->content = Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
    });
    tasks.ManualAwake();
    gems.ManualAwake();
    clicks = BusinessTaskUIProvider::OnBusinessTaskUIShowButtonClicked.Add([this] { ++pressed; });
  }
  void TearDown() override {
    BusinessTaskUIProvider::OnBusinessTaskUIShowButtonClicked.Remove(clicks);
    UIFixture::TearDown();
  }

  BusinessTaskUIProvider tasks;
  CompleteSpendAreaUIProvider gems;
  Engine::SubscriptionId clicks = 0;
  int pressed = 0;
};

TEST_F(PanelProvidersTest, TheTaskPanelIsMadeOnceIntoItsHudPanel) {
  BusinessTaskUIProvider::InitializeBusinessTaskUI();
  auto first = tasks.businessTaskUI;
  ASSERT_TRUE(first);
  BusinessTaskUIProvider::InitializeBusinessTaskUI();
  EXPECT_EQ(tasks.businessTaskUI.get(), first.get()) << "service creation and initialisation make one panel";
  EXPECT_EQ(first->transform()->parent(), PanelOf(Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Top_Right));
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "hidden until a task is shown";
  EXPECT_FALSE(BusinessTaskUIProvider::IsShowed());
}

TEST_F(PanelProvidersTest, TheTaskPanelShowsATaskLeadsToItsTargetAndReportsItsButton) {
  BusinessTaskUIProvider::InitializeBusinessTaskUI();
  Core::TaskSystem::BusinessTaskData data;
  data.task = "Build the counter";
  BusinessTaskUIProvider::ShowBusinessTaskUI(&data);
  auto& panel = *tasks.businessTaskUI;
  EXPECT_TRUE(BusinessTaskUIProvider::IsShowed());
  EXPECT_EQ(panel.taskText->text(), "Build the counter");
  EXPECT_EQ(BusinessTaskUIProvider::GetBusinessTaskUIContent(), panel.content->transform());

  auto target = GameObject::Create("Counter");
  BusinessTaskUIProvider::SetTargetBusinessTaskUI(target->transform());
  EXPECT_EQ(panel.Target(), target->transform());
  panel.showButton->Press();
  EXPECT_EQ(pressed, 1);

  BusinessTaskUIProvider::HideImmediatelyBusinessTaskUI();
  EXPECT_FALSE(BusinessTaskUIProvider::IsShowed());
  EXPECT_FALSE(panel.gameObject()->activeSelf());
}

TEST_F(PanelProvidersTest, TaskOperationsWithoutAPanelDoNothing) {
  Core::TaskSystem::BusinessTaskData data;
  BusinessTaskUIProvider::ShowBusinessTaskUI(&data);
  BusinessTaskUIProvider::SetTargetBusinessTaskUI(nullptr);
  BusinessTaskUIProvider::HideBusinessTaskUI();
  BusinessTaskUIProvider::HideImmediatelyBusinessTaskUI();
  EXPECT_FALSE(tasks.businessTaskUI);
  EXPECT_FALSE(BusinessTaskUIProvider::IsShowed());
  EXPECT_EQ(BusinessTaskUIProvider::GetBusinessTaskUIContent(), nullptr);
}

TEST_F(PanelProvidersTest, ASecondInitReusesTheGemPanelWithTheNewCost) {
  auto anchor = GameObject::Create("Area");
  int applied = 0;
  CompleteSpendAreaUIProvider::Init(anchor->transform(), 10, [&] { applied += 1; });
  auto first = gems.spawnedCompleteSpendAreaUI;
  CompleteSpendAreaUIProvider::Init(anchor->transform(), 25, [&] { applied += 10; });
  EXPECT_EQ(gems.spawnedCompleteSpendAreaUI.get(), first.get());
  EXPECT_EQ(first->gemCost, 25u);
  first->OnApplyButtonClickEvent();
  EXPECT_EQ(applied, 10) << "the latest callback";
}

TEST_F(PanelProvidersTest, HidingTheGemPanelRemovesItAtOnceWithoutItsFade) {
  auto anchor = GameObject::Create("Area");
  CompleteSpendAreaUIProvider::Init(anchor->transform(), 10, nullptr);
  CompleteSpendAreaUIProvider::Show();
  auto panel = gems.spawnedCompleteSpendAreaUI;
  Advance(0.1);
  CompleteSpendAreaUIProvider::Hide();
  EXPECT_FALSE(gems.spawnedCompleteSpendAreaUI);
  Step();
  EXPECT_FALSE(panel) << "destroyed at once";
  CompleteSpendAreaUIProvider::Hide();  // nothing left to hide
  CompleteSpendAreaUIProvider::Show();
  EXPECT_FALSE(gems.spawnedCompleteSpendAreaUI);

  CompleteSpendAreaUIProvider::Init(anchor->transform(), 10, nullptr);
  EXPECT_TRUE(gems.spawnedCompleteSpendAreaUI) << "a later Init makes a new panel";
}

}  // namespace
