#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemandFixture.h"
#include "engine/data/PreferenceStore.h"

namespace DemandTests {
namespace {

TEST_F(DemandTest, AFirstRunGivesTheStartEnergyOnceAndGrantsNoPackWhileAboveTheMaximum) {
  std::vector<std::string> places;
  Start(kDemandOn);
  EXPECT_EQ(Energy(), 1000u) << "ten times the maximum";
  EXPECT_DOUBLE_EQ(Countdown(), 180.0);
  Advance(181.0);
  EXPECT_EQ(Energy(), 1000u) << "a pack never lifts the balance above the maximum";
  EXPECT_NE(store->GetString("DemandService").find(R"("isStartValueAssigned":true)"), std::string::npos);
}

TEST_F(DemandTest, TheOfflineRecoveryPaysWholePacksUpToTheMaximumAndRestartsTheCountdownFromTheFraction) {
  struct Case {
    const char* name;
    std::string data;
    uint64_t energy;
    double offline;
    uint64_t expectedEnergy;
    uint64_t expectedCountdown;
  };
  const std::string zeroPackTime = R"({"isEnable":true,"energyRecoveryPackTime_seconds":0})";
  const Case cases[] = {
      {"40 energy, 400 s away", kDemandOn, 40, 400.0, 100, 140},
      {"95 energy, 3 packs owed, cut to 5", kDemandOn, 95, 540.0, 100, 180},
      {"100 energy keeps the saved countdown", kDemandOn, 100, 400.0, 100, 77},
      {"the clock went back: nothing, saved countdown", kDemandOn, 40, -600.0, 40, 77},
      {"a pack time of 0 falls back to 180 s", zeroPackTime, 40, 400.0, 100, 140},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run.locator.reset();
    Saved(c.energy, 77);
    Start(c.data, c.offline);
    EXPECT_EQ(Energy(), c.expectedEnergy);
    EXPECT_DOUBLE_EQ(Countdown(), static_cast<double>(c.expectedCountdown));
    EXPECT_EQ(service().CurrentEnergyRecoveryPackTime_seconds(), c.expectedCountdown - 1) << "saved at the first tick";
  }
}

TEST_F(DemandTest, APackCompletesTheCountdownAndNeverLiftsTheBalanceAboveTheMaximum) {
  Saved(95, 2);
  Start(kDemandOn);
  std::vector<uint64_t> added;
  service().OnEnergyAdded.Add([&](uint64_t a) { added.push_back(a); });
  Advance(2.5);
  EXPECT_EQ(Energy(), 100u);
  EXPECT_EQ(added, std::vector<uint64_t>{5});
  EXPECT_DOUBLE_EQ(Countdown(), 180.0) << "the next countdown is a full interval";
  service().AddEnergy(250);
  EXPECT_EQ(Energy(), 350u) << "items and purchases add their full value";
}

TEST_F(DemandTest, RemovingTakesAtMostTheBalanceAndRaisesNothingFromZero) {
  Saved(2, 100);
  Start(kDemandOn);
  int removedEvents = 0;
  service().OnEnergyRemoved.Add([&](uint64_t) { ++removedEvents; });
  EXPECT_EQ(service().RemoveEnergy(3), 2u);
  EXPECT_EQ(Energy(), 0u);
  EXPECT_EQ(service().RemoveEnergy(3), 0u);
  EXPECT_EQ(removedEvents, 1);
}

TEST_F(DemandTest, ARemovalBelowTheCostOpensTheOfferFirstInTutorialModeWithAFullBarAsTheFreeGrant) {
  Saved(5, 100);
  Start(kDemandOn);
  EXPECT_EQ(service().GetNeedEnergyToSpawn(), 3u);
  EXPECT_TRUE(service().TryShowOffer() == false) << "5 covers an arrival of 3";
  service().RemoveEnergy(3);
  EXPECT_EQ(tutorialItem.addValue, 100u) << "the free grant is one full bar";
  EXPECT_NE(store->GetString("DemandService").find(R"("isShowTutorial":true)"), std::string::npos);
}

TEST_F(DemandTest, ALocationWithoutAnEntryNeverOpensTheOffer) {
  Saved(0, 100);
  Start(kDemandOn);
  globalData->saveData->lastLocation.SetValue(LocationKey::CT_City);
  EXPECT_EQ(service().GetNeedEnergyToSpawn(), 0u);
  EXPECT_FALSE(service().TryShowOffer());
  Core::Helpers::Timer* timer = nullptr;
  EXPECT_FALSE(service().TryGetMinArrivedTimerToNextActor(timer)) << "no spawner in the loaded location";
  EXPECT_EQ(timer, nullptr);
}

TEST_F(DemandTest, TheRequestsAnswerOfflineAndWithoutAdvertWithoutGranting) {
  using Core::UI::Providers::DemandEnergyRestoreOfferProvider;
  Saved(0, 100);
  Start(kDemandOn, 0.0, false);
  bool answered = false;
  EXPECT_EQ(DemandEnergyRestoreOfferProvider::GetRVItemRequest(&rvItem, [&](bool) { answered = true; }), UICallback::NoInternet);
  UICallback purchase = UICallback::Success;
  DemandEnergyRestoreOfferProvider::GetIAPItemRequest(&iapItem, [&](UICallback r) { purchase = r; });
  EXPECT_EQ(purchase, UICallback::NoInternet);
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(DemandEnergyRestoreOfferProvider::GetRVItemRequest(&rvItem, [&](bool) { answered = true; }), UICallback::NoAdsAvailable);
  EXPECT_FALSE(answered);
  EXPECT_EQ(Energy(), 0u);
  DemandEnergyRestoreOfferProvider::GetFreeItemRequest(&rvItem);
  EXPECT_EQ(Energy(), 100u);
}

TEST_F(DemandTest, ThePurchaseAnswersOnlyForItsOwnProductAndOnlyOnce) {
  using Core::UI::Providers::DemandEnergyRestoreOfferProvider;
  Saved(0, 100);
  Start(kDemandOn);
  Advance(1.0);  // the store initialises
  std::vector<UICallback> answers;
  DemandEnergyRestoreOfferProvider::GetIAPItemRequest(&iapItem, [&](UICallback r) { answers.push_back(r); });
  iap.OnProductPurchased.Invoke(otherProduct);
  iap.OnProductPurchaseFailed.Invoke(otherProduct);
  EXPECT_TRUE(answers.empty()) << "another product's answer is not ours";
  iap.OnProductPurchased.Invoke(energyProduct);
  EXPECT_EQ(answers, std::vector<UICallback>{UICallback::Success});
  EXPECT_EQ(Energy(), 500u);
  iap.OnProductPurchased.Invoke(energyProduct);
  EXPECT_EQ(answers.size(), 1u) << "a later purchase finds nobody waiting";
  EXPECT_EQ(Energy(), 500u);
}

}  // namespace
}  // namespace DemandTests
