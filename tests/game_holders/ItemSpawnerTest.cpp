#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/Core/InteractableItems/AutoItemSpawn.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/InteractableItems/ItemSpawnerAssistantHelp.h"
#include "game/Core/InteractableItems/ItemSpawnerHelper.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "HolderFixture.h"

namespace HolderTests {
namespace {

using Core::InteractableItems::Items::AutoItemSpawn;
using Core::InteractableItems::Items::ItemSpawner;

class ItemSpawnerTest : public HolderFixture {
 protected:
  // A spawner of boxes on the shelf's own object, with its companions added before it wakes.
  template <class... Companions>
  Ptr<ItemSpawner> Spawner(const Ptr<ItemHolder>& shelf, bool spawnAll = false) {
    Engine::GameObject* go = shelf->gameObject();
    go->SetActive(false);
    auto spawner = go->AddComponent<ItemSpawner>();
    spawner->itemsHolder = shelf;
    spawner->itemTemplate = box.itemTemplate;
    spawner->spawnAllAtStart = spawnAll;
    (go->AddComponent<Companions>(), ...);
    return spawner;
  }
  static void Enable(const Ptr<ItemSpawner>& spawner) { spawner->gameObject()->SetActive(true); }
  // Takes the last item off the shelf, as a mover would.
  static void TakeOne(ItemHolder& shelf) {
    auto item = shelf.GetLastItem();
    shelf.RemoveItem(item.get());
    Engine::Pool::Despawn(item->gameObject());
  }
};

TEST_F(ItemSpawnerTest, SpawnsItsTemplateIntoTheFirstEmptyCellAndReportsALandingOnlyWhenAsked) {
  for (bool invoke : {false, true}) {
    SCOPED_TRACE(invoke);
    auto shelf = Shelf(2);
    auto spawner = Spawner(shelf);
    spawner->invokeItemAvailable = invoke;
    Enable(spawner);
    EXPECT_EQ(spawner->ItemType(), box.type) << "the kind is read from the template";
    std::vector<std::string> journal;
    spawner->OnItemAdded.Add([&](ItemSpawner* s, Item*) { journal.push_back(s == spawner.get() ? "added" : "?"); });
    shelf->OnItemAvailable.Add([&](ItemHolderBase*, Item*) { journal.push_back("landed"); });

    auto item = spawner->SpawnItem(false);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Type(), box.type);
    EXPECT_EQ(shelf->SlotOf(item.get()), shelf->slots[0].get());
    EXPECT_EQ(item->transform()->parent(), shelf->slots[0]->transform());
    EXPECT_TRUE(shelf->slots[0]->IsItemAvailable()) << "a spawned item counts as landed either way";
    const std::vector<std::string> expected = invoke ? std::vector<std::string>{"added", "landed"} : std::vector<std::string>{"added"};
    EXPECT_EQ(journal, expected);
  }
}

TEST_F(ItemSpawnerTest, AFullHolderGetsNothingAndSpawnAllFillsOnEveryEnable) {
  auto shelf = Shelf(3);
  auto spawner = Spawner(shelf, true);
  Enable(spawner);
  EXPECT_EQ(shelf->RealItems().size(), 3u);
  EXPECT_FALSE(spawner->SpawnItem(false)) << "no room, no item";
  EXPECT_EQ(shelf->RealItems().size(), 3u);
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "has no free cell")) << "the spawner asks before adding";

  TakeOne(*shelf);
  spawner->gameObject()->SetActive(false);
  spawner->gameObject()->SetActive(true);
  EXPECT_EQ(shelf->RealItems().size(), 3u);
}

TEST_F(ItemSpawnerTest, AutoSpawnRefillsOneItemEverySpawnDelayAfterTheLastRemoval) {
  auto shelf = Shelf(4);
  auto spawner = Spawner<AutoItemSpawn>(shelf, true);
  Enable(spawner);
  auto* autoSpawn = spawner->GetComponent<AutoItemSpawn>().get();
  std::vector<float> arrivals;
  autoSpawn->OnItemSpawned().Add([&](Core::Interactions::IItemSpawner*, ItemType kind) {
    EXPECT_EQ(kind, box.type);
    arrivals.push_back(Engine::Time::time());
  });
  Advance(1.0);
  EXPECT_TRUE(arrivals.empty());

  TakeOne(*shelf);
  TakeOne(*shelf);
  const float removed = Engine::Time::time();
  Advance(3.0);
  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_NEAR(arrivals[0] - removed, 0.5, 1.0 / 60.0 + 1e-6);
  EXPECT_NEAR(arrivals[1] - removed, 1.0, 2.0 / 60.0 + 1e-6);
  EXPECT_FALSE(autoSpawn->spawnRoutine.IsRunning()) << "a full holder ends the routine";

  // A removal during the wait starts it again from zero.
  arrivals.clear();
  TakeOne(*shelf);
  Advance(0.3);
  TakeOne(*shelf);
  const float second = Engine::Time::time();
  Advance(0.4);
  EXPECT_TRUE(arrivals.empty());
  Advance(0.2);
  ASSERT_FALSE(arrivals.empty());
  EXPECT_NEAR(arrivals[0] - second, 0.5, 1.0 / 60.0 + 1e-6);

  spawner->gameObject()->SetActive(false);
  EXPECT_FALSE(autoSpawn->spawnRoutine.IsRunning()) << "disabling stops the routine on the shared runner";
}

TEST_F(ItemSpawnerTest, TheHelperHidesAnEmptySpawnersAreasAndTheAssistantHelpAnnouncesEveryAddition) {
  auto shelf = Shelf(2);
  auto areaObject = Engine::GameObject::Create("Area");
  areaObject->transform()->SetParent(shelf->transform(), false);
  auto provider = areaObject->AddComponent<Core::InteractableItems::ItemProvider>();
  provider->interactableArea = areaObject->AddComponent<Core::Interactions::InteractableArea>();
  shelf->itemsProviders = {provider};
  auto spawner = Spawner<ItemSpawnerHelper, Core::InteractableItems::Items::ItemSpawnerAssistantHelp>(shelf);
  spawner->GetComponent<ItemSpawnerHelper>()->itemsSpawner = spawner;
  spawner->GetComponent<ItemSpawnerHelper>()->hideAreaWhileEmpty = true;
  auto help = spawner->GetComponent<Core::InteractableItems::Items::ItemSpawnerAssistantHelp>();
  help->itemsSpawner = spawner;
  Enable(spawner);
  Step(1);
  EXPECT_FALSE(areaObject->activeSelf()) << "hidden at once while empty";
  std::vector<ItemType> announced;
  help->OnItemSpawned().Add([&](Core::Interactions::IItemSpawner*, ItemType kind) { announced.push_back(kind); });
  EXPECT_EQ(help->SpawnedItem(), (std::unordered_set<ItemType>{box.type}));

  spawner->SpawnItem(false);
  EXPECT_TRUE(areaObject->activeSelf()) << "the first item shows the areas";
  auto foreign = Make("Can", can);
  shelf->AddItem(foreign.get());
  EXPECT_EQ(announced, (std::vector<ItemType>{box.type, can.type})) << "also items other callers add";
  EXPECT_EQ(help->SpawnedItem(), (std::unordered_set<ItemType>{box.type})) << "the template's kind, whatever is held";
}

}  // namespace
}  // namespace HolderTests
