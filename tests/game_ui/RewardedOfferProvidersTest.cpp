#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/Managers/ManagerOfferUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUIProvider.h"
#include "game/Core/UI/RvBoosts/RvSpeedBoostUI.h"
#include "game/Core/UI/RvBoosts/SpeedBoostOfferUIProvider.h"
#include "game/Core/UI/UIProvider/ManagerUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"
#include "game/Core/UI/VIPActor/VIPActorButtonUI.h"
#include "game/Core/UI/VIPActor/VIPActorUI.h"

namespace {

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

// The money-boost, speed-boost, manager and VIP providers at their default orders in one chain;
// every queued order and the manager's events are written down as they come.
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
    for (Infrastructure::IManualAwakeOwner* p : std::vector<Infrastructure::IManualAwakeOwner*>{&money, &speed, &managers, &vip})
      p->ManualAwake();
    for (IUIChainProvider* p : std::vector<IUIChainProvider*>{&money, &speed, &managers, &vip}) {
      p->AddToChain().Add([this](const IUIChainProvider::AddToChainData& d) { orders.push_back(d.order); });
      p->ClearFromChain().Add([this](IUIChainProvider::ChainUI) { heard.push_back("clear"); });
    }
    chain.allUIChainProviders_Editor = {&money, &speed, &managers, &vip};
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

}  // namespace
