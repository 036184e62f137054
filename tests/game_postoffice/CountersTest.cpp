/*
 * Checks that a counter's queue closes up when its front customer is released, and that a spawner
 * helper gives a customer the items meant for the place it is sent to. The queue test holds the
 * interaction open with a step it completes itself, so it decides when the front customer is let
 * go. The item test raises the spawner's event directly and then reads the customer's stack. Both
 * fixtures wire their objects while inactive and activate them last.
 */
#include <functional>

#include "PostOfficeFixture.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Locations/PO_PostOffice/PO_ActorSpawnerHelper.h"
#include "game/Core/Locations/PO_PostOffice/PO_ParselInputSpot.h"
#include "game/Core/Locations/PO_PostOffice/PO_ParselOutputSpot.h"

namespace PostOfficeTest {
namespace {

using Core::Characters::Actors::Actor;
using Core::Interactable::ChainedInteractablePlace;
using Core::Interactable::InteractablePlace;
using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;
using Core::Locations::PO_PostOffice::PO_ActorSpawnerHelper;
using Core::Locations::PO_PostOffice::PO_ParselInputSpot;
using Core::Locations::PO_PostOffice::PO_ParselOutputSpot;

// A step that waits to be completed.
class HoldStep : public InteractionBehaviorBase {};

class CountersTest : public PostOfficeScene {
 public:
  // The step goes back through the reference because the test has to complete it later. The
  // template lets input and output counters share one setup.
  template <class Spot>
  TestSupport::PlaceParts Counter(const std::string& name, Ptr<HoldStep>& step) {
    auto exit = TestSupport::BuildPlace<Core::Interactable::DespawnPlace>(
        {.name = name + " exit", .at = Vector3(10, 0, 0), .slots = 3, .areaAndPile = false});
    // Starts inactive so that the chain and the next place are set before the root is activated.
    auto parts = TestSupport::BuildPlace<Spot>({.name = name, .slots = 3, .active = false});
    step = GameObject::Create(name + " step")->AddComponent<HoldStep>();
    step->transform()->SetParent(parts.root->transform(), false);
    auto* spot = parts.template As<ChainedInteractablePlace>();
    // One chain entry with one behaviour: when the step completes, nothing is left to do here and
    // the customer can go on to the exit.
    spot->possibleInteractionChain = {{"serve", {Ptr<InteractionBehaviorBase>(step.get())}}};
    spot->nextPlaces = {exit.place};
    parts.root->SetActive(true);
    return parts;
  }
  // Starts the actor half a unit from its slot, so two steps are enough for it to arrive. Call it
  // in slot order to build a queue.
  Ptr<Actor> Queue(Core::Interactions::ActorSlot* slot, const std::string& name) {
    auto actor = TestSupport::NewCustomer(name, slot->transform()->position() + Vector3(0, 0, -0.5f));
    TestSupport::SendTo(*actor, slot);
    Step(2);
    return actor;
  }
  static Core::Interactions::ActorSlot* SlotOf(const Actor& actor) { return actor.TaskManager()->currentSlot.get(); }
};

TEST_F(CountersTest, AfterAnInputOrOutputCounterFinishesACustomerTheOnesBehindMoveUpOneSlotEach) {
  // The fixture is passed in as an argument because the lambdas capture nothing; each one only
  // picks the spot type for Counter.
  const struct {
    const char* kind;
    std::function<TestSupport::PlaceParts(CountersTest&, Ptr<HoldStep>&)> build;
  } cases[] = {
      {"input", [](CountersTest& t, Ptr<HoldStep>& s) { return t.Counter<PO_ParselInputSpot>("Input", s); }},
      {"output", [](CountersTest& t, Ptr<HoldStep>& s) { return t.Counter<PO_ParselOutputSpot>("Output", s); }},
  };
  for (const auto& c : cases) {
    NewWorld();
    Ptr<HoldStep> step;
    auto counter = c.build(*this, step);
    auto first = Queue(counter.slots[0].get(), "First");
    auto second = Queue(counter.slots[1].get(), "Second");
    auto third = Queue(counter.slots[2].get(), "Third");
    auto* spot = counter.As<ChainedInteractablePlace>();
    // Completing the step proves something only if the counter is already running it for the first
    // customer.
    ASSERT_EQ(spot->CurrentInteractionBehavior(), step.get()) << c.kind;

    spot->LeaveActor();
    step->CompleteInteraction();
    Step(2);
    // The exit is a despawn place, so the first customer may be gone by now and its handle empty.
    if (first) {
      EXPECT_NE(SlotOf(*first), counter.slots[0].get()) << c.kind << ": sent on";
    }
    // Slot 1 moves to 0 and slot 2 to 1; a customer that skipped ahead or stayed put would fail
    // here.
    EXPECT_EQ(SlotOf(*second), counter.slots[0].get()) << c.kind;
    EXPECT_EQ(SlotOf(*third), counter.slots[1].get()) << c.kind;
  }
}

class CustomerParcelsTest : public PostOfficeScene {
 protected:
  void SetUp() override {
    PostOfficeScene::SetUp();
    box = &Kind(ItemType::ParselBox, "Test/Box");
    fragile = &Kind(ItemType::FragileItemToParsel, "Test/Fragile");
    small = &Kind(ItemType::SmallItemToParsel, "Test/Small");
    // The third place gets no entry in the helper's list, which gives the case where a customer
    // receives nothing.
    for (const char* name : {"Boxes", "Smalls", "Elsewhere"})
      places.push_back(GameObject::Create(name)->AddComponent<InteractablePlace>());
    // A single entry makes the weighted draw certain: this generator yields "pair", the other one
    // "nothing", an id that no part uses.
    generator.SetDefaultData(std::make_shared<Core::Generation::String_WeightedGenerator::EntryList>(
        Core::Generation::String_WeightedGenerator::EntryList{{"pair", 1.0f}}));
    missing.SetDefaultData(std::make_shared<Core::Generation::String_WeightedGenerator::EntryList>(
        Core::Generation::String_WeightedGenerator::EntryList{{"nothing", 1.0f}}));
    auto go = GameObject::Create("Customers");
    go->SetActive(false);
    spawner = go->AddComponent<Core::Spawners::AutoActorSpawn>();
    // With no trigger of its own, the spawner leaves it to the test to raise the event.
    spawner->triggerType = Core::Spawners::AutoActorSpawn::TriggerType::None;
    helper = go->AddComponent<PO_ActorSpawnerHelper>();
    // "pair" stands second on purpose: taking the first part regardless of the generator would
    // give one box instead of a box and a fragile item. The second entry has no generator, so its
    // first part is expected.
    helper->possibleAddItemsToActor = {
        {places[0], Ptr<Core::Generation::String_WeightedGenerator>(&generator),
         {{"single", {Ptr<ItemData>(box)}}, {"pair", {Ptr<ItemData>(box), Ptr<ItemData>(fragile)}}}},
        {places[1], nullptr, {{"first", {Ptr<ItemData>(small)}}, {"second", {Ptr<ItemData>(box)}}}},
    };
    go->SetActive(true);
  }

  Ptr<Actor> Customer() {
    auto actor = TestSupport::NewCustomer("Customer", Vector3(0.0f));
    actor->itemsHolder = TestSupport::BuildCharacterItemHolder("Customer stack", 3, actor->transform());
    return actor;
  }
  // Keeps the holder's order, so the comparison with the expected list also checks the order of
  // the items.
  static std::vector<ItemType> Carried(const Actor& actor) {
    std::vector<ItemType> kinds;
    for (const auto& item : actor.ItemsHolder()->RealItems()) kinds.push_back(item->Type());
    return kinds;
  }

  ItemData* box = nullptr;
  ItemData* fragile = nullptr;
  ItemData* small = nullptr;
  std::vector<Ptr<InteractablePlace>> places;
  Core::Generation::String_WeightedGenerator generator;
  Core::Generation::String_WeightedGenerator missing;
  Ptr<Core::Spawners::AutoActorSpawn> spawner;
  Ptr<PO_ActorSpawnerHelper> helper;
};

TEST_F(CustomerParcelsTest, ACustomerBringsTheItemsChosenForTheFirstPlaceItIsSentTo) {
  const struct {
    const char* what;
    int place;
    bool missingId;
    std::vector<ItemType> carried;
  } cases[] = {
      {"the generator's part", 0, false, {ItemType::ParselBox, ItemType::FragileItemToParsel}},
      {"the first part without a generator", 1, false, {ItemType::SmallItemToParsel}},
      {"a place without an entry", 2, false, {}},
      {"an id no part has", 0, true, {}},
  };
  for (const auto& c : cases) {
    // The swap is not undone, so this case has to come after the one that needs the "pair"
    // generator for the same place.
    if (c.missingId) helper->possibleAddItemsToActor[0].addItemsToActorGenerator = Ptr<Core::Generation::String_WeightedGenerator>(&missing);
    auto customer = Customer();
    spawner->InvokeOnActorHasTask(customer.get(), places[static_cast<size_t>(c.place)].get());
    EXPECT_EQ(Carried(*customer), c.carried) << c.what;
    // Items must sit in their slots and be available at once, with no flight to wait for. For the
    // empty cases the loop has nothing to visit.
    for (const auto& item : customer->ItemsHolder()->RealItems()) {
      EXPECT_EQ(item->transform()->localPosition(), Vector3(0.0f)) << c.what;
      EXPECT_TRUE(customer->ItemsHolder()->SlotOf(item.get())->IsItemAvailable()) << c.what;
    }
  }
}

}  // namespace
}  // namespace PostOfficeTest
