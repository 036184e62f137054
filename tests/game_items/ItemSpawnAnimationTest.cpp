/*
 * Checks the grow-in animation of spawned items, from the spawner through the pool to the item's
 * spawnable part. A spawner with a two-cell holder makes cups whose start scale differs from their
 * own scale, and the tests read the scale as time advances. The second test sends one cup through
 * the pool again, to show that the target size doesn't depend on the state it was returned in.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "game/Core/InteractableItems/Item_SpawnableBehaviorPart.h"
#include "test_support/WorldFixture.h"

using namespace Core::InteractableItems;
using namespace Core::InteractableItems::Items;

namespace {

class ItemSpawnAnimationTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    cup.type = static_cast<ItemType>(100);
    cup.itemTemplate = Engine::Template("spawn_cup", [](Engine::GameObject& root) {
      // The item's own scale, 2, is the end of the animation. It differs from both 0.5 and the
      // usual 1, so a wrong target would show.
      root.transform()->SetLocalScale(Engine::Vector3(2.0f));
      root.AddComponent<Item>();
      root.AddComponent<Item_DespawnableBehavior>();
      auto part = root.AddComponent<Item_SpawnableBehaviorPart>();
      part->spawnStartScale = Engine::Vector3(0.5f);
      part->spawnScaleTime = 0.3f;
    });
    auto go = Engine::GameObject::Create("Table");
    auto holder = go->AddComponent<ItemHolder>();
    for (int i = 0; i < 2; ++i) {
      auto cell = Engine::GameObject::Create("cell");
      cell->transform()->SetParent(go->transform(), false);
      holder->slots.push_back(cell->AddComponent<ItemSlot>());
    }
    spawner = go->AddComponent<ItemSpawner>();
    spawner->itemsHolder = holder;
    spawner->itemTemplate = cup.itemTemplate;
  }

  static float Scale(const Engine::Ptr<Item>& item) { return item->transform()->localScale().x; }

  ItemData cup;
  Engine::Ptr<ItemSpawner> spawner;
};

TEST_F(ItemSpawnAnimationTest, WithAnimationTheItemGrowsFromTheStartScaleToItsOwn) {
  auto item = spawner->SpawnItem(true);
  ASSERT_TRUE(item);
  EXPECT_FLOAT_EQ(Scale(item), 0.5f);
  // Half of the 0.3 seconds; the next step brings the total to 0.35, past the end.
  Advance(0.15);
  EXPECT_GT(Scale(item), 0.5f);
  Advance(0.2);
  EXPECT_FLOAT_EQ(Scale(item), 2.0f);
  EXPECT_EQ(item->transform()->parent(), spawner->ItemsHolder()->slots[0]->transform());

  auto plain = spawner->SpawnItem(false);
  EXPECT_FLOAT_EQ(Scale(plain), 2.0f) << "no animation asked";
}

TEST_F(ItemSpawnAnimationTest, AnItemShrunkOnItsWayOutGrowsBackToItsRealSizeWhenReused) {
  auto item = spawner->SpawnItem(false);
  Engine::Ptr<ISpawnableBehavior> part;
  ASSERT_TRUE(item->TryGetInteractableItemsBehavior(part));
  int spawned = 0;
  // Subscribed after the first spawn, so the count covers only the reuse.
  part->OnSpawned().Add([&] { ++spawned; });
  // The item leaves its cell before it goes back to the pool; otherwise the holder would still
  // list an item that is about to be handed out again.
  spawner->ItemsHolder()->RemoveItem(item.get());
  item->transform()->SetLocalScale(Engine::Vector3(0.1f));  // as a machine consumes it
  Engine::Pool::Despawn(item->gameObject());

  auto again = spawner->SpawnItem(true);
  ASSERT_EQ(again.get(), item.get()) << "the pool hands the same instance out again";
  EXPECT_EQ(spawned, 1);
  Advance(0.4);
  // Growing to the size found at respawn would end at 0.1. The part has to keep the real size from
  // before the shrinking.
  EXPECT_FLOAT_EQ(Scale(again), 2.0f);
}

}  // namespace
