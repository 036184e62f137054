/*
 * Checks the holder on its two separate orders, the map of held items and the list of cells, and
 * on the events and queries built on them. Items are added, landed and removed by hand, so a test
 * can stop between adding and landing, where an item is held but not yet available. Events are
 * written to a journal as words, and many calls switch events off so that just the ones under test
 * show up. Cells are compared as strings such as "A B - - (A)", where brackets mark a reserved
 * cell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Core/InteractableItems/Item_TransferableBehaviorPart.h"
#include "HolderFixture.h"

namespace HolderTests {
namespace {

// Adds an event journal to the shelf fixture. It stays empty unless a test calls Listen.
class ItemHolderTest : public HolderFixture {
 protected:
  // Records the holder's events as "added A", "first A", "removed A", "last A", "landed A",
  // "fits A yes|no", "full? A".
  void Listen(ItemHolderBase& holder) {
    // Each handler keeps its own copy of this lambda, because the local is gone once Listen
    // returns. A null item is written as "-".
    auto name = [](Item* item) { return item ? item->gameObject()->name() : std::string("-"); };
    holder.OnItemAdded.Add([this, name](ItemHolderBase*, Item* i) { journal.push_back("added " + name(i)); });
    holder.OnFirstItemAdded.Add([this, name](ItemHolderBase*, Item* i) { journal.push_back("first " + name(i)); });
    holder.OnItemRemoved.Add([this, name](ItemHolderBase*, Item* i) { journal.push_back("removed " + name(i)); });
    holder.OnLastItemRemoved.Add([this, name](ItemHolderBase*, Item* i) { journal.push_back("last " + name(i)); });
    holder.OnItemAvailable.Add([this, name](ItemHolderBase*, Item* i) { journal.push_back("landed " + name(i)); });
    holder.OnDetectionCapacity.Add(
        [this, name](Item* i, bool fits) { journal.push_back("fits " + name(i) + (fits ? " yes" : " no")); });
    holder.OnDetectIsHolderFull.Add([this, name](Item* i) { journal.push_back("full? " + name(i)); });
  }
  std::vector<std::string> journal;
};

// One sequence of steps with the map order, the last item and the cells expected after it.
struct MapOrderCase {
  const char* name;
  std::vector<std::string> steps;  // "+A" adds a new item A, "-A" removes it
  std::string mapOrder;
  std::string lastItem;
  std::string cells;
};

TEST_F(ItemHolderTest, TheItemMapReusesTheLastVacatedPositionWhileCellsStayPacked) {
  // In the second case B leaves the middle of the map and D takes that position, giving A D C. The
  // cells close up to A C first, so D lands in the third one. In the third case B's position was
  // vacated last, so C takes it and D takes A's, which reads D C although the cells read C D. The
  // last item follows the map, not the cells.
  const std::vector<MapOrderCase> cases = {
      {"adding only", {"+A", "+B", "+C"}, "A B C", "C", "A B C -"},
      {"a removal from the middle lends its position", {"+A", "+B", "+C", "-B", "+D"}, "A D C", "C", "A C D -"},
      {"an emptied holder refills last vacated first", {"+A", "+B", "-A", "-B", "+C", "+D"}, "D C", "C", "C D - -"},
      {"leaving from the end keeps the adding order", {"+A", "+B", "-B", "+C"}, "A C", "C", "A C - -"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto shelf = Shelf(4);
    std::vector<Ptr<Item>> made;
    for (const auto& step : c.steps) {
      const std::string name = step.substr(1);
      if (step[0] == '+') {
        made.push_back(Make(name));
        shelf->AddItem(made.back().get());
        continue;
      }
      // Removal goes by name, so names must be unique within one case.
      for (auto& item : made) {
        if (item->gameObject()->name() == name) shelf->RemoveItem(item.get());
      }
    }
    EXPECT_EQ(MapOrder(*shelf), c.mapOrder);
    EXPECT_EQ(shelf->GetLastItem()->gameObject()->name(), c.lastItem);
    EXPECT_EQ(Cells(*shelf), c.cells);
  }
}

TEST_F(ItemHolderTest, CompactionSwapsTheCellsSoLandedItemsSlideIntoTheFreedPlaces) {
  auto shelf = Shelf(3);
  auto a = Make("A"), b = Make("B"), c = Make("C");
  // The items are landed so that they sit on their cells and move along when the cells do.
  for (auto* item : {a.get(), b.get(), c.get()}) {
    shelf->AddItem(item);
    shelf->InvokeOnItemAvailable(item);
  }
  Ptr<ItemSlot> cellOfA = shelf->slots[0];

  // The second argument turns the reorder off and the third leaves the events on.
  shelf->RemoveItem(a.get(), false, true, true);
  EXPECT_EQ(Cells(*shelf), "- B C") << "without reordering the gap stays";
  EXPECT_TRUE(shelf->IsItemsOrderWrong());

  shelf->ChangeItemsOrder();
  EXPECT_EQ(Cells(*shelf), "B C -");
  EXPECT_FALSE(shelf->IsItemsOrderWrong());
  // Cells change places as whole objects, with their items still on them. A's emptied cell goes
  // from index 0 to index 2 and takes over the position x = 2, so list order and place on the
  // shelf keep matching.
  EXPECT_EQ(shelf->slots[2], cellOfA) << "the emptied cell moved to the end of the list";
  EXPECT_FLOAT_EQ(b->transform()->position().x, 0.0f) << "B rides its cell into A's place";
  EXPECT_FLOAT_EQ(c->transform()->position().x, 1.0f);
  EXPECT_FLOAT_EQ(cellOfA->transform()->position().x, 2.0f);
  // The neighbour links follow the new list order. A link left from before the swap would lead
  // from the first cell to the wrong neighbour.
  EXPECT_EQ(shelf->slots[0]->PreviousSlot(), nullptr);
  EXPECT_EQ(shelf->slots[0]->NextSlot(), shelf->slots[1].get());
  EXPECT_EQ(shelf->slots[2]->PreviousSlot(), shelf->slots[1].get());
  EXPECT_EQ(shelf->slots[2]->NextSlot(), nullptr);
}

TEST_F(ItemHolderTest, CellCountingReservesTheLastFreeCellsAndCompactionSendsReservedCellsToTheEnd) {
  auto shelf = Shelf(5);
  // Turned on before anything is added, because this is what makes an item of size 2 take a second
  // cell.
  shelf->isCheckFreeCellCount = true;
  Listen(*shelf);
  auto a = Make("A", box, 2);
  auto b = Make("B");
  shelf->AddItem(a.get(), false);
  shelf->AddItem(b.get(), false);
  // A takes the first cell for itself and reserves one more from the far end. With B that makes 3
  // used cells of 5, so 2 are free: Big with size 3 is refused and Pair with size 2 fits exactly.
  EXPECT_EQ(Cells(*shelf), "A B - - (A)");
  EXPECT_EQ(shelf->ItemCount(), 3) << "reserved cells count";
  EXPECT_EQ(shelf->RealItems().size(), 2u) << "the map and the real items do not";
  EXPECT_EQ(shelf->FreeSpaceSize(), 2);
  auto big = Make("Big", box, 3);
  EXPECT_FALSE(shelf->IsCanGetItem(big.get()));
  auto pair = Make("Pair", box, 2);
  EXPECT_TRUE(shelf->IsCanGetItem(pair.get()));
  // The additions were made with events off, so the journal shows just the two capacity checks,
  // one entry per question whatever the answer.
  EXPECT_EQ(journal, (std::vector<std::string>{"fits Big no", "fits Pair yes"}));

  // Removing A also gives back the cell reserved for it at the end.
  shelf->RemoveItem(a.get());
  EXPECT_EQ(Cells(*shelf), "B - - - -");
  EXPECT_FLOAT_EQ(shelf->slots[0]->transform()->position().x, 0.0f) << "B's cell stands where A's stood";

  // A reserved cell in the middle: after the pass it is moved behind the last empty cell.
  auto d = Make("D", box, 2);
  shelf->AddItem(d.get(), false);
  shelf->AddItem(Make("E").get(), false);
  shelf->AddItem(Make("F").get(), false);
  // D needs two cells, so with B, E and F the shelf is full: 1 + 2 + 1 + 1 = 5.
  EXPECT_EQ(Cells(*shelf), "B D E F (D)");
  shelf->RemoveItem(b.get());
  EXPECT_EQ(Cells(*shelf), "D E F - (D)");
  // A true result here does not mean that the items have a gap between them. The pass leaves an
  // empty cell in front of the reserved one, and the check counts that as wrong too, so it is no
  // condition for repeating the pass until it turns false.
  EXPECT_TRUE(shelf->IsItemsOrderWrong()) << "the sorted reserved cell stands behind a gap again";
}

TEST_F(ItemHolderTest, WithoutCellCountingEveryItemFitsAndOnlyTheFullCheckTellsThatNoCellIsLeft) {
  auto shelf = Shelf(1);
  Listen(*shelf);
  auto a = Make("A");
  // The check raises its event when the answer is no as well, hence the "full? A" entry at the
  // start of the journal.
  EXPECT_FALSE(shelf->DetectIsFull(a.get()));
  shelf->AddItem(a.get(), false);
  auto b = Make("B");
  // The largest 32-bit int means no limit here. Code that adds to this result would overflow.
  EXPECT_EQ(shelf->FreeSpaceSize(), 2147483647);
  // The single cell is taken, yet the capacity question still says yes. A caller that needs a real
  // cell has to ask DetectIsFull as well.
  EXPECT_TRUE(shelf->IsCanGetItem(b.get()));
  EXPECT_TRUE(shelf->DetectIsFull(b.get()));
  EXPECT_EQ(journal, (std::vector<std::string>{"full? A", "fits B yes", "full? B"}));
}

TEST_F(ItemHolderTest, FirstAndLastEventsFollowTheirPairAndEventsOffRaiseNone) {
  auto shelf = Shelf(3);
  Listen(*shelf);
  auto a = Make("A"), b = Make("B"), quiet = Make("Q");
  shelf->AddItem(a.get());
  shelf->AddItem(b.get());
  // Q comes and goes while A and B are held, with events off both times, so it leaves no trace in
  // the journal.
  shelf->AddItem(quiet.get(), false);
  shelf->RemoveItem(quiet.get(), true, false, true);
  shelf->RemoveItem(b.get());
  shelf->RemoveItem(a.get());
  // The general event comes before the special one in both directions: added, then first, and
  // removed, then last. B gets neither special event because A is there throughout.
  EXPECT_EQ(journal, (std::vector<std::string>{"added A", "first A", "added B", "removed B", "removed A", "last A"}));
}

TEST_F(ItemHolderTest, CellsStartLandedAndOnlyAFlightClearsTheFlag) {
  auto shelf = Shelf(3);
  Listen(*shelf);
  for (const auto& cell : shelf->slots) EXPECT_TRUE(cell->IsItemAvailable());

  auto plain = Make("Plain");
  shelf->AddItem(plain.get(), false);
  EXPECT_TRUE(shelf->slots[0]->IsItemAvailable()) << "adding leaves the flag alone";

  // A flight marks its cell first; the item is held but found by neither landed query.
  shelf->slots[1]->SetIsItemAvailable(false);
  auto flying = Make("Flying", can);
  shelf->AddItem(flying.get(), false);
  Ptr<Item> found;
  // Held and available differ here: both landed queries fail and the count is 0, while HasItem
  // says true because it ignores landing.
  EXPECT_FALSE(shelf->TryGetFirstAvailableItem(can.type, found));
  EXPECT_FALSE(shelf->TryGetLastAvailableItem(can.type, found));
  EXPECT_EQ(shelf->GetItemCount(can.type), 0);
  EXPECT_TRUE(shelf->HasItem(can.type));

  // Taken away before it lands: the cell is cleared but keeps the flag until the flight ends.
  shelf->RemoveItem(flying.get(), false, false, true);
  EXPECT_FALSE(shelf->slots[1]->IsItemAvailable());
  // The flight ends after its item has been taken away. The holder no longer knows the item, so no
  // landing may be announced.
  shelf->InvokeOnItemAvailable(flying.get());
  EXPECT_TRUE(journal.empty()) << "a landing for an item no longer held is silent";
  shelf->slots[1]->SetIsItemAvailable(true);
  // Reserving and clearing change what a cell holds, not its landed flag, so the flag set one line
  // earlier must survive both calls.
  shelf->slots[1]->Reserve(nullptr);
  shelf->slots[1]->Clear(nullptr);
  EXPECT_TRUE(shelf->slots[1]->IsItemAvailable());
}

TEST_F(ItemHolderTest, ALandingSnapsTheItemOntoItsCellEndsItsTransferAndIsAnnounced) {
  ItemData parcel;
  parcel.type = static_cast<ItemType>(152);
  // The boxes and cans of the fixture carry no transfer behaviour, so this kind brings its own to
  // have a transfer that can end.
  parcel.itemTemplate = Engine::Template("holders_parcel", [](Engine::GameObject& root) {
    root.AddComponent<Item>()->SetType(static_cast<ItemType>(152));
    root.AddComponent<Core::InteractableItems::Items::Item_TransferableBehaviorPart>();
  });
  auto shelf = Shelf(2);
  Listen(*shelf);
  auto item = Make("P", parcel);
  // The item starts away from the shelf and turned, so the zero position and identity rotation
  // below can come just from the landing.
  item->transform()->SetPosition(Vector3(5.0f, 2.0f, 0.0f));
  item->transform()->SetRotation(Engine::Euler(Vector3(0.0f, 90.0f, 0.0f)));
  int ended = 0;
  Ptr<Core::InteractableItems::ITransferableBehavior> part;
  ASSERT_TRUE(item->TryGetInteractableItemsBehavior(part));
  part->OnTransferEndEvent().Add([&](Core::InteractableItems::ITransferableBehavior*, auto) { ++ended; });

  // Added without events, which leaves the landing as the single journal entry.
  shelf->AddItem(item.get(), false);
  shelf->InvokeOnItemAvailable(item.get());
  EXPECT_EQ(item->transform()->parent(), shelf->slots[0]->transform());
  EXPECT_EQ(item->transform()->localPosition(), Vector3(0.0f));
  EXPECT_EQ(item->transform()->localRotation(), Engine::Quat::identity);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"landed P"}));
}

TEST_F(ItemHolderTest, KindQueriesMatchAnyOnlyWhereTheyAreMeantTo) {
  auto shelf = Shelf(4);
  auto a = Make("A", box), b = Make("B", can), c = Make("C", box);
  shelf->AddItem(a.get(), false);
  shelf->AddItem(b.get(), false);
  // The third cell is marked as in flight before C is added to it. The state for the table is A
  // and B landed, C held but flying, and the fourth cell empty.
  shelf->slots[2]->SetIsItemAvailable(false);
  shelf->AddItem(c.get(), false);  // still flying
  auto name = [](const Ptr<Item>& item) { return item ? item->gameObject()->name() : std::string("-"); };
  // The item comes in by reference on purpose. The query that fills out is an argument of the same
  // call, and arguments have no fixed order of evaluation, so a copy could be taken before the
  // query has run.
  auto found = [&](bool ok, const Ptr<Item>& item) { return ok ? name(item) : std::string("none"); };
  Ptr<Item> out;
  const ItemType any = ItemType::Any;
  struct Row {
    const char* query;
    std::string actual;
    std::string expected;
  };
  // The TryGet queries treat Any as a wildcard, while the counting and Has queries and
  // GetFirstItem compare it literally and find nothing. C shows the difference landing makes: the
  // last item is C, the last available one is B. With cans excluded the search steps back from B
  // to A, and excluding the very kind asked for leaves none.
  const std::vector<Row> rows = {
      {"GetItemCount(box)", std::to_string(shelf->GetItemCount(box.type)), "1"},
      {"GetItemCount(Any)", std::to_string(shelf->GetItemCount(any)), "0"},
      {"HasItem(box)", std::to_string(shelf->HasItem(box.type)), "1"},
      {"HasItem(Any)", std::to_string(shelf->HasItem(any)), "0"},
      {"HasNotReservedItem(can)", std::to_string(shelf->HasNotReservedItem(can.type)), "1"},
      {"HasNotReservedItem(Any)", std::to_string(shelf->HasNotReservedItem(any)), "0"},
      {"GetFirstItem(can)", name(shelf->GetFirstItem(can.type)), "B"},
      {"GetFirstItem(Any)", name(shelf->GetFirstItem(any)), "-"},
      {"TryGetFirstItem(Any)", found(shelf->TryGetFirstItem(any, out), out), "A"},
      {"TryGetLastItem(Any)", found(shelf->TryGetLastItem(any, out), out), "C"},
      {"TryGetLastItem(can)", found(shelf->TryGetLastItem(can.type, out), out), "B"},
      {"TryGetFirstAvailableItem(can)", found(shelf->TryGetFirstAvailableItem(can.type, out), out), "B"},
      {"TryGetLastAvailableItem(Any)", found(shelf->TryGetLastAvailableItem(any, out), out), "B"},
      {"TryGetLastAvailableItem(Any, not can)", found(shelf->TryGetLastAvailableItem(any, out, {can.type}), out), "A"},
      {"TryGetLastAvailableItem(can, not can)", found(shelf->TryGetLastAvailableItem(can.type, out, {can.type}), out), "none"},
      {"GetFirstAvailableSlot", shelf->GetFirstAvailableSlot()->gameObject()->name(), "c0"},
      {"GetLastSlotWithItem", shelf->GetLastSlotWithItem()->gameObject()->name(), "c2"},
      {"GetLastEmptySlot", shelf->GetLastEmptySlot()->gameObject()->name(), "c3"},
      {"HasNonRemovableItem", std::to_string(shelf->HasNonRemovableItem()), "0"},
  };
  for (const auto& row : rows) EXPECT_EQ(row.actual, row.expected) << row.query;

  // The table above stored its results as text, so changing B now does not affect its rows.
  b->SetLifeCycleType(ItemLifeCycleType::NonAutoRemove);
  EXPECT_TRUE(shelf->HasNonRemovableItem());
  auto empty = Shelf(1);
  EXPECT_FALSE(empty->TryGetFirstItem(any, out));
  // A failed query leaves the out pointer null, so a caller cannot pick up an item from an earlier
  // search.
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(empty->GetLastItem(), nullptr);
}

TEST_F(ItemHolderTest, AddingToAFullHolderOrAddingAHeldItemAgainAddsNothingAndNamesTheHolder) {
  auto counter = Shelf(1, "Counter");
  Listen(*counter);
  auto a = Make("A"), b = Make("B");
  counter->AddItem(a.get());
  // Drops the entries from the first addition, so that an empty journal at the end proves the two
  // refused ones raised nothing.
  journal.clear();

  counter->AddItem(a.get());
  EXPECT_EQ(MapOrder(*counter), "A");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The item holder Counter already holds A"));
  counter->AddItem(b.get());
  EXPECT_EQ(MapOrder(*counter), "A");
  // The refused item has no cell, and asking for it gives null.
  EXPECT_EQ(counter->SlotOf(b.get()), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The item holder Counter has no free cell for B"));
  EXPECT_TRUE(journal.empty());

  // The one item still leaves cleanly, once.
  counter->RemoveItem(a.get());
  // Had the second addition been recorded twice, one removal would have left an entry behind.
  EXPECT_TRUE(counter->IsEmpty());
  EXPECT_EQ(Cells(*counter), "-");
}

TEST_F(ItemHolderTest, RemoveAllTakesItemsLastFirstWithTheirEventsAndDespawnsThem) {
  auto shelf = Shelf(3);
  // The test keeps its own pointers, because it asks about the objects after the holder has let
  // them go.
  std::vector<Ptr<Item>> items = {Make("A"), Make("B"), Make("C")};
  for (auto& item : items) shelf->AddItem(item.get());
  // Subscribed after the additions, so the journal starts with the removals.
  Listen(*shelf);
  shelf->RemoveAll();
  // Taking the last item first leaves A for the end, so A carries the last event.
  EXPECT_EQ(journal, (std::vector<std::string>{"removed C", "removed B", "removed A", "last A"}));
  for (auto& item : items) EXPECT_FALSE(Engine::Pool::IsSpawned(item->gameObject()));
}

TEST_F(ItemHolderTest, ValidationGathersTheCellsAndDropsTheExclusionsOfANarrowFilter) {
  auto shelf = Shelf(2);
  // The list is emptied while the cell objects stay under the shelf, so validation has to find
  // both of them again.
  shelf->slots.clear();
  shelf->excludedItemsFilter = {can.type};
  shelf->OnValidate();
  EXPECT_EQ(shelf->SlotsCount(), 2);
  EXPECT_EQ(shelf->excludedItemsFilter, std::vector<ItemType>{can.type}) << "kept while the filter takes Any";
  // Exclusions narrow a filter that takes Any. Once the filter names a kind they have no use, and
  // the next validation empties the list.
  shelf->SetItemsFilter(box.type);
  shelf->OnValidate();
  EXPECT_TRUE(shelf->excludedItemsFilter.empty());
  EXPECT_FALSE(shelf->HasAnyItemsFilter());
}

}  // namespace
}  // namespace HolderTests
