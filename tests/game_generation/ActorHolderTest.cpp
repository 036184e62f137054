/*
 * Checks how a line of three slots hands places to actors, mostly by comparing the exact order of
 * the events raised. The fixture writes each holder event and each slot's clear event into one
 * list of strings, and the tests empty that list before the step they want to observe. Actors take
 * slots either directly through Reserve or by a walking task, which reserves at once and raises
 * the enter event only on arrival. Slot 0 is the front, and only its arrivals and departures raise
 * the additional first-actor events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "test_support/WorldFixture.h"

using Core::Characters::Actors::Actor;
using Core::Characters::Actors::ActorMover;
using Core::Characters::Actors::ActorTaskManager;
using Core::Interactions::ActorHolder;
using Core::Interactions::ActorSlot;

namespace {

class ActorHolderTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto root = Engine::GameObject::Create("Queue");
    // Slots stand 2 apart along x and are parented before the holder is added, so its search of
    // the children can find them.
    for (int i = 0; i < 3; ++i) {
      auto go = Engine::GameObject::Create("Slot" + std::to_string(i));
      go->transform()->SetParent(root->transform());
      go->transform()->SetPosition({2.0f * static_cast<float>(i), 0, 0});
      slot.push_back(go->AddComponent<ActorSlot>().get());
    }
    holder = root->AddComponent<ActorHolder>().get();
    holder->OnFirstActorEnter.Add([this](Actor* a) { Note("firstEnter", a); });
    holder->OnFirstActorLeft.Add([this](Actor* a) { Note("firstLeft", a); });
    holder->OnActorEnter.Add([this](Actor* a) { Note("enter", a); });
    holder->OnActorLeft.Add([this](Actor* a) { Note("left", a); });
    holder->OnActorReserve.Add([this](ActorSlot* s, Actor* a) { Note("reserve" + s->gameObject()->name(), a); });
    // Clearing is reported by the slots and not by the holder, so each slot needs its own
    // subscription to show in the common list.
    for (auto* s : slot) s->OnActorClear.Add([this](ActorSlot* s, Actor* a) { Note("clear" + s->gameObject()->name(), a); });
  }

  // The task manager and mover go on before Actor, so both are already on the object when the
  // actor is added.
  Actor* MakeActor(const std::string& name, Engine::Vector3 at) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<ActorTaskManager>();
    go->AddComponent<ActorMover>();
    return go->AddComponent<Actor>().get();
  }
  // Some slots are held or cleared without an actor; those events are written with "none".
  void Note(const std::string& what, Actor* a) { events.push_back(what + ":" + (a ? a->gameObject()->name() : "none")); }
  bool WalkUntil(std::function<bool()> done) { return RunUntil(std::move(done), 10.0); }

  std::vector<ActorSlot*> slot;
  ActorHolder* holder = nullptr;
  std::vector<std::string> events;
};

TEST_F(ActorHolderTest, SlotsAreFoundInHierarchyOrder) {
  ASSERT_EQ(holder->Slots().size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(holder->Slots()[i].get(), slot[i]);
  EXPECT_EQ(holder->GetEmptySlot().get(), slot[0]);
}

TEST_F(ActorHolderTest, MoveQueueClosesTheLineTowardsTheFront) {
  Actor* a = MakeActor("A", {2, 0, 5});
  Actor* b = MakeActor("B", {4, 0, 5});
  a->TaskManager()->SetDestinationTask(slot[1], false, nullptr);
  b->TaskManager()->SetDestinationTask(slot[2], false, nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"reserveSlot1:A", "reserveSlot2:B"}));
  // Two reservations plus two arrivals make four events. Neither slot is the front, so no
  // firstEnter is counted.
  ASSERT_TRUE(WalkUntil([&] { return events.size() == 4; }));
  events.clear();

  holder->MoveQueue();
  // Each leaves its old slot before taking the next, so no slot is ever held twice.
  EXPECT_EQ(events, (std::vector<std::string>{"clearSlot1:A", "left:A", "reserveSlot0:A", "clearSlot2:B", "left:B",
                                              "reserveSlot1:B"}));
  events.clear();
  // Three events are awaited because reaching slot 0 raises both firstEnter and enter. The
  // condition asks for exactly three, so an additional event in the same step would make the wait
  // run out.
  ASSERT_TRUE(WalkUntil([&] { return events.size() == 3; }));
  EXPECT_EQ(events, (std::vector<std::string>{"firstEnter:A", "enter:A", "enter:B"}));
  EXPECT_EQ(slot[0]->Actor(), a);
  EXPECT_EQ(slot[1]->Actor(), b);
  EXPECT_EQ(holder->AvailableSlots().size(), 1u);
  EXPECT_EQ(holder->GetEmptySlot().get(), slot[2]);
}

TEST_F(ActorHolderTest, ACustomerDestroyedInTheLineIsPassedOverWhenTheLineMovesOn) {
  Actor* a = MakeActor("A", {2, 0, 5});
  Actor* b = MakeActor("B", {4, 0, 5});
  a->TaskManager()->SetDestinationTask(slot[1], false, nullptr);
  b->TaskManager()->SetDestinationTask(slot[2], false, nullptr);
  ASSERT_TRUE(WalkUntil([&] { return events.size() == 4; }));
  // Destroyed, its memory freed at the frame's end, while its slot still names it.
  Engine::Object::Destroy(a->gameObject());
  // Lets the frame end, after which the slot refers to an actor that no longer exists.
  Step(2);
  events.clear();

  holder->FetchLineAhead();
  holder->MoveQueue();
  // Nothing is raised for the destroyed actor. B moves up one place, from slot 2 to slot 1,
  // although slot 0 is free as well.
  EXPECT_EQ(events, (std::vector<std::string>{"clearSlot2:B", "left:B", "reserveSlot1:B"}));
  EXPECT_EQ(slot[1]->Actor(), b);
}

TEST_F(ActorHolderTest, FrontDepartureRaisesFrontEventFirstWithActorAlreadyCleared) {
  Actor* a = MakeActor("A", {0, 0, 0});
  slot[0]->Reserve(a);
  // Starts as the actor itself, so a null at the end can only have been read by the handler while
  // the event was running.
  Actor* seenDuringLeft = a;
  slot[0]->OnActorLeft.Add([&](Actor*) { seenDuringLeft = slot[0]->Actor(); });
  events.clear();
  slot[0]->LeaveSlot();
  EXPECT_EQ(events, (std::vector<std::string>{"clearSlot0:A", "firstLeft:A", "left:A"}));
  EXPECT_EQ(seenDuringLeft, nullptr);
  // The current actor is cleared before the events go out, but the slot still remembers who was
  // there last.
  EXPECT_EQ(slot[0]->lastActor.get(), a);
  EXPECT_TRUE(slot[0]->IsEmpty());
}

TEST_F(ActorHolderTest, ManualReservationsAndActorlessReservations) {
  Actor* a = MakeActor("A", {0, 0, 0});
  // Both forms hold the slot without an actor, so only slot 1 remains available.
  slot[0]->Reserve();
  slot[2]->Reserve(nullptr);
  EXPECT_EQ(holder->GetEmptySlot().get(), slot[1]);
  EXPECT_EQ(holder->AvailableSlotsCount(), 1);
  EXPECT_EQ(slot[2]->Actor(), nullptr);
  const auto actors = holder->GetActorsList();
  // The list has one entry for each taken slot, null where no actor stands, and leaves out the
  // free slot. Callers must therefore test the entries.
  ASSERT_EQ(actors.size(), 2u);
  EXPECT_FALSE(actors[0]);
  EXPECT_FALSE(actors[1]);

  slot[1]->Reserve(a);
  // Unreserve does not free a slot that an actor holds. All three slots are now taken, and the
  // search for an empty one fails.
  slot[1]->Unreserve();
  EXPECT_FALSE(slot[1]->IsEmpty());
  Engine::Ptr<ActorSlot> none;
  EXPECT_FALSE(holder->TryGetEmptySlot(none));
}

TEST_F(ActorHolderTest, LeavingWithoutActorLogsAndStillFrees) {
  slot[1]->Reserve(nullptr);
  events.clear();
  // The missing actor is logged with the slot's name and object, yet the slot is still freed and
  // both events are raised with a null actor, so handlers must accept null.
  slot[1]->LeaveSlot();
  ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  EXPECT_EQ(log.entries().back().text, "Something went wrong in slot: Slot1. Actor is null");
  EXPECT_EQ(log.entries().back().context.get(), slot[1]->gameObject());
  EXPECT_EQ(events, (std::vector<std::string>{"clearSlot1:none", "left:none"}));
  EXPECT_TRUE(slot[1]->IsEmpty());
}

TEST_F(ActorHolderTest, RetargetedWalkFreesTheOldSlotAndNeverEntersIt) {
  Actor* a = MakeActor("A", {0, 0, 8});
  a->TaskManager()->SetDestinationTask(slot[0], false, nullptr);
  // The new target releases slot 0 before slot 2 is reserved. The front and left events are raised
  // although A never arrived, so a left event does not prove an earlier enter.
  a->TaskManager()->SetDestinationTask(slot[2], true, nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"reserveSlot0:A", "clearSlot0:A", "firstLeft:A", "left:A",
                                              "reserveSlot2:A"}));
  int callbacks = 0;
  // A task without a slot is refused with a warning: the walk to slot 2 goes on, and the callback
  // given here is never run, as the count of 0 below shows.
  a->TaskManager()->SetDestinationTask(nullptr, false, [&] { ++callbacks; });  // no slot: keeps walking
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "without a slot"));
  events.clear();
  ASSERT_TRUE(WalkUntil([&] { return !events.empty(); }));
  EXPECT_EQ(events, (std::vector<std::string>{"enter:A"}));
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(a->Mover()->IsNavMeshAgentEnabled());
  EXPECT_TRUE(slot[0]->IsEmpty());
}

}  // namespace
