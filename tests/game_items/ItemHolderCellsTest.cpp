/*
 * Fills a five-cell holder with pooled items of different cell sizes and compares its layout as
 * one line of text. Make builds the items, the holder places them, and Cells prints the outcome,
 * so a single expected string shows both where an item stands and which cells it blocks. The
 * fixture turns cell counting on; the mode without it is chosen inside a test before its first
 * add.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "test_support/WorldFixture.h"

using namespace Core::InteractableItems;
using namespace Core::InteractableItems::Items;

namespace {

class ItemHolderCellsTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto go = Engine::GameObject::Create("Shelf");
    holder = go->AddComponent<ItemHolder>();
    for (int i = 0; i < 5; ++i) {
      auto cell = Engine::GameObject::Create("c" + std::to_string(i));
      cell->transform()->SetParent(go->transform(), false);
      holder->slots.push_back(cell->AddComponent<ItemSlot>());
    }
    holder->isCheckFreeCellCount = true;
    box.type = static_cast<ItemType>(150);
    box.itemTemplate = Engine::Template("cells_box", [](Engine::GameObject& root) {
      root.AddComponent<Item>();
      root.AddComponent<Item_DespawnableBehavior>();
    });
  }

  Engine::Ptr<Item> Make(const std::string& name, int cells) {
    auto item = Engine::Pool::Spawn<Item>(box.itemTemplate, Engine::Vector3(0.0f), Engine::Quat::identity);
    item->gameObject()->SetName(name);
    item->SetItemData(&box);
    item->SetType(box.type);
    item->Init();
    // Written on each spawn and before the item goes into the holder, since the size decides how
    // many cells an add takes up.
    item->cellSize = cells;
    return item;
  }
  // Each cell as "-" (empty), its item's name (own cell) or "(name)" (reserved for it).
  std::string Cells() const {
    std::string out;
    for (const auto& cell : holder->slots) {
      if (!out.empty()) out += " ";
      // An empty cell must be settled first: the other two branches read the cell's item.
      if (cell->isEmpty) out += "-";
      else if (cell->IsReserved()) out += "(" + cell->item->gameObject()->name() + ")";
      else out += cell->item->gameObject()->name();
    }
    return out;
  }

  ItemData box;
  Engine::Ptr<ItemHolder> holder;
};

TEST_F(ItemHolderCellsTest, MultiCellItemReservesTheLastFreeCellsAndFreesThemOnRemoval) {
  auto a = Make("A", 2);
  auto b = Make("B", 1);
  holder->AddItem(a.get());
  EXPECT_EQ(Cells(), "A - - - (A)");
  holder->AddItem(b.get());
  // B takes the lowest free cell while A's extra one stays at the far end, so 5 - 2 - 1 leaves 2
  // free.
  EXPECT_EQ(Cells(), "A B - - (A)");
  EXPECT_EQ(holder->FreeSlotCount(), 2);
  EXPECT_EQ(holder->FreeSpaceSize(), 2);
  EXPECT_EQ(holder->SlotOf(a.get()), holder->slots[0]) << "the item's own cell, not its extra one";
  EXPECT_EQ(holder->ReservedSlotsOf(a.get()), std::vector<Engine::Ptr<ItemSlot>>{holder->slots[4]});

  holder->RemoveItem(a.get(), true, true, true);
  // Cells 0 and 4 are both freed, and B moves down from cell 1 to cell 0 to close the gap.
  EXPECT_EQ(Cells(), "B - - - -");
  EXPECT_TRUE(holder->ReservedSlotsOf(a.get()).empty());
  EXPECT_EQ(holder->FreeSpaceSize(), 4);

  // A three-cell item then fills the stack with a one-cell one.
  auto c = Make("C", 3);
  holder->AddItem(c.get());
  holder->AddItem(Make("D", 1).get());
  // C stands in cell 1 and reserves 3 and 4 from the end, which leaves cell 2 for D: 1 + 3 + 1 =
  // 5.
  EXPECT_EQ(Cells(), "B C D (C) (C)");
  EXPECT_TRUE(holder->IsFull());
}

TEST_F(ItemHolderCellsTest, WithoutCellCountingAnItemTakesOneCellAndEverythingFits) {
  holder->isCheckFreeCellCount = false;
  holder->AddItem(Make("A", 3).get());
  EXPECT_EQ(Cells(), "A - - - -");
  // The largest 32-bit int stands for "no limit", so code that adds to this result would overflow.
  EXPECT_EQ(holder->FreeSpaceSize(), 2147483647);
}

TEST_F(ItemHolderCellsTest, RemoveAllEmptiesLastFirstAndDespawnsEveryItem) {
  auto a = Make("A", 2);
  auto b = Make("B", 1);
  holder->AddItem(a.get());
  holder->AddItem(b.get());
  std::vector<std::string> events;
  holder->OnItemRemoved.Add([&](ItemHolderBase*, Item* i) { events.push_back("removed " + i->gameObject()->name()); });
  holder->OnLastItemRemoved.Add([&](ItemHolderBase*, Item* i) { events.push_back("last " + i->gameObject()->name()); });
  holder->RemoveAll();
  // B was added last and goes first. The "last" event comes once, after the "removed" event of the
  // item that empties the holder.
  EXPECT_EQ(events, (std::vector<std::string>{"removed B", "removed A", "last A"}));
  EXPECT_EQ(Cells(), "- - - - -");
  EXPECT_FALSE(Engine::Pool::IsSpawned(a->gameObject()));
  EXPECT_FALSE(Engine::Pool::IsSpawned(b->gameObject()));
}

}  // namespace
