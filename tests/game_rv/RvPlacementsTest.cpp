/*
 * Checks the rewarded placements from end to end: which holder is granted, when spawners try, what
 * a pick-up pays, and how windows, countdowns and warnings behave around it. Most tests build a
 * location through the fixture, place a pick-up by hand or force a spawn, then move simulated time
 * and look at the resulting state. Several depend on timing margins, so the waits are tied to
 * life, shrink, release and advert lengths. Handlers put on static events capture locals of a test
 * and must be removed before it ends.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/RvPlacements/RvPlacementSpawnerWithRulesBase.h"
#include "RvFixture.h"

namespace RvTesting {

using Core::RvPlacements::RvPlacementSpawnerBase;

// What the controller answers an attempt: the index of the granted holder, or -1.
int Answer(Core::RvPlacements::RvPlacementsController& controller, const std::vector<Ptr<RvPlacementHolder>>& holders) {
  // Starts at -2 so that a controller which never replies can be told from one that refuses with
  // -1. The reply has to come before the call returns, as the lambda writes to this local.
  int granted = -2;
  controller.RvPlacementSpawner_OnSpawnAttempt([&](bool ok, RvPlacementHolder* holder) {
    granted = -1;
    // Testing ok in the loop condition means the holder is not compared after a refusal, and the
    // answer stays -1.
    for (size_t i = 0; ok && i < holders.size(); ++i)
      if (holders[i].get() == holder) granted = static_cast<int>(i);
  });
  return granted;
}

TEST_F(RvTest, TheControllerGrantsTheNearestActiveEmptyHolderWhileUnderTheCap) {
  struct Case {
    const char* name;
    std::vector<float> x;
    std::set<int> inactive;
    std::set<int> occupied;
    int expected;
  };
  // The cap is three taken holders. With places 1, 2, 3 and 4 and the first two taken, the count
  // is 2, so the nearest empty one, index 2, is granted; with three taken the free fourth is
  // refused.
  const std::vector<Case> cases = {
      {"nearest", {5.0f, 2.0f, 8.0f}, {}, {}, 1},
      {"equal distances: earlier in the list", {5.0f, -5.0f}, {}, {}, 0},
      {"an inactive holder nearer is passed over", {1.0f, 4.0f}, {0}, {}, 1},
      {"three taken refuse a fourth though one is free", {1.0f, 2.0f, 3.0f, 4.0f}, {}, {0, 1, 2}, -1},
      {"a taken inactive holder counts toward the cap", {1.0f, 2.0f, 3.0f, 4.0f}, {0}, {0, 1, 2}, -1},
      {"two taken leave room", {1.0f, 2.0f, 3.0f, 4.0f}, {}, {0, 1}, 2},
      {"no holders", {}, {}, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    holders.clear();
    BuildLocation(c.x);
    StartLocation();
    // Pick-ups are placed before any holder is switched off, which gives the case of a holder that
    // is both taken and inactive. It cannot be granted but still counts.
    for (int i : c.occupied) PlaceMoneyBoost(*holders[static_cast<size_t>(i)], 100.0f);
    for (int i : c.inactive) holders[static_cast<size_t>(i)]->gameObject()->SetActive(false);
    EXPECT_EQ(Answer(*controller, holders), c.expected);
    EXPECT_EQ(controller->GetCurrentPlacementsCount(), static_cast<int>(c.occupied.size()));
    // The hero is not a child of the controller's object, so it is destroyed separately. The step
    // lets both go before the next case builds its own location.
    Engine::Object::Destroy(controller->gameObject());
    Engine::Object::Destroy(hero->gameObject());
    Step();
  }
}

TEST_F(RvTest, AHolderTakesAPickupAgainOnlyFiveSecondsAfterItsPickupWentAndDropsThatCallWithItself) {
  BuildLocation({1.0f});
  StartLocation();
  auto boost = PlaceMoneyBoost(*holders[0], 100.0f);
  EXPECT_FALSE(holders[0]->IsEmpty());
  boost->Despawn();
  // Despawn shrinks the pick-up first, so the holder is let go and the object pooled after
  // kScaleTime; the extra 0.05 allows for whole frames.
  Advance(RvPlacement::kScaleTime + 0.05);
  EXPECT_FALSE(holders[0]->currentPlacement);
  EXPECT_FALSE(boost->gameObject()->activeSelf()) << "back in the pool";
  // This brings the time since the shrink to about 4.85 seconds, just inside the five-second
  // release. The 0.3 added below takes it to about 5.15, just past it.
  Advance(4.8);
  EXPECT_FALSE(holders[0]->IsEmpty());
  EXPECT_EQ(Answer(*controller, holders), -1);
  Advance(0.3);
  EXPECT_TRUE(holders[0]->IsEmpty());
  EXPECT_EQ(Answer(*controller, holders), 0);

  // The location is left while the holder is still releasing.
  PlaceMoneyBoost(*holders[0], 100.0f)->Despawn();
  Advance(RvMoneyBoost::kPanelTime + 0.05);
  Engine::Object::Destroy(controller->gameObject());
  Step();
  // The delayed release counts as a playing tween, so zero here shows that it was dropped along
  // with the holder.
  EXPECT_EQ(Engine::Tweening::DOTween::TotalPlayingTweens(), 0);
  // Runs past the moment the release was due, so a call left behind would act on the destroyed
  // holder during this wait.
  Advance(6.0);

  // Left at once after a paid pick-up: its effect, still to come, goes with it.
  holders.clear();
  BuildLocation({1.0f});
  StartLocation();
  auto paid = PlaceMoneyBoost(*holders[0], 100.0f);
  Advance(RvMoneyBoost::kPanelTime + 0.05);
  // Reports success straight to the pick-up, without window or advert, and the location is
  // destroyed in the same frame, before the effect can begin.
  paid->InteractCallback(true);
  Engine::Object::Destroy(controller->gameObject());
  Step();
  EXPECT_EQ(Engine::Tweening::DOTween::TotalPlayingTweens(), 0);
  Advance(1.0);
}

TEST_F(RvTest, SpawnersAttemptOnTheirCadenceAndTheSpeedBoostOnlyWhileNoneIsOut) {
  BuildLocation({1.0f, 2.0f, 3.0f, 4.0f});
  AddSpawners(30.0f, 60.0f);
  // A ten-second cooldown, shorter than the twenty-second life, makes several attempts fall due
  // while the first speed boost is still out.
  speedSpawner->spawnCooldown = 10.0f;
  std::vector<float> moneyAttempts, speedAttempts;
  // Subscribed before StartLocation, so the first attempts are recorded too.
  moneySpawner->OnSpawnAttempt.Add([&](const RvPlacementSpawnerBase::Reply&) { moneyAttempts.push_back(Engine::Time::time()); });
  speedSpawner->OnSpawnAttempt.Add([&](const RvPlacementSpawnerBase::Reply&) { speedAttempts.push_back(Engine::Time::time()); });
  const float start = Engine::Time::time();
  StartLocation();
  Advance(155.0);
  // 155 seconds covers the attempts at 30, 90 and 150, while the next would come at 210. The size
  // is asserted first because the loop below indexes the list.
  ASSERT_EQ(moneyAttempts.size(), 3u);
  const float expected[] = {30.0f, 90.0f, 150.0f};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(moneyAttempts[i] - start, expected[i], 0.05f);
  // The first speed boost is out from 30 s for its 20 s life and its shrink: no attempts at 40 and 50.
  ASSERT_GE(speedAttempts.size(), 2u);
  EXPECT_NEAR(speedAttempts[0] - start, 30.0f, 0.05f);
  EXPECT_NEAR(speedAttempts[1] - start, 60.0f, 0.05f);
}

TEST_F(RvTest, TheBonusIsTheRoundedPartAboveTheBase) {
  struct Case {
    uint64_t base;
    float multiplier;
    uint64_t bonus;
  };
  // The rounding applies to the difference, downwards, and not to the product. In the infinite row
  // the largest 64-bit amount less 5,000 is cut to whole billions, giving
  // 18,446,744,073,000,000,000; rounding the product first would give 18,446,744,072,999,995,000.
  // Rows with NaN, negative or huge products matter because converting such a float straight to an
  // unsigned integer is undefined in C++.
  const Case cases[] = {
      {5'000, 1.0f, 0},                              // nothing above the base
      {5'000, 0.5f, 0},                              // a product below the base
      {0, 2.0f, 0},                                  // nothing offered
      {123'456'789, 1.0f, 3},                        // single precision: 123,456,792
      {1'000'000'000, 3.3456789f, 2'000'000'000},    // above a billion: whole billions
      {1, 1'000'000'000.0f, 999'999'999},            // at most a billion: unchanged
      {5'000, -2.0f, 0},                             // a negative product pays nothing
      {5'000, std::numeric_limits<float>::quiet_NaN(), 0},
      // Past 64 bits the product is the largest amount: the bonus is what lies above the base.
      {10'000'000'000'000'000'000u, 4.0f, 8'446'744'073'000'000'000u},
      {5'000, std::numeric_limits<float>::infinity(), 18'446'744'073'000'000'000u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    EXPECT_EQ(Core::UI::Providers::RvMoneyBoostUIProvider::CalculateMoneyAmount(c.base, c.multiplier), c.bonus);
    EXPECT_EQ(Core::UI::Providers::IdleIncomeOfferUIProvider::CalculateMoneyAmount(c.base, c.multiplier), c.bonus)
        << "the idle-income offer follows the same rule";
  }
}

TEST_F(RvTest, AMoneyBoostFollowsTheMultiplierWhileOut) {
  BuildLocation({1.0f});
  StartLocation();
  auto boost = PlaceMoneyBoost(*holders[0], 5'000.0f);
  // Gives the panel time to settle. At a multiplier of 1 the bonus is 0, so it ends at scale 0.
  Advance(1.0);
  EXPECT_EQ(boost->totalMoneyAmount, 5'000u);
  EXPECT_FLOAT_EQ(boost->bonusMoneyAmountPanel->localScale().x, 0.0f);
  // Set raises the stat's event, and the pick-up recalculates: 5,000 x 2 = 10,000 in total, of
  // which 5,000 is bonus.
  stats.Set(2.0f);
  Advance(1.0);
  EXPECT_EQ(boost->bonusMoneyAmount, 5'000u);
  EXPECT_EQ(boost->totalMoneyAmount, 10'000u);
  EXPECT_EQ(boost->bonusMoneyAmountText->text(), "+" + SimpleTypeExtentions::FormatToBigNumber(5'000));
  EXPECT_FLOAT_EQ(boost->bonusMoneyAmountPanel->localScale().x, 1.0f);
  // Once gone, it no longer follows.
  boost->Despawn();
  // Comes while the pick-up is still shrinking, so it must have stopped listening at Despawn
  // itself; otherwise the total would become 15,000.
  stats.Set(3.0f);
  EXPECT_EQ(boost->totalMoneyAmount, 10'000u);
}

TEST_F(RvTest, AWatchedVideoPaysTheMoneyBoostAndAMissingOneShowsTheWarningAndPaysNothing) {
  BuildLocation({1.0f});
  StartLocation();
  // Written directly, as nothing is listening yet; Init reads it when the pick-up is placed. The
  // offer is then 1,000 plus a bonus of 500.
  stats.multiplier = 1.5f;
  auto boost = PlaceMoneyBoost(*holders[0], 1'000.0f);
  std::vector<std::string> sources;
  currency.OnCurrencyValueAdded.Add([&](CurrencyType, uint64_t amount, const std::string& place) {
    sources.push_back(place + " " + std::to_string(amount));
  });
  const uint64_t before = Money();
  Advance(3.0);

  // No advert ready.
  Infrastructure::Services::AdsProvider::IsRewardedForceDisabled = true;
  boost->Interact();
  ASSERT_TRUE(MoneyWindow() && MoneyWindow()->IsShown());
  EXPECT_FLOAT_EQ(chainOrders.back(), 2.9f);
  EXPECT_EQ(MoneyWindow()->bonusMoneyText->text(), "+" + SimpleTypeExtentions::FormatToBigNumber(500));
  EXPECT_FALSE(MoneyWindow()->gemApplyButton->gameObject()->activeSelf()) << "no shop yet";
  // With the gem button hidden, the video button has moved from the template's 200 to the middle.
  EXPECT_FLOAT_EQ(MoneyWindow()->applyButton->transform()->localPosition().x, 0.0f);
  MoneyWindow()->applyButton->Press();
  EXPECT_TRUE(warningProvider.spawnedNoRvAvailableWarning);
  // Lets as much time pass as an advert would take, so a late payment would show up in the
  // balance.
  WatchAdvert();
  EXPECT_EQ(Money(), before);
  ASSERT_TRUE(MoneyWindow());

  // Closed, the pick-up stays, and walking in again opens the window again.
  MoneyWindow()->closeButton->Press();
  EXPECT_FALSE(MoneyWindow());
  EXPECT_TRUE(boost->IsOut());
  boost->Interact();
  ASSERT_TRUE(MoneyWindow() && MoneyWindow()->IsShown());

  Infrastructure::Services::AdsProvider::IsRewardedForceDisabled = false;
  MoneyWindow()->applyButton->Press();
  WatchAdvert();
  EXPECT_EQ(Money(), before + 1'500u);
  // Base and bonus arrive as a single addition under one source, not as two entries.
  EXPECT_EQ(sources, (std::vector<std::string>{"rew_money_boost 1500"}));
  EXPECT_EQ(moneyRewards, 1);
  EXPECT_FALSE(MoneyWindow());
  EXPECT_FALSE(boost->IsOut());
  EXPECT_FALSE(boost->gameObject()->activeSelf());
}

TEST_F(RvTest, ASuccessAfterTheCountdownPaysOnceAndLeavesTheNextPickupAlone) {
  BuildLocation({1.0f, 2.0f});
  StartLocation();
  stats.multiplier = 2.0f;
  auto first = PlaceMoneyBoost(*holders[0], 1'000.0f);
  first->Interact();
  ASSERT_TRUE(MoneyWindow());
  // The extra second also covers the shrink, so the object is back in the pool before the second
  // pick-up is placed.
  Advance(kLifeTime + 1.0);
  EXPECT_FALSE(first->IsOut());
  ASSERT_TRUE(MoneyWindow()) << "the money window stays up";
  stats.Set(5.0f);  // the ended life no longer follows the multiplier
  auto second = PlaceMoneyBoost(*holders[1], 3'000.0f);
  EXPECT_EQ(second.get(), first.get()) << "the pool hands the same object out again";
  const uint64_t before = Money();
  MoneyWindow()->applyButton->Press();
  WatchAdvert();
  // The window still pays the first life's offer, 1,000 x 2 = 2,000. Reading the reused object
  // instead would give the second life's amount, based on 3,000 and a multiplier of 5.
  EXPECT_EQ(Money(), before + 2'000u);
  EXPECT_EQ(moneyRewards, 1);
  EXPECT_TRUE(second->IsOut());
  EXPECT_FALSE(holders[1]->IsEmpty());
  // A despawn wrongly started by the late success would finish its shrink within this second and
  // switch the object off.
  Advance(1.0);
  EXPECT_TRUE(second->gameObject()->activeSelf());
  EXPECT_TRUE(holders[1]->currentPlacement);
}

TEST_F(RvTest, MoneyRowsGoByStarProgressAndFallBackToTheAreaCost) {
  auto areaObject = Engine::GameObject::Create("Progress");
  auto progress = areaObject->AddComponent<Core::Locations::ProgressManager>();
  Core::Businesses::SpendAreaData area;
  area.openCost = 1'000;
  // The fallback is the open cost times this share times the spawner's multiplier: 1,000 x 0.5 x 2
  // = 1,000. Table rows are not multiplied, which is why the first case expects a plain 333.
  area.moneyCasePercent = 0.5f;
  progress->allSpendAreas.Add(&area, Ptr<Core::Businesses::SpendArea>());
  locator->Register(progress.get());
  struct Case {
    const char* name;
    std::vector<RvMoneyBoostSpawner::MoneyData> rows;
    uint64_t expected;
  };
  const std::vector<Case> cases = {
      {"the highest row reached", {{0, 333}, {5, 555}, {0, 111}}, 333},
      {"no row reached", {{10, 777}}, 1'000},
      {"an empty table", {}, 1'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    holders.clear();
    BuildLocation({1.0f});
    // Both times are far beyond the length of the test, so TrySpawnTest is what causes the spawn.
    AddSpawners(1'000.0f, 1'000.0f);
    moneySpawner->moneyDataTable = c.rows;
    moneySpawner->moneyValueMultiplier = 2.0f;
    StartLocation();
    moneySpawner->TrySpawnTest();
    // The holder keeps its pick-up as the base type. The cast gives null both for an empty holder
    // and for another kind of pick-up, and the assert catches either.
    auto* boost = dynamic_cast<RvMoneyBoost*>(holders[0]->currentPlacement.get());
    ASSERT_TRUE(boost);
    EXPECT_EQ(boost->moneyAmount, c.expected);
    Engine::Object::Destroy(controller->gameObject());
    Engine::Object::Destroy(hero->gameObject());
    Step();
  }
}

TEST_F(RvTest, ASpeedBoostGrantsItsRideAndItsWindowClosesWhenItRunsOut) {
  BuildLocation({1.0f});
  AddSpawners(1'000.0f, 1'000.0f);
  StartLocation();
  std::vector<int> added;
  const auto sub = Core::Monowheel::MonowheelService::OnTimeAdded_static.Add([&](int s) { added.push_back(s); });
  speedSpawner->TrySpawnTest();
  auto* boost = dynamic_cast<RvSpeedBoost*>(holders[0]->currentPlacement.get());
  ASSERT_TRUE(boost);
  EXPECT_TRUE(speedSpawner->isSpawned);
  boost->Interact();
  ASSERT_TRUE(SpeedWindow() && SpeedWindow()->isDisplayed);
  // The ride offered is 120 seconds, shown here as minutes and seconds and reported as 120 once it
  // is granted.
  EXPECT_EQ(SpeedWindow()->timerText->text(), "2:00");
  EXPECT_NE(SpeedWindow()->speedText->text().find("150"), std::string::npos);
  // Closing reports nothing; the pick-up stays.
  SpeedWindow()->closeButton->Press();
  EXPECT_FALSE(SpeedWindow());
  EXPECT_TRUE(boost->IsOut());
  boost->Interact();
  SpeedWindow()->applyButton->Press();
  WatchAdvert();
  EXPECT_EQ(added, (std::vector<int>{120}));
  EXPECT_EQ(speedRewardCount, 1);
  Advance(1.0);
  EXPECT_FALSE(speedSpawner->isSpawned);

  // The one holder is still within its five-second release, so this attempt finds no place. After
  // 5.5 seconds more, the next attempt gets it.
  speedSpawner->TrySpawnTest();
  Advance(5.5);
  speedSpawner->TrySpawnTest();
  boost = dynamic_cast<RvSpeedBoost*>(holders[0]->currentPlacement.get());
  ASSERT_TRUE(boost);
  boost->Interact();
  ASSERT_TRUE(SpeedWindow());
  Advance(kLifeTime + 1.0);
  EXPECT_FALSE(SpeedWindow()) << "the window goes with its pick-up";
  // Still the single grant from before: a window closed by the countdown gives no ride.
  EXPECT_EQ(added.size(), 1u);
  Core::Monowheel::MonowheelService::OnTimeAdded_static.Remove(sub);
}

TEST_F(RvTest, TheCountdownShowsMinutesAndSecondsAndCallsBackOnceAtZero) {
  auto go = Engine::GameObject::Create("Timer");
  auto timer = go->AddComponent<Core::Helpers::TimerWithUI>();
  timer->timerText = go->AddComponent<Engine::UI::Text>();
  int ended = 0;
  timer->Init(0.0f, [&] { ++ended; });
  EXPECT_EQ(ended, 1) << "no time left: at once";
  EXPECT_EQ(timer->timerText->text(), "00:00");
  // A marker text, so the check after the next Init proves that the countdown wrote 00:00 again.
  timer->timerText->SetText("-");
  timer->Init(-3.0f, [&] { ++ended; });
  EXPECT_EQ(ended, 2) << "a negative time is no time left";
  EXPECT_EQ(timer->timerText->text(), "00:00");
  // Each later callback adds a different power of ten, so the total tells which ones ran: 1 + 10 =
  // 11 means that neither the replaced countdown (100) nor the stopped one (1000) called back.
  ended = 1;
  timer->Init(3725.0f, [&] { ended += 100; });
  // 3,725 seconds is 62 minutes and 5 seconds; minutes run past 59 instead of turning into hours.
  EXPECT_EQ(timer->timerText->text().substr(0, 3), "62:");
  timer->Init(2.0f, [&] { ended += 10; });
  Advance(1.0);
  // One second into a two-second countdown the text already reads 00:00, so the time left is not
  // rounded up.
  EXPECT_EQ(timer->timerText->text(), "00:00");
  Advance(1.5);
  EXPECT_EQ(ended, 11) << "the restarted countdown calls only its own callback";
  timer->Init(5.0f, [&] { ended += 1000; });
  Advance(1.0);
  const std::string shown = timer->timerText->text();
  timer->DisableTimer();
  // Twice the stopped countdown's full length, so a callback still pending would have come by now.
  Advance(10.0);
  EXPECT_EQ(ended, 11);
  EXPECT_EQ(timer->timerText->text(), shown);
}

TEST_F(RvTest, TheNoVideoWarningShowsAtMostOnceEveryTwoSeconds) {
  using Provider = Core::UI::Providers::NoRvAvailableWarningUIProvider;
  Advance(3.0);
  Provider::Show({1.0f, 0.0f, 0.0f});
  ASSERT_TRUE(warningProvider.spawnedNoRvAvailableWarning);
  const float first = warningProvider.lastDisplayTime;
  // One second after the first show is inside the two-second gap, so the next request is dropped:
  // neither the time nor the place changes.
  Advance(1.0);
  Provider::Show({2.0f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(warningProvider.lastDisplayTime, first);
  EXPECT_FLOAT_EQ(warningProvider.spawnedNoRvAvailableWarning->content->position().x, 1.0f);
  // Now 2.5 seconds after the first show, so the request goes through and the warning stands at
  // the new place.
  Advance(1.5);
  Provider::Show({3.0f, 0.0f, 0.0f});
  EXPECT_GT(warningProvider.lastDisplayTime, first);
  ASSERT_TRUE(warningProvider.spawnedNoRvAvailableWarning);
  EXPECT_FLOAT_EQ(warningProvider.spawnedNoRvAvailableWarning->content->position().x, 3.0f);
  Advance(5.0);
  EXPECT_FALSE(warningProvider.spawnedNoRvAvailableWarning) << "gone after its show, stay and hide";
}

// A spawner behind rules, counting when it may go on.
class RuledSpawner : public Core::RvPlacements::RvPlacementSpawnerWithRulesBase {
 public:
  int started = 0;
  void SubscribeOnSpawnAttempt(const Engine::Object*, AttemptHandler) override {}
  void UnsubscribeOnSpawnAttempt(const Engine::Object*) override {}
  // Replaces what a real spawner would begin here, so started counts how often the rules let it go
  // on.
  void OnAllRulesComplete() override { ++started; }
};

TEST_F(RvTest, ARuledSpawnerGoesOnOnceEveryRuleIsMet) {
  auto go = Engine::GameObject::Create("Ruled");
  auto spawner = go->AddComponent<RuledSpawner>();
  spawner->Init();
  EXPECT_EQ(spawner->started, 1) << "no rules: at once";
  auto a = go->AddComponent<FlagRule>();
  auto b = go->AddComponent<FlagRule>();
  auto later = go->AddComponent<RuledSpawner>();
  // The rules are set before Init, since a spawner with an empty list goes on at once, as the
  // first one did.
  later->rulesToSpawn = {Ptr<Core::RvPlacements::Rules::SpawnRuleBase>(a.get()), Ptr<Core::RvPlacements::Rules::SpawnRuleBase>(b.get())};
  later->Init();
  EXPECT_EQ(later->started, 0);
  a->Complete();
  EXPECT_EQ(later->started, 0);
  b->Complete();
  // Exactly one start for two met rules: it comes with the last rule, not once for each.
  EXPECT_EQ(later->started, 1);
}

}  // namespace RvTesting

namespace RvTesting {

TEST_F(RvTest, ASpeedBoostVideoThatEndsAfterItsPickupGrantsTheRideAndLeavesTheNextOneOut) {
  BuildLocation({1.0f, 2.0f});
  AddSpawners(1'000.0f, 1'000.0f);
  StartLocation();
  std::vector<int> added;
  const auto sub = Core::Monowheel::MonowheelService::OnTimeAdded_static.Add([&](int s) { added.push_back(s); });
  speedSpawner->TrySpawnTest();
  auto first = Ptr<RvSpeedBoost>(dynamic_cast<RvSpeedBoost*>(holders[0]->currentPlacement.get()));
  ASSERT_TRUE(first);
  // Leaves half a second of life, so the countdown ends while the advert is still playing.
  Advance(kLifeTime - 0.5);
  first->Interact();
  SpeedWindow()->applyButton->Press();
  Advance(1.0);
  EXPECT_FALSE(first->IsOut()) << "its countdown ran out during the video";
  EXPECT_FALSE(SpeedWindow());
  // The first holder is still releasing, so the second one receives this pick-up. The pool may
  // hand out the same object again, which is why first is not examined after this.
  speedSpawner->TrySpawnTest();
  auto next = Ptr<RvSpeedBoost>(dynamic_cast<RvSpeedBoost*>(holders[1]->currentPlacement.get()));
  ASSERT_TRUE(next && next->IsOut());
  WatchAdvert();
  EXPECT_EQ(added, (std::vector<int>{120}));
  EXPECT_EQ(speedRewardCount, 1);
  EXPECT_TRUE(next->IsOut());
  // The late success belongs to the earlier pick-up, so it must not clear the spawner's flag while
  // the next one is out; a cleared flag would allow a second speed boost beside it.
  EXPECT_TRUE(speedSpawner->isSpawned);
  Core::Monowheel::MonowheelService::OnTimeAdded_static.Remove(sub);
}

}  // namespace RvTesting
