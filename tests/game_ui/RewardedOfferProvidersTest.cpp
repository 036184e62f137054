#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/Managers/ManagerOfferUI.h"
#include "game/Core/UI/RvBoosts/IdleIncomeOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/IncomeBoostOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeButtonUI.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeUI.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostButton.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUIProvider.h"
#include "game/Core/UI/RvBoosts/RvSpeedBoostUI.h"
#include "game/Core/UI/RvBoosts/SpeedBoostOfferUIProvider.h"
#include "game/Core/UI/UIProvider/ManagerUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"
#include "game/Core/UI/VIPActor/VIPActorButtonUI.h"
#include "game/Core/UI/VIPActor/VIPActorUI.h"
#include "game/Extensions/SimpleTypeExtentions.h"

namespace {

using Core::UI::Providers::IdleIncomeOfferUIProvider;
using Core::UI::Providers::IncomeBoostOfferUIProvider;
using Core::UI::Providers::IUIChainProvider;
using Core::UI::Providers::ManagerUIProvider;
using Core::UI::Providers::RvMoneyBoostUIProvider;
using Core::UI::Providers::SpeedBoostOfferUIProvider;
using Core::UI::Providers::UIChainProvider;
using Core::UI::Providers::VIPActorOfferUIProvider;
using Engine::GameObject;

// A popup template of the given kind with nothing but its content.
template <class Popup>
Engine::Template PopupTemplate(const char* name) {
  return Engine::UI::UITemplate(name, [](GameObject& root) {
    root.AddComponent<Popup>()->content = Engine::UI::CreateUIObject("Content", root.transform());
  });
}

// A HUD button template of the given kind, hidden until shown, in the top right panel.
template <class Button>
Engine::Template HudButtonTemplate(const char* name) {
  return Engine::UI::UITemplate(name, [](GameObject& root) {
    auto button = root.AddComponent<Button>();
    button->onScreenUIPanelType = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Top_Right;
    button->openButton = root.AddComponent<Engine::UI::Button>();
    root.SetActive(false);
  });
}

// The money-boost, speed-boost, manager, VIP, idle-income and income-boost providers at their
// default orders in one chain; every queued order and the manager's events are written down as
// they come.
class RewardedOfferProvidersTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    MakeHud();
    money.rvMoneyBoostUIPrefab = PopupTemplate<Core::UI::RvMoneyBoostUI>("RvMoneyBoostUI");
    speed.rvSpeedBoostUIPrefab = PopupTemplate<Core::UI::RvSpeedBoostUI>("RvSpeedBoostUI");
    managers.managerOfferUIPrefab = PopupTemplate<Core::UI::Managers::ManagerOfferUI>("ManagerOfferUI");
    vip.vipActorUIPrefab = PopupTemplate<Core::UI::VIPActorUI>("VIPActorUI");
    vip.vipActorButtonUIPrefab = Engine::UI::UITemplate("VIPActorButtonUI", [](GameObject& root) {
      auto button = root.AddComponent<Core::UI::VIPActorButtonUI>();
      button->onScreenUIPanelType = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Top_Right;
      button->button = root.AddComponent<Engine::UI::Button>();
    });
    idle.rvIdleIncomeUIPrefab = Engine::UI::UITemplate("RvIdleIncomeUI", [](GameObject& root) {
      auto popup = root.AddComponent<Core::UI::RvIdleIncomeUI>();
      popup->content = Engine::UI::CreateUIObject("Content", root.transform());
      popup->applyButton = Engine::UI::CreateUIObject("Apply", popup->content->transform())->AddComponent<Engine::UI::Button>();
      popup->closeButton = Engine::UI::CreateUIObject("Close", popup->content->transform())->AddComponent<Engine::UI::Button>();
      popup->incomeText = Engine::UI::CreateUIObject("Income", popup->content->transform())->AddComponent<Engine::UI::Text>();
    });
    idle.rvIdleIncomeButtonUIPrefab = HudButtonTemplate<Core::UI::RvIdleIncomeButtonUI>("RvIdleIncomeButtonUI");
    boost.rvIncomeUIPrefab = Engine::UI::UITemplate("RvIncomeBoostUI", [](GameObject& root) {
      auto popup = root.AddComponent<Core::UI::RvIncomeBoostUI>();
      popup->content = Engine::UI::CreateUIObject("Content", root.transform());
      popup->closeButton = Engine::UI::CreateUIObject("Close", popup->content->transform())->AddComponent<Engine::UI::Button>();
    });
    boost.rvIncomeBoostButtonUIPrefab = Engine::UI::UITemplate("RvIncomeBoostButton", [](GameObject& root) {
      auto button = root.AddComponent<Core::UI::RvIncomeBoostButton>();
      button->onScreenUIPanelType = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Top_Right;
      button->openButton = root.AddComponent<Engine::UI::Button>();
      button->incomeTextButton = Engine::UI::CreateUIObject("Multiplier", root.transform())->AddComponent<Engine::UI::Text>();
      root.SetActive(false);
    });
    for (Infrastructure::IManualAwakeOwner* p :
         std::vector<Infrastructure::IManualAwakeOwner*>{&money, &speed, &managers, &vip, &idle, &boost})
      p->ManualAwake();
    for (IUIChainProvider* p : std::vector<IUIChainProvider*>{&money, &speed, &managers, &vip, &idle, &boost}) {
      p->AddToChain().Add([this](const IUIChainProvider::AddToChainData& d) { orders.push_back(d.order); });
      p->ClearFromChain().Add([this](IUIChainProvider::ChainUI) { heard.push_back("clear"); });
    }
    chain.allUIChainProviders_Editor = {&money, &speed, &managers, &vip, &idle, &boost};
    chain.ManualAwake();
    ManagerUIProvider::OnOfferUIShow.Add([this] { heard.push_back("manager show"); }, &managers);
    ManagerUIProvider::OnOfferUIHide.Add([this] { heard.push_back("manager hide"); }, &managers);
  }
  void TearDown() override {
    ManagerUIProvider::OnOfferUIShow.RemoveAll(&managers);
    ManagerUIProvider::OnOfferUIHide.RemoveAll(&managers);
    chain.allUIChainProviders_Editor.clear();
    UIFixture::TearDown();
  }
  const Engine::Template* Current() const { return chain.curActionData ? chain.curActionData->chainUI : nullptr; }
  bool Blocked() { return !InputOn() && InterstitialBlocked(); }

  RvMoneyBoostUIProvider money;
  SpeedBoostOfferUIProvider speed;
  ManagerUIProvider managers;
  VIPActorOfferUIProvider vip;
  IdleIncomeOfferUIProvider idle;
  IncomeBoostOfferUIProvider boost;
  UIChainProvider chain;
  std::vector<float> orders;
  std::vector<std::string> heard;
};

TEST_F(RewardedOfferProvidersTest, BoostsAndVipQueueAtTwoPointNineAndTheManagerAtTwoPointFive) {
  RvMoneyBoostUIProvider::Show();
  SpeedBoostOfferUIProvider::Show();
  VIPActorOfferUIProvider::Show();
  ManagerUIProvider::Show();
  EXPECT_EQ(orders, (std::vector<float>{2.9f, 2.9f, 2.9f, 2.5f}));
  EXPECT_EQ(Current(), &money.rvMoneyBoostUIPrefab) << "equal orders wait in arrival order";
  EXPECT_EQ(heard, std::vector<std::string>{"manager show"}) << "raised at once though the manager waits";
}

TEST_F(RewardedOfferProvidersTest, BoostPopupsAreDestroyedByTheirHideAndTheChainMovesOn) {
  RvMoneyBoostUIProvider::Init(1'000, nullptr);
  RvMoneyBoostUIProvider::Show();
  SpeedBoostOfferUIProvider::Show();
  auto popup = money.spawnedRvMoneyBoostUI;
  EXPECT_TRUE(popup->content->activeSelf());
  RvMoneyBoostUIProvider::Hide();
  EXPECT_FALSE(money.spawnedRvMoneyBoostUI);
  EXPECT_EQ(Current(), &speed.rvSpeedBoostUIPrefab);
  EXPECT_TRUE(speed.spawnedRvSpeedBoostUI->content->activeSelf());
  Step();
  EXPECT_FALSE(popup);
  SpeedBoostOfferUIProvider::Hide();
  EXPECT_FALSE(speed.spawnedRvSpeedBoostUI);
  EXPECT_EQ(Current(), nullptr);
}

TEST_F(RewardedOfferProvidersTest, HidesWithoutAPopupDoNothing) {
  RvMoneyBoostUIProvider::Hide();
  SpeedBoostOfferUIProvider::Hide();
  ManagerUIProvider::Hide();
  VIPActorOfferUIProvider::Hide();
  VIPActorOfferUIProvider::HideAll();
  ManagerUIProvider::HideAll();
  EXPECT_TRUE(heard.empty()) << "no clearing and no manager hide";
}

TEST_F(RewardedOfferProvidersTest, TheManagerPopupIsKeptAndOneHideClearsBothOfItsEntries) {
  ManagerUIProvider::Show();
  ManagerUIProvider::Show();
  auto popup = managers.spawnedmanagerOfferUi;
  EXPECT_EQ(chain.uiChain.size(), 2u);
  ManagerUIProvider::Hide();
  EXPECT_EQ(heard, (std::vector<std::string>{"manager show", "manager show", "clear", "manager hide"}));
  EXPECT_TRUE(chain.uiChain.empty());
  EXPECT_EQ(managers.spawnedmanagerOfferUi.get(), popup.get());
}

TEST_F(RewardedOfferProvidersTest, TheVipPopupBlocksOnItsTurnAndItsButtonCallsBack) {
  int clicks = 0;
  bool rewarded = false;
  VIPActorOfferUIProvider::Init([&] { ++clicks; }, [&](bool r) { rewarded = r; }, 30.0f, nullptr);
  VIPActorOfferUIProvider::ShowButton();
  auto button = vip.spawnedVIPActorButtonUI;
  ASSERT_TRUE(button);
  EXPECT_EQ(button->transform()->parent(), PanelOf(Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Top_Right));
  EXPECT_FLOAT_EQ(button->LifeTime(), 30.0f);
  button->button->Press();
  EXPECT_EQ(clicks, 1);
  vip.spawnedVIPActorUI->RvCallback()(true);
  EXPECT_TRUE(rewarded);

  VIPActorOfferUIProvider::Show();
  EXPECT_TRUE(Blocked());
  VIPActorOfferUIProvider::Hide();
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(vip.spawnedVIPActorUI) << "kept for the next offer";
  VIPActorOfferUIProvider::HideButton();
  EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(RewardedOfferProvidersTest, VipHideAllLiftsTheBlockingEvenWithoutATurnAndDestroysBoth) {
  RvMoneyBoostUIProvider::Show();
  VIPActorOfferUIProvider::Init(nullptr, nullptr, 30.0f, nullptr);
  VIPActorOfferUIProvider::Show();
  EXPECT_EQ(Current(), &money.rvMoneyBoostUIPrefab) << "the VIP popup waits";
  auto popup = vip.spawnedVIPActorUI;
  auto button = vip.spawnedVIPActorButtonUI;
  VIPActorOfferUIProvider::HideAll();
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(vip.spawnedVIPActorUI);
  EXPECT_FALSE(vip.spawnedVIPActorButtonUI);
  EXPECT_EQ(chain.uiChain.size(), 1u) << "only the money boost is left";
  Step();
  EXPECT_FALSE(popup);
  EXPECT_FALSE(button);
}

TEST_F(RewardedOfferProvidersTest, IdleIncomeAndIncomeBoostQueueAtTwoPointNine) {
  IdleIncomeOfferUIProvider::Show();
  IncomeBoostOfferUIProvider::Show();
  EXPECT_EQ(orders, (std::vector<float>{2.9f, 2.9f}));
  EXPECT_TRUE(idle.spawnedRvIdleIncomeUI) << "a show before any Init makes the popup";
  EXPECT_FALSE(idle.spawnedRvIdleIncomeButtonUI) << "but not the button";
  EXPECT_EQ(Current(), &idle.rvIdleIncomeUIPrefab);
}

TEST_F(RewardedOfferProvidersTest, TheIdleIncomePopupKeepsTheHeroStillAndClosingBringsItsButton) {
  std::vector<bool> answers;
  IdleIncomeOfferUIProvider::Init(2'500, [&](bool r) { answers.push_back(r); });
  auto popup = idle.spawnedRvIdleIncomeUI;
  auto button = idle.spawnedRvIdleIncomeButtonUI;
  ASSERT_TRUE(popup);
  ASSERT_TRUE(button);
  EXPECT_EQ(button->transform()->parent(), PanelOf(Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Top_Right));
  EXPECT_FALSE(button->IsShown()) << "the button waits for the popup's close";
  EXPECT_EQ(popup->incomeText->text(), SimpleTypeExtentions::FormatToBigNumber(2'500));
  EXPECT_EQ(idle.bonusMoneyAmount, 0u) << "no hero: multiplier 1";

  IdleIncomeOfferUIProvider::Show();
  EXPECT_TRUE(popup->isDisplayed);
  EXPECT_FALSE(InputOn());
  popup->closeButton->Press();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(popup->isDisplayed);
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(heard, std::vector<std::string>{"clear"});
  EXPECT_EQ(idle.spawnedRvIdleIncomeUI.get(), popup.get()) << "kept for the next show";
  EXPECT_TRUE(button->IsShown());

  button->openButton->Press();
  EXPECT_TRUE(popup->isDisplayed) << "the button queues the same popup again";
  EXPECT_FALSE(button->IsShown());

  IdleIncomeOfferUIProvider::HideAll();
  EXPECT_FALSE(idle.spawnedRvIdleIncomeUI);
  EXPECT_FALSE(idle.spawnedRvIdleIncomeButtonUI);
  EXPECT_TRUE(chain.uiChain.empty());
  EXPECT_TRUE(InputOn());
  Step();
  EXPECT_FALSE(popup);
  EXPECT_FALSE(button);
}

TEST_F(RewardedOfferProvidersTest, AnIdleIncomePopupThatNeverHadItsTurnLeavesInputAsItWas) {
  RvMoneyBoostUIProvider::Show();
  IdleIncomeOfferUIProvider::Init(100, nullptr);
  IdleIncomeOfferUIProvider::Show();
  IdleIncomeOfferUIProvider::Show();
  EXPECT_EQ(Current(), &money.rvMoneyBoostUIPrefab);
  EXPECT_EQ(chain.uiChain.size(), 3u);
  Infrastructure::Services::InputSystem::InputEnable(false);
  IdleIncomeOfferUIProvider::Hide();
  EXPECT_EQ(chain.uiChain.size(), 1u) << "one hide clears both entries";
  EXPECT_FALSE(InputOn()) << "the popup was never on screen and gives nothing back";
}

TEST_F(RewardedOfferProvidersTest, TheIncomeBoostButtonShowsTheMultiplierAndOpensThePopupWhereItHasOne) {
  Infrastructure::Services::AdsProvider ads;
  ads.remoteData.isRvIncomeBoostHasPopup = true;
  Infrastructure::Services::AdsProvider::Instance = &ads;
  std::vector<bool> answers;
  IncomeBoostOfferUIProvider::Init(2.0f, [&](bool r) { answers.push_back(r); });
  IncomeBoostOfferUIProvider::ShowButton();
  auto button = boost.spawnedButton;
  auto popup = boost.spawnedUI;
  ASSERT_TRUE(button);
  EXPECT_EQ(button->incomeTextButton->text(), "x2");
  EXPECT_TRUE(button->IsShown());
  button->openButton->Press();
  EXPECT_EQ(Current(), &boost.rvIncomeUIPrefab);
  EXPECT_TRUE(popup->content->activeSelf());
  EXPECT_FALSE(button->IsShown());

  popup->closeButton->Press();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(popup->content->activeSelf());
  EXPECT_TRUE(button->IsShown());
  EXPECT_EQ(boost.spawnedUI.get(), popup.get());
  IncomeBoostOfferUIProvider::HideAll();
  EXPECT_FALSE(boost.spawnedUI);
  EXPECT_FALSE(boost.spawnedButton);
  Infrastructure::Services::AdsProvider::Instance = nullptr;
}

TEST_F(RewardedOfferProvidersTest, IdleIncomeAndIncomeBoostDoNothingWithoutTheirParts) {
  IdleIncomeOfferUIProvider::Hide();
  IdleIncomeOfferUIProvider::HideButton();
  IdleIncomeOfferUIProvider::HideAll();
  IncomeBoostOfferUIProvider::Hide();
  IncomeBoostOfferUIProvider::HideButton();
  IncomeBoostOfferUIProvider::Apply();
  IncomeBoostOfferUIProvider::HideAll();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(orders.empty());
  EXPECT_FALSE(idle.spawnedRvIdleIncomeUI);
  EXPECT_FALSE(boost.spawnedUI);
}

}  // namespace
