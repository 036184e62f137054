/*
 * Follows customers through a restroom that needs paper before it takes anyone. Displaying the
 * built stuff opens a need, a carrier's roll closes it, and a customer may then enter, sit for
 * seven seconds behind a closed door and leave for the sink, paying as he goes. Every second visit
 * uses up the roll and opens a new need. The fixture logs needs and landings as strings in events,
 * so tests can check their order and number, while the sink's single slot decides whether a
 * customer can leave.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SeatFixture.h"
#include "engine/core/Pool.h"
#include "engine/physics/BoxCollider.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/DelayTask.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/Restroom.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "game/Core/Interactions/InteractableArea.h"

using namespace Engine;
using namespace SeatTests;
using Core::Income::IncomeHolder;
using Core::Interactable::DespawnPlace;
using Core::Interactable::InteractablePlace;
using Core::Characters::Assistants::ItemsCarrierTask;
using Core::Interactable::Restroom;
using Core::InteractableItems::Items::Item;
using Core::InteractableItems::ItemHolder;

namespace {

class RestroomTest : public SeatTest {
 protected:
  void SetUp() override {
    SeatTest::SetUp();
    paper.type = ItemType::ToiletPaper;
    paper.itemTemplate = Template("restroom_paper", [](GameObject& root) {
      root.AddComponent<Item>();
      root.AddComponent<Core::InteractableItems::Items::Item_DespawnableBehavior>();
    });
    // Paper is the entry the tests rely on being drawn, which makes each expected need
    // predictable.
    generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&paper), 10);

    auto stuffGo = GameObject::Create("Toilet stuff");
    stuff = stuffGo->AddComponent<Core::UpgradableStuff>();
    auto upgrade = std::make_shared<Core::StuffUpgrade>();
    upgrade->level = 1;
    // The 40 is the income of this level; the expected totals below are built from it.
    upgrade->settings = {{StyleType::Style_1, 40, 1, nullptr}};
    stuff->upgrades = {upgrade};
    // The saved level matches the upgrade's level and is set before Init.
    stuff->saveData.level = 1;
    stuff->Init();

    auto sinkGo = GameObject::Create("Sink");
    sinkGo->SetActive(false);
    sinkGo->transform()->SetPosition(Vector3(5, 0, 0));
    sinkSlots = Slots(sinkGo->transform(), "Sink", 1);
    sink = sinkGo->AddComponent<InteractablePlace>();
    sink->actorsHolder = sinkSlots;
    sinkGo->SetActive(true);
    auto exitGo = GameObject::Create("Exit");
    exitGo->SetActive(false);
    exitGo->transform()->SetPosition(Vector3(10, 0, 0));
    exitSlots = Slots(exitGo->transform(), "Exit", 1);
    exit = exitGo->AddComponent<DespawnPlace>();
    exit->actorsHolder = exitSlots;
    exitGo->SetActive(true);

    auto root = GameObject::Create("Restroom");
    root->SetActive(false);
    holder = Slots(root->transform(), "Restroom", 1);
    auto pileGo = GameObject::Create("Restroom Money");
    pileGo->transform()->SetParent(root->transform(), false);
    pile = pileGo->AddComponent<IncomeHolder>();
    auto itemsGo = GameObject::Create("Restroom Items");
    itemsGo->transform()->SetParent(root->transform(), false);
    items = itemsGo->AddComponent<ItemHolder>();
    auto itemSlot = GameObject::Create("Restroom Item0");
    itemSlot->transform()->SetParent(itemsGo->transform(), false);
    items->slots.push_back(itemSlot->AddComponent<Core::InteractableItems::ItemSlot>());
    bar = MakeBar(root->transform());
    restroom = root->AddComponent<Restroom>();
    restroom->actorsHolder = holder;
    restroom->incomeProvider = pile;
    restroom->progressBar = bar;
    restroom->itemType_WeightedGenerator = &generator;
    restroom->itemsHolder = items;
    restroom->upgradableStuff = stuff;
    // The blocker starts disabled, so finding it enabled later shows that the restroom switched it
    // on for the visit.
    restroom->playerCollider = Point("Blocker", Vector3(0.0f))->gameObject()->AddComponent<BoxCollider>();
    restroom->playerCollider->SetEnabled(false);
    restroom->doorsTrigger = Point("Door", Vector3(0, 0, -1))->gameObject()->AddComponent<BoxCollider>();
    restroom->sitPlace = Point("Toilet seat", Vector3(0, 0.4f, 0.5f));
    restroom->lid = Point("Lid", Vector3(0, 0.4f, 0.6f));
    restroom->lidOpenRotation = Vector3(-90, 0, 0);
    restroom->lidCloseRotation = Vector3(0, 0, 0);
    restroom->nextPlaces = {sink};
    // Both handlers are attached before activation, so nothing raised from then on is missed. Each
    // adds one string to events, in the order raised.
    restroom->OnInteractionNeed_Item().Add([this](ItemsCarrierTask t) { Record("need", t); });
    restroom->OnInteractionComplete_Item().Add([this](ItemsCarrierTask t) { Record("landed", t); });
    // Activated once all parts are assigned; the stuff is not built yet, so each test decides when
    // supply is first asked for.
    root->SetActive(true);
    carrier = MakeWorker(CharacterType::Assistant);
    // Doubles what a visit pays when this carrier is credited: 40 becomes 80.
    carrier->income = 2.0f;
  }

  // Writes a task as "need paper" or "landed paper". A task that names another place or another
  // holder gets " elsewhere" added, so a wrong target fails the plain string comparisons.
  void Record(const std::string& what, const ItemsCarrierTask& task) {
    const bool mine = task.needPlace == Ptr<Core::Interactions::INeedInteraction_Item>(restroom.get()) &&
                      task.targetHolder.get() == items.get();
    events.push_back(what + (task.needItem == ItemType::ToiletPaper ? " paper" : " none") + (mine ? "" : " elsewhere"));
  }

  // A roll brought by the carrier, landed at once.
  Ptr<Item> Bring() {
    auto item = Pool::Spawn<Item>(paper.itemTemplate, Vector3(0.0f), Quat::identity);
    item->SetItemData(&paper);
    item->SetType(paper.type);
    item->Init();
    // The owner is set before the roll is added, because the income of later visits is credited to
    // whoever brought it.
    item->lastItemOwner = carrier.get();
    items->AddItem(item.get());
    // Announces the landing by hand, as no carrying animation runs here; the tests expect the
    // "landed" event after it.
    items->InvokeOnItemAvailable(item.get());
    return item;
  }

  // Sends a new customer in and steps until he has had time to arrive. The restroom must hold an
  // item and have its slot free, otherwise TryGetAvailableSlot refuses and the check fails.
  Ptr<Actor> Visit() {
    Ptr<ActorSlot> slot;
    EXPECT_TRUE(restroom->TryGetAvailableSlot(slot));
    auto actor = MakeCustomer(Vector3(0, 0, -2));
    actor->TaskManager()->SetDestinationTask(slot.get(), false, nullptr);
    Step(2);
    return actor;
  }
  // The whole visit: 7 s seated, 1.1 s until the door opens, then a short walk.
  void WaitForTheVisit() { Advance(Restroom::kUseTime + Restroom::kDoorOpenDelay + 0.3); }

  // The door counts as closed while its trigger collider is disabled.
  bool DoorClosed() const { return !restroom->doorsTrigger->enabled(); }

  ItemData paper;
  Core::Generation::ItemData_WeightedGenerator generator;
  Ptr<Core::UpgradableStuff> stuff;
  Ptr<ActorHolder> holder, sinkSlots, exitSlots;
  Ptr<InteractablePlace> sink;
  Ptr<DespawnPlace> exit;
  Ptr<IncomeHolder> pile;
  Ptr<ItemHolder> items;
  Ptr<Core::UI::ProgressBar> bar;
  Ptr<Restroom> restroom;
  Ptr<Worker> carrier;
  std::vector<std::string> events;
};

TEST_F(RestroomTest, AsksForSupplyWhenDisplayedAndTakesCustomersOnlyWhileAnItemIsInPlace) {
  stuff->onStuffDisplayed.Invoke(false);  // not built: nothing asked
  EXPECT_TRUE(events.empty());
  std::vector<ItemsCarrierTask> tasks;
  // Before anything is displayed there is no open need, and the list must come back untouched.
  EXPECT_FALSE(restroom->TryGetNeedItem(tasks));
  EXPECT_TRUE(tasks.empty());

  stuff->Build();
  EXPECT_EQ(std::vector<std::string>{"need paper"}, events);
  EXPECT_EQ(restroom->NeedItem(), &paper);
  // The holder's input filter follows the open need, here paper alone.
  EXPECT_EQ(std::vector<ItemType>{ItemType::ToiletPaper}, items->inputItemsFilter);
  EXPECT_TRUE(restroom->TryGetNeedItem(tasks));
  ASSERT_EQ(tasks.size(), 1u);
  EXPECT_EQ(tasks[0], ItemsCarrierTask(restroom.get(), items.get(), ItemType::ToiletPaper));
  Ptr<ActorSlot> slot;
  EXPECT_FALSE(restroom->TryGetAvailableSlot(slot));  // refused, though the free slot is handed out
  EXPECT_EQ(slot.get(), holder->Slots()[0].get());

  Bring();
  EXPECT_EQ((std::vector<std::string>{"need paper", "landed paper"}), events);
  EXPECT_EQ(restroom->NeedItem(), nullptr);
  // Landing the roll closes the need, so there is nothing left to fetch.
  EXPECT_FALSE(restroom->TryGetNeedItem(tasks));
  EXPECT_TRUE(restroom->TryGetAvailableSlot(slot));
}

TEST_F(RestroomTest, ACustomerSitsBehindTheClosedDoorForSevenSecondsThenLeavesAndPaysTheUpgradesIncome) {
  stuff->Build();
  Bring();
  auto customer = Visit();
  EXPECT_EQ(restroom->CurrentActor(), customer.get());
  // The agent is off during the visit, while the customer is placed on the seat by other means
  // than navigation.
  EXPECT_FALSE(customer->Mover()->IsNavMeshAgentEnabled());
  EXPECT_TRUE(restroom->playerCollider->enabled());
  // The seated time runs as a DelayTask on the customer's own task manager.
  EXPECT_TRUE(std::dynamic_pointer_cast<Core::Characters::Actors::DelayTask>(customer->TaskManager()->currentTask));
  Advance(0.5);
  EXPECT_TRUE(DoorClosed());
  // Closing also shrinks the door trigger to nothing; opening gives it a scale of (1, 1, 0.5).
  EXPECT_EQ(restroom->doorsTrigger->transform()->localScale(), Vector3(0.0f));
  // The lid's open rotation of -90 degrees reads back as 270.
  EXPECT_NEAR(restroom->lid->localEulerAngles().x, 270.0f, 0.1f);
  EXPECT_LT(Distance(customer->transform()->position(), Vector3(0, 0.4f, 0.5f)), 1e-3f);
  EXPECT_EQ(std::vector<std::string>{"StandToSit"}, Triggers(*customer));

  // 0.5 + 6.4 = 6.9 s, still short of the seven seconds, so no second trigger yet.
  Advance(Restroom::kUseTime - 0.6);  // just before the seven seconds are up
  EXPECT_EQ(std::vector<std::string>{"StandToSit"}, Triggers(*customer));
  // 7.2 s: the customer has begun to stand, but the door stays closed and the place is still his
  // until the opening delay has passed.
  Advance(0.3);
  EXPECT_EQ((std::vector<std::string>{"StandToSit", "SitToStand"}), Triggers(*customer));
  EXPECT_TRUE(DoorClosed());
  EXPECT_EQ(restroom->CurrentActor(), customer.get());
  // 7.2 + 1.1 = 8.3 s, past the 8.1 s at which the door opens and the customer is sent on.
  Advance(1.1);
  EXPECT_FALSE(DoorClosed());
  EXPECT_EQ(restroom->doorsTrigger->transform()->localScale(), Vector3(1, 1, 0.5f));
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), sinkSlots->Slots()[0].get());

  // The carrier of the roll is credited: 40 at level 1, times his 2.0; not the place's 100.
  EXPECT_EQ(pile->TotalIncome(), 80u);
  EXPECT_EQ(restroom->CurrentActor(), nullptr);
  EXPECT_FALSE(restroom->playerCollider->enabled());
  // The lid needs a moment to turn back to its closed rotation.
  Advance(0.5);
  EXPECT_NEAR(restroom->lid->localEulerAngles().x, 0.0f, 0.1f);
}

TEST_F(RestroomTest, EverySecondCustomerUsesUpTheItemAndANewNeedIsDrawnAtOnce) {
  stuff->Build();
  auto roll = Bring();
  Visit();
  WaitForTheVisit();
  // The first visit is counted but leaves the roll in place, so no new need is raised.
  EXPECT_EQ(restroom->itemConsumeIndex, 1);
  EXPECT_EQ(items->GetLastItem(), roll);
  EXPECT_EQ((std::vector<std::string>{"need paper", "landed paper"}), events);
  EXPECT_FALSE(bar->IsShown());

  // The sink has one slot and the first customer holds it; unless he moves on, the second could
  // not leave the restroom.
  sink->LeaveActor(exitSlots->Slots()[0].get());
  Visit();
  WaitForTheVisit();
  EXPECT_TRUE(items->IsEmpty());
  EXPECT_FALSE(roll->gameObject()->activeSelf());  // back in its pool
  EXPECT_EQ((std::vector<std::string>{"need paper", "landed paper", "need paper"}), events);
  EXPECT_EQ(restroom->NeedItem(), &paper);
  // The bar shows while an item is needed and was hidden while the roll lay in place.
  EXPECT_TRUE(bar->IsShown());
  Ptr<ActorSlot> slot;
  EXPECT_FALSE(restroom->TryGetAvailableSlot(slot));
  // Two visits at 80 each: the one that uses up the roll still credits its carrier.
  EXPECT_EQ(pile->TotalIncome(), 160u);

  Bring();
  // With the new roll the count reads 0, so this one will also serve two customers.
  EXPECT_EQ(restroom->itemConsumeIndex, 0);
  Advance(0.5);
  EXPECT_FALSE(bar->IsShown());
}

TEST_F(RestroomTest, WithNoRoomAheadTheCustomerWaitsInsideUntilANextPlaceFreesASlot) {
  stuff->Build();
  Bring();
  auto blocker = MakeCustomer(Vector3(5, 0, -1));
  // The blocker is sent to the sink first and so claims its only slot before the customer is due
  // to leave.
  blocker->TaskManager()->SetDestinationTask(sinkSlots->Slots()[0].get(), false, nullptr);
  auto customer = Visit();
  WaitForTheVisit();
  // The visit's time is over, but the customer keeps his slot and nothing is paid until he can go.
  EXPECT_TRUE(restroom->IsCustomerWaitingToLeave());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No free slot after Restroom; the customer waits for room."));
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), holder->Slots()[0].get());
  EXPECT_EQ(pile->TotalIncome(), 0u);

  // Freeing the sink is enough: the customer is sent on and pays within this call, with no time
  // advanced.
  sink->LeaveActor(exitSlots->Slots()[0].get());
  EXPECT_FALSE(restroom->IsCustomerWaitingToLeave());
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), sinkSlots->Slots()[0].get());
  EXPECT_EQ(pile->TotalIncome(), 80u);
}

// The despawn place is no way out: the customer waits for the sink rather than skip it.
TEST_F(RestroomTest, WithNoRoomAheadTheCustomerWaitsEvenWithADespawnPlace) {
  // The exit has a free slot throughout the wait, so staying inside is a choice of the restroom
  // and not a lack of places.
  restroom->despawnPlace = exit;
  stuff->Build();
  Bring();
  auto blocker = MakeCustomer(Vector3(5, 0, -1));
  blocker->TaskManager()->SetDestinationTask(sinkSlots->Slots()[0].get(), false, nullptr);
  auto customer = Visit();
  WaitForTheVisit();
  EXPECT_TRUE(restroom->IsCustomerWaitingToLeave());
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), holder->Slots()[0].get());
  EXPECT_EQ(pile->TotalIncome(), 0u);

  sink->LeaveActor(exitSlots->Slots()[0].get());
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), sinkSlots->Slots()[0].get());
  EXPECT_EQ(pile->TotalIncome(), 80u);
}

TEST_F(RestroomTest, ACustomerLeavingAnEmptyHolderPaysWithoutACarrierAndSupplyIsAskedForOnce) {
  stuff->Build();
  auto roll = Bring();
  Visit();
  items->RemoveItem(roll.get());  // taken away while he sits: no need is open
  WaitForTheVisit();
  // The plain 40 of the level, without the carrier's factor of 2, since no roll is left to name
  // him.
  EXPECT_EQ(pile->TotalIncome(), 40u);  // nobody to credit
  // The second need comes from the customer leaving an empty holder, and it is raised once.
  EXPECT_EQ((std::vector<std::string>{"need paper", "landed paper", "need paper"}), events);

  // With a need already open, a further empty visit does not draw again.
  sink->LeaveActor(exitSlots->Slots()[0].get());
  roll = Bring();
  Visit();
  items->RemoveItem(roll.get());
  // Opens the need by hand while the customer is still seated, so that his leaving finds one
  // already open.
  restroom->GenerateNeedItemTask();
  WaitForTheVisit();
  // 40 + 40: this visit too ends with an empty holder and credits nobody.
  EXPECT_EQ(pile->TotalIncome(), 80u);
  // The third "need paper" is the one opened by hand; a further draw on leaving would add a
  // fourth.
  EXPECT_EQ((std::vector<std::string>{"need paper", "landed paper", "need paper", "landed paper", "need paper"}),
            events);
}

}  // namespace

namespace {

// A worker in the area starts a timed service at other places. Here switching the component off
// and on with one present must not start it, since the visit is timed by the customer's own task.
TEST_F(RestroomTest, ReEnabledWithAWorkerInItsAreaItStartsNoTimedService) {
  auto areaGo = GameObject::Create("Restroom Area");
  areaGo->transform()->SetParent(restroom->transform(), false);
  auto area = areaGo->AddComponent<Core::Interactions::InteractableArea>();
  area->interactionType = Core::Interactions::InteractableArea::InteractionType::InteractWhenTriggered;
  // The carrier made in SetUp is an assistant and so is not among the characters this area
  // accepts.
  area->interactableCharacters = CharacterType::Player;
  restroom->interactableArea = area;
  stuff->Build();
  Bring();
  auto customer = Visit();
  area->Interact(MakeWorker().get());
  // Re-enabling is the step under test, done with the customer seated and the worker already in
  // the area.
  restroom->SetEnabled(false);
  restroom->SetEnabled(true);
  EXPECT_FALSE(restroom->interactionProceed);
  // 2 s is well inside the seven-second visit, so the customer must still be there; a service
  // completing early would have sent him on.
  Advance(2.0);
  EXPECT_EQ(restroom->CurrentActor(), customer.get()) << "still seated";
}

}  // namespace
