/*
 * A character enters a zone, the trigger announces the location and asks the scene loader for it,
 * and the loader builds the registered scene over later frames. The fixture wires real services
 * into a locator and records three event streams: the trigger's announcement, the loader's start
 * and the loader's end. Doorway must be called before a test uses area, since it creates the zone
 * and stores it there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Characters::CharacterType;
using Core::Interactions::InteractableArea;
using Core::Locations::LocationLoadTrigger;
namespace Svc = Infrastructure::Services;

class LoadTriggerTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The asset registry and the SDK keep state outside the fixture, so both are reset before and
    // after each test.
    Engine::Assets::AssetRegistry::Clear();
    Orvanta::ResetForNewRun();
    // Stands in for the scene's content: finding TestTruckRoot later proves that the scene was
    // really built. The name must match sceneBuildName in the row below, which ties the location
    // key to the scene.
    Engine::SceneManager::Register("TestTruck", [](Engine::Scene) { Engine::GameObject::Create("TestTruckRoot"); });
    Svc::LocationData row;
    row.locationKey = LocationKey::H1_HotDog_Truck;
    row.sceneBuildName = "TestTruck";
    scenes.data = {row};
    locator.Init();
    locator.Register(&scenes);
    locator.Register(&loader);
    loader.OnServiceCreated();
    // Start and end are kept apart so that a test can act while a load is still running.
    loader.OnLocationLoadStart.Add([this](LocationKey k) { loads.push_back(k); });
    loader.OnLocationLoadEnd.Add([this](LocationKey k) { ends.push_back(k); });
  }
  void TearDown() override {
    WorldTest::TearDown();
    Engine::Assets::AssetRegistry::Clear();
    Orvanta::ResetForNewRun();
  }

  // A doorway to the truck whose zone admits the player at once.
  Engine::Ptr<LocationLoadTrigger> Doorway() {
    auto go = Engine::GameObject::Create("Entrance");
    auto trigger = go->AddComponent<LocationLoadTrigger>();
    trigger->locationToLoad = LocationKey::H1_HotDog_Truck;
    // The zone comes after the trigger, as a builder may add it.
    auto zone = Engine::GameObject::Create("Area");
    zone->transform()->SetParent(go->transform(), false);
    area = zone->AddComponent<InteractableArea>();
    area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = CharacterType::Player;
    // The trigger's own event, recorded apart from the loader's event of the same name.
    trigger->OnLocationLoadStart.Add([this](LocationKey k) { announced.push_back(k); });
    // Gives the trigger a frame to find the zone, which is linked to it only as a child object.
    Step();
    return trigger;
  }
  Engine::Ptr<TestSupport::TestCharacter> Figure(CharacterType type) {
    auto f = Engine::GameObject::Create("Figure")->AddComponent<TestSupport::TestCharacter>();
    f->type = type;
    return f;
  }

  // The locator is given the addresses of scenes and loader, so all three live as long as the
  // fixture.
  Svc::ServiceLocator locator;
  Svc::AllScenesData scenes;
  Svc::SceneLoader loader;
  Engine::Ptr<InteractableArea> area;
  std::vector<LocationKey> loads, ends, announced;
};

TEST_F(LoadTriggerTest, OneEntryLoadsTheLocationOnceAndLeavingDoesNotCancelIt) {
  auto trigger = Doorway();
  auto player = Figure(CharacterType::Player);
  EXPECT_EQ(trigger->interactableArea.get(), area.get());

  area->Interact(player.get());
  // Both events have fired by the time Interact returns; no frame is needed.
  EXPECT_EQ(announced, std::vector<LocationKey>{LocationKey::H1_HotDog_Truck});
  EXPECT_EQ(loads, std::vector<LocationKey>{LocationKey::H1_HotDog_Truck});
  EXPECT_TRUE(trigger->IsLoading());
  // Out and in again while the load runs.
  area->StopInteract(player.get());
  area->Interact(player.get());
  EXPECT_EQ(loads.size(), 1u);
  EXPECT_EQ(announced.size(), 1u);

  // The load finishes in later frames, so the test runs until the end event comes, for 5 seconds
  // at most. It stops here on a timeout, as the checks below need a finished load.
  ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }, 5.0));
  EXPECT_TRUE(world->Find("TestTruckRoot"));
  EXPECT_EQ(loader.loadedLocation, LocationKey::H1_HotDog_Truck);
  EXPECT_FALSE(trigger->IsLoading());
}

TEST_F(LoadTriggerTest, ACharacterTheZoneDoesNotAdmitLoadsNothing) {
  Doorway();
  area->Interact(Figure(CharacterType::Assistant).get());
  // Runs some frames so that a load started late would be seen as well.
  Step(5);
  EXPECT_TRUE(loads.empty());
  EXPECT_TRUE(announced.empty());
}

TEST_F(LoadTriggerTest, SpawnGrowsTheDoorwayFromNothingAndHideStopsListening) {
  auto trigger = Doorway();
  trigger->Hide();
  EXPECT_FALSE(trigger->gameObject()->activeSelf());
  trigger->Spawn();
  EXPECT_TRUE(trigger->gameObject()->activeSelf());
  // Read before any time passes: Spawn sets the scale to zero at once, and the growth follows. It
  // is partly done at 0.25 s and complete by 0.55 s.
  EXPECT_EQ(trigger->transform()->localScale(), Engine::Vector3(0.0f));
  Advance(0.25);
  EXPECT_GT(trigger->transform()->localScale().x, 0.0f);
  Advance(0.3);
  EXPECT_EQ(trigger->transform()->localScale(), Engine::Vector3(1.0f));

  // A hidden doorway's zone can still be touched from code; the trigger no longer listens.
  trigger->Hide();
  area->Interact(Figure(CharacterType::Player).get());
  EXPECT_TRUE(loads.empty());
  trigger->Show();
  EXPECT_TRUE(trigger->gameObject()->activeSelf());
}

TEST_F(LoadTriggerTest, WithoutASceneLoaderTheEntryIsLoggedAndAnnouncesNothing) {
  // A second Init drops the services registered in SetUp. It must come before Doorway, whose step
  // is when the trigger looks for the loader and logs the error.
  locator.Init();
  auto trigger = Doorway();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "LocationLoadTrigger found no scene loader"));
  area->Interact(Figure(CharacterType::Player).get());
  EXPECT_TRUE(announced.empty());
  EXPECT_FALSE(trigger->IsLoading());
}

}  // namespace
