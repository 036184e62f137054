// The real game for a player who bought the car service and has the money for its part changes:
// the autopilot walks in, pays the bays and the part-change areas through the joystick, and works
// the bays: an old battery taken out and charged in the charger, then fitted; four worn tyres
// thrown into the bin and a new tyre fitted at every wheel (a tuned bumper, when one comes up on
// the way, is checked on its car). Each car pays and leaves, and a car the pool hands out again
// shows its own battery, wheels and engine.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "VenueFixture.h"
#include "content/CarService.h"
#include "content/CarServiceParts.h"
#include "game/Core/Interactable/MeshHolder.h"
#include "game/Core/Locations/CS_CarService/CarServicePlace.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarBatteryAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarSpoilerAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTiresAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTuningPartAddState.h"
#include "game/Core/Locations/General/TrashCan.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarAssembly.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"

namespace PlayTest {
namespace {

using Core::CarService::CarServicePlace;
using Core::CarService::CarServiceState;
using Core::TrafficSystem::Car;
using Core::TrafficSystem::CarPart;

class CarServicePartsPlayTest : public VenueFixture {
 protected:
  App::Autopilot::Settings quiet{.statusEvery = 0.0};

  // Whether the part shows the mesh it was built with.
  static bool Stock(const CarPart* part) {
    const auto* holder = part ? part->meshHolder.get() : nullptr;
    return holder && holder->defaultMeshData && holder->MeshFilter() &&
           holder->MeshFilter()->sharedMesh == holder->defaultMeshData->mesh;
  }
  static bool LooksAsBuilt(Car& car) {
    auto* assembly = car.Assembly();
    if (!assembly) return false;
    CarPart* engine = assembly->GetCarPart(ItemType::Engine);
    if (!Stock(assembly->GetCarPart(ItemType::Battery)) || !Stock(engine) || !engine->gameObject()->activeSelf()) return false;
    for (CarPart* wheel : assembly->GetCarParts(ItemType::Wheel))
      if (!Stock(wheel) || !wheel->gameObject()->activeSelf()) return false;
    return true;
  }
};

TEST_F(CarServicePartsPlayTest, TheAutopilotChangesABatteryAndTheTyresAndEachCarPaysLeavesAndComesBackAsBuilt) {
  // Every area but the spoiler's, with a little to spare: the bays, the repair bay's upgrade, the
  // paint bay and the hire spot (as cheap as the part changes, so bought on the way) and every part
  // change.
  uint64_t money = 120;
  for (const std::string& id : Content::CarServiceAreaIds())
    if (id != Content::kCarAreaSpoiler) money += Content::CarServiceAreaData(id).openCost;
  WriteVenueBought(LocationKey::CS_Car_Service, "CT_building_CS", money);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  App::Autopilot pilot(*world, quiet);
  pilot.print = [this](const std::string& line) { said.push_back(line); };
  ASSERT_TRUE(Play(pilot, [&] {
    hero = Service::Get<Svc::GameFactory>()->Player();
    return InVenue();
  }, 120.0)) << Said();
  for (const char* area : {Content::kCarAreaBattery, Content::kCarAreaTires, Content::kCarAreaTuning})
    ASSERT_TRUE(Play(pilot, [&] { return Paid(area); }, 600.0)) << area << "\n" << Said() << pilot.StatusLine();

  // What each chain's last step saw when its car was done.
  std::map<std::string, Engine::Ptr<Car>> served;
  int thrown = 0;
  auto battery = Named<CarBatteryAddState>("BatteryAdd");
  auto tyres = Named<Core::CarService::CarTiresAddState>("TiresAdd");
  auto bumper = Named<Core::CarService::CarTuningPartAddState>("BumperAdd");
  auto bin = Named<Core::Interactable::TrashCan>(Content::kCarTireTrash);
  ASSERT_TRUE(battery && tyres && bumper && bin);
  bool newWheels = false, tunedBumper = false;
  battery->OnStateComplete().Add([&](CarServiceState*, Car* car) { served["battery"] = car; });
  tyres->OnStateComplete().Add([&](CarServiceState*, Car* car) {
    served["tyres"] = car;
    newWheels = true;
    for (CarPart* wheel : car->Assembly()->GetCarParts(ItemType::Wheel))
      newWheels = newWheels && wheel->gameObject()->activeSelf() && !Stock(wheel);
  });
  bumper->OnStateComplete().Add([&](CarServiceState*, Car* car) {
    served["bumper"] = car;
    CarPart* tuned = car->Assembly()->GetCarPart(ItemType::BumperFrontNew);
    CarPart* stock = car->Assembly()->GetCarPart(ItemType::BumperFrontOld);
    tunedBumper = tuned && tuned->gameObject()->activeSelf() && stock && !stock->gameObject()->activeSelf();
  });
  bin->OnItemDestroyed.Add([&](auto* item) { thrown += item && item->Type() == ItemType::TireOld ? 1 : 0; });
  // Each bay pays for each car it is done with.
  int paid = 0;
  for (const auto& bay : Engine::FindObjectsOfType<CarServicePlace>(true))
    bay->OnServiceComplete.Add([&paid](auto*) { ++paid; });

  auto done = [&served] {
    std::string all;
    for (const auto& [chain, car] : served) all += chain + " ";
    return "served: " + all + "\n";
  };
  ASSERT_TRUE(Play(pilot, [&] { return served.count("battery") && served.count("tyres"); }, 1800.0))
      << done() << Said() << pilot.StatusLine();
  EXPECT_TRUE(newWheels) << "a new tyre at every wheel";
  EXPECT_GE(thrown, 4) << "the worn tyres in the bin";
  if (served.count("bumper")) {
    EXPECT_TRUE(tunedBumper) << "the tuned bumper on the car";
  }
  EXPECT_GE(paid, 2);

  // The served cars leave and go back to the pool; handed out again, each looks as it was built.
  std::map<Car*, bool> reused;
  for (auto& [chain, car] : served) {
    Car* c = car.get();
    c->OnInitialized.Add([&reused, c](auto*) { reused[c] = LooksAsBuilt(*c); });
  }
  ASSERT_TRUE(Play(pilot, [&] { return !reused.empty(); }, 600.0)) << Said() << pilot.StatusLine();
  for (auto& [car, asBuilt] : reused) EXPECT_TRUE(asBuilt) << car->gameObject()->name();
}

// The spoiler a car comes for asks nobody to bring it: the autopilot sees the drop zone its state
// shows on the ground by the car, fetches a spoiler from the corner's shelf and fits it.
TEST_F(CarServicePartsPlayTest, TheAutopilotFitsTheSpoilerACarWaitsForAndTheCarPaysAndLeaves) {
  uint64_t money = 120;
  for (const std::string& id : Content::CarServiceAreaIds()) money += Content::CarServiceAreaData(id).openCost;
  WriteVenueBought(LocationKey::CS_Car_Service, "CT_building_CS", money);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  App::Autopilot pilot(*world, quiet);
  pilot.print = [this](const std::string& line) { said.push_back(line); };
  ASSERT_TRUE(Play(pilot, [&] { return Paid(Content::kCarAreaSpoiler); }, 1800.0)) << Said() << pilot.StatusLine();
  auto spoiler = Named<Core::CarService::CarSpoilerAddState>("SpoilerAdd");
  ASSERT_TRUE(spoiler);
  Engine::Ptr<Car> fitted;
  spoiler->OnStateComplete().Add([&](CarServiceState*, Car* car) { fitted = car; });
  ASSERT_TRUE(Play(pilot, [&] { return fitted.get() != nullptr; }, 3600.0)) << Said() << pilot.StatusLine();
  CarPart* part = fitted->Assembly()->GetCarPart(ItemType::Spoiler);
  ASSERT_TRUE(part);
  EXPECT_TRUE(part->gameObject()->activeSelf()) << "the car shows the spoiler fitted";
  EXPECT_NE(Said().find("deliver Spoiler to SpoilerAdd"), std::string::npos) << Said();
}

}  // namespace
}  // namespace PlayTest
