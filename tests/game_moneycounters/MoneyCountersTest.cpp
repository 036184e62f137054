// The money labels: the pickup label over the player after a burst, the rewarded label after a
// rewarded-video reward, the world label under a collector and the multiplier badge.
#include <gtest/gtest.h>

// First: this header only compiles before anything declares Core::Infrastructure.
#include "game/Core/Input/InputSystem.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Template.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Player/PlayerMoveController.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Income/ResourceItem.h"
#include "game/Core/Interactions/CameraTarget.h"
#include "game/Core/Shop/ShopItemData.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Core/UI/MoneyCounter/MoneyCounterUI.h"
#include "game/Core/UI/MoneyCounter/MoneyCounterUI_Rv.h"
#include "game/Core/UI/MoneyCounter/MoneyMultiplierEffectUI.h"
#include "game/Core/UI/MoneyCounter/WorldMoneyCounterUI.h"
#include "game/Core/UI/UIProvider/MoneyCounterRVUIProvider.h"
#include "game/Core/UI/UIProvider/MoneyCounterUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/OrvantaAds.h"
#include "test_support/SimulatedAdverts.h"
#include "test_support/WorldFixture.h"

namespace {

namespace Svc = ::Infrastructure::Services;
using Core::Characters::Player::Hero;
using Core::UI::MoneyCounterUI;
using Core::UI::MoneyCounterUI_Rv;
using Core::UI::Providers::MoneyCounterRVUIProvider;
using Core::UI::Providers::MoneyCounterUIProvider;
using Infrastructure::Currencies::CurrencyType;

// An income place that is neither of the two the rewarded label reacts to, so income booked under
// it must not bring that label up.
constexpr const char* kLoot = "currency_income_loot";
const Engine::Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);

// The player made by the game factory, and both label providers started as the Boot scene's queue
// starts them; labels scale in and out in a quarter of a second.
class MoneyCountersTest : public TestSupport::WorldTest {
 protected:
  // Order matters here: assets are registered before the factory needs them, services are in the
  // locator before the currency store and the providers start, and the player is made last. The
  // assertion at the end is fatal, so when the player is not ready within 2 s the test body does
  // not run with an empty hero.
  void SetUp() override {
    WorldTest::SetUp();
    Engine::Assets::AssetRegistry::Clear();
    // The callback keeps a raw pointer to the stats object it is handed, which lets a test raise a
    // multiplier on the stats the hero uses.
    Engine::Assets::AssetRegistry::RegisterDataAsset<Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder>(
        "T/PlayerStats", [this](auto& stats) { playerStats = &stats; });
    Engine::Assets::AssetRegistry::RegisterTemplate("T/Player", [](Engine::GameObject& root) {
      root.AddComponent<Engine::CharacterController>()->SetCenter(Engine::Vector3(0.0f, 1.0f, 0.0f));
      root.AddComponent<Core::Characters::Player::PlayerMoveController>();
      root.AddComponent<Hero>()->playerStatsReference = Engine::Assets::AssetReference("T/PlayerStats");
    });
    locator.Init();
    factory.playerTemplate = Engine::Assets::AssetReferenceT<Engine::Template>("T/Player");
    factory.cameraTargetTemplate = Engine::Template("T/CameraTarget", [](Engine::GameObject& root) {
      root.AddComponent<Core::Interactions::CameraTarget>();
    });
    for (Svc::IService* s : std::initializer_list<Svc::IService*>{&globalData, &currencies, &input, &skins, &scenes,
                                                                  &loader, &factory})
      locator.Register(s);
    currencies.OnServiceCreated();

    pickup.includedCurrencyTypes = {CurrencyType::BlueMoney};
    pickup.moneyCounterUIPrefab = Engine::UI::UITemplate("T/MoneyCounterUI", [](Engine::GameObject& root) {
      auto label = root.AddComponent<MoneyCounterUI>();
      auto body = Engine::UI::CreateUIObject("Content", root.transform());
      label->content = Engine::Ptr<Engine::Transform>(body->transform());
      label->counter = Engine::UI::CreateUIObject("Counter", body->transform())->AddComponent<Engine::UI::Text>();
      label->multiplierText = Engine::UI::CreateUIObject("Multiplier", body->transform())->AddComponent<Engine::UI::Text>();
      // This is the place the multiplier text rests at. The burst test expects it back at exactly
      // this position after its flight, so the two must be changed together.
      label->multiplierText->transform()->SetLocalPosition(Engine::Vector3(140.0f, 40.0f, 0.0f));
    });
    rewarded.includedCurrencyTypes = {CurrencyType::BlueMoney};
    rewarded.moneyCounterUI_RvPrefab = Engine::UI::UITemplate("T/MoneyCounterUI_Rv", [](Engine::GameObject& root) {
      auto label = root.AddComponent<MoneyCounterUI_Rv>();
      auto body = Engine::UI::CreateUIObject("Content", root.transform());
      label->content = Engine::Ptr<Engine::Transform>(body->transform());
      label->currencyValueText = Engine::UI::CreateUIObject("Amount", body->transform())->AddComponent<Engine::UI::Text>();
      label->bonusValueText = Engine::UI::CreateUIObject("Bonus", body->transform())->AddComponent<Engine::UI::Text>();
    });
    for (auto* provider : std::initializer_list<Infrastructure::IManualStartOwner*>{&pickup, &rewarded}) {
      // The list holds the providers by one interface, and the cast goes across to the other, so a
      // provider added here has to implement both. Waking comes before starting.
      dynamic_cast<Infrastructure::IManualAwakeOwner*>(provider)->ManualAwake();
      provider->ManualStart();
    }
    bool created = false;
    factory.CreatePlayer([&] { created = true; });
    // Player creation finishes through a callback and the hero then initialises, so the world is
    // run until both have happened instead of for a fixed time.
    ASSERT_TRUE(RunUntil([&] { return created && factory.Player() && factory.Player()->IsInited(); }, 2.0));
    hero = factory.Player();
  }
  // The registered callbacks capture this fixture, so the registry is emptied once the world is
  // down and cannot call into a fixture that is gone.
  void TearDown() override {
    WorldTest::TearDown();
    Engine::Assets::AssetRegistry::Clear();
  }

  // Writes the value straight into the stat and marks it initialised, so a test gets an exact
  // multiplier without buying upgrades.
  void RaiseStat(const std::shared_ptr<Core::StatsSystem::Stats::StatBase>& stat, float value) {
    stat->isInited = true;
    stat->statValue = value;
  }
  // A pickup of 100 as the hero's collect handler makes it: the multiplier applies.
  void Pick(CurrencyType type = CurrencyType::BlueMoney) { hero->HandleCollect(nullptr, type, 100, kLoot); }
  // Null while no label is up, which is how the tests tell that a label has gone.
  MoneyCounterUI* Label() const { return pickup.spawnedMoneyCounterUI.get(); }
  MoneyCounterUI_Rv* RvLabel() const { return rewarded.spawnedMoneyCounterUI_Rv.get(); }

  // The locator is handed plain pointers to the services below. It is declared first, so it is
  // destroyed after them, and the services live as long as the test.
  Svc::ServiceLocator locator;
  Svc::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currencies;
  Svc::InputSystem input;
  AllSkinsData skins;
  Svc::AllScenesData scenes;
  Svc::SceneLoader loader;
  Svc::GameFactory factory;
  Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder* playerStats = nullptr;
  MoneyCounterUIProvider pickup;
  MoneyCounterRVUIProvider rewarded;
  Engine::Ptr<Hero> hero;
};

// The pickups come at 0, 0.5 and 1.0 s and the loop ends at 1.5 s. The label is due one second
// after the last, at 2.0 s, so it is looked for at 1.9 s, when it must be missing, and at 2.05 s,
// when it must be there. A timer counted from the first pickup would bring it up at 1.0 s.
TEST_F(MoneyCountersTest, ABurstShowsOneLabelASecondAfterItsLastPickupThenTheMultiplierFliesInAndTheLabelGoes) {
  RaiseStat(playerStats->globalIncomeMultiplierStat, 1.5f);
  for (int i = 0; i < 3; ++i) {
    Pick();
    Advance(0.5);
  }
  // The 200 is the balance before the test picks anything up. Each pickup of 100 is booked as 150.
  EXPECT_EQ(currencies.GetValue(CurrencyType::BlueMoney), 200u + 450u) << "150 for each of the three";
  Advance(0.4);
  ASSERT_FALSE(Label()) << "not before a second after the last pickup";
  Advance(0.15);
  // A copy of the pointer is kept because the provider's own field empties when the label goes.
  // The copy still tells whether the object itself was destroyed.
  auto label = pickup.spawnedMoneyCounterUI;
  ASSERT_TRUE(label);
  EXPECT_EQ(label->counter->text(), "300") << "450 before the x1.5";
  EXPECT_EQ(label->multiplierText->text(), "x1.5");
  EXPECT_EQ(label->multiplierText->transform()->localScale(), Engine::Vector3(1.0f));
  // The collected sum is cleared as soon as the label shows, so the next burst counts from 0.
  EXPECT_EQ(pickup.currentValue, 0u);

  // The scale-in, the 0.3 s wait and the half-second flight: then the full total in green.
  Advance(0.25 + 0.3 + 0.5 + 0.05);
  // The label appeared at about 2.0 s, its scale-in ended at 2.25 s and the flight ran from 2.55
  // to 3.05 s. At 3.15 s the counter has gone from 300 to 450.
  EXPECT_EQ(label->counter->text(), "450");
  Advance(0.5);
  EXPECT_EQ(label->counter->color(), kGreen);
  EXPECT_EQ(label->multiplierText->transform()->localPosition(), Engine::Vector3(140.0f, 40.0f, 0.0f));

  // 1.5 s after the flight it scales out and is gone.
  Advance(0.8);
  // It is now about 4.45 s, just before the hide that is due at 3.05 + 1.5 = 4.55 s. The next 0.5
  // s covers that moment and the quarter-second scale-out.
  EXPECT_TRUE(label->content->gameObject()->activeSelf());
  Advance(0.5);
  EXPECT_FALSE(Label());
  Step();
  EXPECT_FALSE(label) << "destroyed after its hide";
}

TEST_F(MoneyCountersTest, AtTheDefaultMultiplierNothingFliesAndOnlyIncludedCurrenciesCount) {
  // The wait of 1.5 s is longer than the one-second delay, so a gem that was counted would have
  // brought up a label by then.
  Pick(CurrencyType::Gem);
  Advance(1.5);
  EXPECT_FALSE(Label()) << "gems are not counted";
  Pick();
  Advance(1.05);
  auto label = pickup.spawnedMoneyCounterUI;
  ASSERT_TRUE(label);
  EXPECT_EQ(label->counter->text(), "100");
  EXPECT_EQ(label->multiplierText->transform()->localScale(), Engine::Vector3(0.0f)) << "the multiplier text hidden";
  // The hide delay starts with the end of the scale-in.
  Advance(0.25 + 1.5 + 0.3);
  // With no flight the sequence is shorter: 0.25 s of scale-in, 1.5 s of waiting and 0.25 s of
  // scale-out, with a little to spare in the 0.3.
  EXPECT_FALSE(Label()) << "gone 1.5 s after its scale-in";
}

// Two shows overlap on one label. The first pickup at 0 s shows it at 1.0 s, with a hide due at
// 1.25 + 1.5 = 2.75 s. The second pickup at 1.6 s shows it again at 2.6 s, so the earlier hide
// falls inside the scale-in that lasts until 2.85 s. The check at 2.65 s still finds the label;
// the one at 3.15 s does not.
TEST_F(MoneyCountersTest, ALabelThatAnEarlierHideDestroysDuringANewShowLeavesThatShowHarmlessAndTheNextBurstMakesANewOne) {
  Pick();
  Advance(1.6);
  Pick();
  // The second show reuses the label; the first show's hide delay runs out during its scale-in,
  // hides the label and destroys it, and the second show's own hide delay starts meanwhile.
  Advance(1.05);
  auto first = pickup.spawnedMoneyCounterUI;
  ASSERT_TRUE(first);
  Advance(0.5);
  EXPECT_FALSE(Label()) << "the earlier hide took it away";
  Step();
  EXPECT_FALSE(first);

  // The next burst makes a new label, which the second show's hide delay, running out during the
  // new scale-in, leaves alone.
  Pick();
  // The second show's hide delay started at 2.85 s and ends at 4.35 s. The third pickup, just
  // after 3.15 s, brings the new label at about 4.15 s and scales it in until 4.4 s, so the old
  // delay ends in the middle of that.
  Advance(1.05);
  auto next = pickup.spawnedMoneyCounterUI;
  ASSERT_TRUE(next) << "the next burst makes a new label";
  EXPECT_EQ(next->counter->text(), "100");
  Advance(0.8);
  EXPECT_TRUE(Label()) << "no step of the earlier shows hides the new label";
  // About 5.0 s: full scale shows that the old delay did not start a scale-out. The new label's
  // own hide is due near 5.9 s and is over by the last check at 6.3 s.
  EXPECT_EQ(next->content->localScale(), Engine::Vector3(1.0f));
  Advance(1.3);
  EXPECT_FALSE(Label()) << "gone 1.5 s after its own scale-in";
}

// The division total / multiplier is done in float and clamped into the uint64_t range. Both
// providers must give the same answers.
TEST_F(MoneyCountersTest, TheAmountBeforeAMultiplierIsSinglePrecisionAndStaysAWholeAmount) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    uint64_t total;
    float multiplier;
    uint64_t shown;
  };
  // 450 / 1.5 is 300. 16777217 is 2^24 + 1, which a float cannot hold, so it becomes 16777216. A
  // negative quotient and NaN give 0, while dividing by 0 gives infinity and dividing the maximum
  // by 0.5 overflows, and both stop at UINT64_MAX.
  const std::vector<Case> cases{{450, 1.5f, 300},
                                {1000, 2.0f, 500},
                                {16777217, 1.0f, 16777216},
                                {1000, -2.0f, 0},
                                {1000, nan, 0},
                                {1000, 0.0f, UINT64_MAX},
                                {UINT64_MAX, 0.5f, UINT64_MAX}};
  for (const auto& c : cases) {
    EXPECT_EQ(MoneyCounterUIProvider::ValueWithoutModifier(c.total, c.multiplier), c.shown) << c.total << " x" << c.multiplier;
    EXPECT_EQ(MoneyCounterRVUIProvider::ValueWithoutModifier(c.total, c.multiplier), c.shown) << c.total << " x" << c.multiplier;
  }
  // The bonus is what the multiplier adds: 500 x 2 - 500 = 500. At x0.5 the difference would be
  // -250, which has to become 0 and not wrap round in an unsigned type.
  EXPECT_EQ(MoneyCounterRVUIProvider::CalculateBonusValue(500, 2.0f), 500u);
  EXPECT_EQ(MoneyCounterRVUIProvider::CalculateBonusValue(500, 0.5f), 0u) << "never below 0";
}

// The 1000 added here is already the final amount. At x2 the label splits it into 500 and a bonus
// of 500, then shows the whole as 1.0k. No time passes between the income and the check, since
// this label has no one-second burst delay.
TEST_F(MoneyCountersTest, ARewardedRewardShowsItsAmountBeforeTheMultiplierAndTheBonusAtOnceFromItsTwoPlacesOnly) {
  RaiseStat(playerStats->rvIncomeMultiplierStat, 2.0f);
  currencies.Add(CurrencyType::BlueMoney, 1000, kLoot);
  currencies.Add(CurrencyType::BlueMoney, 1000, "rew_speed_boost");
  EXPECT_FALSE(RvLabel()) << "other places show nothing";
  for (const char* place : {MoneyCounterRVUIProvider::kMoneyBoostPlace, MoneyCounterRVUIProvider::kIdleIncomePlace}) {
    currencies.Add(CurrencyType::BlueMoney, 1000, place);
    auto label = rewarded.spawnedMoneyCounterUI_Rv;
    ASSERT_TRUE(label) << place;
    EXPECT_EQ(label->currencyValueText->text(), "500") << place;
    EXPECT_EQ(label->bonusValueText->text(), "+500") << place;
    // Scale-in, wait and flight together take 1.05 s, so at 1.1 s the full amount is in place. The
    // later 1.8 s covers the 1.5 s hide delay and the scale-out.
    Advance(0.25 + 0.3 + 0.55);
    EXPECT_EQ(label->currencyValueText->text(), "1.0k") << place;
    Advance(1.5 + 0.3);
    EXPECT_FALSE(RvLabel()) << place;
    // One more frame before the next place, so that each place starts without the label of the one
    // before.
    Step();
  }
}

TEST_F(MoneyCountersTest, APickupLabelMayFollowAnInterstitialButARewardedLabelNever) {
  TestSupport::PrepareSimulatedAdverts();
  Svc::AdsProvider ads;
  ads.OnServiceCreated();
  OrvantaSpace::OrvantaAds::Init();
  // An interstitial must be loaded first; otherwise a count of 0 after the reward would prove
  // nothing.
  ASSERT_TRUE(RunUntil([] { return OrvantaSpace::OrvantaAds::interstitialFetched; }, 5.0));
  int interstitials = 0;
  // The event is static and the handler refers to a local counter, so the handler has to be
  // removed before the test returns.
  auto started = Svc::AdsProvider::OnInterstitialStart.Add([&] { ++interstitials; });
  // The ready interstitial must stay unused for the rewarded label. The pickup that follows uses
  // it, which makes the count 1.
  currencies.Add(CurrencyType::BlueMoney, 1000, MoneyCounterRVUIProvider::kMoneyBoostPlace);
  ASSERT_TRUE(RvLabel());
  Advance(0.5);
  EXPECT_EQ(interstitials, 0);
  Pick();
  Advance(1.2);
  ASSERT_TRUE(Label());
  EXPECT_EQ(interstitials, 1) << "int_money_collected before the label";
  Svc::AdsProvider::OnInterstitialStart.Remove(started);
  Advance(10.0);
  // The advert state is shared by the whole process, so it is reset here to keep later tests from
  // starting with a loaded advert.
  Svc::AdsProvider::ResetForNewRun();
  Orvanta::ResetForNewRun();
}

TEST_F(MoneyCountersTest, AWorldLabelUnderACollectorShowsItsBurstAndStaysForTheNext) {
  auto widget = Engine::UI::CreateUIObject("WorldMoneyCounter", hero->transform());
  // The widget is inactive until its content, counter and currency list are set, and the content
  // starts hidden because only a burst may show it.
  widget->SetActive(false);
  auto counter = widget->AddComponent<Core::UI::WorldMoneyCounterUI>();
  counter->includedCurrencyTypes = {CurrencyType::BlueMoney};
  auto body = Engine::UI::CreateUIObject("Content", widget->transform());
  counter->content = Engine::Ptr<Engine::Transform>(body->transform());
  counter->counter = Engine::UI::CreateUIObject("Counter", body->transform())->AddComponent<Engine::UI::Text>();
  body->SetActive(false);
  widget->SetActive(true);
  Step();
  auto bill = Engine::GameObject::Create("Bill")->AddComponent<Core::Income::ResourceItem>();
  bill->type = CurrencyType::BlueMoney;
  auto gem = Engine::GameObject::Create("Gem")->AddComponent<Core::Income::ResourceItem>();
  gem->type = CurrencyType::Gem;

  // Running the same burst twice checks that the sum starts afresh: 120 + 1080 shows 1.2k both
  // times, where a sum carried over would reach 2400.
  for (int burst = 0; burst < 2; ++burst) {
    hero->HandleCollect(bill.get(), CurrencyType::BlueMoney, 120, kLoot);
    hero->HandleCollect(gem.get(), CurrencyType::Gem, 5, kLoot);
    Advance(0.5);
    hero->HandleCollect(bill.get(), CurrencyType::BlueMoney, 1080, kLoot);
    // The second bill came 0.5 s after the first and restarts the one-second wait. The content is
    // therefore still hidden 0.95 s later and visible at 1.05 s.
    Advance(0.95);
    EXPECT_FALSE(body->activeSelf()) << burst;
    Advance(0.1);
    EXPECT_TRUE(body->activeSelf()) << burst;
    EXPECT_EQ(counter->counter->text(), "1.2k") << "the gem not counted; burst " << burst;
    Advance(0.25 + 1.5 + 0.3);
    EXPECT_FALSE(body->activeSelf()) << burst;
    EXPECT_TRUE(counter) << "the widget stays for the next burst";
  }
}

TEST_F(MoneyCountersTest, TheBadgeShowsTheLastOwnedMultiplierAndKeepsItWhenNothingMatches) {
  Core::IAP::IAPProvider iap;
  // The purchase provider is registered before the badge is activated, so the badge can find it
  // when it wakes.
  locator.Register(&iap);
  Core::IAP::IAPProductData x2("money_x2"), x3("money_x3"), other("gems_100");
  Core::Shop::ShopItemData x2Item, x3Item;
  x2Item.icon = std::make_shared<Engine::Rendering::Sprite>();
  x3Item.icon = std::make_shared<Engine::Rendering::Sprite>();
  auto go = Engine::UI::CreateUIObject("Badge", nullptr);
  go->SetActive(false);
  auto badge = go->AddComponent<Core::UI::MoneyMultiplierEffectUI>();
  auto content = Engine::UI::CreateUIObject("Content", go->transform());
  badge->content = content;
  badge->multiplierNumberIcon = content->AddComponent<Engine::UI::Image>();
  badge->offersData = {{Engine::Ptr<Core::Shop::ShopItemData>(&x2Item), Engine::Ptr<Core::IAP::IAPProductData>(&x2)},
                       {Engine::Ptr<Core::Shop::ShopItemData>(&x3Item), Engine::Ptr<Core::IAP::IAPProductData>(&x3)}};
  go->SetActive(true);
  EXPECT_FALSE(content->activeSelf()) << "nothing bought";

  // The id goes into the saved list before the event is raised, so a listener that looks up owned
  // products on the event already finds the new one.
  auto buy = [&](const Core::IAP::IAPProductData& product) {
    auto ids = globalData.saveData->purchasedIAPProducts.value();
    ids.push_back(product.id);
    globalData.saveData->purchasedIAPProducts.SetValue(ids);
    iap.OnProductPurchased.Invoke(product);
  };
  buy(x3);
  EXPECT_TRUE(content->activeSelf());
  EXPECT_EQ(badge->multiplierNumberIcon->sprite(), x3Item.icon);
  // x2 stands before x3 in offersData but is bought after it. Its icon winning shows that purchase
  // order decides and not the order of the offers.
  buy(x2);
  EXPECT_EQ(badge->multiplierNumberIcon->sprite(), x2Item.icon) << "the product bought last wins";
  // Replaces the whole list, so neither multiplier is owned any more when the event comes.
  globalData.saveData->purchasedIAPProducts.SetValue({other.id});
  iap.OnProductPurchased.Invoke(other);
  EXPECT_TRUE(content->activeSelf()) << "nothing matches: the earlier offer stays";
  EXPECT_EQ(badge->multiplierNumberIcon->sprite(), x2Item.icon);
}

}  // namespace
