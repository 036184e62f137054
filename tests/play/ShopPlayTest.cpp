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
#include "app/autopilot/WindowTapper.h"
#include "content/LoopbackPublisher.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/AdMediation.h"
#include "engine/devices/InAppStore.h"
#include "engine/input/Input.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Offers/NoAds/NoAdsOffer.h"
#include "game/Core/PiggyBank/PiggyBankController.h"
#include "game/Core/UI/Offers/NoAdsOfferButton.h"
#include "game/Core/UI/Offers/NoAdsOfferUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankBoughtUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankOpenButton.h"
#include "game/Core/UI/PiggyBank/PiggyBankUI.h"
#include "game/Core/UI/UIProvider/NoAdsOfferUIProvider.h"
#include "game/Core/UI/UIProvider/PiggyBankUIProvider.h"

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
