// The truck with the publisher's demand switched on: its customers come one at a time on the
// energy's schedule and each takes its energy as it sets off from the gate; when the energy runs
// short the restore offer opens with its free first grant, after which customers come quickly
// again; a return after a while away finds the energy recovered in whole packs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TruckFixture.h"
#include "engine/data/Json.h"
#include "game/Core/Demand/DemandService.h"
#include "game/Helpers/Timer/Timer.h"
#include "game/Core/Demand/UI/DemandEnergyRestoreOfferUI.h"
#include "game/Core/UI/UIProvider/DemandEnergyRestoreOfferProvider.h"

namespace PlayTest {
namespace {

using Core::Demand::DemandService;
using Core::UI::Providers::DemandEnergyRestoreOfferProvider;

class DemandPlayTest : public TruckFixture {
 protected:
  // The shipped configuration with demand switched on and a first run's energy of four arrivals.
  static std::string DemandOnConfig() {
    auto config = Engine::Json::Parse(Content::LoopbackPublisher::SecondAnswer(), "served config");
    if (!config) return {};
    (*config)["game_config"]["DemandData"] =
        R"({"isEnable":true,"maxEnergy":100,"startEnergy":40,"energyRecoveryPackValue":100,"energyRecoveryPackTime_seconds":180,)"
        R"("locationDemainData":[{"locationKey":5,"needEnergyToSpawn":10,"minMaxTimeToSpawn_OnHasEnergy":{"x":3,"y":5},)"
        R"("minMaxTimeToSpawn_OnNotHasEnergy":{"x":30,"y":60}}]})";
    return Engine::Json::Dump(*config);
  }
  uint64_t Energy() const { return money->GetValue(CurrencyType::Energy); }
  static Core::Demand::DemandEnergyRestoreOfferUI* Offer() {
    auto* provider = DemandEnergyRestoreOfferProvider::Instance;
    auto* window = provider ? provider->spawnedDemandEnergyRestoreOfferUI.get() : nullptr;
    return window && window->content && window->content->gameObject()->activeSelf() ? window : nullptr;
  }
  // Serves and collects while customers come, until the condition holds.
  bool ServeUntil(const std::function<bool()>& done, double maxSeconds) {
    const double until = Engine::Time::time() + maxSeconds;
    while (!done()) {
      if (Engine::Time::time() > until) return false;
      ServeRound();
    }
    return true;
  }
};

TEST_F(DemandPlayTest, CustomersComeOnTheEnergysScheduleAndTheFreeGrantBringsThemBack) {
  Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
  servedConfig = DemandOnConfig();
  BootToTruck();
  ASSERT_TRUE(DemandService::IsEnable()) << "switched on by the publisher";
  EXPECT_EQ(Energy(), 40u) << "a first run's start energy";
  std::vector<double> arrivals;
  std::vector<uint64_t> taken;
  DemandService::Instance->OnEnergyRemoved.Add([&](uint64_t amount) {
    arrivals.push_back(Engine::Time::time());
    taken.push_back(amount);
  });

  // The truck, then serving: each arrival takes the truck's 10, one at a time.
  PayArea(*areas[0], 30.0);
  ASSERT_TRUE(ServeUntil([&] { return Energy() < 10 && Offer(); }, 240.0)) << "the energy runs short and the offer opens";
  EXPECT_EQ(taken, std::vector<uint64_t>(4, 10u));
  for (size_t i = 1; i < arrivals.size(); ++i) EXPECT_GE(arrivals[i] - arrivals[i - 1], 2.5) << "one arrival at a time";

  // The first offer is the tutorial one: a tap on its free grant adds a full bar and closes it.
  auto* offer = Offer();
  ASSERT_TRUE(offer->IsTutorial());
  EXPECT_FALSE(offer->rvConsumableItemButton->gameObject()->activeSelf());
  EXPECT_EQ(offer->demandEnergyBarText->text(), "0/100");
  Tap(offer->tutorialConsumableItemButton.get());
  EXPECT_EQ(Energy(), 100u);
  EXPECT_TRUE(RunUntil([] { return !DemandEnergyRestoreOfferProvider::IsShowed(); }, 3.0)) << "the window goes";
  const size_t before = arrivals.size();
  const double granted = Engine::Time::time();
  ASSERT_TRUE(ServeUntil([&] { return arrivals.size() > before; }, 60.0));
  EXPECT_LT(arrivals.back() - granted, 20.0) << "customers come quickly again";

  // Down to 40, the game closes; 400 s later the energy has recovered two packs, cut to the bar.
  ASSERT_TRUE(ServeUntil([&] { return Energy() <= 40; }, 240.0));
  ASSERT_EQ(Energy(), 40u);
  // The clock keeps its time every 5 s; the game closes right after it did.
  const std::string clock = store->GetString("user_time_tracker");
  RunUntil([&] { return store->GetString("user_time_tracker") != clock; }, 6.0);
  ASSERT_EQ(Energy(), 40u);
  Reopen(400.0, true);
  EXPECT_EQ(Energy(), 100u) << "+60";
  EXPECT_DOUBLE_EQ(DemandService::Instance->energyRecoverTimer->totalTime.TotalSeconds(), 140.0) << "a 140 s countdown";
}

}  // namespace
}  // namespace PlayTest
