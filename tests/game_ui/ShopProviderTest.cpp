#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/net/Http.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/Shop/ShopButton.h"
#include "game/Core/UI/Shop/ShopUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"

namespace {

using Core::UI::Providers::IUIChainProvider;
using Core::UI::Providers::ShopUIProvider;
using Core::UI::Providers::UIChainProvider;
using Engine::GameObject;
using CurrencyType = Infrastructure::Currencies::CurrencyType;

// The shop provider at its default order in a chain, its screen a fading content with a close
// button, its HUD button in a HUD panel; every shop event is written down as it comes.
class ShopProviderTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    MakeHud();
    SetOnline(true);
    shop.shopUIPrefab = Engine::UI::UITemplate("ShopUI", [](GameObject& root) {
      auto screen = root.AddComponent<Core::UI::ShopUI>();
      screen->content = Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
      screen->closeButton = Engine::UI::CreateUIObject("Close", screen->content->transform())->AddComponent<Engine::UI::Button>();
      screen->firstPurchaseBonusMarks = {Engine::UI::CreateUIObject("Bonus", screen->content->transform())};
    });
    shop.shopOpenButtonUIPrefab = Engine::UI::UITemplate("ShopButton", [](GameObject& root) {
      auto button = root.AddComponent<Core::UI::ShopButton>();
      button->onScreenUIPanelType = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Down_Left;
      button->button = root.AddComponent<Engine::UI::Button>();
      button->redDot = Engine::UI::CreateUIObject("RedDot", root.transform());
    });
    shop.ManualAwake();
    shop.AddToChain().Add([this](const IUIChainProvider::AddToChainData& d) { orders.push_back(d.order); });
    chain.allUIChainProviders_Editor = {&shop};
    chain.ManualAwake();
    ShopUIProvider::ShopCurrencySection = CurrencyType::None;
    Listen(ShopUIProvider::OnMainUIShowed, [this] { heard.push_back(std::string("showed") + (Displayed() ? " (shown)" : "")); });
    Listen(ShopUIProvider::OnMainUIHided, [this] { heard.push_back("hided"); });
    Listen(ShopUIProvider::OnOpenButtonPressed, [this] { heard.push_back("open " + Section()); });
    Listen(ShopUIProvider::OnCloseButtonPressed, [this] { heard.push_back("close"); });
    ShopUIProvider::OnShopCurrencyBarScroll.Add([this](CurrencyType c) { heard.push_back("scroll " + Name(c) + " at " + Section()); }, &shop);
    ShopUIProvider::OnOpenButtonRedDotStateChange.Add([this](bool on) { heard.push_back(on ? "dot on" : "dot off"); }, &shop);
  }
  void TearDown() override {
    for (auto* e : {&ShopUIProvider::OnMainUIShowed, &ShopUIProvider::OnMainUIHided, &ShopUIProvider::OnOpenButtonPressed,
                    &ShopUIProvider::OnCloseButtonPressed})
      e->RemoveAll(&shop);
    ShopUIProvider::OnShopCurrencyBarScroll.RemoveAll(&shop);
    ShopUIProvider::OnOpenButtonRedDotStateChange.RemoveAll(&shop);
    chain.allUIChainProviders_Editor.clear();
    SetOnline(false);
    UIFixture::TearDown();
  }
  void Listen(Engine::Event<>& event, std::function<void()> f) { event.Add(std::move(f), &shop); }
  static std::string Name(CurrencyType c) { return c == CurrencyType::Gem ? "gems" : c == CurrencyType::None ? "none" : "other"; }
  static std::string Section() { return Name(ShopUIProvider::ShopCurrencySection); }
  bool Displayed() const { return shop.spawnedShopUI && shop.spawnedShopUI->IsDisplayed(); }
  void OpenShop() {
    ShopUIProvider::InitShopUI();
    ShopUIProvider::ShowShopUI();
  }

  ShopUIProvider shop;
  UIChainProvider chain;
  std::vector<float> orders;
  std::vector<std::string> heard;
};

TEST_F(ShopProviderTest, TheScreenTakesItsTurnAtSevenPointNineThenReportsItWasShown) {
  EXPECT_EQ(shop.generalOrder, 7);
  OpenShop();
  EXPECT_EQ(orders, std::vector<float>{7.9f});
  EXPECT_EQ(heard, std::vector<std::string>{"showed (shown)"});
  EXPECT_TRUE(InterstitialBlocked());
  EXPECT_FALSE(SoundsOn()) << "the screen silences the game";
}

TEST_F(ShopProviderTest, ClosingReportsAtOnceClearsTheChainAndDestroysTheScreenAfterItsFade) {
  OpenShop();
  Advance(1.0);
  auto screen = shop.spawnedShopUI;
  screen->closeButton->Press();
  EXPECT_EQ(heard.back(), "close") << "the controller decides to close";
  ShopUIProvider::HideShopUI();
  EXPECT_EQ(heard.back(), "hided");
  EXPECT_EQ(chain.curActionData, nullptr);
  EXPECT_TRUE(screen) << "still fading out";
  EXPECT_FALSE(InterstitialBlocked());
  Advance(1.0);
  EXPECT_FALSE(screen);
  EXPECT_FALSE(shop.spawnedShopUI);
  ShopUIProvider::HideShopUI();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "hided"), 1) << "nothing to hide any more";
}

TEST_F(ShopProviderTest, ASecondShowQueuesAnotherEntryWithoutShowingAgainAndOneHideClearsBoth) {
  OpenShop();
  OpenShop();
  EXPECT_EQ(orders, (std::vector<float>{7.9f, 7.9f}));
  EXPECT_EQ(heard, std::vector<std::string>{"showed (shown)"});
  ShopUIProvider::HideShopUI();
  EXPECT_TRUE(chain.uiChain.empty());
}

TEST_F(ShopProviderTest, ASectionRequestIsStoredBeforeItScrollsAndOpensAndTheButtonOpensUnscrolled) {
  ShopUIProvider::InvokeShopCurrencyBarScroll(CurrencyType::Gem);
  EXPECT_EQ(heard, (std::vector<std::string>{"scroll gems at gems", "open gems"}));
  ShopUIProvider::InitShopButton(true);
  shop.spawnedShopButton->button->Press();
  EXPECT_EQ(heard.back(), "open none");
  EXPECT_EQ(ShopUIProvider::ShopCurrencySection, CurrencyType::None);
}

TEST_F(ShopProviderTest, HidingAScreenAnInterruptionHidAlreadyReportsButKeepsTheScreen) {
  OpenShop();
  Advance(1.0);
  shop.spawnedShopUI->Interrupted();
  ShopUIProvider::HideShopUI();
  EXPECT_EQ(heard.back(), "hided");
  Advance(1.0);
  EXPECT_TRUE(shop.spawnedShopUI) << "no fade ran, so nothing destroyed it";
}

TEST_F(ShopProviderTest, TheButtonAndBonusMarksActOnlyOnceMadeAndTheButtonWarnsOffline) {
  ShopUIProvider::OpenButtonUI_RedDotActive(true);
  ShopUIProvider::ShowShopButton();
  ShopUIProvider::ShowShopFirstPurchaseBonus();
  EXPECT_FALSE(shop.spawnedShopButton);
  EXPECT_FALSE(shop.spawnedShopUI);

  ShopUIProvider::InitShopButton(false);
  auto button = shop.spawnedShopButton;
  EXPECT_FALSE(button->gameObject()->activeSelf()) << "hidden while the shop is off";
  ShopUIProvider::ShowShopButton();
  EXPECT_TRUE(button->gameObject()->activeSelf());
  ShopUIProvider::OpenButtonUI_OnRedDotStateChange(true);
  ShopUIProvider::OpenButtonUI_RedDotActive(true);
  EXPECT_TRUE(button->redDot->activeSelf());
  EXPECT_EQ(heard, std::vector<std::string>{"dot on"});

  SetOnline(false);
  button->button->Press();
  EXPECT_EQ(heard, std::vector<std::string>{"dot on"}) << "offline the shop does not open";

  ShopUIProvider::InitShopUI();
  ShopUIProvider::ShowShopFirstPurchaseBonus();
  EXPECT_TRUE(shop.spawnedShopUI->firstPurchaseBonusMarks[0]->activeSelf());
  ShopUIProvider::HideShopFirstPurchaseBonus();
  EXPECT_FALSE(shop.spawnedShopUI->firstPurchaseBonusMarks[0]->activeSelf());
}

TEST_F(ShopProviderTest, OfflineTheGemOfferShowsNothingAndNeverAnswers) {
  SetOnline(false);
  int answers = 0;
  ShopUIProvider::InitGemOfferUI(20, [&](bool) { ++answers; });
  ShopUIProvider::ShowGemOfferUI();
  ShopUIProvider::GemOfferPurchased();
  Advance(ShopUIProvider::kCloseAfterPurchase + 1.0);
  EXPECT_FALSE(ShopUIProvider::IsGemOfferShown());
  EXPECT_EQ(answers, 0);
}

}  // namespace
