// The real game for a player who finished the hot dog truck and bought the gas station: the
// autopilot walks in through the city building's entrance, pays the station and serves the cars
// through the joystick only (it refuels at the pumps, serves the drivers at the cashier and
// repairs the soda machine when it breaks) until a pile's bills are collected. Closed and opened
// again, the station keeps its paid areas and opens with cars already standing at its pumps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VenueFixture.h"
#include "content/GasStation.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Locations/GS_GasStation/GS_SodaMachine.h"
#include "game/Core/Locations/GS_GasStation/GasStation.h"
#include "game/Core/Locations/GS_GasStation/GasStationLocationFillHelper.h"
#include "game/Core/Locations/GS_GasStation/GasStationRegistry.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarSlot.h"

namespace PlayTest {
namespace {

using Core::Interactable::GasStation;

class GasStationPlayTest : public VenueFixture {
 protected:
  // What the player's work at the station came to, counted as it happens.
  struct Work {
    int refuels = 0;
    int repairs = 0;
    int paidAtCashier = 0;
    int collected = 0;
    int sodaVisits = 0;
    int breakdowns = 0;
  };

  void Watch() {
    for (const char* name : {Content::kGasBackPump, Content::kGasFrontPump})
      if (auto pump = Named<GasStation>(name))
        pump->OnInteractionComplete().Add([this](const auto&) { ++work.refuels; });
    if (auto soda = Named<Core::Interactable::GS_SodaMachine>(Content::kGasSodaMachine)) {
      soda->OnInteractionComplete().Add([this](const auto&) { ++work.repairs; });
      soda->OnActorEnter.Add([this](auto*) { ++work.sodaVisits; });
      soda->OnInteractionNeed().Add([this](const auto&) { ++work.breakdowns; });
    }
    if (auto pile = Named<Core::Income::IncomeHolder>("Cashier Money"))
      pile->OnGetItemAtSlot.Add([this](Core::Income::IncomeHolder*) { ++work.paidAtCashier; });
    for (const auto& pile : Engine::FindObjectsOfType<Core::Income::IncomeHolder>(true))
      pile->OnIncomeCollect.Add([this](Core::Income::IncomeHolder*) { ++work.collected; });
  }

  static int PaidAreas() {
    int paid = 0;
    for (const auto& id : Content::GasStationAreaIds())
      if (auto area = Named<Core::Businesses::SpendArea>(id); area && area->IsComplete()) ++paid;
    return paid;
  }
  template <class T>
  static Engine::Ptr<T> Named(const std::string& name) {
    for (const auto& t : Engine::FindObjectsOfType<Engine::Transform>(true))
      if (t->gameObject()->name() == name) return t->gameObject()->GetComponent<T>();
    return {};
  }
  // The pumps with a car standing in their slot.
  static int PumpsWithCars() {
    int parked = 0;
    for (const char* name : {Content::kGasBackPump, Content::kGasFrontPump})
      if (auto pump = Named<GasStation>(name); pump && !pump->IsEmpty()) ++parked;
    return parked;
  }

  Work work;
  App::Autopilot::Settings quiet{.statusEvery = 0.0};
};

TEST_F(GasStationPlayTest, TheAutopilotWalksInRefuelsServesRepairsAndCollectsAndARestartKeepsTheAreasWithCarsAtThePumps) {
  // Enough for the station's first area and no more.
  WriteVenueBought(LocationKey::GS_Gas_Station, "CT_building_GS", 150);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  auto entrance = Entrance();
  ASSERT_TRUE(entrance && entrance->gameObject()->activeInHierarchy()) << "the bought building's entrance is open";
  std::vector<std::string> said;
  auto told = [&said] {
    std::string all;
    for (size_t i = 0; i < said.size() && i < 10; ++i) all += said[i] + "\n";
    all += "...\n";
    for (size_t i = said.size() > 30 ? said.size() - 30 : 10; i < said.size(); ++i) all += said[i] + "\n";
    return all;
  };
  {
    App::Autopilot pilot(*world, quiet);
    pilot.print = [&said](const std::string& line) { said.push_back(line); };
    // Into the station through the city building's entrance, past the truck's without going in.
    std::vector<LocationKey> loaded;
    auto* loader = Service::Get<Svc::SceneLoader>();
    const auto heard = loader->OnLocationLoadEnd.Add([&loaded](LocationKey key) { loaded.push_back(key); });
    ASSERT_TRUE(Play(pilot, [&] {
      hero = Service::Get<Svc::GameFactory>()->Player();
      return InVenue();
    }, 120.0)) << told();
    loader->OnLocationLoadEnd.Remove(heard);
    EXPECT_EQ(loaded, std::vector<LocationKey>{LocationKey::GS_Gas_Station});
    EXPECT_LT(FromArrival(), 1.0f);
    Watch();
    // The station's area is paid from the money brought along; its pumps open and the cars come.
    ASSERT_TRUE(Play(pilot, [] { return PaidAreas() >= 1; }, 120.0)) << told();
    EXPECT_TRUE(Named<Core::Businesses::SpendArea>(Content::kGasAreaStation)->IsComplete());
    // Then it works the station until a pile's bills are in the balance: refuelling, serving the
    // drivers at the cashier and repairing the soda machine when it breaks.
    ASSERT_TRUE(Play(pilot,
                     [&] { return work.refuels >= 2 && work.paidAtCashier >= 1 && work.repairs >= 1 && work.collected >= 1; },
                     900.0))
        << "refuels " << work.refuels << ", paid at the cashier " << work.paidAtCashier << ", repairs " << work.repairs
        << ", piles collected " << work.collected << ", soda visits " << work.sodaVisits << ", breakdowns " << work.breakdowns << "\n"
        << told() << pilot.StatusLine();
  }
  const int paid = PaidAreas();

  // Closed and opened again: the station stands as it was paid, and a share of its pumps has a car
  // from the first moment, before any car could have driven in from the road's start.
  int filled = 0;
  Engine::Ptr<Core::LocationFillSystem::GasStationLocationFillHelper> fill;
  Reopen(0.0, false, LocationKey::GS_Gas_Station, [&] {
    if (fill) return;
    fill = Engine::FindObjectOfType<Core::LocationFillSystem::GasStationLocationFillHelper>();
    if (fill) fill->OnSetTask.Add([&filled](Core::TrafficSystem::Car*, GasStation*) { ++filled; });
  });
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PaidAreas(), paid);
  ASSERT_TRUE(RunUntil([&] { return filled > 0; }, 3.0)) << "the fill puts cars at the pumps as the station opens";
  EXPECT_GE(PumpsWithCars(), 1);
}

}  // namespace
}  // namespace PlayTest
