/*
 * Checks the helper that parks cars at pumps when the location starts: how many pumps it draws,
 * where a filled car stands, and the remote switch that turns it off. Build makes the pumps with
 * one place entry each, opens the station and records each drawn pump; ManualStart then begins the
 * fill, which acts half a second later. Draws and parked cars are counted apart, because a pump
 * can be drawn more than once but holds one car.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GasStationFixture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Core/Locations/GS_GasStation/GasStationLocationFillHelper.h"
#include "game/Core/Locations/GS_GasStation/GasStationPlaceFillHelper.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"
#include "sdk/Orvanta.h"

using namespace GasFixtures;
using Core::LocationFillSystem::GasStationLocationFillHelper;
using Core::LocationFillSystem::GasStationPlaceFillHelper;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Four pumps on a road of their own each, filled by one helper over the fixture's factory.
class GasFillTest : public GasStationTest {
 protected:
  void TearDown() override {
    // The remote configuration is reached without going through the world, so a setting made by
    // one test is undone here.
    Orvanta::ResetForNewRun();
    GasStationTest::TearDown();
  }

  void Build(int count, int weight, Vector2 percent, int inactive = -1) {
    for (int i = 0; i < count; ++i) {
      const std::string name = "Lane" + std::to_string(i);
      // Lanes stand 10 apart from x = 20, so lane 0 ends at (20, 0, 0) and lane 3 at (50, 0, 0).
      const float x = 20.0f + 10.0f * static_cast<float>(i);
      road.Add(name, {Vector3(x, 0, -10), Vector3(x, 0, 0)});
      auto& p = Pump(name, 30);
      auto entry = p.parts.root->AddComponent<GasStationPlaceFillHelper>();
      // The pump's object stays inactive until Open, so the weight is in place before the helper
      // wakes.
      entry->weight = weight;
      entries.push_back(entry);
      // Only the car slot's object is switched off; the pump itself still wakes in Open.
      if (i == inactive) p.pump->CarSlot()->gameObject()->SetActive(false);
    }
    // Without the spawn queue, the cars counted later should be the fill's own.
    Open(false);
    auto fillGo = Engine::GameObject::Create("Fill");
    fill = fillGo->AddComponent<GasStationLocationFillHelper>();
    fill->minMaxFillPercent = percent;
    fill->workSpawners = {factory};
    for (auto& e : entries) fill->workPlaces.push_back(e);
    fill->OnSetTask.Add([this](Car*, GasStation* pump) { drawn.push_back(pump); });
  }
  int Parked() const {
    int parked = 0;
    for (const auto& p : pumps) parked += ParkedCar(p) != nullptr;
    return parked;
  }

  std::vector<Engine::Ptr<GasStationPlaceFillHelper>> entries;
  Engine::Ptr<GasStationLocationFillHelper> fill;
  std::vector<GasStation*> drawn;
};

TEST_F(GasFillTest, TheDrawOverWeightedPumpsFillsItsShareAndDespawnsTheCarsOfPumpsDrawnTwice) {
  struct Case {
    const char* name;
    int pumps, weight;
    float percent;
    int inactive;
    size_t drawn;
  };
  // A pump enters the draw weight + 1 times. Four pumps of weight 1 give 8 entries, and 50 % of
  // them is 4; two such pumps give 4 entries, and 150 % is capped at 4.
  const Case cases[] = {
      {"four pumps of weight 1: half of eight entries", 4, 1, 50.0f, -1, 4},
      {"a single pump of weight 0 at 80 %: floor(0.8) is nothing", 1, 0, 80.0f, -1, 0},
      {"an inactive pump is never drawn", 3, 0, 100.0f, 1, 2},
      {"above 100 % takes at most the whole list", 2, 1, 150.0f, -1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Fresh clears only the fixture's own lists; entries left from the last case would be handed
    // to the new helper.
    entries.clear();
    drawn.clear();
    // Equal bounds fix the size of the draw, but not which pumps are drawn, hence the comparison
    // with the distinct ones.
    Build(c.pumps, c.weight, Vector2(c.percent, c.percent), c.inactive);
    fill->ManualStart();
    Advance(0.45);
    EXPECT_TRUE(drawn.empty()) << "the fill waits its 0.5 s";
    Advance(0.1);
    ASSERT_EQ(drawn.size(), c.drawn);
    const std::set<GasStation*> distinct(drawn.begin(), drawn.end());
    EXPECT_EQ(Parked(), static_cast<int>(distinct.size()));
    EXPECT_EQ(world->FindObjectsOfType<Car>().size(), distinct.size()) << "a pump drawn twice sent its second car back";
    if (c.inactive >= 0) {
      EXPECT_EQ(distinct.count(pumps[static_cast<size_t>(c.inactive)].pump.get()), 0u);
    }
  }
}

TEST_F(GasFillTest, AFilledCarStandsAtTheEndOfThePumpsRoadAndIsServedAsIfItHadDrivenIn) {
  Build(1, 0, Vector2(100.0f, 100.0f));
  std::vector<std::string> needs;
  pumps[0].pump->OnInteractionNeed().Add([&](GasStation::InteractionAssistantTask) { needs.push_back("need"); });
  fill->ManualStart();
  Advance(0.6);
  Car* car = ParkedCar(pumps[0]);
  ASSERT_NE(car, nullptr);
  EXPECT_LT(Engine::Distance(car->transform()->position(), Vector3(20, 0, 0)), 1e-3f);
  EXPECT_FALSE(pumps[0].pump->IsInteractionComplete());
  EXPECT_FALSE(pumps[0].pump->IsEmpty());
  EXPECT_EQ(needs, (std::vector<std::string>{"need"}));
  EXPECT_FALSE(entries[0]->IsCanFill());
  // A pump taken meanwhile despawns a car handed to it.
  Engine::Ptr<Car> extra = factory->Spawn();
  entries[0]->Fill(extra.get());
  // The car is returned to the pool, not destroyed, so it can still be asked for its object.
  EXPECT_FALSE(Engine::Pool::IsSpawned(extra->gameObject()));
  EXPECT_EQ(ParkedCar(pumps[0]), car);
}

TEST_F(GasFillTest, WithTheRemoteSwitchOffNothingIsFilled) {
  Orvanta::remoteConfig().LocationFillData = R"({"isEnabled":false})";
  Build(2, 1, Vector2(100.0f, 100.0f));
  fill->ManualStart();
  // Twice the fill's delay, so an empty result cannot come from looking too early.
  Advance(1.0);
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(Parked(), 0);
}

}  // namespace
