/*
 * Checks that a character leaving an area hands one item of the wanted kind to a holder, and that
 * nothing moves when this is impossible. Build makes the rack, the area and the component under
 * test; Leave then plays a whole visit. The handover itself happens within the Leave call, while
 * the landing needs time, so tests look at the holders both before and after Advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ReturnItem_OnExit.h"
#include "ProviderFixture.h"
#include "test_support/GameTestDoubles.h"

namespace ProviderTest {
namespace {

using Core::InteractableItems::ReturnItem_OnExit;

// Build has to run before Leave, since the handles are empty until then. The component keeps a
// pointer to tray, which is a member so that it outlives the call to Build.
class ReturnItemOnExitTest : public ProviderFixture {
 protected:
  ::ItemData tray;
  Engine::Ptr<ItemHolder> rack;
  Engine::Ptr<ReturnItem_OnExit> giveBack;
  Engine::Ptr<Core::Interactions::InteractableArea> area;

  // May be called again within one test: the handles then point to the new rack and area, and the
  // earlier ones stay in the world without being visited.
  void Build(int rackCells) {
    tray.type = ItemType::Bread;
    rack = Holder("rack", rackCells, Vector3(3.0f, 0.0f, 0.0f));
    auto go = GameObject::Create("washer");
    go->SetActive(false);
    area = go->AddComponent<Core::Interactions::InteractableArea>();
    area->interactionType = Core::Interactions::InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = Core::Characters::CharacterType::Player;
    giveBack = go->AddComponent<ReturnItem_OnExit>();
    giveBack->targetItem = &tray;
    giveBack->interactableArea = area;
    giveBack->itemsHolder = rack;
    go->SetActive(true);
  }

  void Leave(Core::Characters::IInteractableObject* character) {
    // The character has to enter before it can leave. No time passes between the two calls, so
    // nothing but the visit itself can cause a move.
    area->Interact(character);
    area->StopInteract(character);
  }
};

TEST_F(ReturnItemOnExitTest, ALeavingCharacterGivesBackItsFirstItemOfTheKindWhichFliesIntoTheHolder) {
  Build(2);
  auto carrier = NewCarrier("worker", 3);
  // The hot dog goes in first, so the item to return is not simply the first in the stack, and a
  // second tray shows that only one is taken.
  auto dog = NewItem("dog", ItemType::HotDog), tray1 = NewItem("tray1", ItemType::Bread),
       tray2 = NewItem("tray2", ItemType::Bread);
  for (auto* item : {dog.get(), tray1.get(), tray2.get()}) Put(*carrier->holder, *item);
  std::vector<std::string> journal;
  carrier->holder->OnItemRemoved.Add([&](ItemHolderBase*, Item* i) { journal.push_back("removed " + i->gameObject()->name()); });
  rack->OnItemAdded.Add([&](ItemHolderBase*, Item* i) { journal.push_back("added " + i->gameObject()->name()); });
  rack->OnItemAvailable.Add([&](ItemHolderBase*, Item* i) { journal.push_back("landed " + i->gameObject()->name()); });

  Leave(carrier.get());
  // Removal comes before adding, so the item is never in both holders. Landing is absent because
  // the clock has not moved yet.
  EXPECT_EQ(journal, (std::vector<std::string>{"removed tray1", "added tray1"}));
  EXPECT_FALSE(rack->slots[0]->IsItemAvailable());
  Advance(0.6);
  EXPECT_EQ(journal.back(), "landed tray1");
  EXPECT_TRUE(rack->slots[0]->IsItemAvailable());
  EXPECT_EQ(tray1->transform()->parent(), rack->slots[0]->transform());
  EXPECT_EQ(carrier->holder->Items().size(), 2u) << "one item per exit";
}

// Holders add without looking for room, so the return asks first; with no room the item stays
// with the character instead of vanishing between the two holders.
TEST_F(ReturnItemOnExitTest, WithNoRoomInTheHolderTheItemStaysWithTheCharacter) {
  struct Case {
    const char* name;
    int rackCells;
    bool countCells;
    int itemSize;
  } cases[] = {
      {"no empty cell", 1, false, 1},
      {"too few free cells", 2, true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.rackCells);
    rack->isCheckFreeCellCount = c.countCells;
    Put(*rack, *NewItem("old", ItemType::Bread));
    auto carrier = NewCarrier("worker", 1);
    auto item = NewItem("tray", ItemType::Bread, 0.5f, c.itemSize);
    Put(*carrier->holder, *item);
    // Both cases expect the same message, so the one logged by the first must not satisfy the
    // second.
    log.Clear();
    Leave(carrier.get());
    // Long enough for a flight to end, so an item wrongly sent off would show up in the rack by
    // now.
    Advance(0.6);
    EXPECT_EQ(carrier->holder->slots[0]->item, item.get());
    EXPECT_TRUE(carrier->holder->slots[0]->IsItemAvailable());
    EXPECT_EQ(item->transform()->parent(), carrier->holder->slots[0]->transform());
    EXPECT_EQ(rack->Items().size(), 1u);
    EXPECT_TRUE(log.Contains("rack has no room for tray; it stays with worker."));
  }
}

TEST_F(ReturnItemOnExitTest, ACharacterWithoutTheKindOrWithoutAStackLeavesUntouched) {
  // Both cells are free, so a lack of room cannot be the reason why the rack stays empty.
  Build(2);
  auto carrier = NewCarrier("worker", 2);
  Put(*carrier->holder, *NewItem("dog", ItemType::HotDog));
  Leave(carrier.get());
  auto stranger = GameObject::Create("stranger")->AddComponent<TestSupport::TestCharacter>();
  Leave(stranger.get());
  Advance(0.6);
  EXPECT_TRUE(rack->IsEmpty());
  EXPECT_EQ(carrier->holder->Items().size(), 1u);
}

}  // namespace
}  // namespace ProviderTest
