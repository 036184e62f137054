// The real game from a fresh phone, played by the runner's autopilot through the joystick: the
// first steps of a new player are done by playing. In the city the hot dog building's steps end as
// the hero walks into its for-sale area and buys the truck; in the truck its steps end one by one
// as the first customer is served and paid. Closed in the middle of the list and opened again, the
// list goes on from its first unsaved step; once the truck is complete, nothing runs again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "TaskListPlay.h"
#include "app/autopilot/Autopilot.h"
#include "content/HotDogTruckTutorial.h"
#include "engine/devices/PublisherPlugin.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Core/TaskSystem/Tasks/General_Task/ChainTask.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUIProvider.h"
#include "game/Infrastructure/Services/FTUEAnalyticsHelper.h"
#include "sdk/OrvantaManager.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Core::TaskSystem::TaskController;
using Strings = std::vector<std::string>;

constexpr const char* kCityList = "CT_building_H1_tutorial";

class TutorialPlayTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Random::InitState(22);
    // The plugin outlives each run, as the phone's does; every funnel event of every run is heard.
    heard = Engine::Devices::PublisherPlugin::OnEventReceived().Add([this](const std::string& name, const std::string& context) {
      if (name == Svc::FTUEAnalyticsHelper::kEventName) funnel.push_back(context);
    });
  }
  void TearDown() override {
    Engine::Devices::PublisherPlugin::OnEventReceived().Remove(heard);
    pilot.reset();
    PlayFixture::TearDown();
  }

  void Boot(LocationKey where) {
    BootTo(where);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(OrvantaSpace::OrvantaManager::initialized) << "the funnel goes out through the started SDK";
    pilot = std::make_unique<App::Autopilot>(*world);
  }
  // Closes the game and opens it again on the same phone, back where the hero was.
  void Reopen(LocationKey where) {
    pilot.reset();
    world.reset();
    ResetProcess();
    Core::UI::Providers::BusinessIncomeUIProvider::Reset();
    NewWorld();
    Boot(where);
  }
  // Lets the autopilot play until `done` holds.
  bool Play(const std::function<bool()>& done, double maxSeconds) {
    return RunUntil(
        [&] {
          if (done()) return true;
          pilot->Frame();
          return false;
        },
        maxSeconds);
  }

  static TaskController* List(const std::string& key) { return TaskList(key); }
  static std::string Waiting(const TaskController& list) { return WaitingAt(list); }
  std::string Saved(const std::string& key) const { return store->GetString(key); }
  bool SavedHas(const std::string& key, const std::string& id) const {
    return Saved(key).find("\"" + id + "\"") != std::string::npos;
  }

  std::unique_ptr<App::Autopilot> pilot;
  Engine::SubscriptionId heard{};
  Strings funnel;
};

TEST_F(TutorialPlayTest, ANewPlayerDoesTheFirstStepsByPlayingAndAResumedListGoesOnWithoutRepeatingThem) {
  Boot(LocationKey::CT_City);
  // ---- The city: the truck is offered, the hero walks into its area and buys it.
  TaskController* city = List(kCityList);
  ASSERT_TRUE(city);
  EXPECT_EQ(funnel, (Strings{"city_intro_started", "city_truck_offered"})) << "the intro's start, then the offer";
  auto* global = Svc::Service::Get<Svc::GlobalData>();
  ASSERT_TRUE(Play([&] { return city->IsAllTasksCompleted(); }, 60.0)) << pilot->StatusLine();
  EXPECT_EQ(Saved(kCityList), R"({"completeTasksID":["CT_H1_ftue_truck_offered","CT_H1_enter_for_sale_area"]})");
  EXPECT_FALSE(global->saveData->purchasedBusinesses.Contains(LocationKey::H1_HotDog_Truck))
      << "walking into the area ends the list; paying it takes a while longer";
  ASSERT_TRUE(Play([&] { return global->saveData->purchasedBusinesses.Contains(LocationKey::H1_HotDog_Truck); }, 60.0))
      << pilot->StatusLine();

  // ---- The truck: the steps end in order while the first customer is served and pays.
  auto* loader = Svc::Service::Get<Svc::SceneLoader>();
  ASSERT_TRUE(Play([&] { return loader->loadedLocation == LocationKey::H1_HotDog_Truck && List(Content::kTruckTutorialSaveKey); },
                   60.0))
      << pilot->StatusLine();
  TaskController* truck = List(Content::kTruckTutorialSaveKey);
  ASSERT_TRUE(truck);
  // When each step first ended, by its place in the list.
  std::vector<double> endedAt(truck->Tasks().size(), -1.0);
  for (size_t i = 0; i < truck->Tasks().size(); ++i) {
    truck->Tasks()[i].task->OnComplete().Add([&endedAt, i](Core::TaskSystem::TaskBase*) {
      // A step may raise its completion twice; the first counts.
      if (endedAt[i] < 0.0) endedAt[i] = Engine::Time::time();
    });
  }
  const auto step = [&](const std::string& id) {
    for (size_t i = 0; i < truck->Tasks().size(); ++i)
      if (truck->Tasks()[i].uniqueID == id) return i;
    return truck->Tasks().size();
  };
  ASSERT_TRUE(Play([&] { return SavedHas(Content::kTruckTutorialSaveKey, "H1_ftue_first_order"); }, 300.0))
      << pilot->StatusLine() << "; " << Saved(Content::kTruckTutorialSaveKey) << "; waiting at " << Waiting(*truck);
  EXPECT_EQ(Saved(Content::kTruckTutorialSaveKey).rfind(
                R"({"completeTasksID":["H1_ftue_truck_entered","H1_lock_exit","H1_welcome_bubble","H1_path_to_truck_area",)"
                R"("H1_truck_area_paid","H1_hide_path_truck_area","H1_first_hot_dog","H1_first_order","H1_ftue_first_order")",
                0),
            0u)
      << Saved(Content::kTruckTutorialSaveKey);
  // One by one, in order: the truck's area, the first hot dog, then the whole first order, each
  // after some play. A step that ends at once ends inside the end of the one before it.
  const size_t paid = step("H1_truck_area_paid"), hotDog = step("H1_first_hot_dog"), order = step("H1_first_order");
  ASSERT_LT(order, truck->Tasks().size());
  for (size_t i = paid; i <= step("H1_ftue_first_order"); ++i) {
    EXPECT_GT(endedAt[i], 0.0) << truck->Tasks()[i].uniqueID;
    if (i > paid) {
      EXPECT_GE(endedAt[i], endedAt[i - 1]) << truck->Tasks()[i].uniqueID;
    }
  }
  EXPECT_GT(endedAt[hotDog], endedAt[paid] + 1.0) << "the grill takes a while once the kitchen stands";
  EXPECT_GT(endedAt[order], endedAt[hotDog] + 1.0) << "serving and collecting take the hero a while";
  EXPECT_EQ(funnel, (Strings{"city_intro_started", "city_truck_offered", "truck_entered", "truck_first_order"}));
  auto customers = Engine::FindObjectOfType<Core::Spawners::AutoActorSpawn>(true);
  ASSERT_TRUE(customers);
  EXPECT_TRUE(customers->isWork) << "the customers come again after the first order";

  // ---- Closed in the middle of the list: the steps saved are replayed at once, the list goes on
  // from the first unsaved one, and the funnel hears nothing again.
  const std::string savedBefore = Saved(Content::kTruckTutorialSaveKey);
  Reopen(LocationKey::H1_HotDog_Truck);
  truck = List(Content::kTruckTutorialSaveKey);
  ASSERT_TRUE(truck);
  EXPECT_EQ(Saved(Content::kTruckTutorialSaveKey), savedBefore);
  const size_t savedSteps = step("H1_ftue_first_order") + 1;
  ASSERT_GE(truck->completedTasks.size(), savedSteps);
  for (size_t i = 0; i < savedSteps; ++i) EXPECT_EQ(truck->completedTasks[i].get(), truck->Tasks()[i].task.get()) << i;
  EXPECT_GE(truck->nextTaskIndex, static_cast<int>(savedSteps));
  customers = Engine::FindObjectOfType<Core::Spawners::AutoActorSpawn>(true);
  EXPECT_TRUE(customers->isWork) << "the replayed chain leaves the customers coming, as the list left them";
  EXPECT_EQ(funnel, (Strings{"city_intro_started", "city_truck_offered", "truck_entered", "truck_first_order"}));

  // ---- The list ends when the truck's last area is paid.
  ASSERT_TRUE(Play([&] { return truck->IsAllTasksCompleted(); }, 900.0)) << pilot->StatusLine();
  global = Svc::Service::Get<Svc::GlobalData>();
  EXPECT_TRUE(global->saveData->completedBusinesses.Contains(LocationKey::H1_HotDog_Truck));
  EXPECT_EQ(funnel, (Strings{"city_intro_started", "city_truck_offered", "truck_entered", "truck_first_order", "truck_completed"}));
  const std::string truckSave = Saved(Content::kTruckTutorialSaveKey);
  for (const auto& entry : truck->Tasks())
    EXPECT_TRUE(SavedHas(Content::kTruckTutorialSaveKey, entry.uniqueID)) << entry.uniqueID;
  const std::string citySave = Saved(kCityList);
  const std::string funnelSave = Saved(Svc::FTUEAnalyticsHelper::kSaveKey);
  Advance(1.0);

  // ---- Opened once more: every step is done at once, nothing is sent, no save has grown.
  Reopen(LocationKey::H1_HotDog_Truck);
  truck = List(Content::kTruckTutorialSaveKey);
  ASSERT_TRUE(truck);
  EXPECT_TRUE(truck->IsAllTasksCompleted());
  EXPECT_FALSE(Play([] { return false; }, 10.0));
  EXPECT_EQ(Saved(Content::kTruckTutorialSaveKey), truckSave);
  EXPECT_EQ(Saved(kCityList), citySave);
  EXPECT_EQ(Saved(Svc::FTUEAnalyticsHelper::kSaveKey), funnelSave);
  EXPECT_EQ(funnel.size(), 5u);
}

}  // namespace
}  // namespace PlayTest
