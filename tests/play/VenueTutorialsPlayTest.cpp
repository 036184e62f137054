// Each business after the truck from a player's phone that just bought it: the autopilot walks in
// through the city building's entrance and plays. The venue's tutorial list greets it with a guide
// line and an effect at the first area, and its steps end one by one as the player pays the area,
// watches the camera fly to what it put up, serves the first order and pays the next area. Opened
// again, the finished list restores nothing: no effect is left standing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "VenueFixture.h"
#include "TaskListPlay.h"
#include "content/BeautySalon.h"
#include "content/Cinema.h"
#include "content/ClothingFactory.h"
#include "content/Hospital.h"
#include "content/JewelryStore.h"
#include "content/PostOffice.h"
#include "content/Restaurant.h"
#include "content/VenueTutorial.h"
#include "content/VenueTutorialLists.h"
#include "content/ZooLocations.h"
#include "engine/core/Pool.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Infrastructure/Services/PathRenderer.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Core::TaskSystem::TaskController;

struct VenueCase {
  const char* name;
  LocationKey key;
  const char* building;
  // The zoo's parts are bought by building their city building part by part.
  const char* zooPart;
  const char* saveKey;
  const char* prefix;
  const char* firstArea;
  const char* nextArea;
  std::function<Core::Businesses::SpendAreaData&(const std::string&)> areaData;
  // The ids saved in order, after the save key's prefix.
  std::vector<std::string> steps;
};

const std::vector<std::string> kCommonSteps = {"idle_hint", "first_area", "camera_to_equipment", "first_order", "next_area",
                                               "stop_idle_hint"};

std::vector<VenueCase> Cases() {
  return {
      {"PostOffice", LocationKey::PO_Post_Office, "CT_building_PO", nullptr, Content::kPostOfficeTutorialSaveKey, "PO",
       Content::kPostOfficeAreaHall, Content::kPostOfficeAreaDispatch, Content::PostOfficeAreaData,
       {"hall", "camera_to_dock", "parcel_truck", "dispatch_area", "dispatch_truck"}},
      {"Hospital", LocationKey::HS_Hospital, "CT_building_HS", nullptr, Content::kHospitalTutorialSaveKey, "HS",
       Content::kHospitalAreaEmergency, Content::kHospitalAreaWard, Content::HospitalAreaData, kCommonSteps},
      {"BeautySalon", LocationKey::BS_Beauty_Salon, "CT_building_BS", nullptr, Content::kSalonTutorialSaveKey, "BS",
       Content::kSalonAreaHall, Content::kSalonAreaMassage2, Content::SalonAreaData, kCommonSteps},
      {"Cinema", LocationKey::CN_Cinema, "CT_building_CN", nullptr, Content::kCinemaTutorialSaveKey, "CN", Content::kCinemaAreaHall,
       Content::kCinemaAreaSoda, Content::CinemaAreaData, kCommonSteps},
      {"ClothingFactory", LocationKey::CF_Clothing_Factory, "CT_building_CF", nullptr, Content::kFactoryTutorialSaveKey, "CF",
       Content::kFactoryAreaWorkshop, Content::kFactoryAreaDyeShop, Content::FactoryAreaData, kCommonSteps},
      {"Restaurant", LocationKey::RS_Restaurant, "CT_building_RS", nullptr, Content::kRestaurantTutorialSaveKey, "RS",
       Content::kRestaurantAreaHall, Content::kRestaurantAreaGrill, Content::RestaurantAreaData, kCommonSteps},
      {"JewelryStore", LocationKey::JS_JewerlyStore, "CT_building_JS", nullptr, Content::kJewelryTutorialSaveKey, "JS",
       Content::kJewelryAreaWorkshop, Content::kJewelryAreaCounter2, Content::JewelryAreaData, kCommonSteps},
      {"ZooPart1", LocationKey::Z1_Zoo_Part_1, "CT_building_Z1_Part_1", "Z1_Zoo_Part_1", Content::kZoo1TutorialSaveKey, "Z1P1",
       Content::kZoo1AreaTurtles, Content::kZoo1AreaCaramel, Content::ZooLocationAreaData, {}},
      {"ZooPart2", LocationKey::Z1_Zoo_Part_2, "CT_building_Z1_Part_2", "Z1_Zoo_Part_2", Content::kZoo2TutorialSaveKey, "Z1P2",
       Content::kZoo2AreaPenguins, Content::kZoo2AreaDonuts, Content::ZooLocationAreaData, {}},
  };
}

// gtest prints the case by name rather than by its bytes.
void PrintTo(const VenueCase& venue, std::ostream* os) { *os << venue.name; }

class VenueTutorialsPlayTest : public VenueFixture, public ::testing::WithParamInterface<VenueCase> {
 protected:
  void SetUp() override {
    VenueFixture::SetUp();
    Engine::Random::InitState(51);
  }

  std::string Saved() const { return store->GetString(GetParam().saveKey); }
  bool SavedHas(const std::string& id) const {
    return Saved().find("\"" + std::string(GetParam().prefix) + "_" + id + "\"") != std::string::npos;
  }
  int Effects() const { return world->System<Engine::PoolSystem>().SpawnedCount(Content::TutorialTargetVfxTemplate().key()); }
  std::string Why(const TaskController* list) const {
    // What the autopilot went for, each target once, in the order first chosen.
    std::vector<std::string> targets;
    for (const auto& line : said)
      if (std::find(targets.begin(), targets.end(), line) == targets.end()) targets.push_back(line);
    std::string all;
    for (const auto& line : targets) all += line + "\n";
    return all + "saved " + Saved() + "; waiting at " + (list ? WaitingAt(*list) : std::string("no list"));
  }

  // It plays the venue's first steps: the city's next building waits.
  App::Autopilot::Settings quiet{.statusEvery = 0.0, .staysInBusinesses = true};
};

TEST_P(VenueTutorialsPlayTest, TheFirstStepsEndOneByOneAsTheAutopilotPlaysAndAFinishedListRestoresNothing) {
  const VenueCase& venue = GetParam();
  std::vector<std::string> steps = venue.steps;
  if (steps.empty()) {
    steps = {"terrarium_rules"};
    steps.insert(steps.end(), kCommonSteps.begin(), kCommonSteps.end());
  }
  // Enough for the first two areas of each venue (the post office's dispatch dock comes after the
  // packing area the autopilot may pay first).
  const uint64_t money = venue.key == LocationKey::PO_Post_Office
                             ? Content::PostOfficeOpeningCost()
                             : venue.areaData(venue.firstArea).openCost + venue.areaData(venue.nextArea).openCost;
  if (venue.zooPart)
    WriteZooBuilt(venue.key, venue.zooPart, venue.building, money);
  else
    WriteVenueBought(venue.key, venue.building, money);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());

  auto autopilot = std::make_unique<App::Autopilot>(*world, quiet);
  App::Autopilot& pilot = *autopilot;
  pilot.print = [this](const std::string& line) { said.push_back(line); };
  ASSERT_TRUE(Play(pilot, [&] { return InVenue(); }, 120.0)) << Said();
  TaskController* list = TaskList(venue.saveKey);
  ASSERT_TRUE(list) << "the venue's list wakes with it";

  auto* camera = Svc::Service::Get<Svc::CameraController>();
  int flights = 0;
  camera->OnFocusOnTargetStart.Add([&flights] { ++flights; });

  // The line and the effect lead to the first area as the hero comes in.
  auto* paths = Svc::Service::Get<Svc::PathRenderer>();
  auto first = Named<SpendArea>(venue.firstArea);
  ASSERT_TRUE(first);
  ASSERT_TRUE(Play(pilot, [&] { return paths->EndTarget() == first->transform() && Effects() == 1; }, 5.0)) << Why(list);

  // Every step ends by playing, in the list's order.
  for (const std::string& id : steps) {
    ASSERT_TRUE(Play(pilot, [&] { return SavedHas(id); }, 600.0)) << id << "\n" << Why(list);
  }
  std::string expected = R"({"completeTasksID":[)";
  for (size_t i = 0; i < steps.size(); ++i) expected += (i ? ",\"" : "\"") + std::string(venue.prefix) + "_" + steps[i] + "\"";
  EXPECT_EQ(Saved(), expected + "]}");
  EXPECT_TRUE(list->IsAllTasksCompleted());
  EXPECT_EQ(Effects(), 0) << "each effect goes once its target is reached";
  EXPECT_GE(flights, 1) << "the camera flew to what the first area put up";
  // A flight the last step's area set off may still be on its way back.
  EXPECT_TRUE(Play(pilot, [&] { return !camera->IsCameraMoving; }, 10.0))
      << "the camera is back with the hero (and the steps after its flight were played)";

  // Opened again: the finished list replays at once and leaves no effect standing.
  const std::string saved = Saved();
  autopilot.reset();
  Reopen(60.0, false, venue.key);
  ASSERT_FALSE(HasFatalFailure());
  list = TaskList(venue.saveKey);
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->IsAllTasksCompleted());
  Advance(2.0);
  EXPECT_EQ(Effects(), 0);
  EXPECT_EQ(Saved(), saved);
}

INSTANTIATE_TEST_SUITE_P(Venues, VenueTutorialsPlayTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<VenueCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PlayTest
