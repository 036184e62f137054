#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "UIFixture.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/UI/Businesses/BusinessTaskUITargetShower.h"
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
      panel->canvasGroup = Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
      auto* content = panel->canvasGroup->transform();
      panel->bgCanvasGroup = Engine::UI::CreateUIObject("Strip", content)->AddComponent<Engine::UI::CanvasGroup>();
      auto icon = Engine::UI::CreateUIObject("Business", content);
      Engine::UI::RectOf(*icon)->SetAnchoredPosition({-150.0f, 20.0f});
      panel->businessCanvasGroup = icon->AddComponent<Engine::UI::CanvasGroup>();
      panel->businessImage = icon->AddComponent<Engine::UI::Image>();
      panel->taskText = Engine::UI::CreateUIObject("Text", content)->AddComponent<Engine::UI::Text>();
      panel->completeBG = Engine::UI::CreateUIObject("CompleteBG", content)->AddComponent<Engine::UI::CanvasGroup>();
      panel->completeCheckMark = Engine::UI::CreateUIObject("Check", panel->completeBG->transform())->AddComponent<Engine::UI::CanvasGroup>();
      panel->showtaskButton = Engine::UI::CreateUIObject("Show", content)->AddComponent<Engine::UI::Button>();
      panel->sfx = {Audio::AudioKey::UI_Button_Simple_1};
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
  EXPECT_FALSE(BusinessTaskUIProvider::IsShowed()) << "shown at the end of its sequence";
  Advance(2.0);
  EXPECT_TRUE(BusinessTaskUIProvider::IsShowed());
  EXPECT_EQ(panel.taskText->text(), "Build the counter");
  EXPECT_EQ(BusinessTaskUIProvider::GetBusinessTaskUIContent(), panel.canvasGroup->transform());

  auto target = GameObject::Create("Counter");
  BusinessTaskUIProvider::SetTargetBusinessTaskUI(target->transform());
  EXPECT_EQ(panel.Target(), target->transform());
  panel.showtaskButton->Press();
  EXPECT_EQ(pressed, 1);

  BusinessTaskUIProvider::HideImmediatelyBusinessTaskUI();
  EXPECT_FALSE(BusinessTaskUIProvider::IsShowed());
  EXPECT_FALSE(panel.gameObject()->activeSelf());
}

// The icon's rest place as authored, and the panel's parts.
struct TaskPanelParts {
  Core::UI::BusinessTaskUI& panel;
  Engine::UI::RectTransform& Icon() const { return *Engine::UI::RectOf(*panel.businessCanvasGroup->gameObject()); }
  Engine::UI::RectTransform& Check() const { return *Engine::UI::RectOf(*panel.completeCheckMark->gameObject()); }
  Engine::UI::RectTransform& Strip() const { return *Engine::UI::RectOf(*panel.bgCanvasGroup->gameObject()); }
};

TEST_F(PanelProvidersTest, AFirstTaskRisesAtOnceAndASecondOneFirstPlaysTheWholeHideWithItsCheckMark) {
  BusinessTaskUIProvider::InitializeBusinessTaskUI();
  auto& panel = *tasks.businessTaskUI;
  TaskPanelParts parts{panel};
  Core::TaskSystem::BusinessTaskData first, second;
  first.task = "Serve hot dogs";
  second.task = "Build a table";

  BusinessTaskUIProvider::ShowBusinessTaskUI(&first);
  EXPECT_TRUE(panel.gameObject()->activeSelf()) << "nothing to hide: the rise starts at once";
  EXPECT_FLOAT_EQ(parts.Icon().anchoredPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(parts.Icon().anchoredPosition().y, -80.0f) << "100 below its rest place";
  EXPECT_FLOAT_EQ(parts.Icon().localScale().x, 1.2f);
  EXPECT_FLOAT_EQ(panel.businessCanvasGroup->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(parts.Strip().localScale().x, 0.0f);
  EXPECT_EQ(panel.taskText->text(), "");
  Advance(2.0);
  ASSERT_TRUE(panel.IsShowed());
  EXPECT_NEAR(parts.Icon().anchoredPosition().x, -150.0f, 1e-3f);
  EXPECT_NEAR(parts.Icon().anchoredPosition().y, 20.0f, 1e-3f);
  EXPECT_FLOAT_EQ(parts.Strip().localScale().x, 1.0f);

  Engine::RoutineHandle showing = panel.Show(&second);
  Advance(0.3);
  EXPECT_GT(panel.completeBG->alpha(), 0.0f) << "the check mark plays first";
  EXPECT_LT(parts.Check().localScale().x, 5.0f);
  EXPECT_TRUE(panel.IsShowed()) << "still shown while it hides";
  EXPECT_EQ(panel.taskText->text(), "Serve hot dogs");
  Advance(1.5);
  EXPECT_FLOAT_EQ(panel.completeBG->alpha(), 0.0f);
  EXPECT_TRUE(showing.IsRunning()) << "then the new task comes in";
  Advance(2.0);
  EXPECT_FALSE(showing.IsRunning());
  EXPECT_TRUE(panel.IsShowed());
  EXPECT_EQ(panel.taskText->text(), "Build a table");
  EXPECT_NEAR(parts.Icon().localEulerAngles().z, 0.0f, 1e-3f) << "the spin is reset";
}

TEST_F(PanelProvidersTest, APanelDestroyedDuringItsRoutinesEndsThem) {
  BusinessTaskUIProvider::InitializeBusinessTaskUI();
  Core::TaskSystem::BusinessTaskData data;
  data.task = "Serve hot dogs";
  auto panel = tasks.businessTaskUI;
  struct Case {
    const char* name;
    std::function<Engine::RoutineHandle()> start;
  };
  const Case cases[] = {
      {"show", [&] { return panel->Show(&data); }},
      {"hide", [&] { return panel->Hide(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BusinessTaskUIProvider::InitializeBusinessTaskUI();
    panel = tasks.businessTaskUI;
    Engine::RoutineHandle running = c.start();
    Advance(0.1);
    ASSERT_TRUE(running.IsRunning());
    Engine::Object::Destroy(panel->gameObject());
    Step();
    EXPECT_FALSE(running.IsRunning());
    Advance(3.0);  // nothing touches the panel that is gone
    EXPECT_FALSE(panel);
  }
}

TEST_F(PanelProvidersTest, TheShowButtonWithoutATargetGivesItsSoundTapAndEventButMovesNoCamera) {
  MakeServices();
  BusinessTaskUIProvider::InitializeBusinessTaskUI();
  auto& panel = *tasks.businessTaskUI;
  Core::TaskSystem::BusinessTaskData data;
  BusinessTaskUIProvider::ShowBusinessTaskUI(&data);
  Advance(2.0);
  world->System<Engine::HapticsService>().Clear();
  panel.showtaskButton->Press();
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(world->System<Engine::HapticsService>().Count(Engine::HapticType::LightImpact), 1u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Sound UI_Button_Simple_1 not found")) << "its sound is asked for";
  EXPECT_FALSE(panel.businessTaskUITargetShower->showBusinessTargetRoutine.IsRunning()) << "nothing to swing to";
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
