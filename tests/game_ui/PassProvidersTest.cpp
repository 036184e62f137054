#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Core/UI/BattlePass/BattlePassWindows.h"
#include "game/Core/UI/BattlePass/BattlePass_TaskUI.h"
#include "game/Core/UI/BattlePass/BattlePass_UI.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/BattlePass/BattlePass_OpenButton.h"
#include "game/Core/UI/BattlePass/BattlePass_TasksOpenButton.h"
#include "game/Core/UI/DailyPass/DailyPassIntroductionUIAnimation.h"
#include "game/Core/UI/DailyPass/DailyPass_IntroductionUI.h"
#include "game/Core/UI/DailyPass/DailyPass_MainUI.h"
#include "game/Core/UI/DailyPass/DailyPass_OnScreenButtonUI.h"
#include "game/Core/UI/DailyPass/DailyPass_OnScreenProgressUI.h"
#include "game/Core/UI/DailyPass/DailyPass_RewardUI.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace {

using Core::BattlePass::BattlePassType;
using Core::UI::Providers::BattlePassUIProvider;
using Core::UI::Providers::DailyPassUIProvider;
using Core::UI::Providers::IUIChainProvider;
using Core::UI::Providers::UIChainProvider;
using Engine::GameObject;
using Panel = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType;
using Journal = std::vector<std::string>;

// Another provider's popup at an order the test picks; its turn and its interruption are
// written down.
class RivalProvider : public Engine::DataAsset, public Core::UI::Providers::UIChainEvents {
 public:
  int32_t GeneralOrder() const override { return 0; }
  void Queue(float order, Journal* journal) {
    addToChain_.Invoke(AddToChainData(
        this, &popup, order, [journal] { journal->push_back("rival shown"); },
        [journal] { journal->push_back("rival interrupted"); }, nullptr));
  }
  void Clear() { clearFromChain_.Invoke(&popup); }
  Engine::Template popup{"rival_popup", [](GameObject&) {}};
};

// A pass window with a content and a close button.
template <class Window>
Engine::Template PassWindow(const char* name) {
  return Engine::UI::UITemplate(name, [](GameObject& root) {
    auto window = root.AddComponent<Window>();
    window->content = Engine::UI::CreateUIObject("Content", root.transform());
    Engine::Ptr<GameObject> close = Engine::UI::CreateUIObject("Close", window->content->transform());
    window->closeButton = close->AddComponent<Engine::UI::Button>();
  });
}

// Both pass providers at their default orders over a chain with a rival, the HUD holding the right
// middle panel; every pass event and chain request is written down as it comes.
class PassProvidersTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    // The tasks window's refresh timer keeps its time through the time tracker.
    locator.Init();
    locator.Register(&tracker);
    MakeHud({Panel::Middle_Right});
    pass.battlePass_UIPrefab = PassWindow<Core::UI::BattlePass::BattlePass_UI>("BattlePass_UI");
    pass.battlePass_TaskUIUIPrefab = PassWindow<Core::UI::BattlePass::BattlePass_TaskUI>("BattlePass_TaskUI");
    pass.battlePass_OfferUIPrefab = PassWindow<Core::UI::BattlePass::BattlePass_OfferUI>("BattlePass_OfferUI");
    pass.battlePass_OpenButtonPrefab = Engine::UI::UITemplate("BattlePass_OpenButton", [](GameObject& root) {
      auto button = root.AddComponent<Core::UI::BattlePass::BattlePass_OpenButton>();
      button->button = root.AddComponent<Engine::UI::Button>();
      button->onScreenUIPart = root.AddComponent<Core::UI::OnScreenUIPart>();
      button->rays = Engine::UI::CreateUIObject("Rays", root.transform());
      button->alert = Engine::UI::CreateUIObject("Alert", root.transform());
      root.SetActive(false);
    });
    pass.battlePass_TasksOpenButtonPrefab = Engine::UI::UITemplate("BattlePass_TasksOpenButton", [](GameObject& root) {
      auto button = root.AddComponent<Core::UI::BattlePass::BattlePass_TasksOpenButton>();
      button->button = root.AddComponent<Engine::UI::Button>();
      button->onScreenUIPart = root.AddComponent<Core::UI::OnScreenUIPart>();
      button->alert = Engine::UI::CreateUIObject("Alert", root.transform());
      root.SetActive(false);
    });
    daily.dailyPass_MainUIPrefab = Engine::UI::UITemplate("DailyPass_MainUI", [](GameObject& root) {
      auto window = root.AddComponent<Core::UI::DailyPass::DailyPass_MainUI>();
      window->hideButton = Engine::UI::CreateUIObject("Close", root.transform())->AddComponent<Engine::UI::Button>();
    });
    daily.dailyPass_IntroductionUIPrefab = Engine::UI::UITemplate("DailyPass_IntroductionUI", [](GameObject& root) {
      auto window = root.AddComponent<Core::UI::DailyPass::DailyPass_IntroductionUI>();
      window->animation = root.AddComponent<Core::UI::DailyPass::DailyPassIntroductionUIAnimation>();
      window->animation->content = Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
    });
    daily.dailyPass_RewardUIPrefab = Engine::UI::UITemplate("DailyPass_RewardUI", [](GameObject& root) {
      root.AddComponent<Core::UI::DailyPass::DailyPass_RewardUI>()->canvasGroup =
          Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
    });
    daily.dailyPass_OnScreenButtonUIPrefab = Engine::UI::UITemplate("DailyPass_OnScreenButtonUI", [](GameObject& root) {
      auto button = root.AddComponent<Core::UI::DailyPass::DailyPass_OnScreenButtonUI>();
      button->panelType = Panel::Middle_Right;
      button->content = Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
      button->currentLevelText = Engine::UI::CreateUIObject("Level", root.transform())->AddComponent<Engine::UI::Text>();
    });
    daily.dailyPass_OnScreenProgressUIUIPrefab = Engine::UI::UITemplate("DailyPass_OnScreenProgressUI", [](GameObject& root) {
      root.AddComponent<Core::UI::DailyPass::DailyPass_OnScreenProgressUI>()->onScreenUIPanelType = Panel::Middle_Right;
    });
    pass.ManualAwake();
    daily.ManualAwake();
    for (IUIChainProvider* p : std::vector<IUIChainProvider*>{&pass, &daily}) {
      p->AddToChain().Add([this](const IUIChainProvider::AddToChainData& d) { orders.push_back(d.order); });
      p->ClearFromChain().Add([this](IUIChainProvider::ChainUI) { journal.push_back("clear"); });
    }
    chain.allUIChainProviders_Editor = {&pass, &daily, &rival};
    chain.ManualAwake();
    BattlePassUIProvider::OnPassShow.Add([this] { journal.push_back("pass show"); }, &pass);
    BattlePassUIProvider::OnPassHide.Add([this] { journal.push_back("pass hide"); }, &pass);
    BattlePassUIProvider::OnTasksShow.Add([this] { journal.push_back("tasks show"); }, &pass);
    BattlePassUIProvider::OnTasksHide.Add([this] { journal.push_back("tasks hide"); }, &pass);
    BattlePassUIProvider::OnOfferShow.Add([this](BattlePassType t) { journal.push_back("offer show " + Type(t)); }, &pass);
    BattlePassUIProvider::OnOfferHide.Add([this](BattlePassType t) { journal.push_back("offer hide " + Type(t)); }, &pass);
    DailyPassUIProvider::OnMainWindowFirstShow.Add([this] { journal.push_back("main first show"); }, &pass);
    DailyPassUIProvider::OnMainWindowShow.Add([this] { journal.push_back("main show"); }, &pass);
    DailyPassUIProvider::OnMainWindowHide.Add([this] { journal.push_back("main hide"); }, &pass);
    DailyPassUIProvider::OnIntroWindowHide.Add(
        [this](DailyPassUIProvider::CloseState s) {
          journal.push_back(std::string("intro hide ") + (s == DailyPassUIProvider::CloseState::Next ? "next" : "cancel"));
        },
        &pass);
  }
  void TearDown() override {
    for (auto* e : {&BattlePassUIProvider::OnPassShow, &BattlePassUIProvider::OnPassHide, &BattlePassUIProvider::OnTasksShow,
                    &BattlePassUIProvider::OnTasksHide, &DailyPassUIProvider::OnMainWindowFirstShow,
                    &DailyPassUIProvider::OnMainWindowShow, &DailyPassUIProvider::OnMainWindowHide})
      e->RemoveAll(&pass);
    BattlePassUIProvider::OnOfferShow.RemoveAll(&pass);
    BattlePassUIProvider::OnOfferHide.RemoveAll(&pass);
    DailyPassUIProvider::OnIntroWindowHide.RemoveAll(&pass);
    BattlePassUIProvider::IsPassAlertEnabled = false;
    chain.allUIChainProviders_Editor.clear();
    UIFixture::TearDown();
  }
  static std::string Type(BattlePassType t) { return std::to_string(static_cast<int>(t)); }
  const Engine::Template* Current() const { return chain.curActionData ? chain.curActionData->chainUI : nullptr; }
  // Waits out a pass window's fade-out (0.1 s delay, 0.3 s fade).
  void AfterFadeOut() { Advance(0.5); }
  // The daily pass's windows fade out over 0.5 s.
  void AfterDailyFadeOut() { Advance(0.6); }
  Journal Take() { return std::exchange(journal, {}); }

  Infrastructure::Services::ServiceLocator locator;
  Infrastructure::Services::UserTimeTracker tracker;
  BattlePassUIProvider pass;
  DailyPassUIProvider daily;
  RivalProvider rival;
  UIChainProvider chain;
  std::vector<float> orders;
  Journal journal;
  Core::DailyPass::DailyPassGeneratedData generated;
};

// ---- the season pass ----

TEST_F(PassProvidersTest, ThePassScreenAndTheTasksWindowQueueAtSixAndTheOfferWindowStaysOutOfTheChain) {
  BattlePassUIProvider::InitPassUI();
  BattlePassUIProvider::ShowPassUI();
  EXPECT_EQ(Current(), &pass.battlePass_UIPrefab);
  EXPECT_TRUE(pass.spawnedBattlePassMainUI->IsShown());
  EXPECT_FALSE(InputOn()) << "the base blocks input while the screen shows";
  EXPECT_EQ(Take(), (Journal{"pass show"}));
  BattlePassUIProvider::InitTaskUI();
  BattlePassUIProvider::ShowTaskUI();
  BattlePassUIProvider::InitOfferUI(BattlePassType::Premium);
  BattlePassUIProvider::ShowOfferUI(BattlePassType::Premium);
  EXPECT_EQ(orders, (std::vector<float>{6.0f, 6.0f})) << "the offer window is shown directly";
  EXPECT_TRUE(pass.spawnedBattlePassOfferUI->IsShown());
  EXPECT_EQ(Take(), (Journal{"offer show 3"})) << "the tasks window waits: an equal order does not interrupt";
}

TEST_F(PassProvidersTest, AHigherPopupInterruptsThePassScreenWhichShowsAgainWhenItLeaves) {
  BattlePassUIProvider::InitPassUI();
  rival.Queue(7.0f, &journal);
  BattlePassUIProvider::ShowPassUI();
  EXPECT_EQ(Take(), (Journal{"rival shown"})) << "queued under the higher popup";
  rival.Clear();
  EXPECT_EQ(Take(), (Journal{"pass show"}));
  rival.Queue(7.0f, &journal);
  EXPECT_FALSE(pass.spawnedBattlePassMainUI->IsShown()) << "interrupted: it fades out";
  EXPECT_EQ(Take(), (Journal{"rival shown"}));
  rival.Clear();
  EXPECT_EQ(Take(), (Journal{"pass show"})) << "its turn again raises the show again";
  EXPECT_TRUE(pass.spawnedBattlePassMainUI->IsShown());
}

TEST_F(PassProvidersTest, HidingThePassScreenSetsTheAlertByThePassServiceAndKeepsTheScreen) {
  BattlePassUIProvider::ShowPassButton();
  BattlePassUIProvider::InitPassUI();
  BattlePassUIProvider::ShowPassUI();
  BattlePassUIProvider::ShowLevelCompleteAlert();
  auto& button = *pass.spawnedBattlePassOpenButton;
  EXPECT_TRUE(button.alert->activeSelf() && button.rays->activeSelf() && BattlePassUIProvider::IsPassAlertEnabled);
  Take();
  BattlePassUIProvider::HidePassUI();
  EXPECT_EQ(Take(), (Journal{"pass hide", "clear"}));
  EXPECT_FALSE(BattlePassUIProvider::IsPassAlertEnabled) << "no pass service holds a waiting level: the alert goes off";
  EXPECT_FALSE(button.alert->activeSelf() || button.rays->activeSelf());
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(Current(), nullptr);
  AfterFadeOut();
  EXPECT_TRUE(pass.spawnedBattlePassMainUI) << "the screen is kept for the next show";
  BattlePassUIProvider::ShowPassUI();
  EXPECT_EQ(Take(), (Journal{"pass show"}));
}

TEST_F(PassProvidersTest, TheTasksWindowReportsItsHideAtOnceAndGivesTheBlocksBackAndGoesAfterItsFade) {
  BattlePassUIProvider::InitTaskUI();
  BattlePassUIProvider::ShowTaskUI();
  EXPECT_EQ(Take(), (Journal{"tasks show"}));
  BattlePassUIProvider::HideTaskUI();
  EXPECT_EQ(Take(), (Journal{"tasks hide", "clear"}));
  EXPECT_FALSE(InputOn()) << "the blocks stay until the fade-out ends";
  EXPECT_TRUE(pass.spawnedBattlePassTaskUI);
  AfterFadeOut();
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(pass.spawnedBattlePassTaskUI);
  BattlePassUIProvider::ShowTaskUI();
  EXPECT_TRUE(orders.size() == 1u && journal.empty()) << "a show after the hide needs a new init";
  BattlePassUIProvider::HideTaskUI();
  BattlePassUIProvider::ShowTaskUIAlert();
  EXPECT_TRUE(journal.empty()) << "without a window hides and alerts do nothing";
}

TEST_F(PassProvidersTest, TheOfferWindowHidesWithTheGivenTypeAndAWindowNotDisplayedStays) {
  BattlePassUIProvider::InitOfferUI(BattlePassType::Elite);
  BattlePassUIProvider::HideOfferUI(BattlePassType::None);
  EXPECT_EQ(Take(), (Journal{"offer hide 0", "clear"})) << "the event and the clear go out";
  AfterFadeOut();
  EXPECT_TRUE(pass.spawnedBattlePassOfferUI) << "a window never displayed ignores the hide and stays";
  BattlePassUIProvider::ShowOfferUI(BattlePassType::Elite);
  BattlePassUIProvider::ShowOfferUI(BattlePassType::Elite);
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(InterstitialBlocked());
  Take();
  BattlePassUIProvider::HideOfferUI(BattlePassType::None);
  EXPECT_EQ(Take(), (Journal{"offer hide 0", "clear"}));
  AfterFadeOut();
  EXPECT_FALSE(pass.spawnedBattlePassOfferUI);
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(InterstitialBlocked());
}

TEST_F(PassProvidersTest, ThePassButtonStandsSecondInTheRightMiddlePanelAndGoesOnHide) {
  BattlePassUIProvider::ShowTasksButton();
  BattlePassUIProvider::ShowPassButton();
  auto* panel = PanelOf(Panel::Middle_Right);
  auto& button = pass.spawnedBattlePassOpenButton;
  ASSERT_TRUE(button);
  EXPECT_EQ(button->transform()->parent(), panel);
  EXPECT_EQ(button->transform()->GetSiblingIndex(), 1);
  EXPECT_TRUE(button->gameObject()->activeSelf());
  BattlePassUIProvider::ShowTasksButtonAlert();
  EXPECT_TRUE(pass.spawnedBattlePassTasksOpenButton->alert->activeSelf());
  BattlePassUIProvider::HidePassButton();
  BattlePassUIProvider::HideTasksButton();
  Advance(1.1);  // the slots shrink out of the panel over a second
  EXPECT_FALSE(pass.spawnedBattlePassOpenButton || pass.spawnedBattlePassTasksOpenButton);
  EXPECT_EQ(panel->childCount(), 0);
  BattlePassUIProvider::ShowPassButtonAlert();
  BattlePassUIProvider::HideTasksButtonAlert();
  EXPECT_FALSE(BattlePassUIProvider::IsPassAlertEnabled) << "alerts without a button do nothing";
}

TEST_F(PassProvidersTest, ThePassButtonsGrowIntoTheirPanelOnceAndLeaveItOverASecond) {
  std::vector<std::string> slots;
  auto watch = [&](Core::UI::OnScreenUIPart& part, const std::string& name) {
    part.OnShow.Add([&slots, name](Core::UI::OnScreenUIPart*, float t) { slots.push_back(name + " show " + std::to_string(t)); });
    part.OnHide.Add([&slots, name](Core::UI::OnScreenUIPart*, float t) { slots.push_back(name + " hide " + std::to_string(t)); });
  };
  BattlePassUIProvider::ShowPassButton();
  BattlePassUIProvider::ShowTasksButton();
  ASSERT_TRUE(pass.spawnedBattlePassOpenButton && pass.spawnedBattlePassTasksOpenButton);
  watch(*pass.spawnedBattlePassOpenButton->onScreenUIPart, "pass");
  watch(*pass.spawnedBattlePassTasksOpenButton->onScreenUIPart, "tasks");
  BattlePassUIProvider::ShowPassButton();
  BattlePassUIProvider::ShowTasksButton();
  EXPECT_TRUE(slots.empty()) << "a visible button does not grow again";
  BattlePassUIProvider::HidePassButton();
  BattlePassUIProvider::HideTasksButton();
  EXPECT_EQ(slots, (std::vector<std::string>{"pass hide " + std::to_string(1.0f), "tasks hide " + std::to_string(1.0f)}));
}

// ---- the daily pass ----

TEST_F(PassProvidersTest, TheDailyPassQueuesItsMainAndIntroWindowsAtSevenAndItsRewardsUnclampedAtEleven) {
  DailyPassUIProvider::MainWindow_Init(nullptr, nullptr, generated);
  DailyPassUIProvider::MainWindow_Show(2);
  EXPECT_EQ(daily.spawnedDailyPass_MainUI->shownLevel, 2);
  DailyPassUIProvider::IntroWindow_Init(nullptr, generated, nullptr);
  DailyPassUIProvider::IntroWindow_Show();
  DailyPassUIProvider::RewardWindow_Init({});
  DailyPassUIProvider::RewardWindow_Show();
  EXPECT_EQ(orders, (std::vector<float>{7.0f, 7.0f, 11.0f}));
  EXPECT_EQ(Current(), &daily.dailyPass_RewardUIPrefab) << "the reward window interrupts the main window";
  EXPECT_FALSE(daily.spawnedDailyPass_MainUI->IsShown());
  EXPECT_EQ(Take(), (Journal{"main show"}));
  DailyPassUIProvider::RewardWindow_Hide();
  EXPECT_EQ(Take(), (Journal{"clear", "main show"})) << "the main window's turn comes again";
  EXPECT_EQ(Current(), &daily.dailyPass_MainUIPrefab);
  AfterDailyFadeOut();
  EXPECT_FALSE(daily.spawnedDailyPass_RewardUI);
}

TEST_F(PassProvidersTest, AFirstShowInterruptedComesBackAsAFirstShowAndTheHideKeepsTheWindow) {
  DailyPassUIProvider::MainWindow_Init(nullptr, nullptr, generated);
  DailyPassUIProvider::MainWindow_FirstShow();
  EXPECT_TRUE(daily.spawnedDailyPass_MainUI->isFirstShow);
  rival.Queue(8.0f, &journal);
  rival.Clear();
  EXPECT_EQ(Take(), (Journal{"main first show", "rival shown", "main first show"}));
  DailyPassUIProvider::MainWindow_Hide();
  EXPECT_EQ(Take(), (Journal{"main hide", "clear"}));
  EXPECT_TRUE(InputOn());
  AfterDailyFadeOut();
  EXPECT_TRUE(daily.spawnedDailyPass_MainUI);
}

TEST_F(PassProvidersTest, AnotherPopupAtElevenAndTheRewardWindowWaitForEachOther) {
  struct Case {
    const char* name;
    bool rewardFirst;
    Journal heard;
  };
  for (const Case& c : {Case{"reward first", true, {}}, Case{"rival first", false, {"rival shown"}}}) {
    SCOPED_TRACE(c.name);
    DailyPassUIProvider::RewardWindow_Init({});
    if (c.rewardFirst) DailyPassUIProvider::RewardWindow_Show();
    rival.Queue(11.0f, &journal);
    if (!c.rewardFirst) DailyPassUIProvider::RewardWindow_Show();
    EXPECT_EQ(Take(), c.heard);
    EXPECT_EQ(Current(), c.rewardFirst ? &daily.dailyPass_RewardUIPrefab : &rival.popup);
    rival.Clear();
    DailyPassUIProvider::RewardWindow_Hide();
    AfterDailyFadeOut();
    Take();
  }
}

// Rewards granted while the reward window fades out after its last close, with another popup of
// its order on screen meanwhile: the window waits for its turn instead of going with its fade.
TEST_F(PassProvidersTest, RewardsGrantedWhileTheRewardWindowFadesOutAreShownAtItsNextTurn) {
  DailyPassUIProvider::RewardWindow_Init({});
  DailyPassUIProvider::RewardWindow_Show();
  DailyPassUIProvider::RewardWindow_Hide();
  rival.Queue(11.0f, &journal);
  DailyPassUIProvider::RewardWindow_Init({});
  DailyPassUIProvider::RewardWindow_Show();
  EXPECT_EQ(Current(), &rival.popup);
  AfterDailyFadeOut();
  ASSERT_TRUE(daily.spawnedDailyPass_RewardUI) << "kept for the turn it waits for";
  EXPECT_FALSE(daily.spawnedDailyPass_RewardUI->IsShown());
  rival.Clear();
  EXPECT_EQ(Current(), &daily.dailyPass_RewardUIPrefab);
  ASSERT_TRUE(daily.spawnedDailyPass_RewardUI);
  EXPECT_TRUE(daily.spawnedDailyPass_RewardUI->IsShown());
  DailyPassUIProvider::RewardWindow_Hide();
  AfterDailyFadeOut();
  EXPECT_FALSE(daily.spawnedDailyPass_RewardUI) << "with nothing more to show it goes";
  EXPECT_EQ(Current(), nullptr);
}

TEST_F(PassProvidersTest, EveryMainWindowInitMakesANewWindowAndLaterCallsAddressTheNewest) {
  DailyPassUIProvider::MainWindow_Init(nullptr, nullptr, generated);
  auto first = daily.spawnedDailyPass_MainUI;
  DailyPassUIProvider::MainWindow_Init(nullptr, nullptr, generated);
  auto second = daily.spawnedDailyPass_MainUI;
  EXPECT_TRUE(first && second && first != second);
  DailyPassUIProvider::MainWindow_Show(1);
  EXPECT_TRUE(second->IsShown());
  EXPECT_FALSE(first->IsShown());
}

TEST_F(PassProvidersTest, TheIntroductionReportsItsCloseBeforeItsExitAndGoesWhenItEnds) {
  DailyPassUIProvider::IntroWindow_Init(nullptr, generated, nullptr);
  DailyPassUIProvider::IntroWindow_Show();
  EXPECT_FALSE(InputOn());
  DailyPassUIProvider::IntroWindow_Hide(DailyPassUIProvider::CloseState::Next);
  EXPECT_EQ(Take(), (Journal{"intro hide next", "clear"}));
  EXPECT_TRUE(InputOn()) << "the blocks go at the start of the hide";
  EXPECT_TRUE(daily.spawnedDailyPass_IntroductionUI);
  AfterDailyFadeOut();
  EXPECT_FALSE(daily.spawnedDailyPass_IntroductionUI);
  DailyPassUIProvider::IntroWindow_Hide(DailyPassUIProvider::CloseState::Cancel);
  EXPECT_TRUE(journal.empty());
}

TEST_F(PassProvidersTest, TheLevelFanOutReachesOnlyTheViewsThatExist) {
  DailyPassUIProvider::AllWindow_UpdateLevel(2, 50, 100);
  EXPECT_FALSE(daily.spawnedDailyPass_OnScreenButtonUI || daily.spawnedDailyPass_MainUI) << "it makes no view";
  DailyPassUIProvider::OnScreenButtonUI_Show();
  auto& button = daily.spawnedDailyPass_OnScreenButtonUI;
  ASSERT_TRUE(button);
  EXPECT_EQ(button->transform()->parent(), PanelOf(Panel::Middle_Right));
  DailyPassUIProvider::AllWindow_UpdateLevel(2, 50, 100);
  EXPECT_EQ(button->currentLevelText->text(), "3") << "the button shows the level index + 1";
  DailyPassUIProvider::OnScreenButtonUI_Hide();
  EXPECT_TRUE(button) << "the button stays for the next show";
  EXPECT_FALSE(button->IsShown());
  DailyPassUIProvider::ProgressWindow_Show();
  EXPECT_FALSE(daily.spawnedDailyPass_OnScreenProgressUI) << "the panel is made only by its init";
}

}  // namespace
