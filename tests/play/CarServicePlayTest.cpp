// The real game for a player who finished the hot dog truck and bought the car service: the
// autopilot walks in through the city building's entrance and pays the lift bay through the
// joystick only; cars come in through the queue, park in the bay, are lifted, switched over and
// lowered, the bay pays and the autopilot collects the bill; the takings buy the repair bay, whose
// engine repair the autopilot works with a wrench from the rack. Closed and opened again, the
// service keeps its paid areas and opens with a car already in its bay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VenueFixture.h"
#include "content/CarService.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Locations/CS_CarService/CarServicePlace.h"
#include "game/Core/Locations/LocationFillSystem/CarsLocationFillHelper.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarSlot.h"

namespace PlayTest {
namespace {

using Core::CarService::CarServicePlace;

class CarServicePlayTest : public VenueFixture {
 protected:
  int PaidAreas() { return VenueFixture::PaidAreas(Content::CarServiceAreaIds()); }
  int BaysWithCars() {
    int parked = 0;
    for (const char* name : {Content::kCarRepairBay, Content::kCarLiftBay})
      if (auto bay = Named<CarServicePlace>(name); bay && !bay->carSlot->IsEmpty()) ++parked;
    return parked;
  }

  App::Autopilot::Settings quiet{.statusEvery = 0.0};
};

TEST_F(CarServicePlayTest, TheAutopilotWalksInServesTheLiftAndWithAWrenchTheRepairBayCollectsAndARestartKeepsTheAreasWithACarInTheBay) {
  // Enough for the service's first area and no more.
  WriteVenueBought(LocationKey::CS_Car_Service, "CT_building_CS", 150);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  auto entrance = Entrance();
  ASSERT_TRUE(entrance && entrance->gameObject()->activeInHierarchy()) << "the bought building's entrance is open";
  std::vector<std::string> said;
  auto told = [&said] {
    std::string all;
    for (size_t i = said.size() > 30 ? said.size() - 30 : 0; i < said.size(); ++i) all += said[i] + "\n";
    return all;
  };
  {
    App::Autopilot pilot(*world, quiet);
    pilot.print = [&said](const std::string& line) { said.push_back(line); };
    std::vector<LocationKey> loaded;
    auto* loader = Service::Get<Svc::SceneLoader>();
    const auto heard = loader->OnLocationLoadEnd.Add([&loaded](LocationKey key) { loaded.push_back(key); });
    ASSERT_TRUE(Play(pilot, [&] {
      hero = Service::Get<Svc::GameFactory>()->Player();
      return InVenue();
    }, 120.0)) << told();
    loader->OnLocationLoadEnd.Remove(heard);
    EXPECT_EQ(loaded, std::vector<LocationKey>{LocationKey::CS_Car_Service});
    EXPECT_LT(FromArrival(), 1.0f);
    ASSERT_TRUE(Play(pilot, [this] { return PaidAreas() >= 1; }, 120.0)) << told();
    EXPECT_TRUE(Named<Core::Businesses::SpendArea>(Content::kCarAreaLift)->IsComplete());
    // Cars come in through the queue and park in the bay the area opened.
    ASSERT_TRUE(Play(pilot, [this] { return BaysWithCars() >= 1; }, 120.0)) << told() << pilot.StatusLine();
    EXPECT_TRUE(Named<CarServicePlace>(Content::kCarRepairBay)->carSlot->IsEmpty()) << "the repair bay is not bought";
    // The lift runs on its own: the car goes up, is switched over and comes down, the bay pays into
    // its pile, the car backs out, and the autopilot collects the bill.
    int collections = 0;
    for (const auto& pile : Engine::FindObjectsOfType<Core::Income::IncomeHolder>(true))
      pile->OnIncomeCollect.Add([&collections](Core::Income::IncomeHolder*) { ++collections; });
    ASSERT_TRUE(Play(pilot, [&] { return collections > 0; }, 300.0)) << told() << pilot.StatusLine();
    // The takings buy the repair bay; its engine repair waits for a worker holding a wrench.
    auto repair = Named<CarServicePlace>(Content::kCarRepairBay);
    int repaired = 0;
    repair->OnServiceComplete.Add([&repaired](auto*) { ++repaired; });
    ASSERT_TRUE(Play(pilot, [&] { return repaired > 0; }, 900.0)) << told() << pilot.StatusLine();
  }
  const int paid = PaidAreas();

  // Closed and opened again: the service stands as it was paid, and its open bay has a car from
  // the first moment, before any car could have driven in from the road's start.
  Engine::Ptr<Core::LocationFillSystem::CarsLocationFillHelper> fill;
  Reopen(0.0, false, LocationKey::CS_Car_Service, [&] {
    if (!fill) fill = Engine::FindObjectOfType<Core::LocationFillSystem::CarsLocationFillHelper>();
  });
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PaidAreas(), paid);
  ASSERT_TRUE(fill);
  ASSERT_TRUE(RunUntil([this] { return BaysWithCars() > 0; }, 3.0)) << "the fill puts a car in the bay as the service opens";
}

}  // namespace
}  // namespace PlayTest
