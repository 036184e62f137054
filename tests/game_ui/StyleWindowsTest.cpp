/*
 * Follows the two windows in which a style is picked, one for equipment and one for a business,
 * from opening to applying by the plain button, with gems or after a rewarded video. The
 * providers' static events are written down as short strings such as "preview 1" and "applied 3",
 * so a whole run can be compared as a list. The equipment window goes once a style is applied,
 * while the business window is only hidden and used again. In both, the third bar is the rewarded
 * one. The gem balance and the shop come from the base fixture; the shop switch and the network
 * state are global, so they are set before a window opens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Http.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUIProvider.h"
#include "game/Core/UI/Shop/GemOfferUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "test_support/GemOfferWindow.h"
#include "sdk/OrvantaAds.h"
#include "test_support/SimulatedAdverts.h"
#include "test_support/StyleWindow.h"
#include "test_support/WorldFixture.h"
#include "GemShopFixture.h"

namespace {

namespace Svc = Infrastructure::Services;
using Core::UI::Providers::BusinessVisualSelectionUIProvider;
using Core::UI::Providers::StuffVisualSelectionUIProvider;
using Infrastructure::Currencies::CurrencyType;

// Both style windows behind their providers, with a shop whose gem offer sells the given packs.
class StyleWindowsTest : public UITest::GemShopFixture {
 protected:
  void SetUp() override {
    GemShopFixture::SetUp();
    // The switch is static and one test below ends with it off, so it is turned on again for each
    // test.
    Core::Shop::ShopController::IsShopEnabled = true;
    stuffWindow = std::make_unique<TestSupport::StyleWindow>(stuff, Engine::Ptr<Engine::DataAsset>(&looks));
    stuff.stuffVisualSelectionUIPrefab = TestSupport::StyleWindowTemplate(3, true);
    looks.businessVisualSelectionUIPrefab = TestSupport::BusinessStyleWindowTemplate(3, true);
    looks.ManualAwake();
    // Packs of 5 and 10 gems. With 3 gems in hand and a price of 15, not even the larger one is
    // enough the first time.
    MakeShop({5, 10});
    // TearDown removes these by position, so the order of adding matters: in both lists index 0 is
    // the preview event and index 1 the applied event.
    heard.push_back(StuffVisualSelectionUIProvider::OnStuffUpgradeSelected.Add([this](StyleType s) { Heard("preview", s); }));
    heard.push_back(StuffVisualSelectionUIProvider::OnStuffUpgradeApplied.Add([this](StyleType s) { Heard("applied", s); }));
    heardLooks.push_back(
        BusinessVisualSelectionUIProvider::OnBusinessVisualSelectionUpdate.Add([this](StyleType s) { Heard("preview", s); }));
    heardLooks.push_back(
        BusinessVisualSelectionUIProvider::OnBusinessVisualSelectionComplete.Add([this](StyleType s) { Heard("applied", s); }));
  }
  // The events are static and the listeners capture this fixture, so they have to come off before
  // it is destroyed.
  void TearDown() override {
    StuffVisualSelectionUIProvider::OnStuffUpgradeSelected.Remove(heard[0]);
    StuffVisualSelectionUIProvider::OnStuffUpgradeApplied.Remove(heard[1]);
    BusinessVisualSelectionUIProvider::OnBusinessVisualSelectionUpdate.Remove(heardLooks[0]);
    BusinessVisualSelectionUIProvider::OnBusinessVisualSelectionComplete.Remove(heardLooks[1]);
    stuffWindow.reset();
    GemShopFixture::TearDown();
  }
  // The number is the enum's own value; Style_1 gives "preview 1".
  void Heard(const char* what, StyleType s) { events.push_back(std::string(what) + " " + std::to_string(static_cast<int>(s))); }

  // An upgrade offering three styles; the second brings no income.
  Core::UI::StuffVisualSelectionUI* OpenStuff() {
    // In each entry the first number is the income and the second the stars, as the bars draw
    // them. The closing 1 is the default style, which the window selects and previews as it opens.
    StuffVisualSelectionUIProvider::StuffUpgradeStart({{StyleType::Style_1, 1500, 2, nullptr},
                                                       {StyleType::Style_2, 0, 3, nullptr},
                                                       {StyleType::Style_3, 40, 7, nullptr}},
                                                      1);
    // The window is already up when the start call returns, so no frame has to pass.
    return stuffWindow->Window();
  }
  Core::UI::BusinessVisualSelection::BusinessVisualSelectionUI* OpenLooks() {
    // Here the styles go in through Init and the window opens through a separate Show. No default
    // style is passed, and opening previews nothing.
    BusinessVisualSelectionUIProvider::Init({{StyleType::Style_1, nullptr}, {StyleType::Style_2, nullptr}, {StyleType::Style_3, nullptr}});
    BusinessVisualSelectionUIProvider::Show();
    return looks.spawnedBusinessVisualSelectionUI.get();
  }
  // Completes the open gem offer's purchase of `gems`, which the store has just granted.
  void BuyOfferedPack(uint64_t gems) {
    // A failed ASSERT leaves only this helper, so the purchase is skipped but the calling test
    // runs on.
    ASSERT_TRUE(shop->spawnedGemOfferUI && shop->spawnedGemOfferUI->IsDisplayed()) << "the gem offer opens";
    BuyPack(gems);
  }
  static bool Outlined(const Engine::Ptr<Core::UI::BusinessVisualSelection::BusinessVisualBar>& bar) {
    return bar->selectionOutline->gameObject()->activeSelf();
  }

  StuffVisualSelectionUIProvider stuff;
  BusinessVisualSelectionUIProvider looks;
  // Built on the providers above and declared after them, so it is destroyed before them even
  // without the reset in TearDown.
  std::unique_ptr<TestSupport::StyleWindow> stuffWindow;
  std::vector<std::string> events;
  std::vector<Engine::SubscriptionId> heard, heardLooks;
};

TEST_F(StyleWindowsTest, TheEquipmentWindowDrawsItsBarsPreviewsTheDefaultStyleAndIgnoresTheSelectedStylePressedAgain) {
  auto* window = OpenStuff();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsShown());
  // The expected texts, in the order of the styles offered by OpenStuff: 1500 is shortened to 1.5k
  // and an income of 0 is drawn as a dash.
  const struct {
    const char* money;
    const char* stars;
  } drawn[] = {{"1.5k", "2"}, {"-", "3"}, {"40", "7"}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(window->visualBars[i]->moneyText->text(), drawn[i].money);
    EXPECT_EQ(window->visualBars[i]->starsText->text(), drawn[i].stars);
    EXPECT_EQ(window->visualBars[i]->selectionOutline->gameObject()->activeSelf(), i == 0) << "the default style, 1";
  }
  EXPECT_EQ(events, std::vector<std::string>{"preview 1"});
  stuffWindow->PressStyle(0);
  EXPECT_EQ(events, std::vector<std::string>{"preview 1"}) << "the selected style pressed again";
  stuffWindow->PressStyle(1);
  EXPECT_FALSE(window->visualBars[0]->selectionOutline->gameObject()->activeSelf());
  // Style 2 is already selected, so applying it adds "applied 2" without a second preview.
  window->visualBars[1]->applyButton->Press();
  EXPECT_EQ(events, (std::vector<std::string>{"preview 1", "preview 2", "applied 2"}));
  EXPECT_FALSE(stuff.spawnedStuffVisualSelectionUI) << "the window goes once applied";
  // Counts applied choices, not previews: two previews and one apply make 1.
  EXPECT_EQ(globalData.saveData->upgradeVisualSelectedCount.value(), 1);
}

TEST_F(StyleWindowsTest, TheBusinessWindowHighlightsItsFirstBarWithoutSelectingItAndShowsTheLineWithTheShopDisabled) {
  // Both passes use the same window object, so the second also shows that opening it again clears
  // the selection and lays out the rewarded bar anew.
  for (bool shopOn : {true, false}) {
    SCOPED_TRACE(shopOn ? "shop enabled" : "shop disabled");
    Core::Shop::ShopController::IsShopEnabled = shopOn;
    events.clear();
    auto* window = OpenLooks();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsShown());
    // The pointer cast gives null for a plain bar, which the assertion below catches.
    auto* rewarded = dynamic_cast<Core::UI::BusinessVisualSelection::RvBusinessVisualBar*>(window->visualBars[2].get());
    ASSERT_NE(rewarded, nullptr);
    EXPECT_EQ(rewarded->gemsApplyButton->gameObject()->activeSelf(), shopOn);
    EXPECT_EQ(rewarded->line->activeSelf(), !shopOn);
    EXPECT_TRUE(Outlined(window->visualBars[0]));
    // Outline and selection are separate here: bar 0 is outlined while the selected style is still
    // None. That is why the first press on it counts as a change and is announced.
    EXPECT_TRUE(window->IsStyleAlreadySelected(StyleType::None));
    EXPECT_TRUE(events.empty()) << "nothing previewed on show";
    window->visualBars[0]->selectButton->Press();
    window->visualBars[0]->selectButton->Press();
    EXPECT_EQ(events, std::vector<std::string>{"preview 1"}) << "the first press selects it, the second does nothing";
    window->visualBars[1]->selectButton->Press();
    EXPECT_FALSE(Outlined(window->visualBars[0]));
    EXPECT_TRUE(Outlined(window->visualBars[1]));
    window->visualBars[1]->applyButton->Press();
    EXPECT_EQ(events, (std::vector<std::string>{"preview 1", "preview 2", "applied 2"}));
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(looks.spawnedBusinessVisualSelectionUI.get(), window) << "kept for the next choice";
  }
}

// The gems button of either window's rewarded bar: the price is the skip price, 15 gems.
TEST_F(StyleWindowsTest, GemsPayExactlyTheSkipPriceAndTheGemOfferPaysOnlyWhenTheBalanceThenCoversIt) {
  struct Window {
    const char* name;
    // Opens the window and returns the gems button of its rewarded bar.
    std::function<Engine::UI::Button*()> open;
    // The equipment window is destroyed after an apply, so its provider is asked; the business
    // window stays in memory and can be asked itself.
    std::function<bool()> shown;
  };
  const Window windows[] = {
      {"equipment",
       [this] {
         auto* w = OpenStuff();
         // A cast to a reference throws std::bad_cast if the third bar is not a rewarded one, so
         // the test fails here and not on a null pointer.
         return dynamic_cast<Core::UI::RvStuffVisualBar&>(*w->visualBars[2]).gemsApplyButton.get();
       },
       [this] { return StuffVisualSelectionUIProvider::IsShowed(); }},
      {"business",
       [this] {
         auto* w = OpenLooks();
         return dynamic_cast<Core::UI::BusinessVisualSelection::RvBusinessVisualBar&>(*w->visualBars[2]).gemsApplyButton.get();
       },
       [this] { return looks.spawnedBusinessVisualSelectionUI->IsShown(); }},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(w.name);
    // Exactly the price: paid at once, 0 left.
    events.clear();
    // The boundary case: 15 - 15 = 0, so a balance equal to the price is enough and no offer
    // opens.
    currency.SetValue(CurrencyType::Gem, 15);
    w.open()->Press();
    EXPECT_EQ(currency.GetValue(CurrencyType::Gem), 0u);
    EXPECT_EQ(events.back(), "applied 3");
    EXPECT_FALSE(w.shown());

    // Short: the gem offer; declined, or a pack that still falls short, takes nothing and the window stays.
    events.clear();
    currency.SetValue(CurrencyType::Gem, 3);
    // The same button is pressed three times below; the pointer stays good because the window
    // remains open until the last purchase.
    Engine::UI::Button* gems = w.open();
    gems->Press();
    ASSERT_TRUE(shop->spawnedGemOfferUI && shop->spawnedGemOfferUI->IsDisplayed());
    shop->spawnedGemOfferUI->closeButton->Press();
    // Gives the declined offer time to close before the button is pressed again.
    Advance(1.0);
    EXPECT_EQ(currency.GetValue(CurrencyType::Gem), 3u);
    EXPECT_TRUE(w.shown()) << "declined";
    gems->Press();
    // 3 + 10 = 13, still below 15: the gems bought are kept, but nothing is applied.
    BuyOfferedPack(10);
    EXPECT_EQ(currency.GetValue(CurrencyType::Gem), 13u) << "nothing taken";
    EXPECT_TRUE(w.shown());
    // The list may be empty, as the business window previews nothing on opening, and back() must
    // not be called on an empty vector.
    EXPECT_TRUE(events.empty() || events.back() != "applied 3");

    // A second offer whose pack covers the price: taken, applied.
    gems->Press();
    // 13 + 10 = 23 covers the price, and 23 - 15 = 8 is left.
    BuyOfferedPack(10);
    EXPECT_EQ(currency.GetValue(CurrencyType::Gem), 8u);
    EXPECT_EQ(events.back(), "applied 3");
    EXPECT_FALSE(w.shown());
  }
}

TEST_F(StyleWindowsTest, ARewardedApplyOfflineShowsTheWarningAndKeepsTheWindowOpen) {
  // Set before the press, because only the rewarded bar depends on the network.
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
  auto* window = OpenStuff();
  window->visualBars[2]->applyButton->Press();
  EXPECT_TRUE(StuffVisualSelectionUIProvider::IsShowed());
  EXPECT_EQ(events, std::vector<std::string>{"preview 1"}) << "nothing applied";
  // Applying also closes the equipment window before the business window is opened.
  window->visualBars[0]->applyButton->Press();  // a plain bar needs no network
  // Drops the equipment window's events, so an empty list below speaks for the business window
  // alone.
  events.clear();
  auto* business = OpenLooks();
  ASSERT_TRUE(business->IsShown());
  business->visualBars[2]->applyButton->Press();
  EXPECT_TRUE(business->IsShown());
  EXPECT_TRUE(events.empty()) << "nothing applied";
}

TEST_F(StyleWindowsTest, ARewardedApplyOnlineTakesTheStyleOnceTheVideoHasPlayed) {
  TestSupport::PrepareSimulatedAdverts();
  auto ads = std::make_shared<Svc::AdsProvider>();
  ads->OnServiceCreated();
  // Init comes after the simulated adverts and the ads provider are in place. The wait below then
  // ends as soon as a rewarded video has been fetched, and the test stops if none arrives within
  // its limit of 5.0.
  OrvantaSpace::OrvantaAds::Init();
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(RunUntil([] { return OrvantaSpace::OrvantaAds::rewardedFetched; }, 5.0));
  auto* window = OpenStuff();
  window->visualBars[2]->applyButton->Press();
  EXPECT_TRUE(StuffVisualSelectionUIProvider::IsShowed()) << "while the video plays";
  // The length comes from the advert settings with 2 s to spare, so the test still fits if the
  // setting changes.
  Advance(Engine::Devices::AdMediation::settings().showSeconds + 2.0);
  EXPECT_EQ(events, (std::vector<std::string>{"preview 1", "applied 3"}));
  // The balance was 0 from the start, so the style cannot have been paid for with gems.
  EXPECT_EQ(currency.GetValue(CurrencyType::Gem), 0u) << "no gems for a watched video";
  // The world is taken down while the ads provider still exists; then the provider goes, and last
  // its static state is reset for the tests that follow.
  world.reset();
  ads.reset();
  Svc::AdsProvider::ResetForNewRun();
}

}  // namespace
