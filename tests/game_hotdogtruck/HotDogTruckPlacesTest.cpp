/*
 * Puts customers at a hot dog seat and a standing spot and follows the order from the request,
 * through the delivered item, to the walk to the next place. Both kinds of place share the
 * ordering checks; they differ afterwards, since the seated customer eats first and pays on
 * leaving, while the standing one leaves at once with the food and pays nothing. The fixture
 * gathers the places' events as strings in one list, so their order can be compared. The next
 * place has a single slot, and filling it with another customer is how tests block the way out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckSitPlace.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckStandPlace.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/SceneBuilders.h"
#include "test_support/ShopBuilders.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::Characters::Actors::Actor;
using Core::Characters::Assistants::ItemsCarrierTask;
using Core::Interactable::HotDogTruckSitPlace;
using Core::Interactable::HotDogTruckStandPlace;
using Core::Interactable::InteractablePlace;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::Items::Item;
using Core::Interactions::ActorSlot;

namespace {

// Customer registers these names on its animator and Triggered looks them up by hash, so a trigger
// that a test reads has to be listed here.
const std::vector<std::string> kTriggers = {"StandToSit", "SitToStand", "EatRoll"};

// The members parts, items, bar and table describe the place built last; building another
// overwrites them. A test that loops therefore destroys its place before the next pass.
class HotDogPlacesTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    TestSupport::DefineItemKind(hotDog, {.type = ItemType::HotDog, .key = "test_hot_dog", .takeable = true, .icon = "hot_dog"});
    TestSupport::DefineItemKind(soda, {.type = ItemType::SodaCan, .key = "test_soda", .takeable = true});
    // With one entry in the generator the random choice has a single outcome, so an order is for a
    // hot dog whatever the weight.
    generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&hotDog), 10);
    auto nextParts = TestSupport::BuildPlace({.name = "Next", .at = Vector3(0, 0, 10), .slots = 1, .areaAndPile = false});
    next = nextParts.place;
    nextSlot = nextParts.slots[0];
    hero = GameObject::Create("Hero")->AddComponent<TestSupport::TestWorker>();
    hands = TestSupport::BuildItemHolder("Hands", 2);
  }

  // The seat's or the spot's parts, built inactive around the place `T`; the caller wakes `root`.
  template <class T>
  Ptr<T> BuildPlace(const std::string& name) {
    parts = TestSupport::BuildPlace<T>({.name = name, .slots = 1, .active = false});
    auto place = parts.place.template As<T>();
    items = TestSupport::BuildItemHolder(name + " Items", 1, parts.root->transform());
    bar = TestSupport::BuildBar({.name = name + " Bar", .parent = parts.root->transform()});
    place->itemsHolder = items;
    place->progressBar = bar;
    place->itemType_WeightedGenerator = &generator;
    place->nextPlaces = {next};
    // Need, complete and room go into one list, which lets a test check their order across three
    // separate events.
    place->OnInteractionNeed_Item().Add([this](ItemsCarrierTask t) { events.push_back("need " + Name(t)); });
    place->OnInteractionComplete_Item().Add([this](ItemsCarrierTask t) { events.push_back("complete " + Name(t)); });
    place->OnSlotAvailable.Add([this](InteractablePlace*) { events.push_back("room"); });
    return place;
  }

  Ptr<HotDogTruckSitPlace> Seat(uint64_t income = 40) {
    table = TestSupport::BuildStuff("Table", income);
    auto seat = BuildPlace<HotDogTruckSitPlace>("Seat");
    // The table must be the parent before OnValidate, which searches upwards for it, and both come
    // before the root is activated. Since the seat hangs under the table, destroying the table
    // removes the seat as well.
    parts.root->transform()->SetParent(table->transform(), false);
    seat->OnValidate();  // finds the table among its parents
    parts.root->SetActive(true);
    return seat;
  }

  Ptr<HotDogTruckStandPlace> Stand() {
    auto stand = BuildPlace<HotDogTruckStandPlace>("Spot");
    parts.root->SetActive(true);
    return stand;
  }

  // Turns a task into text and adds "(elsewhere)" when its holder is not the current place's or
  // its place is unset. Comparing with "need hot dog" thus checks the kind, the holder and the
  // presence of a place together.
  std::string Name(const ItemsCarrierTask& t) const {
    const char* kind = t.needItem == hotDog.type ? "hot dog" : t.needItem == soda.type ? "soda" : "none";
    const bool ours = t.targetHolder.get() == items.get() && t.needPlace;
    return std::string(kind) + (ours ? "" : " (elsewhere)");
  }

  // A customer with a right hand and the pose and eating triggers, walked to `slot`.
  Ptr<Actor> Customer(ActorSlot* slot, Vector3 at = Vector3(0, 0, -3)) {
    auto go = GameObject::Create("Customer" + std::to_string(++customers));
    go->transform()->SetPosition(at);
    // At 1000 m/s a 60 Hz frame covers over 16 m, more than any distance here, so the two steps
    // below are enough for the customer to arrive.
    go->AddComponent<Core::Characters::Actors::ActorMover>()->moveSpeed = 1000.0f;
    go->AddComponent<Core::Characters::Actors::ActorTaskManager>();
    auto controller = std::make_shared<AnimatorController>();
    for (const auto& trigger : kTriggers) controller->AddTrigger(trigger);
    // The controller has one looping state and no transitions. Nothing consumes a trigger once it
    // is set, so tests can still read it seconds later.
    controller->AddLayer("Base").AddState("Idle", 1.0f, true);
    go->AddComponent<Animator>()->SetRuntimeAnimatorController(controller);
    go->AddComponent<Core::Characters::Actors::CharacterAnimatorController>();
    auto model = go->AddComponent<Core::Characters::CharacterModel>();
    auto hand = GameObject::Create("Hand");
    hand->transform()->SetParent(go->transform(), false);
    model->rightHand = hand->transform();
    auto actor = go->AddComponent<Actor>();
    TestSupport::SendTo(*actor, slot);
    Step(2);
    return actor;
  }
  static bool Triggered(const Actor& actor, const std::string& name) {
    return actor.gameObject()->GetComponent<Animator>()->IsTriggerSet(Animator::StringToHash(name));
  }

  // The hero's hot dog flies into the place's holder and lands, as the drop-off provider moves it.
  Ptr<Item> Deliver() {
    auto item = TestSupport::DropItem(*items, hotDog, false);
    // The owner is set while the item is still flying, because landing is what makes the place
    // react and the bringer must be known by then.
    item->SetLastItemOwner(hero.get());
    TestSupport::LandItem(*items, item.get());
    return item;
  }

  // Whether the drop-off provider would move a landed item of the kind from the hero's hands.
  bool Accepts(ItemData& kind) {
    auto provider = GameObject::Create("DropOff")->AddComponent<Core::InteractableItems::ItemProvider>();
    // Emptied first, so an item left from an earlier call cannot be the one the provider picks: a
    // soda is then judged by itself and not beside a hot dog.
    hands->RemoveAll();
    TestSupport::DropItem(*hands, kind);
    Ptr<Item> item;
    const bool moves = provider->TryGetItem(hands.get(), items.get(), item);
    Object::Destroy(provider->gameObject());
    return moves;
  }

  ItemData hotDog, soda;
  Core::Generation::ItemData_WeightedGenerator generator;
  Ptr<InteractablePlace> next;
  Ptr<ActorSlot> nextSlot;
  Ptr<TestSupport::TestWorker> hero;
  Ptr<ItemHolder> hands;
  TestSupport::PlaceParts parts;
  Ptr<ItemHolder> items;
  Ptr<Core::UI::ProgressBar> bar;
  Ptr<Core::UpgradableStuff> table;
  std::vector<std::string> events;
  int customers = 0;
};

// ---- Both places -----------------------------------------------------------------------------------

TEST_F(HotDogPlacesTest, AnIdlePlaceHidesItsBarTakesNoItemAndPublishesANoneTask) {
  for (bool sit : {true, false}) {
    SCOPED_TRACE(sit ? "seat" : "spot");
    // The seat and the spot are different pointer types, so one branch is cast to the shared
    // interface to give the conditional a common type.
    Core::Interactions::INeedInteraction_Item* place = sit ? static_cast<Core::Interactions::INeedInteraction_Item*>(Seat().get())
                                                           : Stand().get();
    Step(1);
    EXPECT_FALSE(bar->IsShown());
    // An idle place filters on the single entry None and not on an empty list. The same value is
    // expected again after an order is served or withdrawn.
    EXPECT_EQ(items->InputItemsFilter(), std::vector<ItemType>{ItemType::None});
    EXPECT_FALSE(Accepts(hotDog));
    std::vector<ItemsCarrierTask> tasks;
    // The call returns false and still fills in one task, so callers have to go by the result and
    // not by whether the list is empty.
    EXPECT_FALSE(place->TryGetNeedItem(tasks));
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].needItem, ItemType::None);
    EXPECT_EQ(tasks[0].targetHolder.get(), items.get());
    Object::Destroy(parts.root.get());
    Step(1);
  }
}

TEST_F(HotDogPlacesTest, ACustomerAtTheFrontOrdersAndOnlyTheOrderedKindIsTaken) {
  for (bool sit : {true, false}) {
    SCOPED_TRACE(sit ? "seat" : "spot");
    events.clear();
    Core::Interactions::INeedInteraction_Item* place = sit ? static_cast<Core::Interactions::INeedInteraction_Item*>(Seat().get())
                                                           : Stand().get();
    Step(1);
    auto customer = Customer(parts.slots[0].get());
    EXPECT_EQ(events, std::vector<std::string>{"need hot dog"});
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->icon->sprite(), hotDog.icon);
    EXPECT_EQ(Triggered(*customer, "StandToSit"), sit);
    std::vector<ItemsCarrierTask> tasks;
    EXPECT_TRUE(place->TryGetNeedItem(tasks));
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].needItem, ItemType::HotDog);
    EXPECT_TRUE(Accepts(hotDog));
    EXPECT_FALSE(Accepts(soda));
    // The hero stands in the area for a second with nothing delivered, to show that presence does
    // not complete the order.
    parts.area->Interact(hero.get());
    Advance(1.0);
    EXPECT_EQ(events, std::vector<std::string>{"need hot dog"}) << "standing by serves nobody: only the item does";
    EXPECT_EQ(customer->TaskManager()->currentSlot.get(), parts.slots[0].get());
    parts.area->StopInteract(hero.get());
    customer->TaskManager()->SetDespawnTask();
    // "complete" is sent here although no item came: it means the order is closed, not that it was
    // served. It comes before "room", and both arrive within the despawn call, without a frame in
    // between.
    EXPECT_EQ(events, (std::vector<std::string>{"need hot dog", "complete hot dog", "room"}))
        << "a customer gone before the item came withdraws the order";
    EXPECT_EQ(items->InputItemsFilter(), std::vector<ItemType>{ItemType::None});
    Object::Destroy(parts.root.get());
    Step(1);
  }
}

// ---- Seat ------------------------------------------------------------------------------------------

TEST_F(HotDogPlacesTest, ASeatedCustomerEatsSixSecondsStandsUpAndWalksOnAfterOnePointOneRealSeconds) {
  auto seat = Seat();
  Step(1);
  auto customer = Customer(parts.slots[0].get());
  // Raised before the delivery, and checked at the end as 40 * 1.5 = 60.
  hero->income = 1.5f;
  auto food = Deliver();
  EXPECT_EQ(events, (std::vector<std::string>{"need hot dog", "complete hot dog"}));
  EXPECT_EQ(seat->NeedItem(), ItemType::None);
  EXPECT_EQ(items->InputItemsFilter(), std::vector<ItemType>{ItemType::None});
  EXPECT_EQ(food->transform()->parent(), customer->characterVisual->RightHand());
  EXPECT_TRUE(Triggered(*customer, "EatRoll"));

  // 5.9 s and then 0.2 s more bracket the six second meal, so the customer stands up between the
  // two checks.
  Advance(5.9);
  EXPECT_EQ(items->ItemCount(), 1) << "still eating";
  EXPECT_FALSE(Triggered(*customer, "SitToStand"));
  Advance(0.2);
  EXPECT_TRUE(items->IsEmpty());
  EXPECT_FALSE(Pool::IsSpawned(food->gameObject()));
  EXPECT_TRUE(Triggered(*customer, "SitToStand"));
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), parts.slots[0].get());

  // The wait to walk on runs on real time: stopped game time does not hold it.
  Time::SetTimeScale(0.0f);
  // He stood up at about 6.0 s and is due to leave at 7.1 s. The clock reads about 7.0 s after
  // this advance and 7.3 s after the next.
  Advance(0.9);
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), parts.slots[0].get());
  Advance(0.3);
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), nextSlot.get());
  Time::SetTimeScale(1.0f);
  EXPECT_EQ(parts.pile->TotalIncome(), 60u) << "the table's 40 at the bringer's 1.5";
  EXPECT_FLOAT_EQ(parts.pile->LastSpawnPoint().y, 1.0f);
  EXPECT_EQ(events.back(), "room");
  EXPECT_EQ(seat->CurrentActor(), nullptr);
}

TEST_F(HotDogPlacesTest, ASeatPaysTheTablesIncomeTimesTheBringersMultiplierInSinglePrecision) {
  struct Case {
    uint64_t income;
    float multiplier;
    bool bringerKnown;
    uint64_t paid;
  };
  // 40 * 2.5 gives 100, and without a known bringer the multiplier counts as 1, which gives 40.
  // 16,777,217 is 2^24 + 1, which a float cannot hold, so it is paid as 16,777,216; computing in
  // double or in integers would break that case.
  for (const Case& c : {Case{40, 1.0f, true, 40}, Case{40, 2.5f, true, 100}, Case{40, 2.5f, false, 40},
                        Case{16'777'217, 1.0f, true, 16'777'216}}) {
    SCOPED_TRACE(c.paid);
    Seat(c.income);
    Step(1);
    Customer(parts.slots[0].get());
    hero->income = c.multiplier;
    auto food = Deliver();
    // Cleared after the item has landed, and the plain 40 is still expected, so the bringer is
    // looked up later than the landing.
    if (!c.bringerKnown) food->SetLastItemOwner(nullptr);
    // Six seconds of eating and 1.1 s of waiting end at 7.1 s, so 7.2 s is just past the payment.
    Advance(6.0 + 1.2);
    EXPECT_EQ(parts.pile->TotalIncome(), c.paid);
    // The paying customer now stands in the next place's single slot. Left there, he would block
    // the customer of the following case, who would not leave and not pay.
    nextSlot->actor->TaskManager()->SetDespawnTask();
    Object::Destroy(table->gameObject());
    Step(1);
  }
}

TEST_F(HotDogPlacesTest, AnEatenCustomerWithNoRoomAheadWaitsAtTheFrontUntilANextPlaceHasRoom) {
  auto seat = Seat();
  // Takes the next place's single slot, so the customer who has eaten finds nowhere to go.
  auto blocker = Customer(nextSlot.get(), Vector3(0, 0, 8));
  Step(1);
  auto customer = Customer(parts.slots[0].get());
  Deliver();
  Advance(6.0 + 1.2);
  EXPECT_TRUE(seat->IsWaitingToLeave());
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), parts.slots[0].get());
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "All next places are not available in Seat."));
  // Payment belongs to leaving, not to eating: the meal is over, yet the pile stays empty until
  // the blocker goes.
  EXPECT_EQ(parts.pile->TotalIncome(), 0u) << "nobody has left the seat yet";
  Advance(3.0);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "logged once, when the wait starts";

  // Freeing the slot moves the waiting customer within this call; the checks that follow run no
  // frame first.
  blocker->TaskManager()->SetDespawnTask();
  EXPECT_FALSE(seat->IsWaitingToLeave());
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), nextSlot.get());
  EXPECT_EQ(parts.pile->TotalIncome(), 40u);
}

TEST_F(HotDogPlacesTest, ADestroyedSeatDropsTheEatingCustomersPendingSteps) {
  // Destroyed while he eats, and between standing up and walking on.
  for (double eaten : {3.0, 6.5}) {
    SCOPED_TRACE(eaten);
    Seat();
    Step(1);
    auto customer = Customer(parts.slots[0].get());
    Deliver();
    Advance(eaten);
    const bool stoodUp = Triggered(*customer, "SitToStand");
    EXPECT_EQ(stoodUp, eaten > 6.0);
    Object::Destroy(table->gameObject());
    // Even from 3.0 s this runs to 8.0 s, past both pending steps, so either of them would show if
    // it had survived the seat.
    Advance(5.0);
    EXPECT_EQ(Triggered(*customer, "SitToStand"), stoodUp);
    EXPECT_TRUE(nextSlot->IsEmpty()) << "nobody sends him on";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // The customer outlives the seat he sat on, so he is removed separately before the next pass.
    customer->TaskManager()->SetDespawnTask();
    Step(1);
  }
}

TEST_F(HotDogPlacesTest, ATableLookChangeBouncesOnlyASeatedCustomerAndASecondOneCompletesTheFirst) {
  auto seat = Seat();
  seat->upgradeActorMoveOffset = Vector3(0, 1, 0);
  seat->upgradeActorScaleOffset = Vector3(0.5f);
  seat->upgradeActorMoveTime = 0.5f;
  seat->upgradeActorScaleTime = 0.5f;
  Step(1);
  // Tweens may already be playing for other reasons, so the count is compared with this baseline
  // and not with zero.
  const int tweens = Tweening::DOTween::TotalPlayingTweens();
  table->onVisualChanged.Invoke(StyleType::Style_2);
  EXPECT_EQ(Tweening::DOTween::TotalPlayingTweens(), tweens) << "nobody seated: nothing moves";

  auto customer = Customer(parts.slots[0].get());
  Advance(1.0);  // seated
  const Vector3 start = customer->transform()->localPosition();
  table->onVisualChanged.Invoke(StyleType::Style_2);
  // Half of the 0.5 s move, so the customer should be at half of the 1 m offset.
  Advance(0.25);
  EXPECT_NEAR(customer->transform()->localPosition().y, start.y + 0.5f, 0.05f);
  // The second change comes at +0.5 m. The first bounce is finished to +1 m before the second
  // starts from there, ending at +2 m; dropping it halfway would end at +1.5 m. Scale adds up the
  // same way: 1 + 0.5 + 0.5 = 2.
  table->onVisualChanged.Invoke(StyleType::Style_3);
  EXPECT_NEAR(customer->transform()->localPosition().y, start.y + 1.0f, 1e-4f) << "the first bounce ends at once";
  Advance(0.6);
  EXPECT_NEAR(customer->transform()->localPosition().y, start.y + 2.0f, 1e-4f);
  EXPECT_NEAR(customer->transform()->localScale().x, 2.0f, 1e-4f);
}

TEST_F(HotDogPlacesTest, AFinishedTableUpgradeAnnouncesRoom) {
  Seat();
  Step(1);
  // No customer has come or gone, so this "room" can stem from the upgrade alone. It is also the
  // whole list, as an empty seat places no order.
  table->onUpgradeComplete.Invoke(1);
  EXPECT_EQ(events, std::vector<std::string>{"room"});
}

// ---- Standing spot ---------------------------------------------------------------------------------

TEST_F(HotDogPlacesTest, AStandingCustomerWalksOnAtOnceWithTheItemAndTheSpotNeverPays) {
  // With room ahead, and with the next place taken until its customer leaves.
  for (bool roomAhead : {true, false}) {
    SCOPED_TRACE(roomAhead);
    events.clear();
    log.Clear();
    auto stand = Stand();
    Ptr<Actor> blocker = roomAhead ? Ptr<Actor>() : Customer(nextSlot.get(), Vector3(0, 0, 8));
    Step(1);
    auto customer = Customer(parts.slots[0].get());
    hero->income = 2.0f;
    auto food = Deliver();
    std::vector<std::string> expected{"need hot dog", "complete hot dog"};
    if (roomAhead) expected.push_back("room");  // he has left the front already
    EXPECT_EQ(events, expected);
    // The holder is empty right after the delivery, unlike at the seat, where the item stays
    // counted until the meal ends. The item itself remains spawned in the customer's hand.
    EXPECT_TRUE(items->IsEmpty()) << "the customer holds it";
    EXPECT_EQ(food->transform()->parent(), customer->characterVisual->RightHand());
    EXPECT_TRUE(Triggered(*customer, "EatRoll"));
    EXPECT_EQ(stand->NeedItem(), ItemType::None);
    EXPECT_EQ(items->InputItemsFilter(), std::vector<ItemType>{ItemType::None});
    EXPECT_EQ(stand->IsWaitingToLeave(), !roomAhead);
    if (!roomAhead) {
      EXPECT_TRUE(log.Contains(LogLevel::Error, "All next places are not available in Spot."));
      Advance(1.0);
      EXPECT_EQ(customer->TaskManager()->currentSlot.get(), parts.slots[0].get());
      EXPECT_TRUE(Pool::IsSpawned(food->gameObject()));
      // Once the blocker has gone, the customer walks on within the same call, still carrying the
      // food.
      blocker->TaskManager()->SetDespawnTask();
    }
    EXPECT_EQ(customer->TaskManager()->currentSlot.get(), nextSlot.get());
    EXPECT_EQ(events.back(), "room");
    EXPECT_TRUE(Pool::IsSpawned(food->gameObject())) << "he eats it on the way";
    // Three frames cover the 10 m walk at 1000 m/s, and the food returns to its pool on arrival.
    Step(3);
    EXPECT_FALSE(Pool::IsSpawned(food->gameObject())) << "gone where he arrives";
    EXPECT_EQ(parts.pile->TotalIncome(), 0u);
    // Frees the next place's slot, which the following pass needs for its own blocker.
    customer->TaskManager()->SetDespawnTask();
    Object::Destroy(parts.root.get());
    Step(1);
  }
}

}  // namespace
