// The feature screens a player meets in the truck, online: the first level-up's choice window with
// its rewarded card, taken by watching the video, whose stat counts up while taps hurry it and
// whose close offers the level-up interstitial; later level-ups answered by the autopilot; then,
// two hours after the game closed, the offline income popup, whose gem option the player cannot
// pay until the gem offer window has sold a pack on the store.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LevelChoiceRecords.h"
#include "TruckFixture.h"
#include "app/autopilot/Autopilot.h"
#include "engine/devices/AdMediation.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Offers/OfflineIncome/OfflineIncomeItem.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifierBase.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"
#include "game/Core/UI/LevelUp/LevelUpSelectAnimation.h"
#include "game/Core/UI/LevelUp/RVLevelUpSelectBar.h"
#include "game/Core/UI/OfflineIncome/OfflineIncomeUI.h"
#include "game/Core/UI/Shop/GemOfferUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/UIProvider/OfflineIncomeUIProvider.h"

namespace PlayTest {
namespace {

using Core::StatsSystem::LevelModifiers::LevelModifierBase;
using Core::StatsSystem::LevelModifiers::LevelModifiersController;
using Core::UI::LevelUpSelectAnimation;
using Core::UI::Providers::LevelUpsUIProvider;
using Core::UI::Providers::OfflineIncomeUIProvider;
using Core::UI::Providers::ShopUIProvider;
using Engine::Devices::AdMediation;

class FeatureScreensPlayTest : public TruckFixture {
 protected:
  void SetUp() override {
    TruckFixture::SetUp();
    Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
    withStore = true;
    displayed = AdMediation::Interstitial().OnAdDisplayedEvent.Add(
        [this](const std::string&, const Engine::Devices::AdInfo& info) { interstitials.push_back(info.placement); });
  }
  void TearDown() override {
    AdMediation::Interstitial().OnAdDisplayedEvent.Remove(displayed);
    AdMediation::Reset();
    TruckFixture::TearDown();
  }

  // The shipped configuration with the rewarded level-up card on; of the interstitials only the
  // level-up's is switched on, with no pause after the start, between interstitials or after a
  // rewarded video, so it can follow the card's video.
  static std::string RewardedLevelUpConfig() {
    auto config = Engine::Json::Parse(Content::LoopbackPublisher::SecondAnswer(), "served config");
    if (!config) return {};
    (*config)["game_config"]["IsEnableRVInLevelUpUI"] = true;
    auto& ads = (*config)["ad_config"];
    ads["after_start"] = 0;
    ads["after_rewarded"] = 0;
    ads["between_interstitial"] = 0;
    ads.erase("additional_time_settings");
    for (auto& placement : (*config)["ads_placements"])
      if (placement.value("type", "") == "interstitial" && placement.value("placement", "") != "int_level_up")
        placement["status"] = "off";
    return Engine::Json::Dump(*config);
  }

  static constexpr int kGemOptionPrice = 400;
  static std::string WithGemOptionPrice(const std::string& served, int gems) {
    auto config = Engine::Json::Parse(served, "served config");
    if (!config) return served;
    auto offline = Engine::Json::Parse((*config)["game_config"]["OfflineIncomeData"].get<std::string>(), "offline income");
    if (!offline) return served;
    (*offline)["currencyVariantCost"] = gems;
    (*config)["game_config"]["OfflineIncomeData"] = Engine::Json::Dump(*offline);
    return Engine::Json::Dump(*config);
  }

  std::vector<std::pair<int, int>> Records() const { return LevelChoiceRecords(*store); }
  int SavedCopies(const LevelModifierBase& bonus) const { return SavedBonusCopies(*store, bonus); }

  static Core::UI::LevelUpModifierUI* ChoiceWindow() {
    auto* provider = LevelUpsUIProvider::Instance;
    return provider ? provider->spawnedLevelUpModifierUI.get() : nullptr;
  }
  static Core::UI::OfflineIncome::OfflineIncomeUI* OfflineWindow() {
    auto* provider = OfflineIncomeUIProvider::Instance;
    return provider ? provider->spawnedOfflineIncomeUI.get() : nullptr;
  }
  static Core::UI::GemOfferUI* GemOffer() {
    auto* provider = ShopUIProvider::Instance;
    return provider ? provider->spawnedGemOfferUI.get() : nullptr;
  }
  App::Autopilot::Settings quiet{.statusEvery = 0.0};
  std::vector<std::string> interstitials;
  Engine::SubscriptionId displayed = 0;
};

TEST_F(FeatureScreensPlayTest, TheRewardedLevelUpCardCountsItsStatUpAndTheOfflineIncomeGemOptionSellsAPackFirst) {
  servedConfig = RewardedLevelUpConfig();
  ASSERT_FALSE(servedConfig.empty());
  BootToTruck();
  if (HasFatalFailure()) return;
  auto* bonuses = Service::Get<LevelModifiersController>();
  ASSERT_TRUE(bonuses && !bonuses->levelModifiersData.empty());
  const auto& firstLine = bonuses->levelModifiersData.front();
  LevelModifierBase* rewarded = firstLine.rvModifier.get();
  ASSERT_TRUE(rewarded && rewarded->addToStat && rewarded->modifierToAdd);

  // The autopilot plays the truck up to the first level-up, whose window the player answers.
  {
    App::Autopilot pilot(*world, quiet);
    ASSERT_TRUE(Play(pilot, [] { return LevelUpsUIProvider::IsChoiceWindowShowed(); }, 400.0)) << pilot.StatusLine();
  }
  auto* window = ChoiceWindow();
  ASSERT_TRUE(window);
  ASSERT_EQ(window->LevelModifiers().size(), 3u) << "the first line's three choices";
  auto* video = dynamic_cast<Core::UI::RVLevelUpSelectBar*>(window->LevelModifiers()[2].first.get());
  ASSERT_TRUE(video) << "the third card is the rewarded-video card";
  EXPECT_EQ(window->LevelModifiers()[2].second, rewarded);
  // The cards land one after another; the video card's button shows with the remote flag on.
  ASSERT_TRUE(RunUntil([&] { return video->getButton && video->getButton->isActiveAndEnabled() && video->content &&
                                    video->content->transform()->localScale().x > 0.99f; },
                       3.0));
  Advance(0.5);
  CloseAdverts();
  if (HasFatalFailure()) return;
  ASSERT_FALSE(AdMediation::FullScreenShowing());

  const float before = rewarded->addToStat->StatValue();
  const int copiesBefore = SavedCopies(*rewarded);
  auto* animation = window->SelectAnimation();
  ASSERT_TRUE(animation && animation->selectedModifierAnimationText && animation->skipClickCather);
  const std::string startReadout = LevelUpSelectAnimation::Readout(*rewarded->addToStat, LevelUpSelectAnimation::GetModifierVisibleStatValue(*rewarded->addToStat));
  Tap(video->getButton.get());
  ASSERT_TRUE(RunUntil([] { return AdMediation::FullScreenShowing(); }, 2.0)) << "the rewarded video plays";
  CloseAdverts();
  if (HasFatalFailure()) return;
  ASSERT_FALSE(AdMediation::FullScreenShowing());

  // The video paid for the card: its bonus holds at once and is saved with its stat and the level.
  ASSERT_TRUE(RunUntil([&] { return SavedCopies(*rewarded) == copiesBefore + 1; }, 1.0)) << "the reward counts after the close";
  EXPECT_GT(rewarded->addToStat->StatValue(), before);
  EXPECT_EQ(Records().back(), std::make_pair(1, 2)) << "level 2 is settled with the rewarded choice";
  const std::string endReadout = LevelUpSelectAnimation::Readout(*rewarded->addToStat, LevelUpSelectAnimation::GetModifierVisibleStatValue(*rewarded->addToStat));
  ASSERT_NE(startReadout, endReadout);

  // The readout counts from the old value to the new one while the player taps the screen.
  std::vector<std::string> readouts;
  const size_t interstitialsBefore = interstitials.size();
  ASSERT_TRUE(video->collectAnimation);
  // Untapped: gather 0.8 s, centre 0.5 s, the count (A - E), settle 1 s, hold 1 s.
  const double untapped = 0.8 + 0.5 + video->collectAnimation->AnimationTime() - video->collectAnimation->MoveParticleEndOffset() + 2.0;
  const double countFrom = Engine::Time::time();
  double lastTap = 0.0;
  ASSERT_TRUE(RunUntil(
      [&] {
        const std::string& now = animation->selectedModifierAnimationText->text();
        if (readouts.empty() || readouts.back() != now) readouts.push_back(now);
        if (animation->skipClickCather->isActiveAndEnabled() && Engine::Time::time() - lastTap > 0.3) {
          lastTap = Engine::Time::time();
          if (const auto at = App::WindowTapper::TapPoint(*animation->skipClickCather)) Engine::InputInjector(*world).Tap(*at);
        }
        return !LevelUpsUIProvider::IsChoiceWindowShowed();
      },
      15.0))
      << "the sequence ends and the window hides";
  EXPECT_NE(std::find(readouts.begin(), readouts.end(), startReadout), readouts.end()) << "it starts at the old value";
  EXPECT_EQ(readouts.back(), endReadout) << "and stops at the new one";
  EXPECT_GE(readouts.size(), 4u) << "counting through values in between";
  EXPECT_LT(Engine::Time::time() - countFrom, 0.6 * untapped) << "the taps hurried every step";

  // After the hide the level-up's interstitial is offered; the player closes it.
  ASSERT_TRUE(RunUntil([&] { return interstitials.size() > interstitialsBefore; }, 10.0)) << "an interstitial follows";
  EXPECT_EQ(interstitials.back(), "int_level_up");
  CloseAdverts();
  if (HasFatalFailure()) return;
  ASSERT_FALSE(AdMediation::FullScreenShowing());
  EXPECT_FALSE(ChoiceWindow()) << "the window is gone";

  // The autopilot plays on and answers the next level-up with a card; the truck gets completed.
  auto* global = Service::Get<Svc::GlobalData>();
  {
    App::Autopilot pilot(*world, quiet);
    ASSERT_TRUE(Play(pilot,
                     [&] { return global->saveData->completedBusinesses.Contains(LocationKey::H1_HotDog_Truck) && Records().size() >= 2; },
                     900.0))
        << pilot.StatusLine();
    ASSERT_TRUE(Play(pilot, [] { return !LevelUpsUIProvider::IsChoiceWindowShowed() && !AdMediation::FullScreenShowing(); }, 20.0));
  }
  const auto records = Records();
  EXPECT_NE(std::find(records.begin(), records.end(), std::make_pair(1, 2)), records.end()) << "the rewarded choice stays saved";
  Advance(3.0);

  // The first start after the completion only notes it; two hours after the next close the
  // offline income popup shows the time away and its bars.
  Reopen(60.0, true);
  if (HasFatalFailure()) return;
  Advance(6.0);
  // The publisher meanwhile prices the gem option above what the truck's areas have given.
  servedConfig = WithGemOptionPrice(servedConfig, kGemOptionPrice);
  Reopen(2.0 * 3600.0, true);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(RunUntil([] { return OfflineWindow() && OfflineWindow()->content->gameObject()->activeSelf(); }, 10.0));
  auto* offline = OfflineWindow();
  ASSERT_TRUE(offline->offlineTimeInfoText);
  EXPECT_EQ(offline->offlineTimeInfoText->text().find("2h"), 0u) << offline->offlineTimeInfoText->text();
  for (auto type : {Core::Offers::OfflineIncomeItemType::Free, Core::Offers::OfflineIncomeItemType::Currency})
    EXPECT_TRUE(offline->BarOf(type) && offline->BarOf(type)->isActiveAndEnabled()) << static_cast<int>(type);
  auto* gems = offline->BarOf(Core::Offers::OfflineIncomeItemType::Currency);
  ASSERT_TRUE(gems && gems->button);

  // The player holds fewer gems than the option's price: its tap opens the gem offer window.
  const uint64_t gemsHeld = money->GetValue(CurrencyType::Gem);
  auto* option = dynamic_cast<Core::Offers::OfflineIncomeCurrencyItem*>(gems->Item());
  ASSERT_TRUE(option && option->cost.type == CurrencyType::Gem);
  const uint64_t price = option->cost.value;
  EXPECT_EQ(price, static_cast<uint64_t>(kGemOptionPrice));
  ASSERT_LT(gemsHeld, price) << "the player is short of the option";
  std::vector<std::string> places;
  money->OnCurrencyValueAdded.Add([&](CurrencyType type, uint64_t, const std::string& place) {
    if (type == CurrencyType::BlueMoney || type == CurrencyType::Bill) places.push_back(place);
  });
  const uint64_t moneyBefore = Balance();
  // The player reads the popup while the store answers with its products.
  ASSERT_TRUE(RunUntil([] { return Core::IAP::IAPProvider::IsInitialized(); }, 20.0)) << "the store opens";
  Advance(1.0);
  ASSERT_TRUE(OfflineWindow());
  Tap(gems->button.get());
  ASSERT_TRUE(RunUntil([] { return GemOffer() && GemOffer()->IsDisplayed(); }, 3.0)) << "the gem offer window opens";
  EXPECT_EQ(Balance(), moneyBefore) << "nothing is paid yet";
  ASSERT_FALSE(GemOffer()->purchaseButtons.empty());
  Advance(1.0);
  Tap(GemOffer()->purchaseButtons.front().get());

  // The store sells the pack; the option is paid with its gems and the income arrives.
  ASSERT_TRUE(RunUntil([&] { return Balance() > moneyBefore; }, 10.0)) << "the offline income arrives";
  ASSERT_FALSE(places.empty());
  EXPECT_EQ(places.back(), "currency_income_offline_time");
  const uint64_t gemsLeft = money->GetValue(CurrencyType::Gem);
  EXPECT_GT(gemsLeft + price, gemsHeld) << "the pack's gems came in and paid the option";
  EXPECT_TRUE(RunUntil([] { return !OfflineWindow(); }, 5.0)) << "the popup closes";
}

}  // namespace
}  // namespace PlayTest
