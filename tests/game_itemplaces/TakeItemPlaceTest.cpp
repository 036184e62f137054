/*
 * Tests a counter that takes in items, hands them to the customer at its front slot, and sends
 * that customer on to the next place. SetUp makes the surroundings: two item kinds, a generator
 * that draws between them, a next place, an exit and a worker. Counter then builds the place under
 * test, and Put, Land and Customer feed it. A sale needs a landed item and an arrived customer, in
 * either order, and the pile is paid only when the customer leaves. Alongside, the counter keeps
 * one item need open, completes it when an item lands and draws again while it has room.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/Stats/IIncomeMultiplierStatValue.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/SellItemStand.h"
#include "game/Core/Interactable/TakeItemInteractablePlace.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "game/Core/InteractableItems/Item_TakeableBehavior.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::Characters::CharacterType;
using Core::Characters::Actors::Actor;
using Core::Characters::Actors::ActorMover;
using Core::Characters::Actors::ActorTaskManager;
using Core::Generation::ItemData_WeightedGenerator;
using Core::Income::IncomeHolder;
using Core::Interactable::DespawnPlace;
using Core::Interactable::InteractablePlace;
using Core::Characters::Assistants::ItemsCarrierTask;
using Core::Interactable::SellItemStand;
using Core::Interactable::TakeItemInteractablePlace;
using Core::InteractableItems::Items::Item;
using Core::InteractableItems::Items::Item_DespawnableBehavior;
using Core::InteractableItems::Items::Item_TakeableBehavior;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemSlot;
using Core::Interactions::ActorHolder;
using Core::Interactions::ActorSlot;
using Core::Interactions::InteractableArea;
using Kind = Core::Generation::GenerationRuleCalculateType;

namespace {

using Worker = TestSupport::TestWorker;

// Neither override calls its base method, so writing down the call is all that happens, and a test
// can compare the order and the reset flag.
class RecordingBar : public Core::UI::ProgressBar {
 public:
  std::vector<std::string> calls;
  void Show() override { calls.push_back("show"); }
  void Hide(bool withReset) override { calls.push_back(withReset ? "hide reset" : "hide"); }
};

class TakeItemPlaceTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Fixes the random sequence, so that draws do not differ from run to run.
    Random::InitState(3);
    int n = 0;
    for (ItemData* d : {&apple, &pear}) {
      d->type = static_cast<ItemType>(500 + n++);
      // The type is copied into the lambda, so the template does not depend on the loop variable.
      // The kinds become 500 and 501, while the names end in 1 and 2, because n has already gone
      // up.
      d->itemTemplate = Template("counter_item_" + std::to_string(n), [t = d->type](GameObject& root) {
        root.AddComponent<Item>()->SetType(t);
        root.AddComponent<Item_DespawnableBehavior>();
        root.AddComponent<Item_TakeableBehavior>();
      });
    }
    generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&apple), 10);
    generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&pear), 10);
    // Each rule is named after the kind it leaves over, so it is built from the other one. With
    // onlyApple in force from the start, draws give apple until a test swaps the rules.
    onlyApple = Only(pear);
    onlyPear = Only(apple);
    generator.AddRule(onlyApple);
    auto nextGo = GameObject::Create("Next");
    nextGo->SetActive(false);
    nextGo->transform()->SetPosition(Vector3(0, 0, 10));
    // The slots are not handed to the holder here; they have to hang below the object before it is
    // switched on, for the holder to find them there.
    nextSlots = AddSlots(nextGo->transform(), "Next", 2);
    auto nextHolder = nextGo->AddComponent<ActorHolder>();
    nextPlace = nextGo->AddComponent<InteractablePlace>();
    nextPlace->actorsHolder = nextHolder;
    nextGo->SetActive(true);
    auto exitGo = GameObject::Create("Exit");
    exitGo->SetActive(false);
    exitGo->transform()->SetPosition(Vector3(10, 0, 0));
    exitSlots = AddSlots(exitGo->transform(), "Exit", 2);
    auto exitHolder = exitGo->AddComponent<ActorHolder>();
    exitPlace = exitGo->AddComponent<DespawnPlace>();
    exitPlace->actorsHolder = exitHolder;
    exitGo->SetActive(true);
    worker = GameObject::Create("Hero")->AddComponent<Worker>();
  }

  // A rule that leaves only the other kind drawable.
  std::shared_ptr<Core::Generation::WeightedGeneratorRuleBase<Ptr<ItemData>>> Only(ItemData& excluded) {
    // The excluded kind's weight is set to 0 while the other keeps its 10, so a draw has one
    // possible result.
    return std::make_shared<Core::Generation::WeightedGeneratorRuleBase<Ptr<ItemData>>>(
        std::vector<Core::Generation::WeightedGenerationRulePartBase<Ptr<ItemData>>>{{&excluded, 0, Kind::Set}});
  }

  // Lines the slots up along the parent's local -z, one unit apart. Index 0 is the front slot and
  // sits on the parent's origin.
  static std::vector<Ptr<ActorSlot>> AddSlots(Transform* parent, const std::string& name, int count) {
    std::vector<Ptr<ActorSlot>> out;
    for (int i = 0; i < count; ++i) {
      auto go = GameObject::Create(name + " Slot" + std::to_string(i));
      go->transform()->SetParent(parent, false);
      go->transform()->SetLocalPosition(Vector3(0, 0, -static_cast<float>(i)));
      out.push_back(go->AddComponent<ActorSlot>());
    }
    return out;
  }

  // A counter on its equipment (income 40 at level 1), with a worker area, a money pile, two
  // customer slots and `itemSlots` item slots; built inactive so its fields are set first.
  template <class TPlace = TakeItemInteractablePlace>
  Ptr<TPlace> Counter(int itemSlots = 2, bool withPile = true, bool withNext = true) {
    auto stuffGo = GameObject::Create("Stuff");
    stuff = stuffGo->AddComponent<Core::UpgradableStuff>();
    auto upgrade = std::make_shared<Core::StuffUpgrade>();
    upgrade->level = 1;
    upgrade->settings = {{StyleType::Style_1, 40, 1, nullptr}};
    stuff->upgrades = {upgrade};
    stuff->saveData.level = 1;
    stuff->Init();
    auto root = GameObject::Create("Counter");
    root->SetActive(false);
    // The counter hangs below its equipment, so a test that loops over cases can destroy this
    // parent and be rid of both.
    root->transform()->SetParent(stuffGo->transform(), false);
    auto slotsGo = GameObject::Create("Counter Slots");
    slotsGo->transform()->SetParent(root->transform(), false);
    slots = AddSlots(slotsGo->transform(), "Counter", 2);
    auto actorHolder = slotsGo->AddComponent<ActorHolder>();
    auto areaGo = GameObject::Create("Counter Area");
    areaGo->transform()->SetParent(root->transform(), false);
    area = areaGo->AddComponent<InteractableArea>();
    area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = CharacterType::Player;
    if (withPile) {
      auto pileGo = GameObject::Create("Counter Money");
      pileGo->transform()->SetParent(root->transform(), false);
      pile = pileGo->AddComponent<IncomeHolder>();
    }
    auto itemsGo = GameObject::Create("Counter Items");
    itemsGo->transform()->SetParent(root->transform(), false);
    items = itemsGo->AddComponent<ItemHolder>();
    for (int i = 0; i < itemSlots; ++i) {
      auto s = GameObject::Create("Counter Item" + std::to_string(i));
      s->transform()->SetParent(itemsGo->transform(), false);
      items->slots.push_back(s->AddComponent<ItemSlot>());
    }
    auto place = root->AddComponent<TPlace>();
    // The references an authored counter comes with.
    place->actorsHolder = actorHolder;
    place->interactableArea = area;
    if (withPile) place->incomeProvider = pile;
    place->itemsHolder = items;
    place->upgradableStuff = stuff;
    // The counter refers to the fixture's own generator, so rules added or removed there affect
    // its very next draw.
    place->itemType_WeightedGenerator = &generator;
    if (withNext) place->nextPlaces = {nextPlace};
    // Connected before the counter is switched on, so that anything raised while it wakes is
    // recorded too.
    place->OnInteractionNeed_Item().Add([this](ItemsCarrierTask t) { events.push_back("need " + Name(t.needItem)); });
    place->OnInteractionComplete_Item().Add([this](ItemsCarrierTask t) { events.push_back("complete " + Name(t.needItem)); });
    place->OnSlotAvailable.Add([this](InteractablePlace*) { events.push_back("room"); });
    root->SetActive(true);
    return place;
  }

  // Any type other than the two kinds of the fixture reads as "none", ItemType::None among them.
  std::string Name(ItemType t) const { return t == apple.type ? "apple" : t == pear.type ? "pear" : "none"; }

  // An item put on the counter; it lands at once unless told otherwise.
  Ptr<Item> Put(ItemData& data, bool land = true) {
    auto item = Pool::Spawn<Item>(data.itemTemplate, Vector3(0.0f), Quat::identity);
    item->SetItemData(&data);
    item->SetType(data.type);
    item->Init();
    // A flight marks its cell not landed before the item is added.
    if (!land) items->GetFirstEmptySlot()->SetIsItemAvailable(false);
    items->AddItem(item.get());
    // No flight is there to announce the landing, so the event is raised by hand.
    if (land) items->InvokeOnItemAvailable(item.get());
    return item;
  }
  // Finishes the flight of an item put with `land` false. The cell is marked first and the event
  // raised second, so that listeners already find the item ready to take.
  void Land(Item* item) {
    items->SlotOf(item)->SetIsItemAvailable(true);
    items->InvokeOnItemAvailable(item);
  }

  // A customer that walks to the counter's front slot and arrives within two frames.
  Ptr<Actor> Customer() {
    auto go = GameObject::Create("Customer");
    go->transform()->SetPosition(Vector3(0, 0, -3));
    // At 1000 units a second a frame of 1/60 s covers more than 16 units, so the walk of 3 units
    // fits into one.
    go->AddComponent<ActorMover>()->moveSpeed = 1000.0f;
    go->AddComponent<ActorTaskManager>();
    auto model = go->AddComponent<Core::Characters::CharacterModel>();
    auto hand = GameObject::Create("Hand");
    hand->transform()->SetParent(go->transform(), false);
    model->rightHand = hand->transform();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("TakeFromMid");
    controller->AddLayer("Base").AddState("Idle", 1.0f, true);
    go->AddComponent<Animator>()->SetRuntimeAnimatorController(controller);
    go->AddComponent<Core::Characters::Actors::CharacterAnimatorController>();
    // Added last, with mover, task manager, model and animator already on the object: none of them
    // is handed to the actor here, so it has to find them itself.
    auto actor = go->AddComponent<Actor>();
    // Reads `slots`, which Counter fills, so a counter must be built before the first customer.
    actor->TaskManager()->SetDestinationTask(slots[0].get(), false, nullptr);
    return actor;
  }

  // Declared before the generator and the rules, which refer to them by address, and so destroyed
  // after them.
  ItemData apple, pear;
  ItemData_WeightedGenerator generator;
  // Kept so that a test can take out the very rule that was added.
  std::shared_ptr<Core::Generation::WeightedGeneratorRuleBase<Ptr<ItemData>>> onlyApple, onlyPear;
  Ptr<InteractablePlace> nextPlace;
  std::vector<Ptr<ActorSlot>> nextSlots;
  Ptr<Core::UpgradableStuff> stuff;
  Ptr<DespawnPlace> exitPlace;
  std::vector<Ptr<ActorSlot>> exitSlots;
  // Counter overwrites the slots, the area and the items on each call, so these refer to the
  // counter built last.
  std::vector<Ptr<ActorSlot>> slots;
  Ptr<InteractableArea> area;
  Ptr<IncomeHolder> pile;
  Ptr<ItemHolder> items;
  Ptr<Worker> worker;
  std::vector<std::string> events;
};

TEST_F(TakeItemPlaceTest, FrontCustomerTakesTheLandedItemAndPaysIncomeTimesTheBringersMultiplierOnLeaving) {
  struct Case {
    bool workerInArea;
    float multiplier;
    uint64_t paid;
  };
  // The equipment earns 40: times 2 that is 80, times 1.5 it is 60. With nobody in the area the
  // item has no bringer, and the worker's multiplier must not count.
  for (const Case& c : {Case{true, 2.0f, 80u}, Case{false, 2.0f, 40u}, Case{true, 1.5f, 60u}}) {
    SCOPED_TRACE(c.paid);
    auto counter = Counter();
    worker->income = c.multiplier;
    if (c.workerInArea) area->Interact(worker.get());
    auto item = Put(apple);
    if (c.workerInArea) area->StopInteract(worker.get());  // the bringer is who stood there when it came
    EXPECT_EQ(counter->BringerOf(item.get()), c.workerInArea ? worker.get() : nullptr);
    EXPECT_EQ(items->GetItemCount(apple.type), 1) << "an item with no customer stays on the counter";

    auto customer = Customer();
    Step(2);
    EXPECT_TRUE(items->IsEmpty());
    EXPECT_EQ(pile->TotalIncome(), c.paid);
    EXPECT_FLOAT_EQ(pile->LastSpawnPoint().y, 1.0f);
    EXPECT_EQ(customer->TaskManager()->currentSlot.get(), nextSlots[0].get());
    // The front slot switches the agent off, so leaving has to switch it on again or the customer
    // could not walk away.
    EXPECT_TRUE(customer->Mover()->IsNavMeshAgentEnabled());
    EXPECT_FALSE(counter->isBusy);
    EXPECT_EQ(counter->CurrentActor(), nullptr);
    EXPECT_TRUE(counter->CharacterBringItemsMap.empty());
    EXPECT_FALSE(Pool::IsSpawned(item->gameObject())) << "the sold item goes back to its pool";
    // The next place is shared by all the cases. If this customer kept its slot there, the next
    // one would be sent to the second slot.
    customer->TaskManager()->SetDespawnTask();
    Object::Destroy(counter->gameObject()->transform()->parent()->gameObject());
    Step(1);
  }
}

TEST_F(TakeItemPlaceTest, CustomerArrivingWhileItemsFlyWaitsFrameByFrameUntilOneLands) {
  auto counter = Counter();
  auto flying = Put(apple, false);
  auto customer = Customer();
  Step(2);
  EXPECT_EQ(counter->CurrentActor(), customer.get());
  EXPECT_TRUE(counter->isBusy);
  EXPECT_FALSE(customer->Mover()->IsNavMeshAgentEnabled()) << "switched off at the front slot";
  // However long the customer waits, an item that is in its cell but has not landed must not be
  // handed over.
  Step(5);
  EXPECT_EQ(items->GetFirstItem(), flying);
  Land(flying.get());
  EXPECT_EQ(items->GetFirstItem(), flying) << "the waiting routine looks again on the next frame";
  Step(1);
  EXPECT_TRUE(items->IsEmpty());
  EXPECT_EQ(pile->TotalIncome(), 40u);
}

// The counter has no timed service: being switched off and on with a worker in its area and a
// customer waiting for an item starts none.
TEST_F(TakeItemPlaceTest, ReEnabledWithAWorkerInItsAreaItStartsNoTimedService) {
  auto counter = Counter();
  // Short enough to run out within the one second below, so a service started by mistake would
  // show.
  counter->interactionTime = 0.5f;
  auto customer = Customer();
  Step(2);
  area->Interact(worker.get());
  counter->SetEnabled(false);
  counter->SetEnabled(true);
  EXPECT_FALSE(counter->interactionProceed);
  Advance(1.0);
  EXPECT_EQ(counter->CurrentActor(), customer.get());
  EXPECT_EQ(pile->TotalIncome(), 0u);
  Put(apple);  // the item it waits for serves it
  Step(2);
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), nextSlots[0].get());
  EXPECT_EQ(pile->TotalIncome(), 40u);
}

TEST_F(TakeItemPlaceTest, CustomerLeavingBeforeAnItemLandsTakesNone) {
  auto counter = Counter();
  auto flying = Put(apple, false);
  auto customer = Customer();
  Step(2);
  ASSERT_TRUE(counter->isBusy);
  // Giving up the front slot must also end the waiting, or the item that lands next would go to a
  // customer who has left.
  customer->TaskManager()->SetDespawnTask();
  EXPECT_FALSE(counter->isBusy);
  Land(flying.get());
  Step(3);
  EXPECT_EQ(items->GetItemCount(apple.type), 1) << "the item waits for the next customer";
  Customer();
  Step(2);
  EXPECT_TRUE(items->IsEmpty());
}

TEST_F(TakeItemPlaceTest, CounterWithoutPileStillForgetsTheBringerAndFreesItsSlot) {
  auto counter = Counter(2, false);
  area->Interact(worker.get());
  Put(apple);
  ASSERT_EQ(counter->CharacterBringItemsMap.size(), 1u);
  // Forgets the need drawn when the apple landed, so that only the effects of the customer's visit
  // are compared.
  events.clear();
  Customer();
  Step(2);
  EXPECT_TRUE(counter->CharacterBringItemsMap.empty());
  EXPECT_EQ(counter->lastInteractedObject.get(), nullptr);
  // Taking the item draws a kind again, but with a task still open no need is published, which
  // leaves the freed slot as the one event.
  EXPECT_EQ(events, (std::vector<std::string>{"room"})) << "the open task stays open";
}

TEST_F(TakeItemPlaceTest, OneTaskIsOpenAtATimeAndLandingCompletesItAndDrawsAgain) {
  auto counter = Counter(2);
  counter->GenerateNeedItemTask();
  counter->GenerateNeedItemTask();
  EXPECT_EQ(events, (std::vector<std::string>{"need apple"}));
  // A draw also narrows the holder's input filter to the kind it asks for.
  EXPECT_EQ(items->inputItemsFilter, (std::vector<ItemType>{apple.type}));

  auto first = Put(apple, false);
  EXPECT_EQ(events.size(), 1u) << "an item still flying fulfils nothing";
  Land(first.get());
  EXPECT_EQ(events, (std::vector<std::string>{"need apple", "complete apple", "need apple"}));
  Put(apple);  // now full: the next draw publishes nothing
  EXPECT_EQ(events, (std::vector<std::string>{"need apple", "complete apple", "need apple", "complete apple"}));
  EXPECT_EQ(counter->NeedItem(), nullptr);

  // Full holder: the pull appends nothing, yet answers whether a need kind is set.
  std::vector<ItemsCarrierTask> tasks;
  EXPECT_FALSE(counter->TryGetNeedItem(tasks));
  counter->SetNeedItem(&pear);
  // True here means only that a need kind is set. The list stays empty because there is no free
  // cell, so a caller must look at the list as well.
  EXPECT_TRUE(counter->TryGetNeedItem(tasks));
  EXPECT_TRUE(tasks.empty());
}

TEST_F(TakeItemPlaceTest, ANoneKindNeedIsPublishedButPullsAnswerFalseAndAnEmptyGeneratorAsksNothing) {
  auto counter = Counter(2);
  ItemData nothing;
  ItemData_WeightedGenerator noneOnly;
  noneOnly.default_DataToGeneration->emplace_back(Ptr<ItemData>(&nothing), 1);
  counter->itemType_WeightedGenerator = &noneOnly;
  // An entry of kind None still counts as a drawn need, so it opens a task and raises the event.
  counter->GenerateNeedItemTask();
  EXPECT_EQ(events, (std::vector<std::string>{"need none"}));
  std::vector<ItemsCarrierTask> tasks;
  EXPECT_FALSE(counter->TryGetNeedItem(tasks));
  // The list has a task although the answer is false, so the answer and the list have to be read
  // separately.
  EXPECT_EQ(tasks, (std::vector<ItemsCarrierTask>{ItemsCarrierTask(counter.get(), items, ItemType::None)}));

  ItemData_WeightedGenerator empty;
  counter->itemType_WeightedGenerator = &empty;
  // The open None task alone would stop another need from being published, so it is dropped to let
  // the empty generator be asked.
  counter->curTask.reset();
  counter->GenerateNeedItemTask();
  EXPECT_EQ(counter->NeedItem(), nullptr);
  EXPECT_EQ(events.size(), 1u) << "no drawn need, no task";
  EXPECT_FALSE(counter->TryGetNeedItem(tasks));
  EXPECT_TRUE(tasks.empty());
}

TEST_F(TakeItemPlaceTest, RemovalRedrawsKindAndFilterWhileThePublishedTaskKeepsItsKind) {
  auto counter = Counter(2);
  Put(apple);
  ASSERT_EQ(events, (std::vector<std::string>{"need apple"})) << "a landing with no task open draws one";
  // With the rules swapped the next draw must give pear, which makes a redraw visible.
  generator.RemoveRule(onlyApple);
  generator.AddRule(onlyPear);
  items->RemoveItem(items->GetFirstItem().get());
  EXPECT_EQ(counter->NeedItem(), &pear);
  EXPECT_EQ(items->inputItemsFilter, (std::vector<ItemType>{pear.type}));
  ASSERT_TRUE(counter->curTask.has_value());
  // After a removal the open task and the filter can therefore name different kinds, here apple
  // and pear.
  EXPECT_EQ(counter->curTask->needItem, apple.type);
  EXPECT_EQ(events.size(), 1u);

  // The pull draws and offers a fresh task without touching the open one or the filter.
  generator.RemoveRule(onlyPear);
  generator.AddRule(onlyApple);
  std::vector<ItemsCarrierTask> tasks;
  EXPECT_TRUE(counter->TryGetNeedItem(tasks));
  ASSERT_EQ(tasks.size(), 1u);
  EXPECT_EQ(tasks[0], ItemsCarrierTask(counter.get(), items, apple.type));
  // The offered task asks for apple while the filter still says pear: a pull only offers and
  // changes nothing on the counter.
  EXPECT_EQ(items->inputItemsFilter, (std::vector<ItemType>{pear.type}));

  // An inactive counter answers false and also clears the task left in the list by the last pull.
  counter->gameObject()->SetActive(false);
  EXPECT_FALSE(counter->TryGetNeedItem(tasks));
  EXPECT_TRUE(tasks.empty());
}

TEST_F(TakeItemPlaceTest, FirstNeedComesWhenTheEquipmentIsDisplayedWhileTheCounterIsActive) {
  Counter(2);
  // The customer slots have an object of their own, so they can be switched off while the counter
  // itself stays active.
  auto* actorSlots = slots[0]->transform()->parent()->gameObject();
  actorSlots->SetActive(false);
  stuff->Build();
  EXPECT_TRUE(events.empty()) << "its customer slots are inactive: keep listening";
  actorSlots->SetActive(true);
  stuff->Build();
  EXPECT_EQ(events, (std::vector<std::string>{"need apple"}));
  auto counter = stuff->GetComponentInChildren<TakeItemInteractablePlace>();
  ASSERT_TRUE(counter->curTask.has_value());
  // With the task left open the next Build would be silent in any case, and the check would not
  // show that the counter has stopped listening.
  counter->curTask.reset();
  stuff->Build();
  EXPECT_EQ(events.size(), 1u) << "it stopped listening after the first display";
}

// The despawn place is no way out for a counter: with or without one the served customer waits.
TEST_F(TakeItemPlaceTest, ServedCustomerWithNoRoomAheadWaitsAtTheFront) {
  for (bool withDespawn : {false, true}) {
    SCOPED_TRACE(withDespawn);
    // The errors are counted per case, so those of the case before must go.
    log.Clear();
    auto counter = Counter();
    for (auto& slot : nextSlots) slot->Reserve(nullptr);  // held for customers not yet sent
    if (withDespawn) counter->despawnPlace = exitPlace;
    Put(apple);
    auto customer = Customer();
    bool despawned = false;
    customer->OnDespawn.Add([&](Actor*) { despawned = true; });
    Step(3);
    EXPECT_FALSE(despawned);
    EXPECT_EQ(customer->TaskManager()->currentSlot.get(), slots[0].get()) << "waits at the front";
    EXPECT_TRUE(counter->IsWaitingToLeave());
    // The customer has its item but has not left, and payment belongs to leaving.
    EXPECT_EQ(pile->TotalIncome(), 0u);
    // The customer keeps waiting after the failed attempt, yet the error is logged once and not
    // again on each frame.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Something went wrong.. Actor can't leave. All next places are not available in Counter."));
    // Room ahead: the waiting customer walks off and pays.
    nextSlots[1]->LeaveSlot();  // the held slot is given up
    nextPlace->InvokeOnSlotAvailable();
    // No frame passes between freeing the slot and this check, so the customer is sent on from
    // within the calls above. Slot 0 is still held, so it has to be slot 1.
    EXPECT_EQ(customer->TaskManager()->currentSlot.get(), nextSlots[1].get());
    EXPECT_EQ(pile->TotalIncome(), 40u);
    EXPECT_FALSE(counter->IsWaitingToLeave());
    Step(2);
    customer->TaskManager()->SetDespawnTask();
    // Slot 0 still carries its reservation, and both slots must be free again before the next case
    // reserves them.
    for (auto& slot : nextSlots) {
      if (!slot->IsEmpty()) slot->LeaveSlot();
    }
    Object::Destroy(counter->gameObject()->transform()->parent()->gameObject());
    Step(1);
  }
}

TEST_F(TakeItemPlaceTest, BarHidesWhenAnItemComesAndShowsWhenTheLastOneLeaves) {
  auto counter = Counter(2);
  auto bar = GameObject::Create("Bar")->AddComponent<RecordingBar>();
  counter->progressBar = bar;
  // Still flying, yet it hides the bar: being added is enough, landing is not needed.
  auto first = Put(apple, false);
  Put(apple);
  // One item remains on the counter, so this removal must not show the bar.
  items->RemoveItem(first.get());
  EXPECT_EQ(bar->calls, (std::vector<std::string>{"hide reset", "hide reset"}));
  items->RemoveItem(items->GetFirstItem().get());
  EXPECT_EQ(bar->calls, (std::vector<std::string>{"hide reset", "hide reset", "show"}));
}

TEST_F(TakeItemPlaceTest, SellStandHandsOverLeavesAndDestroysOnRealTime) {
  auto stand = Counter<SellItemStand>();
  stand->takeDelay = 0.5f;
  stand->leaveDelay = 1.0f;
  // Leaving and vanishing are both counted from the hand-over: 0.5 + 1 = 1.5 s and 0.5 + 2 = 2.5 s
  // after the arrival.
  stand->itemDestroyDelay = 2.0f;
  // At half speed a delay on scaled time would last twice as long and miss the checks below.
  Time::SetTimeScale(0.5f);  // real-time delays are not slowed
  auto item = Put(apple);
  auto customer = Customer();
  Step(2);
  EXPECT_TRUE(customer->animator->animator->IsTriggerSet(
      Core::Characters::Actors::CharacterAnimatorController::TakeFromMidHash));
  Transform* hand = customer->characterVisual->RightHand();
  const double start = 2.0 / 60.0;  // the customer arrived at the end of the second frame
  // With the two frames already stepped taken off, the checks fall at 0.45, 0.55, 1.45, 1.55, 2.45
  // and 2.55 s. The three events, due at about 0.53, 1.53 and 2.53 s, each lie between two of
  // them.
  Advance(0.45 - start);
  EXPECT_NE(item->transform()->parent(), hand);
  Advance(0.1);
  EXPECT_EQ(item->transform()->parent(), hand) << "in the customer's hand at 0.5 s";
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), slots[0].get());
  Advance(0.9);
  EXPECT_EQ(pile->TotalIncome(), 0u);
  Advance(0.1);
  EXPECT_EQ(pile->TotalIncome(), 40u) << "leaves and pays at 1.5 s";
  // The item outlives the customer's departure, as its own delay is still running.
  EXPECT_TRUE(Pool::IsSpawned(item->gameObject()));
  Advance(0.9);
  EXPECT_TRUE(Pool::IsSpawned(item->gameObject()));
  Advance(0.1);
  EXPECT_FALSE(Pool::IsSpawned(item->gameObject())) << "vanishes at 2.5 s";
  // The time scale is global, so it is put back for whatever runs next.
  Time::SetTimeScale(1.0f);
}

}  // namespace

namespace {

TEST_F(TakeItemPlaceTest, SellStandDestroyedMidwayDropsItsPendingCalls) {
  auto stand = Counter<SellItemStand>();
  stand->takeDelay = 0.5f;
  stand->leaveDelay = 1.0f;
  stand->itemDestroyDelay = 2.0f;
  auto item = Put(apple);
  auto customer = Customer();
  Step(2);
  Advance(0.3);
  // About 0.3 s of the 0.5 s before the hand-over have passed, so all the delayed steps are still
  // to come. Only the stand component goes; its object stays, with the slots and the pile that are
  // read below.
  Object::Destroy(stand.get());
  // Runs past the last of the three delays, which would have ended 2.5 s after the arrival.
  Advance(3.0);
  EXPECT_NE(item->transform()->parent(), customer->characterVisual->RightHand());
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), slots[0].get());
  EXPECT_EQ(pile->TotalIncome(), 0u);
}

}  // namespace
