#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Factory.h"
#include "game/Core/Demand/UI/DemandEnergyRestoreOfferUI.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Offers/OfflineIncome/OfflineIncomeData.h"
#include "game/Core/Offers/OfflineIncome/OfflineIncomeItem.h"
#include "game/Core/UI/Offers/NoAdsOfferButton.h"
#include "game/Core/UI/Offers/NoAdsOfferUI.h"
#include "game/Core/UI/OfflineIncome/OfflineIncomeUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankOpenButton.h"
#include "game/Core/UI/PiggyBank/PiggyBankUI.h"
#include "game/Core/UI/UIProvider/DemandEnergyRestoreOfferProvider.h"
#include "game/Core/UI/UIProvider/NoAdsOfferUIProvider.h"
#include "game/Core/UI/UIProvider/OfflineIncomeUIProvider.h"
#include "game/Core/UI/UIProvider/PiggyBankUIProvider.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/PiggyBankWindow.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Features/SimpleAnimation/Helpers/CanvasGroupFades.h"
#include "game/Helpers/Timer/Timer.h"

namespace {

using Core::UI::Providers::DemandEnergyRestoreOfferProvider;
using Core::UI::Providers::IUIChainProvider;
using Core::UI::Providers::NoAdsOfferUIProvider;
using Core::UI::Providers::OfflineIncomeUIProvider;
using Core::UI::Providers::PiggyBankUIProvider;
using Panel = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType;
using Core::UI::Providers::UIChainProvider;
using Engine::GameObject;

// A button that has nothing but itself.
Engine::Ptr<Engine::UI::Button> TestButton(const char* name, Engine::Transform* parent) {
  return Engine::UI::CreateUIObject(name, parent)->AddComponent<Engine::UI::Button>();
}

// The energy-restore, no-ads, piggy-bank and offline-income providers with their default orders
// over a chain, each window a bare content with its buttons; the piggy bank's and the no-ads
// offer's events and chain clears are written down as they come.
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
    MakeHud();
    noAds.offerUIPrefab = Engine::UI::UITemplate("NoAdsOfferUI", [](GameObject& root) {
      auto window = root.AddComponent<Core::UI::NoAdsOfferUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform());
      window->closeButton = TestButton("Close", window->content->transform());
      window->purchaseButton = TestButton("Purchase", window->content->transform());
      window->gemsText = Engine::UI::CreateUIObject("Gems", window->content->transform())->AddComponent<Engine::UI::Text>();
      window->priceText = Engine::UI::CreateUIObject("Price", window->content->transform())->AddComponent<Engine::UI::Text>();
      window->content->SetActive(false);
    });
    noAds.offerButtonPrefab = Engine::UI::UITemplate("NoAdsOfferButton", [](GameObject& root) {
      root.AddComponent<Core::UI::NoAdsOfferButton>()->button = root.AddComponent<Engine::UI::Button>();
    });
    // A filling bank, so that a hide slides the window out.
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&bank);
    TestSupport::SetBank(bank, 100, 1000);
    piggy.piggyBankUIPrefab = TestSupport::PiggyBankWindowTemplate();
    piggy.piggyBankOpenButtonPrefab = Engine::UI::UITemplate("PiggyBankOpenButton", [](GameObject& root) {
      auto button = root.AddComponent<Core::UI::PiggyBank::PiggyBankOpenButton>();
      button->onScreenUIPanelType = Panel::Top_Right;
      button->openButton = root.AddComponent<Engine::UI::Button>();
      button->openButtonTimerPanel = Engine::UI::CreateUIObject("Timer", root.transform());
      button->openButtonProgressPanel = Engine::UI::CreateUIObject("Progress", root.transform());
    });
    for (Infrastructure::IManualAwakeOwner* p : std::vector<Infrastructure::IManualAwakeOwner*>{&energy, &offline, &noAds, &piggy})
      p->ManualAwake();
    for (IUIChainProvider* p : std::vector<IUIChainProvider*>{&energy, &offline, &noAds, &piggy}) {
      p->AddToChain().Add([this](const IUIChainProvider::AddToChainData& d) { orders.push_back(d.order); });
      p->ClearFromChain().Add([this](IUIChainProvider::ChainUI) { heard.push_back("clear"); });
    }
    chain.allUIChainProviders_Editor = {&energy, &offline, &noAds, &piggy};
    chain.ManualAwake();
    PiggyBankUIProvider::PiggyBankUI_Show.Add([this] { heard.push_back("piggy show"); }, &piggy);
    PiggyBankUIProvider::PiggyBankUI_ShowCompleted.Add([this] { heard.push_back("piggy completed"); }, &piggy);
    PiggyBankUIProvider::PiggyBankUI_Hide.Add([this] { heard.push_back("piggy hide"); }, &piggy);
  }
  void TearDown() override {
    for (auto* event : {&PiggyBankUIProvider::PiggyBankUI_Show, &PiggyBankUIProvider::PiggyBankUI_ShowCompleted,
                        &PiggyBankUIProvider::PiggyBankUI_Hide})
      event->RemoveAll(&piggy);
    chain.allUIChainProviders_Editor.clear();
    UIFixture::TearDown();
    locator.reset();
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
  void OpenNoAds(uint64_t gems = 500) {
    NoAdsOfferUIProvider::Initialize(gems, [this] { ++purchaseRequests; });
    NoAdsOfferUIProvider::Show(gems);
  }
  bool NoAdsShown() const { return noAds.spawnedOfferUI && noAds.spawnedOfferUI->IsShown(); }
  bool PiggyShown() const {
    auto& w = piggy.spawnedPiggyBankUI;
    return w && w->Animation()->content->gameObject()->activeSelf();
  }

  Core::PiggyBank::PiggyBankController bank;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  DemandEnergyRestoreOfferProvider energy;
  OfflineIncomeUIProvider offline;
  NoAdsOfferUIProvider noAds;
  PiggyBankUIProvider piggy;
  UIChainProvider chain;
  std::vector<float> orders;
  std::vector<std::string> heard;
  int purchaseRequests = 0;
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

TEST_F(OfferWindowProvidersTest, EveryOfferWindowQueuesAtItsDefaultOrder) {
  struct Case {
    const char* window;
    std::function<void()> open;
    float order;
  };
  const Case cases[] = {
      {"energy restore", [this] { OpenEnergy(); }, 3.0f},
      {"no ads", [this] { OpenNoAds(); }, 5.5f},
      {"piggy bank", [] { PiggyBankUIProvider::MainUI_Show(); }, 11.0f},
      {"full piggy bank", [] { PiggyBankUIProvider::MainUI_ShowCompleted(); }, 11.0f},
      {"offline income", [this] { OpenOffline(); }, 11.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    orders.clear();
    c.open();
    EXPECT_EQ(orders, std::vector<float>{c.order});
  }
}

TEST_F(OfferWindowProvidersTest, EachHigherOfferInterruptsTheOneBelowAndGivesItsTurnBack) {
  OpenEnergy();
  Advance(1.0);
  OpenNoAds();
  EXPECT_EQ(Current(), &noAds.offerUIPrefab);
  EXPECT_TRUE(NoAdsShown());
  PiggyBankUIProvider::MainUI_Show();
  EXPECT_EQ(Current(), &piggy.piggyBankUIPrefab);
  EXPECT_FALSE(NoAdsShown()) << "interrupted";
  Advance(1.0);
  EXPECT_FALSE(EnergyShown());
  EXPECT_TRUE(PiggyShown());

  PiggyBankUIProvider::MainUI_Hide();
  EXPECT_EQ(Current(), &noAds.offerUIPrefab);
  EXPECT_TRUE(NoAdsShown());
  NoAdsOfferUIProvider::Hide();
  EXPECT_EQ(Current(), &energy.demandEnergyRestoreOfferUIPrefab);
  Advance(1.0);
  EXPECT_TRUE(EnergyShown());
  EXPECT_TRUE(noAds.spawnedOfferUI) << "the no-ads window stays until HideAll";
}

TEST_F(OfferWindowProvidersTest, PiggyBankRaisesItsHideAtTheStartOfTheFadeAndUnblocksAtItsEnd) {
  PiggyBankUIProvider::MainUI_Show();
  EXPECT_EQ(heard, std::vector<std::string>{"piggy show"});
  EXPECT_TRUE(Blocked());
  Advance(1.0);
  auto window = piggy.spawnedPiggyBankUI;

  heard.clear();
  PiggyBankUIProvider::MainUI_Hide();
  EXPECT_EQ(heard, (std::vector<std::string>{"piggy hide", "clear"}));
  EXPECT_EQ(Current(), nullptr);
  EXPECT_TRUE(Blocked()) << "input and interstitials come back only at the end of the fade";
  Advance(0.3);
  EXPECT_TRUE(window) << "still fading out";
  EXPECT_TRUE(Blocked());
  Advance(0.5);
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(window);
}

TEST_F(OfferWindowProvidersTest, TheFullPiggyBankReplacesTheShownFillingOne) {
  PiggyBankUIProvider::OpenButton_Show(false);
  PiggyBankUIProvider::MainUI_Show();
  auto window = piggy.spawnedPiggyBankUI;
  heard.clear();
  PiggyBankUIProvider::MainUI_ShowCompleted();
  EXPECT_EQ(heard, (std::vector<std::string>{"clear", "piggy completed"}));
  EXPECT_EQ(chain.uiChain.size(), 1u) << "the filling entry is gone";
  EXPECT_EQ(piggy.spawnedPiggyBankUI.get(), window.get()) << "one window in both states";
  EXPECT_TRUE(window->buyButton->gameObject()->activeSelf());
  EXPECT_FALSE(window->getButton->gameObject()->activeSelf());
  EXPECT_FALSE(piggy.spawnedPiggyBankOpenButton) << "the full bank is bought in the window";
  PiggyBankUIProvider::MainUI_UpdatePrice("$4.99");
  EXPECT_EQ(window->priceText->text(), "$4.99");
}

TEST_F(OfferWindowProvidersTest, ThePiggyBankButtonOpensTheWindowInItsStateAndClosingBringsItBack) {
  for (bool completed : {false, true}) {
    SCOPED_TRACE(completed);
    heard.clear();
    // The window opens, and the button comes back, in the bank's own state.
    TestSupport::SetBank(bank, completed ? 1000 : 100, 1000);
    PiggyBankUIProvider::OpenButton_Show(completed);
    auto button = piggy.spawnedPiggyBankOpenButton;
    ASSERT_TRUE(button);
    EXPECT_EQ(button->transform()->parent(), PanelOf(Panel::Top_Right));
    EXPECT_EQ(button->openButtonTimerPanel->activeSelf(), completed);
    EXPECT_EQ(button->openButtonProgressPanel->activeSelf(), !completed);

    button->openButton->Press();
    EXPECT_FALSE(piggy.spawnedPiggyBankOpenButton) << "hidden and despawned at once";
    const std::vector<std::string> expected =
        completed ? std::vector<std::string>{"clear", "piggy completed"} : std::vector<std::string>{"piggy show"};
    EXPECT_EQ(heard, expected);
    auto window = piggy.spawnedPiggyBankUI;
    ASSERT_TRUE(window);
    Advance(1.5);  // the window takes presses once the pig has landed
    window->closeButton->Press();
    ASSERT_TRUE(piggy.spawnedPiggyBankOpenButton);
    EXPECT_EQ(piggy.spawnedPiggyBankOpenButton->IsCompleted(), completed);
    EXPECT_EQ(heard.back(), "clear");
    Advance(1.0);
    EXPECT_FALSE(window);
    PiggyBankUIProvider::OpenButton_Hide();
  }
}

TEST_F(OfferWindowProvidersTest, PiggyBankHideAllDropsTheFullStateAndBothParts) {
  PiggyBankUIProvider::OpenButton_Show(true);
  PiggyBankUIProvider::MainUI_ShowCompleted();
  PiggyBankUIProvider::OpenButton_Show(true);
  auto window = piggy.spawnedPiggyBankUI;
  PiggyBankUIProvider::HideAll();
  EXPECT_TRUE(window->getButton->gameObject()->activeSelf());
  EXPECT_FALSE(window->buyButton->gameObject()->activeSelf());
  EXPECT_FALSE(piggy.spawnedPiggyBankOpenButton);
  EXPECT_TRUE(chain.uiChain.empty());
  Advance(1.0);
  EXPECT_FALSE(window);
  EXPECT_FALSE(Blocked());
}

TEST_F(OfferWindowProvidersTest, ANewPiggyBankShowDuringTheFadeGetsAWindowOfItsOwn) {
  PiggyBankUIProvider::MainUI_Show();
  auto fading = piggy.spawnedPiggyBankUI;
  PiggyBankUIProvider::MainUI_Hide();
  PiggyBankUIProvider::MainUI_Show();
  auto shown = piggy.spawnedPiggyBankUI;
  EXPECT_NE(shown.get(), fading.get());
  Advance(1.0);
  EXPECT_FALSE(fading);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(PiggyShown());
  EXPECT_TRUE(Blocked()) << "the shown window keeps its blocks";
}

TEST_F(OfferWindowProvidersTest, TheNoAdsOfferIsKeptWhenHiddenAndRemovedByHideAll) {
  OpenNoAds(1'500);
  auto window = noAds.spawnedOfferUI;
  EXPECT_EQ(window->gemsText->text(), "+" + SimpleTypeExtentions::FormatToBigNumber(1'500));
  NoAdsOfferUIProvider::SetPrice("$2.99");
  EXPECT_EQ(window->priceText->text(), "$2.99");
  NoAdsOfferUIProvider::Initialize(2'000, nullptr);
  EXPECT_EQ(noAds.spawnedOfferUI.get(), window.get()) << "made once";

  window->closeButton->Press();
  EXPECT_FALSE(NoAdsShown());
  EXPECT_EQ(heard, std::vector<std::string>{"clear"});
  EXPECT_EQ(noAds.spawnedOfferUI.get(), window.get());
  NoAdsOfferUIProvider::Show(3'000);
  EXPECT_TRUE(NoAdsShown());
  EXPECT_EQ(window->gemsText->text(), "+" + SimpleTypeExtentions::FormatToBigNumber(3'000)) << "set again on its turn";

  NoAdsOfferUIProvider::ShowButton();
  auto button = noAds.spawnedOfferButton;
  ASSERT_TRUE(button);
  EXPECT_EQ(button->transform()->parent(), PanelOf(Panel::Down_Left));
  EXPECT_TRUE(button->IsShown());
  NoAdsOfferUIProvider::ShowButton();
  EXPECT_EQ(noAds.spawnedOfferButton.get(), button.get());
  NoAdsOfferUIProvider::HideButton();
  EXPECT_FALSE(button->IsShown());
  EXPECT_TRUE(noAds.spawnedOfferButton) << "hidden, not removed";

  NoAdsOfferUIProvider::HideAll();
  EXPECT_FALSE(noAds.spawnedOfferUI);
  EXPECT_FALSE(noAds.spawnedOfferButton);
  EXPECT_TRUE(chain.uiChain.empty());
  Step();
  EXPECT_FALSE(window);
  EXPECT_FALSE(button);
}

TEST_F(OfferWindowProvidersTest, TheNoAdsPurchaseAsksOnlyOnline) {
  SetOnline(true);
  OpenNoAds();
  auto& purchase = *noAds.spawnedOfferUI->purchaseButton;
  purchase.Press();
  EXPECT_EQ(purchaseRequests, 1);
  SetOnline(false);
  purchase.Press();
  EXPECT_EQ(purchaseRequests, 1) << "offline the window warns instead";
}

TEST_F(OfferWindowProvidersTest, NoAdsAndPiggyBankDoNothingWithoutTheirParts) {
  NoAdsOfferUIProvider::Show(100);
  NoAdsOfferUIProvider::Hide();
  NoAdsOfferUIProvider::HideButton();
  NoAdsOfferUIProvider::SetPrice("$1");
  NoAdsOfferUIProvider::HideAll();
  PiggyBankUIProvider::MainUI_Hide();
  PiggyBankUIProvider::MainUI_UpdatePrice("$1");
  PiggyBankUIProvider::OpenButton_Hide();
  EXPECT_TRUE(orders.empty()) << "no window, nothing queued";
  EXPECT_TRUE(heard.empty()) << "no clear and no piggy-bank hide";
  EXPECT_FALSE(noAds.spawnedOfferUI);
}

}  // namespace

namespace {

TEST(OfflineIncomeTimeText, TheTwoLargestUnitsOfTheTimeAway) {
  Core::UI::OfflineIncome::OfflineIncomeTimeTextProvider provider;
  const struct {
    int64_t seconds;
    const char* text;
  } cases[] = {{3600, "1h 0m"},          {3599, "59m 59s"},          {86400, "1d 0h"},
               {2 * 86400 + 5 * 3600 + 600, "2d 5h"}, {3 * 3600 + 20 * 60 + 15, "3h 20m"}, {12 * 60 + 5, "12m 5s"}};
  for (const auto& c : cases)
    EXPECT_EQ(provider.GetText(Engine::TimeSpan(c.seconds * Engine::TicksPerSecond)), c.text) << c.seconds;
  EXPECT_EQ(provider.timerTextFormat, "{3} {0} {1} {2}") << "every call starts from the full template";
}

}  // namespace

TEST_F(OfferWindowProvidersTest, AClaimShowsTheTimeAwayAndClosesHalfwayThroughItsFirstEffect) {
  offline.offlineIncomeUIPrefab = Engine::UI::UITemplate("OfflineIncomeUI_bars", [](GameObject& root) {
    auto window = root.AddComponent<Core::UI::OfflineIncome::OfflineIncomeUI>();
    window->content = Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
    window->content->gameObject()->SetActive(false);
    window->offlineTimeInfoText = Engine::UI::CreateUIObject("Time", root.transform())->AddComponent<Engine::UI::Text>();
    window->offlineTimeTextFormat = "Away {0}";
    window->offlineTimeTextProvider = root.AddComponent<Core::UI::OfflineIncome::OfflineIncomeTimeTextProvider>();
    auto button = TestButton("Free", window->content->transform());
    auto bar = button->gameObject()->AddComponent<Core::UI::OfflineIncome::OfflineIncomeItemBar>();
    bar->type = Core::Offers::OfflineIncomeItemType::Free;
    bar->button = button;
    auto burst = Engine::UI::CreateUIObject("Burst", button->transform())->AddComponent<Engine::ParticleSystem>();
    burst->main.duration = 1.0f;
    bar->collectVfx = {burst};
    bar->hideOnCollected = {Engine::UI::CreateUIObject("Amount", button->transform())};
    window->bars = {bar};
  });
  Core::Offers::OfflineIncomeFreeItem free;
  Core::Offers::OfflineIncomeData data;
  data.offlineTime = Engine::TimeSpan(2 * 3600 * Engine::TicksPerSecond);
  data.items = {Engine::Ptr<Core::Offers::OfflineIncomeItem>(&free)};
  OfflineIncomeUIProvider::Initialize(data);
  OfflineIncomeUIProvider::Show();
  auto window = offline.spawnedOfflineIncomeUI;
  ASSERT_TRUE(window);
  EXPECT_EQ(window->offlineTimeInfoText->text(), "Away 2h 0m");
  auto bar = window->bars[0];
  bar->OnSelectedCallback(UICallback::Success);
  EXPECT_TRUE(bar->collectVfx[0]->isPlaying());
  Advance(0.45);
  EXPECT_TRUE(Blocked()) << "still open before half the effect";
  EXPECT_FALSE(bar->hideOnCollected[0]->activeSelf()) << "the amount has shrunk away";
  Advance(0.1);
  EXPECT_FALSE(Blocked()) << "closing";
}
