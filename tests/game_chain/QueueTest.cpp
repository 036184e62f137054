/*
 * Drives places that hold customers by running scenes frame by frame and checking slots, income,
 * items and journal entries after each move. The fixture builds a place with its slots, pile and
 * area, a test wires its next places or item holder, and only then activates it. Customers then
 * walk to a slot, or are dropped in as items, and the checks follow how a change at one place
 * reaches its neighbour. Much of the control is by hand: tests raise events, remove items and
 * complete steps themselves, so the order of those calls is part of what is tested.
 */
#include "ChainFixture.h"
#include "game/Core/Interactable/TransferableCharacter_ChainInteractablePlace.h"
#include "game/Core/InteractableItems/ITransferableBehavior.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "game/Core/Interactions/InteractableQueue.h"
#include "game/Core/Interactions/TransferableCharactersHolder.h"

namespace ChainTest {
namespace {

using Core::Interactable::TransferableCharacter_ChainInteractablePlace;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemProvider;
using Core::InteractableItems::ItemSlot;
using Core::InteractableItems::ITransferableBehavior;
using Core::InteractableItems::Tools::TransferableCharacter;
using Core::Interactions::InteractableQueue;
using Core::Interactions::TransferableCharactersHolder;

// The transfer part of a carried customer; a test starts its transfers by hand.
class TestTransferPart : public Behaviour, public ITransferableBehavior {
 public:
  void Init() override {}
  Event<ITransferableBehavior*, ItemTransferData>& OnTransferStartEvent() override { return started; }
  Event<ITransferableBehavior*, ItemTransferData>& OnTransferEndEvent() override { return ended; }
  // Passes itself as the sender, so a listener can tell which customer's transfer began; nothing
  // else happens until a test calls this.
  void OnTransferStart(const ItemTransferData& data) override { started.Invoke(this, data); }
  void OnTransferEnd() override { ended.Invoke(this, {}); }
  Event<ITransferableBehavior*, ItemTransferData> started, ended;
};

class QueueTest : public ChainSceneTest {
 protected:
  // The base set-up has to run first, since Build and Activate work on the scene it prepares. The
  // exit stands at x = 20, away from the places under test, and has four slots so departing
  // customers do not block each other.
  void SetUp() override {
    ChainSceneTest::SetUp();
    exit = Build<DespawnPlace>("Exit", Vector3(20, 0, 0), 4, false);
    Activate(exit);
  }

  // Builds an item holder under the place's root, with one child object per item slot. The order
  // of creation is the order of the slots, which the tests rely on when they compare Items()[0]
  // and Items()[1]. Call it before Activate, as the tests do, so the holder is wired when the
  // place starts.
  Ptr<ItemHolder> Items(PlaceParts& parts, int slotCount) {
    auto go = GameObject::Create(parts.root->name() + " Items");
    go->transform()->SetParent(parts.root->transform(), false);
    auto holder = go->AddComponent<ItemHolder>();
    for (int i = 0; i < slotCount; ++i) {
      auto slotGo = GameObject::Create(go->name() + std::to_string(i));
      slotGo->transform()->SetParent(go->transform(), false);
      holder->slots.push_back(slotGo->AddComponent<ItemSlot>());
    }
    return holder;
  }

  // A customer that can be carried; sent to the slot when one is given.
  Ptr<Actor> Carried(ActorSlot* slot, Vector3 at = Vector3(0, 0, -3)) {
    auto go = GameObject::Create("Carried" + std::to_string(++customers));
    // A customer with a slot starts half a unit short of it, so it still has to walk in and
    // arrive; one without a slot stands at the given point.
    go->transform()->SetPosition(slot ? slot->transform()->position() + Vector3(0, 0, -0.5f) : at);
    go->AddComponent<ActorMover>()->moveSpeed = 1000.0f;
    go->AddComponent<ActorTaskManager>();
    auto actor = go->AddComponent<Actor>();
    go->AddComponent<TestTransferPart>();
    go->AddComponent<TransferableCharacter>();
    // With a null slot no task is set, so the customer has no current slot until a place assigns
    // one. The drop test depends on this.
    if (slot) actor->TaskManager()->SetDestinationTask(slot, false, nullptr);
    return actor;
  }
  static Ptr<TransferableCharacter> ItemOf(const Ptr<Actor>& actor) {
    return actor->gameObject()->GetComponent<TransferableCharacter>();
  }
  // Null when the customer has no slot. The pointer is not owning, so use it for comparison only.
  static ActorSlot* SlotOf(const Ptr<Actor>& actor) { return actor->TaskManager()->currentSlot.get(); }

  PlaceParts exit;
};

TEST_F(QueueTest, TheFrontCustomerWaitsWhileEveryNextPlaceIsFullAndWalksOnInTheFrameOneHasRoom) {
  PlaceParts left = Build<InteractablePlace>("Left", Vector3(5, 0, 0), 1, false);
  PlaceParts right = Build<InteractablePlace>("Right", Vector3(5, 0, 5), 1, false);
  PlaceParts queue = Build<InteractableQueue>("Queue", Vector3(0, 0, 0), 3);
  queue.place->nextPlaces = {left.place, right.place};
  Activate(left);
  Activate(right);
  Activate(queue);
  Arrive(left.slots[0].get());
  // Only this occupant is kept, because it is the one sent away later; the left place stays full
  // to the end, so the right one is the sole way on.
  auto blocker = Arrive(right.slots[0].get());
  auto first = Arrive(queue.slots[0].get());
  auto second = Arrive(queue.slots[1].get());

  // Ten frames give the queue repeated chances to let the customer go wrongly; with both next
  // places full it must neither move nor pay.
  Step(10);
  EXPECT_EQ(SlotOf(first), queue.slots[0].get());
  EXPECT_EQ(queue.pile->TotalIncome(), 0u);
  // Switching the queue off and on ends its wait; the front customer still waits on.
  queue.root->SetActive(false);
  queue.root->SetActive(true);

  blocker->TaskManager()->SetDespawnTask();
  // A single step has to cover the whole hand-over: the blocker gives up its slot, the first
  // customer takes it and the second moves to the front.
  Step(1);
  EXPECT_EQ(SlotOf(first), right.slots[0].get());
  EXPECT_EQ(SlotOf(second), queue.slots[0].get());  // the line moved up
  // One customer left the front, so the pile holds 100; moving up from slot 1 to slot 0 adds
  // nothing.
  EXPECT_EQ(queue.pile->TotalIncome(), 100u);       // leaving the front pays as at any place
}

TEST_F(QueueTest, AFrontCustomerWithRoomAheadLeavesInItsArrivalFrame) {
  PlaceParts next = Build<InteractablePlace>("Next", Vector3(5, 0, 0), 1, false);
  PlaceParts queue = Build<InteractableQueue>("Queue", Vector3(0, 0, 0), 2);
  queue.place->nextPlaces = {next.place};
  Activate(next);
  Activate(queue);
  bool arrived = false;
  queue.place->OnActorEnter.Add([&](Actor*) { arrived = true; });
  auto customer = Customer(queue.slots[0].get());
  // Stops on the very frame of arrival, with five frames as the limit. No step runs between the
  // loop and the slot check, so a departure one frame late would fail.
  for (int frame = 0; frame < 5 && !arrived; ++frame) Step(1);
  ASSERT_TRUE(arrived);
  EXPECT_EQ(SlotOf(customer), next.slots[0].get());
}

TEST_F(QueueTest, RoomAheadIsPassedOnOnlyWhileTheQueueCanTakeSomeone) {
  PlaceParts next = Build<InteractablePlace>("Next", Vector3(5, 0, 0), 2, false);
  PlaceParts queue = Build<InteractableQueue>("Queue", Vector3(0, 0, 0), 2);
  queue.place->nextPlaces = {next.place};
  queue.place->nextPlaceSelector = InteractablePlace::NextPlaceSelector::Priority;  // the legacy list all the same
  Activate(next);
  Activate(queue);
  int passed = 0;
  queue.place->OnSlotAvailable.Add([&](InteractablePlace* place) {
    EXPECT_EQ(place, queue.place.get());
    ++passed;
  });

  // Raised by hand, with no customer moving, so the count shows the forwarding alone. The queue
  // must report itself as the sender, not the place ahead.
  next.place->InvokeOnSlotAvailableForEditorEvents();
  EXPECT_EQ(passed, 1);
  // A disabled holder cannot take anyone, so the second signal must stop here and the count stays
  // at 1.
  queue.holder->SetEnabled(false);
  next.place->InvokeOnSlotAvailableForEditorEvents();
  EXPECT_EQ(passed, 1);
}

TEST_F(QueueTest, WaitingCustomersBecomeItemsAndPickingOneUpFreesItsSlot) {
  PlaceParts wait = Build<TransferableCharactersHolder>("Wait", Vector3(0, 0, 0), 2);
  auto items = Items(wait, 2);
  auto* holder = wait.As<TransferableCharactersHolder>();
  holder->itemsHolder = items;
  Activate(wait);
  int room = 0;
  wait.place->OnSlotAvailable.Add([&](InteractablePlace*) { ++room; });

  auto front = Carried(wait.slots[0].get());
  auto back = Carried(wait.slots[1].get());
  Step(2);
  // Both customers must have arrived for their items to exist, and the items stand in slot order,
  // front first.
  ASSERT_EQ(2u, items->Items().size());
  EXPECT_EQ(items->Items()[0].get(), ItemOf(front).get());
  EXPECT_EQ(items->Items()[1].get(), ItemOf(back).get());
  EXPECT_EQ(2u, holder->InteractableActorsMap.size());

  // The player starts picking up the customer at the back: it stops walking so it can be carried.
  auto part = back->gameObject()->GetComponent<TestTransferPart>();
  part->OnTransferStart({items, nullptr});
  EXPECT_FALSE(back->Mover()->IsNavMeshAgentEnabled());
  EXPECT_TRUE(front->Mover()->IsNavMeshAgentEnabled());
  // The first transfer start uses up the subscription, so a second one would not reach the place
  // until the customer is reserved again.
  EXPECT_EQ(0u, part->started.Count());  // listened to once per reservation

  // Removing the item is what empties the customer's slot. The back goes first to show that slot 1
  // is freed without income or a room signal; both come only when the front slot empties below.
  items->RemoveItem(ItemOf(back).get(), true, true, true);
  EXPECT_TRUE(wait.slots[1]->IsEmpty());
  EXPECT_EQ(wait.pile->TotalIncome(), 0u);
  EXPECT_EQ(room, 0);

  items->RemoveItem(ItemOf(front).get(), true, true, true);
  EXPECT_TRUE(wait.slots[0]->IsEmpty());
  EXPECT_EQ(wait.pile->TotalIncome(), 100u);
  EXPECT_EQ(room, 1);
}

TEST_F(QueueTest, ACustomerMovedUpTheWaitingLineKeepsItsOneItem) {
  PlaceParts wait = Build<TransferableCharactersHolder>("Wait", Vector3(0, 0, 0), 2);
  auto items = Items(wait, 2);
  wait.As<TransferableCharactersHolder>()->itemsHolder = items;
  Activate(wait);
  auto front = Carried(wait.slots[0].get());
  auto back = Carried(wait.slots[1].get());
  Step(2);

  items->RemoveItem(ItemOf(front).get(), true, true, true);  // the front customer is picked up
  // The pick-up left slot 0 empty, so the line can move the back customer from slot 1 to slot 0,
  // where it arrives a second time.
  wait.holder->MoveQueue();
  Step(2);
  EXPECT_EQ(SlotOf(back), wait.slots[0].get());
  ASSERT_EQ(1u, items->Items().size());
  EXPECT_EQ(items->Items()[0].get(), ItemOf(back).get());
  // Two item slots less one item leaves one free. Registering the customer again on its second
  // arrival would have used up both.
  EXPECT_EQ(1, items->FreeSlotCount());

  items->RemoveItem(ItemOf(back).get(), true, true, true);
  EXPECT_TRUE(wait.slots[0]->IsEmpty());
  EXPECT_EQ(2, items->FreeSlotCount());

  // A customer that cannot be carried just waits in its slot.
  auto plain = Customer(wait.slots[0].get());
  Step(2);
  EXPECT_EQ(SlotOf(plain), wait.slots[0].get());
  EXPECT_TRUE(items->Items().empty());
  // Only the plain customer is still here, yet the count is two: picking customers up does not
  // clear their entries from the map.
  EXPECT_EQ(2u, wait.As<TransferableCharactersHolder>()->InteractableActorsMap.size());
}

TEST_F(QueueTest, ACarriedCustomerDroppedAtThePlaceTakesASlotAndRunsTheChainOnceLanded) {
  PlaceParts table = Build<TransferableCharacter_ChainInteractablePlace>("Table", Vector3(0, 0, 0), 2);
  // One more item slot than the table has customer slots, so the third drop below is accepted as
  // an item and still finds no place to stand.
  auto items = Items(table, 3);
  auto dropGo = GameObject::Create("Drop");
  dropGo->transform()->SetParent(table.root->transform(), false);
  auto provider = dropGo->AddComponent<ItemProvider>();
  auto dropAreaGo = GameObject::Create("Drop Area");
  dropAreaGo->transform()->SetParent(dropGo->transform(), false);
  provider->interactableArea = dropAreaGo->AddComponent<InteractableArea>();
  items->itemsProviders = {provider};
  auto s1 = NewStep(table, "S1");
  auto* place = table.As<TransferableCharacter_ChainInteractablePlace>();
  place->possibleInteractionChain = {ChainedInteractablePlace::InteractableChainPart{"A", Steps({s1})}};
  place->charactersItemsProvider = provider;
  place->charactersItemsHolder = items;
  place->nextPlaces = {exit.place};
  Activate(table);
  Advance(1.0);
  EXPECT_FALSE(provider->IsWork());
  EXPECT_FALSE(dropAreaGo->activeSelf());

  auto worker = NewWorker();
  table.area->Interact(worker.get());
  EXPECT_TRUE(dropAreaGo->activeSelf());

  auto first = Carried(nullptr);
  provider->OnInteractionStart.Invoke(worker.get(), nullptr, items.get());
  EXPECT_TRUE(provider->IsWork());
  // Must come before AddItem, while the slot is still the first empty one. The unavailable mark is
  // what keeps the chain from starting on the add.
  items->GetFirstEmptySlot()->SetIsItemAvailable(false);  // it flies in
  items->AddItem(ItemOf(first).get(), true);
  // The customer slot is taken as soon as the item is added, not on landing, and the provider
  // switches off with it.
  EXPECT_EQ(table.slots[0]->Actor(), first.get());
  EXPECT_EQ(SlotOf(first), table.slots[0].get());
  EXPECT_FALSE(provider->IsWork());
  EXPECT_TRUE(journal.empty());  // still flying

  // An ordinary item dropped here takes no slot.
  auto parcel = GameObject::Create("Parcel")->AddComponent<Core::InteractableItems::Items::Item>();
  items->AddItem(parcel.get(), true);
  items->InvokeOnItemAvailable(parcel.get());
  EXPECT_TRUE(table.slots[1]->IsEmpty());
  EXPECT_EQ(1u, place->actorTransferableMap.size());
  // Frees the item slot again; the three customers need all three later on.
  items->RemoveItem(parcel.get(), true, true, true);

  // The flag is set before the event is raised, so a listener that looks at the slot finds the
  // item landed. The journal then holds exactly one start, which neither the add nor the parcel
  // caused.
  items->SlotOf(ItemOf(first).get())->SetIsItemAvailable(true);
  items->InvokeOnItemAvailable(ItemOf(first).get());
  EXPECT_EQ((std::vector<std::string>{"start S1"}), journal);

  // While the chain runs the drop-off stays hidden.
  table.area->StopInteract(worker.get());
  Advance(1.0);
  table.area->Interact(worker.get());
  Advance(1.0);
  EXPECT_FALSE(dropAreaGo->activeSelf());
  // Completing the only step ends the chain, and the drop area returns within this call, without
  // any time passing. The first customer still holds slot 0.
  s1->CompleteInteraction();
  EXPECT_TRUE(dropAreaGo->activeSelf());  // the second slot is free again for a drop

  // A drop with every slot taken assigns nothing and leaves the provider on.
  auto second = Carried(nullptr);
  provider->OnInteractionStart.Invoke(worker.get(), nullptr, items.get());
  items->AddItem(ItemOf(second).get(), true);
  auto third = Carried(nullptr);
  provider->OnInteractionStart.Invoke(worker.get(), nullptr, items.get());
  items->AddItem(ItemOf(third).get(), true);
  EXPECT_EQ(table.slots[1]->Actor(), second.get());
  EXPECT_EQ(SlotOf(third), nullptr);
  EXPECT_TRUE(provider->IsWork());
  // The map counts the first and second customers; the third has an item but no slot, so it gets
  // no entry.
  EXPECT_EQ(2u, place->actorTransferableMap.size());

  // Leaving the front takes the customer's item out and forgets it.
  place->LeaveActor();
  EXPECT_EQ(SlotOf(first), exit.slots[0].get());
  // Of three items only the first customer's is removed, so the second customer's moves to index 0
  // and the unassigned third stays in the holder. Both maps shrink from two entries to one, and
  // must stay in step.
  ASSERT_EQ(2u, items->Items().size());
  EXPECT_EQ(items->Items()[0].get(), ItemOf(second).get());
  EXPECT_EQ(1u, place->actorTransferableMap.size());
  EXPECT_EQ(1u, place->transferableActorMap.size());
}

}  // namespace
}  // namespace ChainTest
