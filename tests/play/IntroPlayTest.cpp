// A new player's first minutes from a fresh phone: the bus brings the hero into the city, a guide
// line on the ground leads to the hot dog truck's building and, once it is bought, through its
// entrance; in the truck the lines lead to its first area and through the first order. The
// runner's autopilot follows the lines with the joystick. Closed and opened again in the city, the
// game sends no bus, the replayed steps mark the arrival as seen and the hero stands where it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TruckFixture.h"
#include "app/autopilot/Autopilot.h"
#include "content/CityIntro.h"
#include "content/HotDogTruckTutorial.h"
#include "content/IntroBus.h"
#include "engine/data/Json.h"
#include "game/Core/Tutorials/BuySpendAreaTutorial/SpendAreaBuyTutorialService.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/Businesses/CityBusinessPlacement.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/TrafficSystem/Bus/Bus.h"
#include "game/Core/TrafficSystem/Bus/BusController.h"
#include "game/Core/UI/Tutorial/TutorialUnmaskUIProvider.h"
#include "game/Infrastructure/Services/PathRenderer.h"

namespace PlayTest {
namespace {

using Svc::PathRenderer;

class IntroPlayTest : public TruckFixture {
 protected:
  void SetUp() override {
    TruckFixture::SetUp();
    // The arrival is what this test watches.
    waitOutArrival = false;
    // The truck's exit lock switched off by the publisher, so the hero can walk out of the truck
    // after its first order.
    auto config = Engine::Json::Parse(Content::LoopbackPublisher::SecondAnswer(), "served config");
    ASSERT_TRUE(config);
    (*config)["game_config"]["UserExperienceData"] =
        R"({"isHotDogTruckStepsTutorialEnabled":true,"isHotDogTruckExitLockerEnabled":false,"isNotEnoughMoneyWarningEnabled":true,)"
        R"("isPreviewTutorialEnabled":false,"defaultSelectedVisualStyle":1,"isCompletedBusinessUIEnabled":true,)"
        R"("isCompletedBusinessRewardsHasDemand":false,"moneyOffersUpdateIntervalInSeconds":420})";
    servedConfig = Engine::Json::Dump(*config);
  }
  static LocationKey Loaded() { return Service::Get<Svc::SceneLoader>()->loadedLocation; }
  static Engine::Ptr<Hero> Player() { return Service::Get<Svc::GameFactory>()->Player(); }
  static float Flat(Vector3 a, Vector3 b) {
    a.y = b.y = 0.0f;
    return Engine::Distance(a, b);
  }
  // Plays with the autopilot until `done`, noting every new end the guide line leads to.
  bool PlayNoting(App::Autopilot& pilot, const std::function<bool()>& done, double maxSeconds) {
    return Play(
        pilot,
        [&] {
          // The tutorial's lines only: the buy hint draws its own to the cheapest open area.
          auto* paths = Service::Get<PathRenderer>();
          auto* hint = Service::Find<Core::Tutorials::BuySpendAreaTutorial::SpendAreaBuyTutorialService>();
          const bool hinted = hint && paths->GeneratedUniqueId() == hint->coroutineUniqueCoroutineID;
          auto* end = paths->EndTarget();
          if (end && !hinted && (lineEnds.empty() || lineEnds.back() != end)) lineEnds.push_back(end);
          if (pilot.Target() && pilot.Target()->kind == App::AutopilotTarget::Kind::GuideLine) followedLine = true;
          return done();
        },
        maxSeconds);
  }

  std::vector<const Engine::Transform*> lineEnds;
  bool followedLine = false;
};

TEST_F(IntroPlayTest, TheBusBringsANewPlayerInAndTheGuideLinesLeadIntoTheTruckAndThroughItsFirstOrder) {
  Serve();
  BootTo(LocationKey::CT_City);
  if (HasFatalFailure()) return;
  hero = Player();
  auto scene = Engine::FindObjectOfType<Core::TrafficSystem::BusController>(true);
  ASSERT_TRUE(scene && scene->bus);

  // ---- The bus drives in with the hero aboard and puts it down at its stop.
  EXPECT_TRUE(scene->bus->gameObject()->activeSelf()) << "the bus is on its way in";
  EXPECT_FALSE(hero->gameObject()->activeSelf()) << "the hero rides inside";
  EXPECT_FALSE(Svc::SessionData::city_IsIntroSceneComplete);
  const Vector3 busFrom = scene->bus->transform()->position();
  ASSERT_TRUE(RunUntil([&] { return hero->gameObject()->activeSelf(); }, 20.0));
  const double droppedAt = Engine::Time::time();
  EXPECT_GT(Flat(scene->bus->transform()->position(), busFrom), 20.0f) << "it drove up the street";
  EXPECT_LT(Flat(hero->transform()->position(), scene->playerSpawn->position()), 0.1f) << "at the bus's stop";
  EXPECT_FALSE(hero->IsWork());
  EXPECT_TRUE(Svc::SessionData::city_IsIntroSceneComplete) << "marked as soon as the bus has arrived";
  ASSERT_TRUE(RunUntil([&] { return hero->IsWork(); }, 5.0));
  EXPECT_NEAR(Engine::Time::time() - droppedAt, 2.0, 0.1) << "control comes 2 s after the drop";

  // ---- A line leads to the truck's building, and the autopilot follows it with the stick.
  auto* building = Service::Get<Core::Businesses::CityBusinessPlacement>()->GetBusinessBuilding(LocationKey::H1_HotDog_Truck);
  ASSERT_TRUE(building && building->spendingArea && building->locationLoadTrigger);
  // Only compared after the city is gone.
  const Engine::Transform* areaSpot = building->spendingArea->transform();
  const Engine::Transform* entranceSpot = building->locationLoadTrigger->transform();
  auto* lines = Service::Get<PathRenderer>();
  ASSERT_TRUE(lines->IsPathShowing());
  EXPECT_EQ(lines->EndTarget(), areaSpot);
  EXPECT_GT(lines->lineRender->positionCount(), 1) << "drawn on the ground";
  // Made for this world only: the reopened game is another.
  std::optional<App::Autopilot> autopilot(std::in_place, *world);
  App::Autopilot& pilot = *autopilot;
  auto* global = Service::Get<Svc::GlobalData>();
  const Vector3 dropPoint = hero->transform()->position();
  ASSERT_TRUE(PlayNoting(pilot, [&] { return global->saveData->purchasedBusinesses.Contains(LocationKey::H1_HotDog_Truck); }, 90.0))
      << pilot.StatusLine();
  EXPECT_TRUE(followedLine) << "the line was its first target";
  EXPECT_GT(Flat(hero->transform()->position(), dropPoint), 20.0f) << "the hero walked to the square";

  // Bought: the line now leads into the entrance, and the hero walks in.
  ASSERT_TRUE(PlayNoting(pilot, [&] { return Loaded() == LocationKey::H1_HotDog_Truck && Player() && Player()->IsWork(); }, 90.0))
      << pilot.StatusLine();
  ASSERT_GE(lineEnds.size(), 2u);
  EXPECT_EQ(lineEnds[0], areaSpot);
  EXPECT_NE(std::find(lineEnds.begin(), lineEnds.end(), entranceSpot), lineEnds.end())
      << "a line into the entrance";
  const std::string introSave = store->GetString(Content::kCityIntroSaveKey);
  for (const char* id : {"CT_intro_bus_arrived", "CT_intro_truck_bought", "CT_intro_entered_truck"})
    EXPECT_NE(introSave.find(std::string("\"") + id + "\""), std::string::npos) << id << " in " << introSave;

  // ---- In the truck the lines lead to its area, to the hatch and to the first table.
  hero = Player();
  lineEnds.clear();
  FindParts();
  ASSERT_TRUE(areas[0] && hatch && tables[0].plate);
  EXPECT_TRUE(Core::UI::Providers::TutorialUnmaskUIProvider::Instance) << "the truck's lists have their overlay";
  ASSERT_TRUE(PlayNoting(pilot,
                         [&] { return store->GetString(Content::kTruckTutorialSaveKey).find("\"H1_first_order\"") != std::string::npos; },
                         300.0))
      << pilot.StatusLine() << "; " << store->GetString(Content::kTruckTutorialSaveKey);
  const std::vector<const Engine::Transform*> expected = {areas[0]->transform(), hatch->InteractableArea()->transform(),
                                                          tables[0].plate->InteractableArea()->transform()};
  EXPECT_EQ(lineEnds, expected);

  // ---- Out to the city, where the phone is put away and taken up again.
  autopilot.reset();
  ASSERT_TRUE(RunUntil([&] { return hero->IsWork(); }, 30.0));
  auto gate = Named<Engine::Transform>(Content::kTruckCityEntrance);
  ASSERT_TRUE(gate);
  WalkTo(*hero, gate->position(), 60.0, 0.5f);
  ASSERT_TRUE(RunUntil([&] { return Loaded() == LocationKey::CT_City && Player() && Player()->IsWork(); }, 60.0));
  Advance(6.0);  // the spawn point is saved on a timer
  const Vector3 saved = Service::Get<Svc::GlobalData>()->saveData->playerSpawnpoint.value();
  Reopen(60.0, false, LocationKey::CT_City);
  if (HasFatalFailure()) return;
  scene = Engine::FindObjectOfType<Core::TrafficSystem::BusController>(true);
  ASSERT_TRUE(scene && scene->bus);
  EXPECT_TRUE(Svc::SessionData::city_IsIntroSceneComplete) << "the replayed steps mark the arrival as seen";
  EXPECT_LT(Flat(hero->transform()->position(), saved), 1.0f) << "back where the hero was";
  EXPECT_FALSE(Service::Get<PathRenderer>()->IsPathShowing()) << "a line is not drawn again on a resumed list";
  EXPECT_FALSE(RunUntil([&] { return scene->bus->gameObject()->activeSelf() || !hero->gameObject()->activeSelf(); }, 5.0))
      << "no bus comes";
}

// A new player closes the game in the first seconds, at any moment of the intro (the process
// ends without a quit, as a kill or a swipe away does): at the next start the intro resumes or is
// over, and the autopilot, playing on, buys the truck's area.
TEST_F(IntroPlayTest, AGameClosedAtAnyMomentOfTheIntroPlaysOnAtTheNextStart) {
  for (double closedAt : {0.0, 0.5, 1.5, 3.0, 5.0, 8.0, 12.0}) {
    SCOPED_TRACE("closed " + std::to_string(closedAt) + " s into the intro");
    world.reset();
    ResetProcess();
    store->DeleteAll();
    NewWorld();
    BootTo(LocationKey::CT_City);
    if (HasFatalFailure()) return;
    Advance(closedAt);
    const std::string introSaved = store->GetString(Content::kCityIntroSaveKey);

    world.reset();
    ResetProcess();
    NewWorld();
    waitOutArrival = true;
    BootTo(LocationKey::CT_City);
    waitOutArrival = false;
    if (HasFatalFailure()) return;
    App::Autopilot pilot(*world);
    auto* global = Service::Get<Svc::GlobalData>();
    EXPECT_TRUE(Play(pilot, [&] { return global->saveData->purchasedBusinesses.Contains(LocationKey::H1_HotDog_Truck); }, 120.0))
        << pilot.StatusLine() << "; the first session saved " << introSaved;
  }
}

}  // namespace
}  // namespace PlayTest
