/*
 * Checks that a carrier's stack is resized to the truncated carrying-slot stat, both when the
 * helper wakes and when the stat changes later. SetUp leaves the carrier inactive with three
 * slots, so a test can still change or remove the stats; activating the object is what makes the
 * helper act on them. Shrinking is expected to return the surplus items to the pool, while a
 * carrier without stats keeps its slots.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/Characters/CharacterItemsHolderHelper.h"
#include "game/Core/Characters/IItemHolderOwner.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "engine/devices/Haptics.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Characters::CharacterItemHolder;
using Core::Characters::CharacterItemsHolderHelper;
using Core::InteractableItems::Items::Item;
using Core::InteractableItems::ItemSlot;
using Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder;

// A carrier whose stats and stack the slot-count helper reads.
struct Carrier : Engine::Behaviour, Core::Characters::IItemHolderOwner, Core::Characters::IStatsOwner {
  Engine::Ptr<CharacterItemHolder> stack;
  // Borrowed from the fixture. Null makes StatHolder() return null, which is how the second test
  // gets an owner without stats.
  PlayerStatsHolder* stats = nullptr;
  Core::InteractableItems::ItemHolderBase* ItemsHolder() const override { return stack.get(); }
  Engine::Object* StatHolder() const override { return stats; }
};

class CarrySlotCountTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    burger.type = static_cast<ItemType>(100);
    burger.itemTemplate = Engine::Template("slots_burger", [](Engine::GameObject& root) {
      root.AddComponent<Item>();
      root.AddComponent<Core::InteractableItems::Items::Item_DespawnableBehavior>();
    });
    auto go = Engine::GameObject::Create("Carrier");
    go->SetActive(false);
    carrier = go->AddComponent<Carrier>();
    carrier->stats = &stats;
    auto hands = Engine::GameObject::Create("Hands");
    hands->transform()->SetParent(go->transform(), false);
    carrier->stack = hands->AddComponent<CharacterItemHolder>();
    // Three differs from both sizes expected in the first test, so 4 proves that a slot was added
    // and 2 that slots were removed.
    for (int i = 0; i < 3; ++i) {
      auto cell = Engine::GameObject::Create("cell");
      cell->transform()->SetParent(hands->transform(), false);
      carrier->stack->slots.push_back(cell->AddComponent<ItemSlot>());
    }
    helper = go->AddComponent<CharacterItemsHolderHelper>();
    helper->itemSlotTemplate = Engine::Template("slots_cell", [](Engine::GameObject& cell) { cell.AddComponent<ItemSlot>(); });
  }
  // Items come from the pool because the test later asks the pool whether each one is still
  // spawned. Data and type are set before Init runs.
  Engine::Ptr<Item> Burger() {
    auto item = Engine::Pool::Spawn<Item>(burger.itemTemplate, Engine::Vector3(0.0f), Engine::Quat::identity);
    item->SetItemData(&burger);
    item->SetType(burger.type);
    item->Init();
    return item;
  }
  ItemData burger;
  PlayerStatsHolder stats;
  Engine::Ptr<Carrier> carrier;
  Engine::Ptr<CharacterItemsHolderHelper> helper;
};

TEST_F(CarrySlotCountTest, TheStackFollowsTheTruncatedSlotStatAndDropsTheTopItemsWhenItShrinks) {
  // Truncation gives 4 slots here, where rounding would give 5.
  stats.defaultCarryingSlotCount = 4.9f;
  carrier->gameObject()->SetActive(true);  // wakes the helper, which sets itself up
  EXPECT_EQ(carrier->stack->slots.size(), 4u);
  EXPECT_EQ(carrier->stack->slots[3]->transform()->parent(), carrier->stack->transform()) << "grown beside the first slot";

  // These handles are kept apart from the stack, so the dropped items can still be checked after
  // the stack no longer lists them.
  std::vector<Engine::Ptr<Item>> held;
  for (int i = 0; i < 4; ++i) {
    held.push_back(Burger());
    carrier->stack->AddItem(held.back().get());
  }
  // A player's stack pulses once for every item the shrinking drops.
  carrier->stack->characterType = Core::Characters::CharacterType::Player;
  // Starts the count from zero, so the 2 expected below comes from the shrinking alone: 4 items
  // held minus 2 slots left.
  world->System<Engine::HapticsService>().Clear();
  // The minimum has to lie below the -2 set next, so that the negative value is within the stat's
  // range.
  stats.carryingSlotCountStat->minValue = -10.0f;
  stats.carryingSlotCountStat->defaultStatValue = -2.0f;  // 4.9 - 2 = 2.9: two slots
  stats.carryingSlotCountStat->Init();                    // recalculates and announces the change
  EXPECT_EQ(carrier->stack->slots.size(), 2u);
  EXPECT_EQ(carrier->stack->Items().size(), 2u);
  EXPECT_EQ(carrier->stack->Items()[0], held[0]);
  EXPECT_EQ(carrier->stack->Items()[1], held[1]);
  EXPECT_FALSE(Engine::Pool::IsSpawned(held[3]->gameObject())) << "dropped items go back to the pool";
  EXPECT_FALSE(Engine::Pool::IsSpawned(held[2]->gameObject()));
  EXPECT_EQ(world->System<Engine::HapticsService>().Count(Engine::HapticType::LightImpact), 2u);
}

TEST_F(CarrySlotCountTest, AnOwnerWithoutTheSlotViewKeepsItsAuthoredSlots) {
  // Must happen before activation, since that is when the helper looks for the stat.
  carrier->stats = nullptr;
  carrier->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(carrier->stack->slots.size(), 3u);
  EXPECT_FALSE(helper->carryingSlotCountStat);
}

}  // namespace
