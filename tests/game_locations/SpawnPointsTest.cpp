/*
 * Spawn points are placed along the x axis, a registry picks the nearest usable one, and two users
 * of that choice are tested: a saver that writes it to the store while the player walks, and a
 * setup that places the hero when a location starts. All of them meet in globalData, whose
 * saveData holds the island, the spawn position and the last location. Tests check the value in
 * memory, the JSON text in the store, or both. Points are created before the registry, and the
 * saved values are set before the call that reads them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Locations/Player/PlayerSaveHelper.h"
#include "game/Core/Locations/Player/PlayerSpawnPointsHelper.h"
#include "game/Core/Locations/Player/PlayerSpawnSetup.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Locations::PlayerSaveHelper;
using Core::Locations::PlayerSpawnpoint;
using Core::Locations::PlayerSpawnPointsHelper;
using Core::Locations::PlayerSpawnSetup;
using Engine::Vector3;
namespace Svc = Infrastructure::Services;

class SpawnPointsTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator.Init();
    locator.Register(&globalData);
    globalData.OnServiceCreated();
  }

  Engine::Ptr<PlayerSpawnpoint> Point(const char* name, Vector3 at, IslandTypes island = IslandTypes::Island_A,
                                      bool opened = true) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto point = go->AddComponent<PlayerSpawnpoint>();
    point->islandType = island;
    point->isOpened = opened;
    return point;
  }
  // ManualAwake is called by hand, and the list of points is complete when this returns, without a
  // frame being run. Create the points first.
  Engine::Ptr<PlayerSpawnPointsHelper> Registry() {
    auto registry = Engine::GameObject::Create("PlayerSpawnPointsHelper")->AddComponent<PlayerSpawnPointsHelper>();
    registry->ManualAwake();
    return registry;
  }
  std::string Saved() const { return store->GetString("PlayerSpawnpoint"); }
  // The stored text is compared character by character, so field order and number format count: a
  // zero must be written as 0.0.
  static std::string SavedJson(const char* xyz) {
    return std::string(R"({"currentValue":)") + xyz + R"(,"uniqueID":"PlayerSpawnpoint"})";
  }

  Svc::ServiceLocator locator;
  Svc::GlobalData globalData;
};

// A: open, island A, at 0; B: a building's point whose business is not bought, at 1; C: island B,
// at 2; D: its object switched off, at 3; E: open, island A, at 5.
TEST_F(SpawnPointsTest, TheNearestPointIsTheFirstOpenedActivePointOfTheSavedIsland) {
  auto a = Point("A", Vector3(0, 0, 0));
  Point("B", Vector3(1, 0, 0), IslandTypes::Island_A, false);
  auto c = Point("C", Vector3(2, 0, 0), IslandTypes::Island_B);
  Point("D", Vector3(3, 0, 0))->gameObject()->SetActive(false);
  auto e = Point("E", Vector3(5, 0, 0));
  auto registry = Registry();
  EXPECT_TRUE(registry->IsInited());
  // The registry lists all five, including the closed point and the one on an inactive object.
  // They are passed over at lookup, not left out of the list.
  EXPECT_EQ(registry->playerSpawnPoints.size(), 5u);
  EXPECT_EQ(Svc::Service::Get<PlayerSpawnPointsHelper>(), registry.get());

  struct Case {
    const char* name;
    IslandTypes island;
    Vector3 from;
    PlayerSpawnpoint* expected;
  };
  // From x = 3 the distances are D 0, C 1, B 2, E 2 and A 3. D is inactive, C is on another island
  // and B is closed, which leaves E ahead of A.
  const Case cases[] = {
      {"the closed point is nearest", IslandTypes::Island_A, Vector3(1, 0, 0), a.get()},
      {"inactive, other island and closed points are passed over", IslandTypes::Island_A, Vector3(3, 0, 0), e.get()},
      {"only the saved island counts", IslandTypes::Island_B, Vector3(0, 0, 0), c.get()},
      {"no point on the island", IslandTypes::Island_C, Vector3(0, 0, 0), nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // One registry serves all rows, so the island has to be read at each lookup.
    globalData.saveData->playerIsland.SetValue(k.island);
    EXPECT_EQ(registry->GetClosestSpawnPoint(k.from), k.expected);
    // Without a match the position falls back to zero. Point A stands there too, so only the
    // pointer tells a hit from a miss.
    Vector3 position = k.expected ? k.expected->transform()->position() : Vector3(0.0f);
    EXPECT_EQ(registry->GetClosestSpawnPointPosition(k.from), position);
  }
}

TEST_F(SpawnPointsTest, TheSaverWritesTheNearestUsablePointEverySecondWhileWorkingAndARegistryIsUp) {
  auto player = Engine::GameObject::Create("Player");
  // B is 0.1 away, A 1.1 and E 3.9, so the nearest usable point is A.
  player->transform()->SetPosition(Vector3(1.1f, 0, 0));
  auto saver = player->AddComponent<PlayerSaveHelper>();
  auto a = Point("A", Vector3(0, 0, 0));
  Point("B", Vector3(1, 0, 0), IslandTypes::Island_A, false);
  auto e = Point("E", Vector3(5, 0, 0));

  // No registry yet: nothing is saved.
  Advance(1.5);
  EXPECT_FALSE(store->HasKey("PlayerSpawnpoint"));
  EXPECT_FALSE(saver->TrySave());

  auto registry = Registry();
  // Only 0.6 s pass after the registry appears, but 2.1 s since the saver was added, which takes
  // in the beat at 2 s.
  Advance(0.6);
  // B is nearest but its business is not bought.
  EXPECT_EQ(Saved(), SavedJson(R"({"x":0.0,"y":0.0,"z":0.0})"));

  // The value is written each time, also when unchanged.
  store->DeleteKey("PlayerSpawnpoint");
  // The key was just deleted, so finding it again proves a fresh write and not a leftover from
  // before.
  Advance(1.0);
  EXPECT_EQ(Saved(), SavedJson(R"({"x":0.0,"y":0.0,"z":0.0})"));

  // Paused (riding the helicopter): the walk is not saved, a given point is.
  saver->SetIsWork(false);
  // E is now the nearest usable point, 1 away against 4 for A. A save would change the value to 5,
  // so the unchanged 0 shows that the pause holds.
  player->transform()->SetPosition(Vector3(4.0f, 0, 0));
  Advance(2.0);
  EXPECT_EQ(globalData.saveData->playerSpawnpoint.value(), Vector3(0.0f));
  EXPECT_TRUE(saver->TrySave(e.get()));
  EXPECT_EQ(Saved(), SavedJson(R"({"x":5.0,"y":0.0,"z":0.0})"));
  EXPECT_FALSE(saver->TrySave(nullptr));

  // The registry going with its location stops the saving.
  saver->SetIsWork(true);
  Engine::Object::Destroy(registry->gameObject());
  // Lets the destruction take effect before the saver is asked again.
  Step();
  EXPECT_FALSE(saver->TrySave());
  // Even a point given by the caller needs a registry to be present.
  EXPECT_FALSE(saver->TrySave(a.get()));
  Advance(1.5);
  EXPECT_EQ(globalData.saveData->playerSpawnpoint.value(), Vector3(5.0f, 0, 0));
}

TEST_F(SpawnPointsTest, TheSaverStopsWhileDisabled) {
  Point("A", Vector3(2, 0, 0));
  Registry();
  auto saver = Engine::GameObject::Create("Player")->AddComponent<PlayerSaveHelper>();
  // Switched off before the first frame, so no beat can have run yet.
  saver->SetEnabled(false);
  Advance(2.0);
  EXPECT_FALSE(store->HasKey("PlayerSpawnpoint"));
  saver->SetEnabled(true);
  // Slightly more than one interval, so one beat falls inside it.
  Advance(1.1);
  EXPECT_EQ(globalData.saveData->playerSpawnpoint.value(), Vector3(2.0f, 0, 0));
}

// The city or a business starts, after the location saved as the last one.
TEST_F(SpawnPointsTest, TheLocationStartPutsTheHeroWhereThePlayerComesFromAndRecordsTheLocation) {
  struct Case {
    const char* name;
    LocationKey current;
    LocationKey last;
    Vector3 saved;
    // Name of the object where the hero should stand; it is looked up in the world after the
    // start.
    const char* expected;
    IslandTypes island = IslandTypes::Island_A;
  };
  // A start in the city after a business uses that business's entrance, or the default point if
  // the table has none. A new game and a business entered from the city use the default point.
  // Starting again in the same place, or going from one business to another, uses the point
  // nearest to the saved position: from 9, the point at 9 is closed, so the one at 10 is taken.
  const Case cases[] = {
      {"a new game in the city", LocationKey::CT_City, LocationKey::None, Vector3(10, 0, 0), "Default"},
      {"back from a business with a building", LocationKey::CT_City, LocationKey::H1_HotDog_Truck, Vector3(10, 0, 0),
       "Entrance"},
      {"back from a business without a building", LocationKey::CT_City, LocationKey::GS_Gas_Station, Vector3(10, 0, 0),
       "Default"},
      {"into a business from the city", LocationKey::H1_HotDog_Truck, LocationKey::CT_City, Vector3(10, 0, 0),
       "Default"},
      {"the game starts again where it was left", LocationKey::CT_City, LocationKey::CT_City, Vector3(9, 0, 0),
       "Near"},
      {"from one business to another", LocationKey::H1_HotDog_Truck, LocationKey::C1_Coffee_House, Vector3(9, 0, 0),
       "Near"},
      {"no usable point on the saved island", LocationKey::CT_City, LocationKey::CT_City, Vector3(9, 0, 0), "Default",
       IslandTypes::Island_C},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Each row needs its own world because the objects have the same names in every row and are
    // found by name. globalData is not rebuilt, so all three saved values are set again below.
    NewWorld();
    // Not opened, so the nearest-point search cannot return it; the hero gets here only through
    // defaultSpawnPoint.
    auto defaultPoint = Point("Default", Vector3(0, 0, 0), IslandTypes::Island_A, false);
    Point("Near", Vector3(10, 0, 0));
    Point("Closed", Vector3(9, 0, 0), IslandTypes::Island_A, false);
    auto entrance = Engine::GameObject::Create("Entrance");
    entrance->transform()->SetPosition(Vector3(20, 0, 0));
    Registry();
    auto hero = Engine::GameObject::Create("Player")->AddComponent<Core::Characters::Player::Hero>();
    auto setup = Engine::GameObject::Create("PlayerSpawnSetup")->AddComponent<PlayerSpawnSetup>();
    setup->currentLocationKey = k.current;
    setup->defaultSpawnPoint = defaultPoint;
    // The entrance is a plain object without a spawn point, reached only through this table. The
    // gas station has no entry, which is the case of a business without a building.
    setup->spawnPlacesTable[LocationKey::H1_HotDog_Truck] = entrance->transform();
    setup->hero = hero;
    globalData.saveData->lastLocation.SetValue(k.last);
    globalData.saveData->playerSpawnpoint.SetValue(k.saved);
    globalData.saveData->playerIsland.SetValue(k.island);

    setup->ManualAwake();
    setup->ManualStart();
    Vector3 expected = world->Find(k.expected)->transform()->position();
    EXPECT_EQ(hero->transform()->position(), expected + Vector3(0, Core::Characters::Player::Hero::kGroundOffset, 0));
    // The hero is held still right after being placed and is working again by 0.6 s.
    EXPECT_FALSE(hero->IsWork());
    Advance(0.6);
    EXPECT_TRUE(hero->IsWork());
    // The start overwrites the last location with the current one, so the hero's place has to be
    // chosen from the old value first.
    EXPECT_EQ(globalData.saveData->lastLocation.value(), k.current);
    EXPECT_EQ(store->GetString("LastLocation"),
              "{\"currentValue\":" + std::to_string(static_cast<int>(k.current)) + ",\"uniqueID\":\"LastLocation\"}");
  }
}

TEST_F(SpawnPointsTest, WithoutAPlayerTheStartLogsAndStillRecordsTheLocation) {
  // No hero is assigned. The start must log this and still go on to record the location, so that
  // the next start knows where the player was.
  auto setup = Engine::GameObject::Create("PlayerSpawnSetup")->AddComponent<PlayerSpawnSetup>();
  setup->currentLocationKey = LocationKey::CT_City;
  setup->ManualAwake();
  setup->ManualStart();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "There is no player to put at the spawn point."));
  EXPECT_EQ(globalData.saveData->lastLocation.value(), LocationKey::CT_City);
}

}  // namespace
