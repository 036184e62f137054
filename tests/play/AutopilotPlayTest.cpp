// The real game from a fresh phone, played by the autopilot through the joystick and taps only:
// it buys the city's hot dog building, walks in through the entrance that opens, builds the truck
// from its takings across a restart, and once the truck is complete the player walks the hero
// out through the gate, coming back to the city at the building's entrance.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlayFixture.h"
#include "content/HotDogTruckAssistant.h"
#include "game/Core/Characters/Assistants/AssistantSpawner.h"
#include "app/autopilot/Autopilot.h"
#include "content/HotDogTruck.h"
#include "engine/data/PreferenceStore.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Stars/Star.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Core::Businesses::SpendArea;
using Engine::Vector3;
using Svc::Service;

class AutopilotPlayTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Random::InitState(20);
  }
  template <class T>
  static Engine::Ptr<T> Named(const std::string& name) {
    for (const auto& t : Engine::FindObjectsOfType<Engine::Transform>(true))
      if (t->gameObject()->name() == name) return t->gameObject()->GetComponent<T>();
    return {};
  }
  static Svc::GlobalData::SaveData& Save() { return *Service::Get<Svc::GlobalData>()->saveData; }
  static LocationKey Loaded() { return Service::Get<Svc::SceneLoader>()->loadedLocation; }
  Engine::Ptr<Core::Characters::Player::Hero> Hero() const { return Service::Get<Svc::GameFactory>()->Player(); }
  static int PaidTruckAreas() {
    int paid = 0;
    for (const auto& id : Content::TruckAreaIds())
      if (auto area = Named<SpendArea>(id); area && area->IsComplete()) ++paid;
    return paid;
  }
  App::Autopilot::Settings quiet{.statusEvery = 0.0};
};

TEST_F(AutopilotPlayTest, TheAutopilotBuysTheTruckInTheCityBuildsItAcrossARestartAndThePlayerWalksBack) {
  BootToCity();
  {
    App::Autopilot pilot(*world, quiet);
    // The city's building: its area's record and the purchased business are saved.
    ASSERT_TRUE(Play(pilot, [] { return Save().purchasedBusinesses.Contains(LocationKey::H1_HotDog_Truck); }, 120.0));
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("CT_SA_building_H1"));
    // Its entrance opens and the autopilot walks in; the hero arrives at the truck's default point.
    ASSERT_TRUE(Play(pilot, [&] { return Loaded() == LocationKey::H1_HotDog_Truck && Hero() && Hero()->IsWork(); }, 120.0));
    const Vector3 arrival = Named<Core::Locations::PlayerSpawnpoint>("PlayerSpawnPoint")->transform()->position();
    EXPECT_LT(Engine::Distance(Hero()->transform()->position(), arrival), 1.0f);
    // The first areas are paid from the new game's money and then from the takings: the hero carried
    // hot dogs to the customers and picked up their bills.
    ASSERT_TRUE(Play(pilot, [] { return PaidTruckAreas() >= 2; }, 600.0));
  }
  const int paid = PaidTruckAreas();
  const uint64_t balance = Service::Get<Infrastructure::Currencies::CurrencyDataStore>()->GetValue(
      Infrastructure::Currencies::CurrencyType::BlueMoney);

  // Closed and opened again: back in the truck as it was left.
  world.reset();
  ResetProcess();
  NewWorld();
  BootTo(LocationKey::H1_HotDog_Truck);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PaidTruckAreas(), paid);
  EXPECT_EQ(Service::Get<Infrastructure::Currencies::CurrencyDataStore>()->GetValue(
                Infrastructure::Currencies::CurrencyType::BlueMoney),
            balance);
  for (const auto& id : Content::TruckAreaIds()) ASSERT_TRUE(Named<SpendArea>(id)) << id;
  // Closed at the frame an area was paid, the game completes that area at the start and shows what
  // it opened after the camera's tour (and the level-up it brought): every open area is shown soon.
  auto everyOpenAreaShown = [this] {
    for (const auto& id : Content::TruckAreaIds()) {
      auto area = Named<SpendArea>(id);
      if (area->IsEnabled() && !area->IsComplete() && !area->IsShowed()) return false;
    }
    return true;
  };
  {
    App::Autopilot pilot(*world, quiet);
    EXPECT_TRUE(Play(pilot, everyOpenAreaShown, 20.0)) << "every open area is shown";
    std::vector<std::string> said;
    pilot.print = [&said](const std::string& line) { said.push_back(line); };
    ASSERT_TRUE(Play(pilot, [] { return Save().completedBusinesses.Contains(LocationKey::H1_HotDog_Truck); }, 900.0))
        << [&said] {
             std::string all;
             for (size_t i = said.size() > 30 ? said.size() - 30 : 0; i < said.size(); ++i) all += said[i] + "\n";
             return all;
           }() << pilot.StatusLine();
    EXPECT_EQ(PaidTruckAreas(), static_cast<int>(Content::TruckAreaIds().size()));
    // The terrace's table sends out the truck's last stars; the player first answers their level-up,
    // which waits behind the completed business, and the assistant's choice, which the completed
    // business pushed aside.
    ASSERT_TRUE(Play(pilot,
                     [] {
                       auto table = Named<Core::StuffBuilder>("Table_4 Builder");
                       auto hire = Named<Core::Spawners::AssistantSpawner>(Content::kTruckAssistantSpot);
                       return table && table->IsBuilded() && StarsAbout() == 0 &&
                              Core::UI::Providers::LevelUpsUIProvider::Instance->queuedWindows == 0 && hire &&
                              hire->IsSpawned();
                     },
                     60.0));
  }

  // The city offers nothing the player can buy yet, so the player walks out through the gate.
  ASSERT_TRUE(RunUntil([&] { return Hero()->IsWork(); }, 30.0));
  const Vector3 gate = Named<Engine::Transform>(Content::kTruckCityEntrance)->position();
  WalkTo(*Hero(), gate, 60.0, 0.5f);
  ASSERT_TRUE(RunUntil([&] { return Loaded() == LocationKey::CT_City && Hero() && Hero()->IsInited(); }, 60.0));
  Engine::Ptr<Core::Businesses::BusinessBuilding> building;
  for (const auto& b : Engine::FindObjectsOfType<Core::Businesses::BusinessBuilding>())
    if (b->LocationKey() == LocationKey::H1_HotDog_Truck) building = b;
  ASSERT_TRUE(building && building->PlayerSpawnpoint());
  EXPECT_LT(Engine::Distance(Hero()->transform()->position(), building->PlayerSpawnpoint()->transform()->position()), 1.0f)
      << "the hero comes out at the building's entrance";
}

// From a fresh phone and offline, the autopilot walks between the businesses as they open: it
// completes the truck, buys the coffee house in the city with the takings and completes it, and
// buys and completes the gas station that the coffee house's stars open, in one run.
TEST_F(AutopilotPlayTest, FromAFreshPhoneTheAutopilotCompletesTheTruckTheCoffeeHouseAndTheGasStationInOneRun) {
  BootToCity();
  ASSERT_FALSE(HasFatalFailure());
  App::Autopilot pilot(*world, quiet);
  std::vector<std::string> said;
  pilot.print = [&said](const std::string& line) { said.push_back(line); };
  auto tail = [&said] {
    std::string all;
    for (size_t i = said.size() > 40 ? said.size() - 40 : 0; i < said.size(); ++i) all += said[i] + "\n";
    return all;
  };
  for (LocationKey business : {LocationKey::H1_HotDog_Truck, LocationKey::C1_Coffee_House, LocationKey::GS_Gas_Station}) {
    SCOPED_TRACE(ToString(business));
    ASSERT_TRUE(Play(pilot, [business] { return Save().completedBusinesses.Contains(business); }, 1800.0))
        << tail() << pilot.StatusLine();
  }
  for (const auto& line : said) EXPECT_EQ(line.find("goes back and forth"), std::string::npos) << line;
}

}  // namespace
}  // namespace PlayTest
