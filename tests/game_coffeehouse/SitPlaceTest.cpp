#include <gtest/gtest.h>

#include <algorithm>

#include "SeatFixture.h"
#include "engine/core/Pool.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/DespawnPlace.h"

using namespace CoffeeHouseTests;
using Engine::LogLevel;
using Engine::Vector3;

namespace {

TEST_F(SeatTest, AFreshSeatHidesItsBarsTakesNoItemAndPublishesNoNeeds) {
  auto seat = Seat();
  EXPECT_FALSE(bar->IsShown());
  EXPECT_FALSE(orderBar->IsShown());
  EXPECT_EQ(items->InputItemsFilter(), std::vector<ItemType>{ItemType::None});
  EXPECT_TRUE(seat->IsInteractionComplete());
  EXPECT_EQ(seat->NeedItem(), nullptr);
  std::vector<ItemsCarrierTask> carry{ItemsCarrierTask()};
  EXPECT_FALSE(seat->TryGetNeedItem(carry));
  EXPECT_TRUE(carry.empty()) << "a new list, empty while nothing is ordered";
  std::vector<InteractionAssistantTask> clean{InteractionAssistantTask()};
  EXPECT_FALSE(seat->TryGetNeedInteractionPlaces(clean));
  EXPECT_TRUE(clean.empty());
  Engine::Ptr<ActorSlot> slot;
  EXPECT_TRUE(seat->TryGetAvailableSlot(slot));
  EXPECT_EQ(slot, Front());
}

TEST_F(SeatTest, ACustomerOrdersDrinksSixSecondsLeavesTrashAndPaysOnlyWhenLeavingTheSeat) {
  auto seat = Seat();
  auto customer = Customer(Front().get());
  EXPECT_TRUE(Triggered(*customer, "StandToSit"));
  EXPECT_EQ(events, std::vector<std::string>{"order coffee"});
  EXPECT_EQ(seat->NeedItem(), &coffee);
  EXPECT_TRUE(orderBar->IsShown());
  EXPECT_EQ(orderBar->icon->sprite(), coffee.icon);
  EXPECT_FALSE(bar->IsShown()) << "no timed service for a seated customer";
  EXPECT_EQ(items->InputItemsFilter(), std::vector<ItemType>{ItemType::CoffeeCup});
  std::vector<ItemsCarrierTask> carry;
  ASSERT_TRUE(seat->TryGetNeedItem(carry));
  EXPECT_EQ(carry, (std::vector<ItemsCarrierTask>{{seat.get(), items, ItemType::CoffeeCup}}));

  hero->income = 1.5f;
  auto cup = Deliver(coffee);
  EXPECT_EQ(events, (std::vector<std::string>{"order coffee", "delivered coffee"}));
  EXPECT_EQ(seat->NeedItem(), nullptr);
  EXPECT_FALSE(seat->TryGetNeedItem(carry));
  EXPECT_EQ(cup->transform()->parent(), customer->characterVisual->RightHand());
  EXPECT_TRUE(Triggered(*customer, "DrinkCoffee"));
  EXPECT_EQ(parts.pile->TotalIncome(), 0u) << "nothing is paid at the delivery";

  Advance(5.9);
  EXPECT_FALSE(orderBar->IsShown());
  EXPECT_EQ(cup->transform()->parent(), customer->characterVisual->RightHand()) << "still drinking";
  EXPECT_FALSE(trash->activeSelf());
  Advance(0.2);
  EXPECT_NE(cup->transform()->parent(), customer->characterVisual->RightHand()) << "put back on the table";
  EXPECT_TRUE(items->SlotOf(cup.get()));
  EXPECT_TRUE(LooksUsed(*cup));
  EXPECT_TRUE(trash->activeSelf());
  EXPECT_LT(trash->transform()->localScale().x, 1.0f) << "the trash pops in";
  EXPECT_TRUE(Triggered(*customer, "SitToStand"));
  EXPECT_EQ(At(*customer), Front());

  Advance(0.85);
  EXPECT_FLOAT_EQ(trash->transform()->localScale().x, 1.0f);
  EXPECT_EQ(At(*customer), Front()) << "he walks on 1.1 s after standing up";
  EXPECT_EQ(parts.pile->TotalIncome(), 0u);
  Advance(0.3);
  EXPECT_EQ(At(*customer), nextSlot);
  EXPECT_EQ(parts.pile->TotalIncome(), 60u) << "the table's 40 at the bringer's 1.5";
  EXPECT_FLOAT_EQ(parts.pile->LastSpawnPoint().y, 1.0f);
  EXPECT_EQ(seat->CurrentActor(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"order coffee", "delivered coffee", "dirty"}))
      << "a dirty table announces no room";
  EXPECT_TRUE(items->SlotOf(cup.get())) << "the used cup stays as trash";
  EXPECT_EQ(items->InputItemsFilter(), std::vector<ItemType>{ItemType::None});
  EXPECT_TRUE(bar->IsShown());
  EXPECT_FALSE(seat->IsInteractionComplete());
  std::vector<InteractionAssistantTask> clean;
  ASSERT_TRUE(seat->TryGetNeedInteractionPlaces(clean));
  ASSERT_EQ(clean.size(), 1u);
  EXPECT_EQ(clean[0].needPlace.get(), seat.get());
}

TEST_F(SeatTest, CleaningTakesTheTrashAwayAnnouncesRoomAndSoundsOnce) {
  auto seat = Seat();
  auto cup = ServeOne();
  events.clear();
  EXPECT_FALSE(SoundAtSeat());

  parts.area->Interact(hero.get());
  Advance(0.5);
  EXPECT_FALSE(seat->IsInteractionComplete()) << "cleaning takes 1 s";
  Advance(0.7);
  EXPECT_TRUE(seat->IsInteractionComplete());
  EXPECT_EQ(events, (std::vector<std::string>{"room", "clean"}));
  EXPECT_TRUE(items->IsEmpty());
  EXPECT_FALSE(Engine::Pool::IsSpawned(cup->gameObject()));
  EXPECT_FALSE(LooksUsed(*cup)) << "back to its fresh look for the next use";
  auto sound = SoundAtSeat();
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->audioData.get(), &destroySound);
  EXPECT_TRUE(trash->activeSelf()) << "the trash shrinks away";
  Advance(0.5);
  EXPECT_FALSE(bar->IsShown());
  EXPECT_FALSE(trash->activeSelf());
  EXPECT_FLOAT_EQ(trash->transform()->localScale().x, 0.0f);
  Engine::Ptr<ActorSlot> slot;
  EXPECT_TRUE(seat->TryGetAvailableSlot(slot));

  Advance(3.0);
  EXPECT_EQ(events, (std::vector<std::string>{"room", "clean"})) << "the hero staying starts nothing more";
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SeatTest, AHeroWaitingAtACleanTableStartsCleaningTheMomentTheCustomerLeaves) {
  auto seat = Seat();
  parts.area->Interact(hero.get());
  Advance(2.0);
  EXPECT_FALSE(bar->IsShown()) << "a clean table has nothing to clean";
  EXPECT_TRUE(events.empty());

  auto customer = Customer(Front().get());
  Deliver(coffee);
  Advance(6.0 + 1.2);
  ASSERT_EQ(At(*customer), nextSlot);
  EXPECT_FALSE(seat->IsInteractionComplete());
  Advance(1.1);
  EXPECT_TRUE(seat->IsInteractionComplete()) << "without stepping out and in";
  EXPECT_EQ(events, (std::vector<std::string>{"order coffee", "delivered coffee", "dirty", "room", "clean"}));
}

TEST_F(SeatTest, ASecondWorkerJoinsTheRunningCleaningInsteadOfStartingAnother) {
  auto seat = Seat();
  ServeOne();
  auto helper = Engine::GameObject::Create("Helper")->AddComponent<TestSupport::TestWorker>();
  parts.area->Interact(hero.get());
  Advance(0.3);
  parts.area->Interact(helper.get());
  Advance(0.4);
  EXPECT_FALSE(seat->IsInteractionComplete()) << "one cleaning at the hero's pace";
  Advance(0.5);
  EXPECT_TRUE(seat->IsInteractionComplete());
  Advance(3.0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "clean"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);

  // And the cleaning stops when both have left.
  ServeOne();
  Advance(0.3);
  parts.area->StopInteract(hero.get());
  parts.area->StopInteract(helper.get());
  Advance(3.0);
  EXPECT_FALSE(seat->IsInteractionComplete());
}

TEST_F(SeatTest, EachOrderedKindIsConsumedWithItsOwnAnimationAndAnyOtherWithTheCurrentOne) {
  struct Case {
    ItemData* kind;
    const char* animation;  // none for a kind without its own
  };
  const std::vector<std::string> consumption = {"DrinkWater", "DrinkCoffee", "EatRoll"};
  for (const Case& c : {Case{&water, "DrinkWater"}, Case{&coffee, "DrinkCoffee"}, Case{&croissant, "EatRoll"},
                        Case{&hotDog, nullptr}}) {
    SCOPED_TRACE(Name({nullptr, nullptr, c.kind->type}));
    events.clear();
    Seat(c.kind);
    auto customer = Customer(Front().get());
    auto item = Deliver(*c.kind);
    for (const auto& animation : consumption) {
      EXPECT_EQ(Triggered(*customer, animation), c.animation && animation == c.animation) << animation;
    }
    EXPECT_EQ(item->transform()->parent(), customer->characterVisual->RightHand());
    Advance(6.0 + 1.2);
    EXPECT_EQ(At(*customer), nextSlot) << "consumed for the same time";
    EXPECT_TRUE(LooksUsed(*item));
    customer->TaskManager()->SetDespawnTask();
    Engine::Object::Destroy(table->gameObject());
    Step(1);
  }
}

TEST_F(SeatTest, TheIncomeUsesTheBringersMultiplier) {
  struct Case {
    uint64_t income;
    float multiplier;
    bool bringerKnown;
    uint64_t paid;
  };
  for (const Case& c : {Case{40, 1.0f, true, 40}, Case{40, 2.5f, true, 100}, Case{40, 2.5f, false, 40}}) {
    SCOPED_TRACE(c.paid);
    Seat(&coffee, c.income);
    auto customer = Customer(Front().get());
    hero->income = c.multiplier;
    auto cup = Deliver(coffee);
    if (!c.bringerKnown) cup->SetLastItemOwner(nullptr);
    Advance(6.0 + 1.2);
    EXPECT_EQ(parts.pile->TotalIncome(), c.paid);
    customer->TaskManager()->SetDespawnTask();
    Engine::Object::Destroy(table->gameObject());
    Step(1);
  }
}

TEST_F(SeatTest, ACustomerGoneBeforeTheOrderCameLeavesADirtyTableThatCleansWithALogLine) {
  auto seat = Seat();
  auto customer = Customer(Front().get());
  customer->TaskManager()->SetDespawnTask();
  Step(1);
  EXPECT_EQ(events, (std::vector<std::string>{"order coffee", "delivered coffee", "dirty"}))
      << "the open order is withdrawn";
  EXPECT_EQ(seat->NeedItem(), nullptr);
  Advance(0.5);
  EXPECT_FALSE(orderBar->IsShown());
  parts.area->Interact(hero.get());
  Advance(1.2);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Item is null. Something went wrong in Seat"));
  EXPECT_TRUE(seat->IsInteractionComplete()) << "clean all the same";
  EXPECT_EQ(events, (std::vector<std::string>{"order coffee", "delivered coffee", "dirty", "room", "clean"}));
}

TEST_F(SeatTest, AFinishedCustomerWithNoRoomAheadKeepsTheSeatUntilANextPlaceAnnouncesRoom) {
  auto seat = Seat();
  auto blocker = Customer(nextSlot.get(), Vector3(0, 0, 8));
  auto customer = Customer(Front().get());
  Deliver(coffee);
  Advance(6.0 + 1.2);
  EXPECT_TRUE(seat->IsWaitingToLeave());
  EXPECT_EQ(At(*customer), Front());
  EXPECT_EQ(seat->CurrentActor(), customer.get());
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "All next places are not available in Seat."));
  Advance(3.0);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "logged once, when the wait starts";
  EXPECT_EQ(parts.pile->TotalIncome(), 0u);
  EXPECT_TRUE(seat->IsInteractionComplete());

  blocker->TaskManager()->SetDespawnTask();
  EXPECT_FALSE(seat->IsWaitingToLeave());
  EXPECT_EQ(At(*customer), nextSlot);
  EXPECT_EQ(parts.pile->TotalIncome(), kTableIncome);
  EXPECT_FALSE(seat->IsInteractionComplete());
}

TEST_F(SeatTest, AFinishedCustomerWaitingForTheExitWalksOnOnceTheOneAheadHasLeftThroughIt) {
  // The seat's way out is the venue's exit, whose one slot a customer still walking there holds.
  auto exit = TestSupport::BuildPlace<Core::Interactable::DespawnPlace>(
      {.name = "Exit", .at = Vector3(0, 0, 10), .slots = 1, .areaAndPile = false});
  next = exit.place;
  nextSlot = exit.slots[0];
  auto seat = Seat();
  auto walker = TestSupport::NewCustomer("Walker", Vector3(0, 0, -10), 2.0f);
  TestSupport::SendTo(*walker, nextSlot.get());
  auto customer = Customer(Front().get());
  Deliver(coffee);
  Advance(6.0 + 1.2);
  ASSERT_TRUE(walker) << "still on its way";
  EXPECT_TRUE(seat->IsWaitingToLeave());
  EXPECT_EQ(At(*customer), Front());

  ASSERT_TRUE(RunUntil([&] { return !walker; }, 15.0)) << "the walker reaches the exit and is gone";
  EXPECT_FALSE(seat->IsWaitingToLeave());
  EXPECT_EQ(parts.pile->TotalIncome(), kTableIncome) << "leaving the seat pays";
  EXPECT_TRUE(RunUntil([&] { return !customer; }, 5.0)) << "and he leaves through the exit in turn";
}

TEST_F(SeatTest, ADestroyedSeatDropsItsCustomersPendingSteps) {
  // Destroyed while he drinks, and between standing up and walking on.
  for (double drunk : {3.0, 6.5}) {
    SCOPED_TRACE(drunk);
    Seat();
    auto customer = Customer(Front().get());
    Deliver(coffee);
    Advance(drunk);
    const bool stoodUp = Triggered(*customer, "SitToStand");
    EXPECT_EQ(stoodUp, drunk > 6.0);
    Engine::Object::Destroy(table->gameObject());
    Advance(5.0);
    EXPECT_EQ(Triggered(*customer, "SitToStand"), stoodUp);
    EXPECT_TRUE(nextSlot->IsEmpty()) << "nobody sends him on";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    customer->TaskManager()->SetDespawnTask();
    Step(1);
  }
}

// ---- Reservation -----------------------------------------------------------------------------------

TEST_F(SeatTest, OnlyACleanUnreservedSeatTakesOrdinaryCustomersYetItAlwaysWritesItsFreeSlot) {
  struct Case {
    const char* name;
    bool dirty;
    bool reserved;
  };
  for (const Case& c : {Case{"free", false, false}, Case{"dirty", true, false}, Case{"reserved", false, true},
                        Case{"both", true, true}}) {
    SCOPED_TRACE(c.name);
    auto seat = Seat();
    if (c.dirty) ServeOne();
    IReservable& reservable = *seat;
    if (c.reserved) reservable.SetReserved();
    Engine::Ptr<ActorSlot> slot;
    EXPECT_EQ(seat->TryGetAvailableSlot(slot), !c.dirty && !c.reserved);
    EXPECT_EQ(slot, Front());
    Engine::Object::Destroy(table->gameObject());
    Step(1);
  }
}

TEST_F(SeatTest, AReservationShowsTheSignAndEndsWhenTheVisitorLeavesTheSeat) {
  auto seat = Seat();
  IReservable& reservable = *seat;
  std::vector<std::string> marks;
  reservable.OnReserved().Add([&] { marks.push_back("reserved"); });
  reservable.OnNotReserved().Add([&] { marks.push_back("free"); });
  EXPECT_EQ(reservable.ReservedPlace(), seat.get());
  EXPECT_TRUE(reservable.IsActive());
  EXPECT_FALSE(reservable.DisableVipReserve());
  reservable.ChangeReservedPlaceState(Core::ReservablePlaceState::Unavailable);
  EXPECT_EQ(reservable.ReservedPlaceState(), Core::ReservablePlaceState::Unavailable);

  reservable.SetReserved();
  EXPECT_TRUE(reservable.IsReserved());
  EXPECT_TRUE(signPart->activeSelf());
  EXPECT_EQ(marks, std::vector<std::string>{"reserved"});

  // The visitor is sent to the slot the seat wrote out, and is served as anyone.
  Engine::Ptr<ActorSlot> slot;
  seat->TryGetAvailableSlot(slot);
  auto visitor = Customer(slot.get());
  Deliver(coffee);
  Advance(6.0);
  EXPECT_TRUE(reservable.IsReserved()) << "held until he leaves the seat";
  Advance(1.2);
  ASSERT_EQ(At(*visitor), nextSlot);
  EXPECT_FALSE(reservable.IsReserved());
  EXPECT_EQ(marks, (std::vector<std::string>{"reserved", "free"}));
  Advance(1.0);
  EXPECT_FALSE(signPart->activeSelf());
  EXPECT_EQ(parts.pile->TotalIncome(), kTableIncome);
}

TEST_F(SeatTest, ASeatWithItsLineSwitchedOffIsNotActiveAndOffersNoSlot) {
  auto seat = Seat();
  parts.holder->SetEnabled(false);
  EXPECT_FALSE(static_cast<IReservable&>(*seat).IsActive());
  Engine::Ptr<ActorSlot> slot = Front();
  EXPECT_FALSE(seat->TryGetAvailableSlot(slot));
  EXPECT_FALSE(slot);
}

// ---- Table -----------------------------------------------------------------------------------------

TEST_F(SeatTest, ATableLookChangeBouncesOnlyASeatedCustomerAndANewBounceStartsWhereTheOldOneStood) {
  auto seat = Seat();
  seat->upgradeActorMoveOffset = Vector3(0, 1, 0);
  seat->upgradeActorScaleOffset = Vector3(0.5f);
  seat->upgradeActorMoveTime = 0.5f;
  seat->upgradeActorScaleTime = 0.5f;
  const int tweens = Engine::Tweening::DOTween::TotalPlayingTweens();
  table->onVisualChanged.Invoke(StyleType::Style_2);
  EXPECT_EQ(Engine::Tweening::DOTween::TotalPlayingTweens(), tweens) << "nobody seated: nothing moves";

  auto customer = Customer(Front().get());
  Advance(1.0);  // seated
  const Vector3 start = customer->transform()->localPosition();
  table->onVisualChanged.Invoke(StyleType::Style_2);
  Advance(0.25);
  const float halfway = customer->transform()->localPosition().y;
  EXPECT_NEAR(halfway, start.y + 0.5f, 0.05f);
  table->onVisualChanged.Invoke(StyleType::Style_3);
  EXPECT_FLOAT_EQ(customer->transform()->localPosition().y, halfway) << "the first bounce is dropped where it is";
  Advance(0.6);
  EXPECT_NEAR(customer->transform()->localPosition().y, halfway + 1.0f, 1e-4f);
  EXPECT_NEAR(customer->transform()->localScale().x, 1.0f + (halfway - start.y) * 0.5f + 0.5f, 1e-3f);
}

TEST_F(SeatTest, ATableBuiltDuringPlayAnnouncesRoomOnceAndOneBuiltAtLoadNever) {
  struct Case {
    const char* name;
    bool builtAtLoad;
    size_t rooms;
  };
  for (const Case& c : {Case{"built during play", false, 1}, Case{"built at load", true, 0}}) {
    SCOPED_TRACE(c.name);
    Seat();
    events.clear();
    if (c.builtAtLoad) table->OnBuildImmediately().Invoke(table.get());
    table->OnBuildComplete().Invoke(table.get());
    table->OnBuildComplete().Invoke(table.get());  // a later upgrade
    EXPECT_EQ(static_cast<size_t>(std::count(events.begin(), events.end(), "room")), c.rooms);
    Engine::Object::Destroy(table->gameObject());
    Step(1);
  }
}

TEST_F(SeatTest, ASickCustomerLosesTheItemOnTheTable) {
  auto seat = Seat();
  auto customer = Customer(Front().get());
  auto cup = Deliver(coffee);
  seat->PlaySickAnimation();
  EXPECT_TRUE(items->IsEmpty());
  EXPECT_FALSE(Engine::Pool::IsSpawned(cup->gameObject()));
  EXPECT_TRUE(Triggered(*customer, "Sick"));
}

}  // namespace
