#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/net/Http.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/Shop/AlignmentScaleFitter.h"
#include "game/Core/UI/Shop/GemOfferUI.h"
#include "game/Core/UI/Shop/ShopButton.h"
#include "game/Core/UI/Shop/ShopUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "test_support/GemOfferWindow.h"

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
      screen->config.disablePlayerInput = true;  // as the shipped shop's
      screen->content = Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
      screen->closeButton = Engine::UI::CreateUIObject("Close", screen->content->transform())->AddComponent<Engine::UI::Button>();
    });
    shop.shopOpenButtonUIPrefab = Engine::UI::UITemplate("ShopButton", [](GameObject& root) {
      auto button = root.AddComponent<Core::UI::ShopButton>();
      button->onScreenUIPanelType = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Down_Left;
      button->button = root.AddComponent<Engine::UI::Button>();
      button->redDot = Engine::UI::CreateUIObject("RedDot", root.transform());
    });
    shop.gemOfferUIPrefab = packs.Window();
    Core::IAP::IAPProvider::Instance = &iap;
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
  std::string Offered() const { return shop.spawnedGemOfferUI->CurrentProduct()->id; }
  void OpenShop() {
    ShopUIProvider::InitShopUI();
    ShopUIProvider::ShowShopUI();
  }

  // The gem packs on offer, smallest first, and the store that reports their purchases.
  TestSupport::GemPacks packs{100, 500, 2000};
  Core::IAP::IAPProvider iap;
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

// A more urgent window pushes the shop aside: while it waits the shop holds nothing, so what the
// other window leaves free stays free, and a close while it waits leaves nothing held for good.
TEST_F(ShopProviderTest, AnInterruptedShopHoldsNothingUntilItsTurnComesBack) {
  const struct {
    const char* name;
    bool closedWhileWaiting;
  } cases[] = {{"its turn comes back", false}, {"closed while it waits", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenShop();
    Advance(1.0);
    ASSERT_FALSE(InputOn());
    ASSERT_TRUE(InterstitialBlocked());
    Engine::Template urgent("urgent", [](GameObject&) {});
    shop.AddToChain().Invoke(IUIChainProvider::AddToChainData(&shop, &urgent, 50.0f, {}, {}, {}));
    EXPECT_FALSE(Displayed());
    EXPECT_TRUE(InputOn()) << "the window in front blocks nothing";
    EXPECT_FALSE(InterstitialBlocked());
    EXPECT_TRUE(SoundsOn());
    if (c.closedWhileWaiting) ShopUIProvider::HideShopUI();  // e.g. a purchase answered meanwhile
    shop.ClearFromChain().Invoke(&urgent);
    EXPECT_EQ(Displayed(), !c.closedWhileWaiting);
    EXPECT_EQ(InputOn(), c.closedWhileWaiting);
    EXPECT_EQ(InterstitialBlocked(), !c.closedWhileWaiting);
    EXPECT_EQ(SoundsOn(), c.closedWhileWaiting);
    if (!c.closedWhileWaiting) ShopUIProvider::HideShopUI();
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(InterstitialBlocked());
    EXPECT_TRUE(SoundsOn());
    Advance(1.0);
    if (shop.spawnedShopUI) Engine::Object::Destroy(shop.spawnedShopUI->gameObject());
    shop.spawnedShopUI = {};
    Advance(0.1);
  }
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
}

TEST_F(ShopProviderTest, OfflineTheGemOfferShowsNothingAndNeverAnswers) {
  SetOnline(false);
  int answers = 0;
  ShopUIProvider::InitGemOfferUI(20, [&](bool) { ++answers; });
  ShopUIProvider::ShowGemOfferUI();
  iap.OnProductPurchased.Invoke(packs.Pack(100));
  Advance(Core::UI::GemOfferUI::kCloseAfterPurchase + 1.0);
  EXPECT_FALSE(shop.spawnedGemOfferUI) << "no window is made offline";
  EXPECT_EQ(answers, 0);
}

TEST_F(ShopProviderTest, TheGemOfferSellsTheFirstPackThatCoversTheNeedOrTheLargest) {
  const struct {
    uint64_t needed;
    const char* offered;
    const char* gems;
  } cases[] = {{0, "gems_100", "100"}, {100, "gems_100", "100"}, {300, "gems_500", "500"}, {5000, "gems_2000", "2.0k"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.needed);
    ShopUIProvider::InitGemOfferUI(c.needed, nullptr);
    EXPECT_EQ(Offered(), c.offered);
    EXPECT_EQ(shop.spawnedGemOfferUI->currencyText->text(), c.gems);
    EXPECT_EQ(shop.spawnedGemOfferUI->priceText->text(), "???") << "the store does not know the pack";
  }
}

TEST_F(ShopProviderTest, TheGemOfferShowsOutsideTheChainAndAnswersOnceAMomentAfterItsPackIsBought) {
  std::vector<bool> answers;
  ShopUIProvider::InitGemOfferUI(300, [&](bool bought) { answers.push_back(bought); });
  auto window = shop.spawnedGemOfferUI;
  EXPECT_FALSE(window->IsDisplayed()) << "made, not yet shown";
  ShopUIProvider::ShowGemOfferUI();
  EXPECT_TRUE(window->IsDisplayed());
  EXPECT_TRUE(orders.empty()) << "no chain entry";
  EXPECT_FALSE(InputOn()) << "its configuration applies while it shows";
  iap.OnProductPurchased.Invoke(packs.Pack(100));
  EXPECT_TRUE(window->purchaseButtons[0]->interactable()) << "another product's purchase changes nothing";
  iap.OnProductPurchased.Invoke(packs.Pack(500));
  iap.OnProductPurchased.Invoke(packs.Pack(500));
  EXPECT_FALSE(window->purchaseButtons[0]->interactable());
  Advance(Core::UI::GemOfferUI::kCloseAfterPurchase - 0.1);
  EXPECT_TRUE(answers.empty() && window->IsDisplayed());
  Advance(0.2);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(InputOn());
  Advance(1.0);
  EXPECT_FALSE(window) << "gone after its fade";
  EXPECT_FALSE(shop.spawnedGemOfferUI);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ShopProviderTest, ClosingTheGemOfferNeverAnswersAndAPackBoughtAfterwardsIsNotCounted) {
  int answers = 0;
  ShopUIProvider::InitGemOfferUI(20, [&](bool) { ++answers; });
  ShopUIProvider::ShowGemOfferUI();
  shop.spawnedGemOfferUI->closeButton->Press();
  iap.OnProductPurchased.Invoke(packs.Pack(100));
  Advance(Core::UI::GemOfferUI::kCloseAfterPurchase + 1.0);
  EXPECT_FALSE(shop.spawnedGemOfferUI);
  EXPECT_EQ(answers, 0);
  ShopUIProvider::ShowGemOfferUI();
  ShopUIProvider::HideGemOfferUI();
  EXPECT_FALSE(shop.spawnedGemOfferUI) << "without a window both do nothing";
}

}  // namespace

namespace {

TEST_F(ShopProviderTest, TheFitterScalesWithItsTargetsHeightShortlyAfterItIsEnabled) {
  auto target = Engine::UI::CreateUIObject("Target");
  Engine::UI::RectOf(*target)->SetSizeDelta({100.0f, 200.0f});
  auto fitted = Engine::UI::CreateUIObject("Fitted");
  fitted->SetActive(false);
  auto fitter = fitted->AddComponent<Core::UI::AlignmentScaleFitter>();
  fitter->targetRect = Engine::Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*target));
  fitter->OnValidate();
  EXPECT_FLOAT_EQ(fitter->startHeight, 200.0f);
  Engine::UI::RectOf(*target)->SetSizeDelta({100.0f, 300.0f});
  fitted->SetActive(true);
  EXPECT_EQ(fitted->transform()->localScale(), Engine::Vector3(1.0f)) << "not at once";
  Advance(0.1);
  EXPECT_EQ(fitted->transform()->localScale(), Engine::Vector3(1.5f));
}

}  // namespace
