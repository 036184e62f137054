// The real game for a player who finished the hot dog truck and bought the car service: the
// autopilot walks in through the city building's entrance and pays the lift bay through the
// joystick only; cars come in through the queue, park in the bay, are lifted, switched over and
// lowered, the bay pays and the autopilot collects the bill; the takings buy the repair bay, whose
// engine repair the autopilot works with a wrench from the rack. Closed and opened again, the
// service keeps its paid areas and opens with a car already in its bay.
//
// A player whose lift and repair bays stand pays the paint and wash bay and the hire spot: the
// autopilot carries paint cans from the shelf into the booth's holder, the booth paints with them
// and the wash runs on its own, and the assistant hired with a tap brings a state what it asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VenueFixture.h"
#include "content/CarService.h"
#include "content/CarServicePaint.h"
#include "game/Core/Characters/Assistants/Assistant.h"
#include "game/Core/Characters/Assistants/AssistantSpawner.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarPaintState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarWashingState.h"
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

  // What a player whose lift and repair bays stand has saved, with `money` left: the repair bay's
  // upgrade and the paint bay's area are open.
  void WriteBaysBuilt(uint64_t money) {
    WriteVenueBought(LocationKey::CS_Car_Service, "CT_building_CS", money);
    for (const char* id : {Content::kCarAreaLift, Content::kCarAreaRepair})
      store->SetString(id, R"({"isEnabled":false,"spentValue":)" + std::to_string(Content::CarServiceAreaData(id).openCost) + "}");
    for (const char* id : {Content::kCarAreaRepairUpgrade, Content::kCarAreaPaint})
      store->SetString(id, R"({"isEnabled":true,"spentValue":0})");
    for (const char* room : {"CS_Room_Repair", "CS_Room_Lift"})
      store->SetString(room, std::string(R"({"uniqueID":")") + room + R"(","isUnlocked":true})");
    for (const char* bay : {Content::kCarRepairBay, Content::kCarLiftBay})
      store->SetString(std::string("CS_") + bay + "_Builder", R"({"isBuilt":true})");
  }
  // Counts the items landing in `holder` that `who` brought.
  void CountBrought(Core::InteractableItems::ItemHolder& holder, std::function<bool(Core::Characters::IInteractableObject*)> who,
                    int& count) {
    holder.OnItemAvailable.Add([who, &count](Core::InteractableItems::ItemHolderBase*, Core::InteractableItems::Items::Item* item) {
      if (item && who(item->LastItemOwner())) ++count;
    });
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

TEST_F(CarServicePlayTest, TheAutopilotCarriesPaintToTheBoothTheWashRunsOnItsOwnAndAHiredAssistantBringsAStatesItems) {
  // Enough for the repair bay's upgrade, the paint bay and the hire spot.
  WriteBaysBuilt(1100);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  App::Autopilot pilot(*world, quiet);
  pilot.print = [this](const std::string& line) { said.push_back(line); };
  ASSERT_TRUE(Play(pilot, [&] {
    hero = Service::Get<Svc::GameFactory>()->Player();
    return InVenue();
  }, 120.0)) << Said();
  auto cans = Named<Core::InteractableItems::ItemHolder>(Content::kCarPaintCans);
  auto stock = Named<Core::InteractableItems::ItemHolder>(Content::kCarWashStock);
  auto booth = Named<Core::CarService::CarPaintState>("PaintBooth");
  auto wash = Named<Core::CarService::CarWashingState>("Wash");
  auto spot = Named<Core::Spawners::AssistantSpawner>(Content::kCarAssistantSpot);
  ASSERT_TRUE(cans && stock && booth && wash && spot);
  int painted = 0, washed = 0, heroCans = 0, assistantItems = 0;
  booth->OnStateComplete().Add([&painted](auto*, auto*) { ++painted; });
  wash->OnStateComplete().Add([&washed](auto*, auto*) { ++washed; });
  CountBrought(*cans, [this](auto* owner) { return owner && owner == dynamic_cast<Core::Characters::IInteractableObject*>(hero.get()); },
               heroCans);
  const auto byAssistant = [](Core::Characters::IInteractableObject* owner) {
    return dynamic_cast<Core::Characters::Assistants::Assistant*>(owner) != nullptr;
  };
  for (const auto& holder : {cans, stock}) CountBrought(*holder, byAssistant, assistantItems);

  // The areas are paid with the stick; the paint bay opens, its cars come in and are either
  // painted with the cans the autopilot brings or washed.
  ASSERT_TRUE(Play(pilot, [this] { return Paid(Content::kCarAreaPaint); }, 300.0)) << Said() << pilot.StatusLine();
  ASSERT_TRUE(Play(pilot, [&] { return painted > 0 && washed > 0; }, 1200.0))
      << Said() << pilot.StatusLine() << " painted " << painted << " washed " << washed;
  EXPECT_GT(heroCans, 0) << "the autopilot carried cans into the booth's holder";

  // The hire spot's area is paid, the selection is answered with a tap, and the assistant brings a
  // state's items from the supplies.
  ASSERT_TRUE(Play(pilot, [&] { return spot->IsSpawned(); }, 900.0)) << Said() << pilot.StatusLine();
  ASSERT_TRUE(Play(pilot, [&] { return assistantItems > 0; }, 900.0)) << Said() << pilot.StatusLine();
}

}  // namespace
}  // namespace PlayTest
