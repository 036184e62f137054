// The real game online in the hot dog truck, with the phone's store: the autopilot plays until the
// truck's tables have given nine stars and the shop button shows; the player opens the shop with a
// tap and buys, by taps on its cards, the first gem pack (paid twice, the first purchase), a money
// pack for gems (then sold out) and the first income multiplier. The game closes and reopens: the
// button is back once the store is ready, the pack still sold out, the multiplier still applied.
// Then, with the gems spent, a money-boost popup's gem button sells a gem pack through the gem
// offer window and takes its 15 gems from it to pay the boost.
//
// The real game from a fresh phone, online, with the simulated store selling the content's
// products and the publisher serving a piggy bank that starts with the truck's first area and
// fills to the next area's cost: the player plays the truck by the joystick and answers windows
// only by taps on their buttons. 80 s after that area the bank comes, filled by the bills the
// player collects; full, its window opens and the player buys it (its money and 100 gems) and
// breaks the pig. After the first interstitial the no-ads offer's button comes and its window
// pops up; the player buys it. Reopened, the bank is gone, and neither the offer nor an
// interstitial comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TruckFixture.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/WindowTapper.h"
#include "content/LoopbackPublisher.h"
#include "content/Progression.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/AdMediation.h"
#include "engine/devices/InAppStore.h"
#include "engine/input/Input.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Products/ModifiersProductsHelper.h"
#include "game/Core/Offers/NoAds/NoAdsOffer.h"
#include "game/Core/PiggyBank/PiggyBankController.h"
#include "game/Core/RvPlacements/RvMoneyBoost.h"
#include "game/Core/Shop/IncomeMultiplierShopOffer.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/Shop/ShopItemsBar.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/Stars/Star.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Core/UI/Offers/NoAdsOfferButton.h"
#include "game/Core/UI/Offers/NoAdsOfferUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankBoughtUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankOpenButton.h"
#include "game/Core/UI/PiggyBank/PiggyBankUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUIProvider.h"
#include "game/Core/UI/Shop/GemOfferUI.h"
#include "game/Core/UI/Shop/ShopButton.h"
#include "game/Core/UI/Shop/ShopItemUI.h"
#include "game/Core/UI/Shop/ShopUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/UIProvider/NoAdsOfferUIProvider.h"
#include "game/Core/UI/UIProvider/PiggyBankUIProvider.h"

namespace PlayTest {
namespace {

using Core::IAP::ProductKey;
using Core::UI::Providers::ShopUIProvider;

class ShopPlay : public TruckFixture {
 protected:
  void SetUp() override {
    TruckFixture::SetUp();
    Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
    withStore = true;
    // The shipped configuration without the piggy bank and the no-ads offer, whose popups would
    // come up over the shop (they are played in the test below), and without the daily pass, whose
    // level the shop's money can complete and whose reward window would come up over it too.
    auto config = Engine::Json::Parse(Content::LoopbackPublisher::SecondAnswer(), "served config");
    if (!config) return;
    (*config)["game_config"]["PiggyBankData"] = R"({"isEnabled":false})";
    (*config)["game_config"]["NoAdsData"] = R"({"isEnabled":false})";
    (*config)["game_config"]["DailyPassData"] = R"({"isEnable":false})";
    servedConfig = Engine::Json::Dump(*config);
  }
  App::Autopilot::Settings quiet{.statusEvery = 0.0};
};

Core::UI::ShopButton* ShopPlayButton() {
  auto* provider = ShopUIProvider::Instance;
  auto* button = provider ? provider->spawnedShopButton.get() : nullptr;
  return button && button->gameObject()->activeInHierarchy() ? button : nullptr;
}
Core::UI::ShopUI* ShopPlayWindow() {
  auto* provider = ShopUIProvider::Instance;
  auto* window = provider ? provider->spawnedShopUI.get() : nullptr;
  return window && window->IsDisplayed() ? window : nullptr;
}
// The card of the shop's rows that sells the product of that name.
Core::UI::Shop::ShopItemUI* ShopPlayCard(const std::string& product) {
  auto* window = ShopPlayWindow();
  if (!window) return nullptr;
  for (const auto& bar : window->currencyItemBars)
    for (size_t i = 0; bar && i < bar->shopItems.size() && i < bar->productsData.size(); ++i)
      if (bar->productsData[i] && bar->productsData[i]->name() == product) return bar->shopItems[i].get();
  return nullptr;
}
bool ShopPlayAny(const std::vector<Engine::Ptr<Engine::GameObject>>& objects) {
  for (const auto& go : objects)
    if (go && go->activeInHierarchy()) return true;
  return false;
}
float ShopPlayIncome() { return Content::PlayerStatsOfTheRun().incomeMultiplierStat->StatValue(); }
Core::UI::RvMoneyBoostUI* ShopPlayBoostWindow() {
  auto* provider = Core::UI::Providers::RvMoneyBoostUIProvider::Instance;
  return provider ? provider->spawnedRvMoneyBoostUI.get() : nullptr;
}
Core::UI::GemOfferUI* ShopPlayGemOffer() {
  auto* provider = ShopUIProvider::Instance;
  return provider ? provider->spawnedGemOfferUI.get() : nullptr;
}
ProductKey ShopPlayOwnedMultiplier() {
  auto* helper = Service::Get<Core::IAP::ModifiersProductsHelper>();
  return helper ? helper->CurrentProduct() : ProductKey::None;
}

TEST_F(ShopPlay, ShopPurchasesKeptAcrossRestart) {
  BootToTruck();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(ShopPlayButton()) << "a new player has no shop";
  {
    App::Autopilot pilot(*world, quiet);
    ASSERT_TRUE(Play(pilot, [] { return ShopPlayButton() != nullptr; }, 1500.0)) << pilot.StatusLine();
    // The ninth star ends a level: the autopilot answers its window and lets go once nothing has
    // come up for a few seconds.
    double quietSince = -1.0;
    ASSERT_TRUE(Play(pilot,
                     [&] {
                       const bool busy = StarsAbout() > 0 ||
                                         Core::UI::Providers::LevelUpsUIProvider::IsChoiceWindowShowed() ||
                                         Engine::Devices::AdMediation::FullScreenShowing() || ShopPlayWindow();
                       if (busy) quietSince = -1.0;
                       else if (quietSince < 0.0) quietSince = Engine::Time::time();
                       return quietSince >= 0.0 && Engine::Time::time() - quietSince > 5.0;
                     },
                     120.0));
  }
  EXPECT_GE(hero->LevelController()->CurrentProgress(), 9);
  EXPECT_TRUE(Core::Shop::ShopController::IsShopEnabled);
  ASSERT_TRUE(RunUntil([] { return Core::IAP::IAPProvider::IsInitialized(); }, 20.0)) << "the store opens";
  Advance(1.0);
  CloseAdverts();
  if (HasFatalFailure()) return;

  // The player opens the shop: it takes its turn in the popup chain with its first-purchase marks.
  Tap(ShopPlayButton()->button.get());
  ASSERT_TRUE(RunUntil([] { return ShopPlayWindow() != nullptr; }, 5.0)) << "the shop opens";
  Advance(1.0);
  auto* gemsCard = ShopPlayCard("Fistful_of_Gems");
  ASSERT_TRUE(gemsCard);
  EXPECT_TRUE(ShopPlayAny(gemsCard->onFirstPurchaseBonusShow)) << "the doubled pack shows its bonus";

  // The first gem pack, on the store: twice its gems, and the marks go.
  const uint64_t gemsBefore = money->GetValue(CurrencyType::Gem);
  Tap(gemsCard->purchaseButton.get());
  ASSERT_TRUE(RunUntil([&] { return money->GetValue(CurrencyType::Gem) == gemsBefore + 160; }, 10.0))
      << "80 gems twice, now " << money->GetValue(CurrencyType::Gem) - gemsBefore;
  EXPECT_FALSE(ShopPlayAny(gemsCard->onFirstPurchaseBonusShow));

  // A money pack for 20 gems pays money and sells out.
  auto* moneyCard = ShopPlayCard("Pile_of_Money");
  ASSERT_TRUE(moneyCard);
  const uint64_t moneyBefore = Balance();
  const uint64_t gemsHeld = money->GetValue(CurrencyType::Gem);
  // The gems' reward flies into the counter first; the player taps once the shop answers again.
  ASSERT_TRUE(RunUntil([&] { return ShopPlayWindow() && moneyCard->purchaseButton->IsInteractable(); }, 10.0))
      << "the shop is still up";
  Tap(moneyCard->purchaseButton.get());
  EXPECT_EQ(money->GetValue(CurrencyType::Gem), gemsHeld - 20);
  ASSERT_TRUE(RunUntil([&] { return Balance() > moneyBefore; }, 3.0));
  EXPECT_TRUE(ShopPlayAny(moneyCard->onSoldOutShow)) << "sold out until the refresh";

  // The first income multiplier, on the store: the shop closes and the income stat carries it.
  ASSERT_TRUE(ShopPlayWindow());
  auto* multiplier = ShopPlayWindow()->moneyMultiplierOffer.get();
  ASSERT_TRUE(multiplier && multiplier->content->activeInHierarchy());
  ASSERT_TRUE(multiplier->currentProductData);
  EXPECT_EQ(multiplier->currentProductData->key, ProductKey::Income_Multiplier_x1_5);
  const float incomeBefore = ShopPlayIncome();
  Tap(multiplier->purchaseButton.get());
  ASSERT_TRUE(RunUntil([] { return ShopPlayOwnedMultiplier() == ProductKey::Income_Multiplier_x1_5; }, 10.0));
  EXPECT_NEAR(ShopPlayIncome(), incomeBefore * 1.5f, 0.01f);
  ASSERT_TRUE(RunUntil([] { return !ShopPlayWindow(); }, 3.0)) << "a bought multiplier closes the shop";
  Advance(1.0);
  Tap(ShopPlayButton()->button.get());
  ASSERT_TRUE(RunUntil([] { return ShopPlayWindow() != nullptr; }, 5.0));
  EXPECT_EQ(ShopPlayWindow()->moneyMultiplierOffer->currentProductData->key, ProductKey::Income_Multiplier_x2)
      << "the card offers the next one";
  Tap(ShopPlayWindow()->closeButton.get());
  ASSERT_TRUE(RunUntil([] { return !ShopPlayWindow(); }, 3.0));
  const float incomeWithMultiplier = ShopPlayIncome();

  // Reopened: the button comes back once the store is ready, the pack is still sold out and the
  // multiplier still applies.
  Advance(2.0);
  Reopen(60.0, true);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(RunUntil([] { return ShopPlayButton() != nullptr; }, 30.0)) << "the button is back";
  EXPECT_TRUE(Core::IAP::IAPProvider::IsInitialized());
  EXPECT_EQ(ShopPlayOwnedMultiplier(), ProductKey::Income_Multiplier_x1_5);
  EXPECT_NEAR(ShopPlayIncome(), incomeWithMultiplier, 0.01f);
  Advance(1.0);
  CloseAdverts();
  if (HasFatalFailure()) return;
  Tap(ShopPlayButton()->button.get());
  ASSERT_TRUE(RunUntil([] { return ShopPlayWindow() != nullptr; }, 5.0));
  ASSERT_TRUE(ShopPlayCard("Pile_of_Money"));
  EXPECT_TRUE(ShopPlayAny(ShopPlayCard("Pile_of_Money")->onSoldOutShow));
  EXPECT_FALSE(ShopPlayAny(ShopPlayCard("Fistful_of_Gems")->onFirstPurchaseBonusShow)) << "the bonus is used up";

  // With the shop unlocked a money-boost popup shows its gem button beside the video button. The
  // player first spends the gems on energy packs, 10 each.
  auto* energyCard = ShopPlayCard("Demand_Tier_1");
  ASSERT_TRUE(energyCard);
  for (int taps = 0; money->GetValue(CurrencyType::Gem) >= 15 && taps < 60; ++taps) Tap(energyCard->purchaseButton.get());
  const uint64_t gemsLeft = money->GetValue(CurrencyType::Gem);
  ASSERT_LT(gemsLeft, 15u);
  Tap(ShopPlayWindow()->closeButton.get());
  ASSERT_TRUE(RunUntil([] { return !ShopPlayWindow(); }, 3.0));
  // The popups the shop held back take their turn now; the player closes them.
  {
    App::WindowTapper popups(*world);
    double quietSince = -1.0;
    ASSERT_TRUE(RunUntil(
        [&] {
          const bool waiting = popups.Frame(Engine::Time::time(), {});
          if (waiting) quietSince = -1.0;
          else if (quietSince < 0.0) quietSince = Engine::Time::time();
          return quietSince >= 0.0 && Engine::Time::time() - quietSince > 3.0;
        },
        30.0));
  }
  Engine::Ptr<RvMoneyBoost> boost;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& out : Engine::FindObjectsOfType<RvMoneyBoost>())
          if (out->IsOut()) boost = out;
        return boost != nullptr;
      },
      90.0))
      << "a money boost grows in";
  Advance(1.0);
  Engine::Vector3 at = boost->transform()->position();
  at.y = 0.0f;
  const bool walked = WalkTo(*hero, at, 20.0, 0.3f);
  ASSERT_TRUE(walked) << "hero at " << hero->transform()->position().x << "," << hero->transform()->position().z << " boost at " << at.x
                      << "," << at.z << " out " << boost->IsOut() << " window " << (ShopPlayBoostWindow() != nullptr)
                      << " work " << hero->IsWork();
  ASSERT_TRUE(RunUntil([] { return ShopPlayBoostWindow() && ShopPlayBoostWindow()->content->activeSelf(); }, 3.0));
  auto* popup = ShopPlayBoostWindow();
  ASSERT_TRUE(popup->gemApplyButton && popup->gemApplyButton->gameObject()->activeInHierarchy()) << "the gem button shows";
  EXPECT_TRUE(popup->applyButton->gameObject()->activeInHierarchy()) << "beside the video button";
  const uint64_t boostMoney = boost->totalMoneyAmount;
  const uint64_t moneyBeforeBoost = Balance();
  Advance(1.0);
  // Short of gems, the tap opens the gem offer window, which sells a pack on the store.
  Tap(popup->gemApplyButton.get());
  ASSERT_TRUE(RunUntil([] { return ShopPlayGemOffer() && ShopPlayGemOffer()->IsDisplayed(); }, 3.0)) << "the gem offer opens";
  EXPECT_EQ(Balance(), moneyBeforeBoost) << "nothing is paid yet";
  const uint64_t packGems = Core::UI::GemOfferUI::GemsOf(*ShopPlayGemOffer()->CurrentProduct());
  Advance(1.0);
  Tap(ShopPlayGemOffer()->purchaseButtons.front().get());
  ASSERT_TRUE(RunUntil([&] { return Balance() >= moneyBeforeBoost + boostMoney; }, 10.0)) << "the boost is paid";
  EXPECT_EQ(money->GetValue(CurrencyType::Gem), gemsLeft + packGems - 15) << "the popup took its 15 gems";
  EXPECT_TRUE(RunUntil([] { return !ShopPlayBoostWindow(); }, 5.0)) << "the popup closes";
}

}  // namespace
}  // namespace PlayTest

namespace PlayTest {
namespace {

using Core::Offers::NoAdsOffer;
using Core::PiggyBank::PiggyBankController;
using Core::UI::Providers::NoAdsOfferUIProvider;
using Core::UI::Providers::PiggyBankUIProvider;
using Engine::Devices::AdMediation;

constexpr const char* kPiggyPlayArea = "H1_SA_Truck";
constexpr const char* kPiggyPlayPurchasePlace = "currency_income_in_app_purchase";

// The shipped configuration with the bank started by the truck's first area and a target of the
// next area's cost, and the first interstitial of a new installation a minute after the start.
std::string PiggyPlayConfig() {
  auto config = Engine::Json::Parse(Content::LoopbackPublisher::SecondAnswer(), "served config");
  if (!config) return {};
  (*config)["game_config"]["PiggyBankData"] =
      std::string(R"({"isEnabled":true,"firstShowAfterArea":")") + kPiggyPlayArea + R"(","moneyTargetCoef":1})";
  auto& ads = (*config)["ad_config"];
  ads["after_first_start"] = 60;
  ads["after_start"] = 5;
  ads["between_interstitial"] = 25;
  ads.erase("additional_time_settings");
  return Engine::Json::Dump(*config);
}

PiggyBankController* PiggyPlayBank() { return Service::Find<PiggyBankController>(); }
Core::UI::PiggyBank::PiggyBankUI* PiggyPlayWindow() {
  return PiggyBankUIProvider::Instance ? PiggyBankUIProvider::Instance->spawnedPiggyBankUI.get() : nullptr;
}
bool PiggyPlayWindowUp() {
  auto* window = PiggyPlayWindow();
  return window && window->closeButton && window->closeButton->isActiveAndEnabled();
}
bool PiggyPlayOpenButtonUp() {
  auto* provider = PiggyBankUIProvider::Instance;
  return provider && provider->spawnedPiggyBankOpenButton && provider->spawnedPiggyBankOpenButton->gameObject()->activeInHierarchy();
}
Core::UI::NoAdsOfferUI* PiggyPlayNoAdsWindow() {
  return NoAdsOfferUIProvider::Instance ? NoAdsOfferUIProvider::Instance->spawnedOfferUI.get() : nullptr;
}
Core::UI::NoAdsOfferButton* PiggyPlayNoAdsButton() {
  return NoAdsOfferUIProvider::Instance ? NoAdsOfferUIProvider::Instance->spawnedOfferButton.get() : nullptr;
}

class PiggyBankNoAdsPlay : public TruckFixture {
 protected:
  void SetUp() override {
    TruckFixture::SetUp();
    Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
    withStore = true;
    servedConfig = PiggyPlayConfig();
    displayed = AdMediation::Interstitial().OnAdDisplayedEvent.Add(
        [this](const std::string&, const Engine::Devices::AdInfo&) { interstitialsAt.push_back(Engine::Time::time()); });
    completed = Core::Businesses::SpendArea::OnComplete_static.Add([this](Core::Businesses::SpendArea* area) {
      if (area && area->Data() && area->Data()->uniqueID == kPiggyPlayArea) areaCompletedAt = Engine::Time::time();
    });
  }
  void TearDown() override {
    AdMediation::Interstitial().OnAdDisplayedEvent.Remove(displayed);
    Core::Businesses::SpendArea::OnComplete_static.Remove(completed);
    answerWindows = nullptr;
    AdMediation::Reset();
    TruckFixture::TearDown();
    Engine::Devices::InAppStore::Reset();
  }

  // Listens to this run's bank, offer and balances; the windows are answered on every walk.
  void PiggyPlayListen() {
    taps.emplace(*world);
    answerWindows = [this] { return PiggyPlayAnswer(); };
    PiggyPlayBank()->OnGenerated.Add([this] { generatedAt = Engine::Time::time(); });
    Service::Get<NoAdsOffer>()->OnPurchased.Add([this] { noAdsBought = true; });
    money->OnCurrencyValueAdded.Add([this](CurrencyType type, uint64_t amount, const std::string& place) {
      if (place == kPiggyPlayPurchasePlace) purchased.emplace_back(type, amount);
    });
  }

  void PiggyPlayTap(Engine::UI::Button* button) {
    if (!button || !button->isActiveAndEnabled()) return;
    if (const auto at = App::WindowTapper::TapPoint(*button))
      Engine::InputInjector(*world).Tap(*at);
    else
      button->Press();
  }

  // What the player does about the windows now up; true while one holds the player.
  bool PiggyPlayAnswer() {
    const double now = Engine::Time::time();
    auto* bank = PiggyPlayBank();
    piggySeen = piggySeen || PiggyPlayWindow() || PiggyPlayOpenButtonUp() || bank->IsGenerated();
    noAdsSeen = noAdsSeen || PiggyPlayNoAdsWindow() || PiggyPlayNoAdsButton();
    if (auto* window = PiggyPlayWindow(); window && window->piggyBankBoughtUI && window->piggyBankBoughtUI->clickCatcher &&
                                          window->piggyBankBoughtUI->clickCatcher->isActiveAndEnabled()) {
      // The bought pig breaks in taps.
      if (now >= nextTap) {
        nextTap = now + App::WindowTapper::kTapInterval;
        PiggyPlayTap(window->piggyBankBoughtUI->clickCatcher.get());
      }
      return true;
    }
    if (PiggyPlayWindowUp()) {
      if (now < nextTap) return true;
      nextTap = now + App::WindowTapper::kReadTime;
      // A tap while the window still slides in is lost; the player taps again.
      if (bank->IsCompleted()) {
        fullWindowSeen = true;
        fullTarget = bank->TargetPiggyBankCapacity();
        PiggyPlayTap(PiggyPlayWindow()->buyButton.get());
        piggyBuyTapped = true;
      } else {
        fillingWindowSeen = fillingWindowSeen || bank->IsGenerated();
        PiggyPlayTap(PiggyPlayWindow()->closeButton.get());
      }
      return true;
    }
    if (auto* offer = PiggyPlayNoAdsWindow(); offer && offer->IsShown()) {
      if (now < nextTap) return true;
      nextTap = now + App::WindowTapper::kReadTime;
      if (!noAdsBuyTapped) {
        noAdsPoppedAt = now;
        noAdsButtonWasUp = PiggyPlayNoAdsButton() && PiggyPlayNoAdsButton()->IsShown();
      }
      PiggyPlayTap(offer->purchaseButton.get());
      noAdsBuyTapped = true;
      return true;
    }
    return taps->Frame(now, {});
  }

  // Plays rounds of the truck until `done`, answering the windows between them.
  bool PiggyPlayEarnUntil(const std::function<bool()>& done, double maxSeconds) {
    const double until = Engine::Time::time() + maxSeconds;
    while (!done()) {
      if (Engine::Time::time() > until) return false;
      if (PiggyPlayAnswer()) {
        Step();
        continue;
      }
      ServeRound();
      if (HasFatalFailure()) return false;
    }
    return true;
  }

  std::optional<App::WindowTapper> taps;
  double nextTap = 0.0;
  double areaCompletedAt = -1.0, generatedAt = -1.0, noAdsPoppedAt = -1.0;
  uint64_t fullTarget = 0;
  bool fillingWindowSeen = false, fullWindowSeen = false, piggyBuyTapped = false;
  bool noAdsBuyTapped = false, noAdsButtonWasUp = false, noAdsBought = false;
  // Whether the bank or the offer showed anything since these were last cleared.
  bool piggySeen = false, noAdsSeen = false;
  std::vector<std::pair<CurrencyType, uint64_t>> purchased;
  std::vector<double> interstitialsAt;
  Engine::SubscriptionId displayed = 0, completed = 0;
};

}  // namespace

TEST_F(PiggyBankNoAdsPlay, BankAndNoAdsKeptAcrossRestart) {
  ASSERT_FALSE(servedConfig.empty());
  BootToTruck();
  if (HasFatalFailure()) return;
  PiggyPlayListen();
  ASSERT_TRUE(PiggyPlayBank()->IsRunning());

  // The bank's area, then 80 s of the game clock (which runs a little behind the frames).
  PayArea(*areas[0], 60.0);
  if (HasFatalFailure()) return;
  ASSERT_GE(areaCompletedAt, 0.0);
  ASSERT_TRUE(PiggyPlayEarnUntil([] { return PiggyPlayBank()->IsGenerated(); }, 150.0));
  EXPECT_GE(generatedAt - areaCompletedAt, 79.0);
  EXPECT_LE(generatedAt - areaCompletedAt, 88.0);
  const uint64_t target = PiggyPlayBank()->TargetPiggyBankCapacity();
  EXPECT_GT(target, 0u);

  // Bills fill it; full, its window opens and the player buys it and breaks the pig.
  ASSERT_TRUE(PiggyPlayEarnUntil([&] { return piggyBuyTapped && !PiggyPlayBank()->IsGenerated() && !PiggyPlayWindow(); }, 900.0));
  EXPECT_TRUE(fillingWindowSeen) << "the new bank's window came up while it filled";
  EXPECT_TRUE(fullWindowSeen);
  EXPECT_EQ(fullTarget, target);
  const std::vector<std::pair<CurrencyType, uint64_t>> bankPaid{{CurrencyType::BlueMoney, target}, {CurrencyType::Gem, 100}};
  EXPECT_NE(std::search(purchased.begin(), purchased.end(), bankPaid.begin(), bankPaid.end()), purchased.end())
      << "the bank pays its money and then its 100 gems";

  // The first interstitial brings the no-ads offer; the player buys it from its popup.
  ASSERT_TRUE(PiggyPlayEarnUntil([&] { return noAdsBought; }, 600.0));
  ASSERT_FALSE(interstitialsAt.empty());
  EXPECT_LT(interstitialsAt.front(), noAdsPoppedAt);
  EXPECT_TRUE(noAdsButtonWasUp) << "the button came with the popup";
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("orvanta_noads"), 1);
  EXPECT_TRUE(RunUntil([] { return !AdMediation::BannerVisible(); }, 3.0));
  EXPECT_NE(std::find(purchased.begin(), purchased.end(), std::make_pair(CurrencyType::Gem, uint64_t{250})), purchased.end());
  EXPECT_FALSE(PiggyPlayNoAdsWindow());
  EXPECT_FALSE(PiggyPlayNoAdsButton());
  EXPECT_FALSE(NoAdsOffer::IsAvailable);

  // Reopened: no bank, no offer and no interstitial over a minute and a half of play.
  answerWindows = nullptr;
  Reopen(10.0, true);
  if (HasFatalFailure()) return;
  PiggyPlayListen();
  ASSERT_TRUE(RunUntil([] { return Core::IAP::IAPProvider::IsInitialized(); }, 30.0));
  const size_t interstitials = interstitialsAt.size();
  piggySeen = noAdsSeen = false;
  const double until = Engine::Time::time() + 90.0;
  PiggyPlayEarnUntil([&] { return Engine::Time::time() > until; }, 120.0);
  PiggyPlayAnswer();
  EXPECT_FALSE(piggySeen);
  EXPECT_FALSE(noAdsSeen);
  EXPECT_FALSE(NoAdsOffer::IsAvailable);
  EXPECT_EQ(interstitialsAt.size(), interstitials);
}

}  // namespace PlayTest
