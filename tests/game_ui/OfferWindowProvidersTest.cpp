#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Factory.h"
#include "game/Core/Demand/UI/DemandEnergyRestoreOfferUI.h"
#include "game/Core/Offers/OfflineIncome/OfflineIncomeData.h"
#include "game/Core/UI/OfflineIncome/OfflineIncomeUI.h"
#include "game/Core/UI/UIProvider/DemandEnergyRestoreOfferProvider.h"
#include "game/Core/UI/UIProvider/OfflineIncomeUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Features/SimpleAnimation/Helpers/CanvasGroupFades.h"
#include "game/Helpers/Timer/Timer.h"

namespace {

using Core::UI::Providers::DemandEnergyRestoreOfferProvider;
using Core::UI::Providers::IUIChainProvider;
using Core::UI::Providers::OfflineIncomeUIProvider;
using Core::UI::Providers::UIChainProvider;
using Engine::GameObject;

// The energy-restore and offline-income providers with their default orders over a chain, each
// window a bare fading content.
class OfferWindowProvidersTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    energy.demandEnergyRestoreOfferUIPrefab = Engine::UI::UITemplate("DemandEnergyRestoreOfferUI", [](GameObject& root) {
      auto window = root.AddComponent<Core::Demand::DemandEnergyRestoreOfferUI>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      window->content = content->AddComponent<Engine::UI::CanvasGroup>();
      Features::SimpleAnimation::Helpers::AddCanvasGroupFades(*content);
      content->SetActive(false);
    });
    offline.offlineIncomeUIPrefab = Engine::UI::UITemplate("OfflineIncomeUI", [](GameObject& root) {
      auto window = root.AddComponent<Core::UI::OfflineIncome::OfflineIncomeUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
      window->content->gameObject()->SetActive(false);
    });
    energy.ManualAwake();
    offline.ManualAwake();
    for (IUIChainProvider* p : std::vector<IUIChainProvider*>{&energy, &offline})
      p->AddToChain().Add([this](const IUIChainProvider::AddToChainData& d) { orders.push_back(d.order); });
    chain.allUIChainProviders_Editor = {&energy, &offline};
    chain.ManualAwake();
  }
  void TearDown() override {
    chain.allUIChainProviders_Editor.clear();
    UIFixture::TearDown();
  }
  void OpenEnergy() {
    DemandEnergyRestoreOfferProvider::OfferUI_Init(nullptr, nullptr, nullptr, nullptr, "$0.99", false);
    DemandEnergyRestoreOfferProvider::OfferUI_Show();
  }
  void OpenOffline() {
    OfflineIncomeUIProvider::Initialize(Core::Offers::OfflineIncomeData{});
    OfflineIncomeUIProvider::Show();
  }
  const Engine::Template* Current() const { return chain.curActionData ? chain.curActionData->chainUI : nullptr; }
  bool EnergyShown() const {
    auto& w = energy.spawnedDemandEnergyRestoreOfferUI;
    return w && w->content->gameObject()->activeSelf();
  }
  bool OfflineShown() const {
    auto& w = offline.spawnedOfflineIncomeUI;
    return w && w->content->gameObject()->activeSelf();
  }
  bool Blocked() { return !InputOn() && InterstitialBlocked(); }

  DemandEnergyRestoreOfferProvider energy;
  OfflineIncomeUIProvider offline;
  UIChainProvider chain;
  std::vector<float> orders;
};

TEST_F(OfferWindowProvidersTest, DefaultOrdersQueueAtThreeAndEleven) {
  EXPECT_EQ(energy.generalOrder, 2);
  EXPECT_EQ(offline.generalOrder, 10);
  OpenEnergy();
  OpenOffline();
  EXPECT_EQ(orders, (std::vector<float>{3.0f, 11.0f}));
}

TEST_F(OfferWindowProvidersTest, EnergyOfferBlocksOnItsTurnAndUnblocksAtTheEndOfItsHide) {
  OpenEnergy();
  EXPECT_TRUE(DemandEnergyRestoreOfferProvider::IsShowed());
  EXPECT_EQ(Current(), &energy.demandEnergyRestoreOfferUIPrefab);
  EXPECT_TRUE(Blocked());
  Advance(1.0);
  EXPECT_TRUE(EnergyShown());

  DemandEnergyRestoreOfferProvider::OfferUI_Hide();
  EXPECT_EQ(Current(), nullptr) << "the chain is cleared at the start of the hide";
  EXPECT_TRUE(Blocked()) << "input and interstitials come back only at the end of the fade";
  EXPECT_TRUE(DemandEnergyRestoreOfferProvider::IsShowed());
  Advance(2.0);
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(DemandEnergyRestoreOfferProvider::IsShowed());
}

TEST_F(OfferWindowProvidersTest, SecondInitReusesTheLiveEnergyWindow) {
  OpenEnergy();
  auto* first = energy.spawnedDemandEnergyRestoreOfferUI.get();
  DemandEnergyRestoreOfferProvider::OfferUI_Init(nullptr, nullptr, nullptr, nullptr, "$1.99", true);
  EXPECT_EQ(energy.spawnedDemandEnergyRestoreOfferUI.get(), first);
  EXPECT_TRUE(first->IsTutorial());
}

TEST_F(OfferWindowProvidersTest, HidesWithoutAWindowDoNothing) {
  int cleared = 0;
  energy.ClearFromChain().Add([&](IUIChainProvider::ChainUI) { ++cleared; });
  offline.ClearFromChain().Add([&](IUIChainProvider::ChainUI) { ++cleared; });
  DemandEnergyRestoreOfferProvider::OfferUI_Hide();
  OfflineIncomeUIProvider::Hide();
  EXPECT_EQ(cleared, 0);
  EXPECT_FALSE(Blocked());
}

TEST_F(OfferWindowProvidersTest, OfflineIncomeInterruptsTheEnergyOfferAndGivesItsTurnBack) {
  OpenEnergy();
  Advance(1.0);
  OpenOffline();
  EXPECT_EQ(Current(), &offline.offlineIncomeUIPrefab);
  Advance(1.0);
  EXPECT_FALSE(EnergyShown()) << "interrupted";
  EXPECT_TRUE(OfflineShown());
  EXPECT_TRUE(DemandEnergyRestoreOfferProvider::IsShowed()) << "an interrupted window stays live";

  OfflineIncomeUIProvider::Hide();
  EXPECT_EQ(Current(), &energy.demandEnergyRestoreOfferUIPrefab);
  Advance(1.0);
  EXPECT_TRUE(EnergyShown());
  EXPECT_TRUE(Blocked()) << "the energy offer's turn blocks again";
}

TEST_F(OfferWindowProvidersTest, OfflineIncomeUnblocksAtTheStartOfItsHideAndDespawnsAtItsEnd) {
  OpenOffline();
  auto window = offline.spawnedOfflineIncomeUI;
  EXPECT_TRUE(Blocked());
  Advance(1.0);
  OfflineIncomeUIProvider::Hide();
  EXPECT_FALSE(Blocked()) << "given back at the start of the hide";
  EXPECT_EQ(Current(), nullptr);
  EXPECT_TRUE(window) << "still fading out";
  Advance(1.0);
  EXPECT_FALSE(window);
}

TEST_F(OfferWindowProvidersTest, EqualOrdersDoNotInterruptEachOther) {
  OpenOffline();
  auto* first = Current();
  OfflineIncomeUIProvider::Show();
  EXPECT_EQ(orders, (std::vector<float>{11.0f, 11.0f}));
  EXPECT_EQ(Current(), first);
  EXPECT_EQ(chain.uiChain.size(), 2u);
  OfflineIncomeUIProvider::Hide();
  EXPECT_TRUE(chain.uiChain.empty()) << "one hide clears both entries";
}

}  // namespace
