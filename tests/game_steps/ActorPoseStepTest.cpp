/*
 * Runs the steps that seat, lay down, feed, attach and add effects to a customer, and checks when
 * each completes and what it leaves behind. A test builds a step, sets its fields, starts it with
 * Run and moves time with Advance; completedAt gathers one entry for each completion. The first
 * part is a table that puts many steps through one timing test, with and without a paused game.
 * The tests after it look at effects on item slots, parents, the navigation agent and particles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ServedCustomerFixture.h"
#include "engine/core/Pool.h"
#include "game/Core/Characters/Actors/Helpers/ActorVFXListener.h"
#include "game/Core/Interactable/InteractionBehavior/ActorEatWithItemWait_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ActorEat_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ActorVFXSourceCancel_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ActorVFXSource_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AgentNavmeshSwitcher_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AttachActor_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/DetachActor_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/LieTableActorLieToSit_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/LieTableActorSitToLie_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/LieTableActorSitToStand_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/LieTableActorStandToLie_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/LieTableActorStandToSit_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/SitChairActorStandToSit_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/SitChair_ActorSitToStand_InteractionBehavior.h"

using namespace Engine;
using namespace Core::Interactable::InteractionBehavior;

namespace {

// Puts a table and a chair on the root of the fixture's desk before each test. The base SetUp has
// to run first, because it provides the desk.
class ActorPoseStepTest : public StepKit::ServedCustomerFixture {
 public:
  void SetUp() override {
    ServedCustomerFixture::SetUp();
    table = desk.root->AddComponent<Core::Interactable::LieTable>();
    chair = desk.root->AddComponent<Core::Interactable::SitChair>();
  }
  // Makes a step, calls OnValidate on it and returns it as the base type, so that one table of
  // cases can hold steps of different classes.
  template <class T>
  Ptr<InteractionBehaviorBase> Seat(const std::string& name) {
    auto step = NewStep<T>(name);
    step->OnValidate();
    return Ptr<InteractionBehaviorBase>(step.get());
  }
  bool AgentOn() const { return customer->Mover()->IsNavMeshAgentEnabled(); }

  Ptr<Core::Interactable::LieTable> table;
  Ptr<Core::Interactable::SitChair> chair;
};

// ---- completion timings

enum class Clock { Inside, Game, Real };

// The step is built by a function because it needs a live fixture, and none exists yet when the
// cases are registered. The seconds play no part for a Clock::Inside case.
struct PoseCase {
  const char* name;
  std::function<Ptr<InteractionBehaviorBase>(ActorPoseStepTest&)> make;
  Clock clock;
  double seconds;
};

class PoseTimingTest : public ActorPoseStepTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(PoseTimingTest, CompletesAfterItsOwnTimeOnItsOwnClock) {
  const PoseCase& c = GetParam();
  auto step = c.make(*this);
  Run(*step);
  if (c.clock == Clock::Inside) {
    EXPECT_EQ(completedAt, std::vector<double>{0.0});
    return;
  }
  // A paused game holds the game-time ones only.
  Time::SetTimeScale(0.0f);
  // Longer than the step needs, so a step on real time must be done by now, while one on game time
  // has not moved at all.
  Advance(c.seconds + 0.1);
  Time::SetTimeScale(1.0f);
  EXPECT_EQ(completedAt.size(), c.clock == Clock::Real ? 1u : 0u);
  if (c.clock == Clock::Game) {
    // The pause used up none of the step's time, so the full wait is still ahead. For a step of
    // 1.1 s this stops at 1.05 s, and the 0.1 s below takes it to 1.15 s.
    Advance(c.seconds - 0.05);
    EXPECT_TRUE(completedAt.empty()) << "not before its time";
    Advance(0.1);
    EXPECT_EQ(completedAt.size(), 1u);
  }
}

// The name in each case becomes the end of the test's name, so it must be unique and made of
// letters and digits. The times are those the steps have with their default fields, apart from
// Eat, which sets its own.
INSTANTIATE_TEST_SUITE_P(
    Table, PoseTimingTest,
    ::testing::Values(
        PoseCase{"Attach", [](ActorPoseStepTest& f) { return Ptr<InteractionBehaviorBase>(f.NewStep<AttachActor_InteractionBehavior>("Attach").get()); },
                 Clock::Inside, 0.0},
        PoseCase{"Detach", [](ActorPoseStepTest& f) { return Ptr<InteractionBehaviorBase>(f.NewStep<DetachActor_InteractionBehavior>("Detach").get()); },
                 Clock::Inside, 0.0},
        PoseCase{"EffectsOn", [](ActorPoseStepTest& f) { return Ptr<InteractionBehaviorBase>(f.NewStep<ActorVFXSource_InteractionBehavior>("On").get()); },
                 Clock::Inside, 0.0},
        PoseCase{"EffectsOff",
                 [](ActorPoseStepTest& f) { return Ptr<InteractionBehaviorBase>(f.NewStep<ActorVFXSourceCancel_InteractionBehavior>("Off").get()); },
                 Clock::Inside, 0.0},
        PoseCase{"StandToLie", [](ActorPoseStepTest& f) { return f.Seat<LieTableActorStandToLie_InteractionBehavior>("Lie"); }, Clock::Real, 1.1},
        PoseCase{"LieToSit", [](ActorPoseStepTest& f) { return f.Seat<LieTableActorLieToSit_InteractionBehavior>("Sit"); }, Clock::Game, 1.1},
        PoseCase{"SitToLie", [](ActorPoseStepTest& f) { return f.Seat<LieTableActorSitToLie_InteractionBehavior>("Lie"); }, Clock::Game, 2.1},
        PoseCase{"TableStandToSit", [](ActorPoseStepTest& f) { return f.Seat<LieTableActorStandToSit_InteractionBehavior>("Sit"); }, Clock::Game,
                 1.1},
        PoseCase{"TableSitToStand", [](ActorPoseStepTest& f) { return f.Seat<LieTableActorSitToStand_InteractionBehavior>("Stand"); },
                 Clock::Game, 1.1},
        PoseCase{"ChairSit", [](ActorPoseStepTest& f) { return f.Seat<SitChairActorStandToSit_InteractionBehavior>("Sit"); }, Clock::Real, 1.1},
        PoseCase{"ChairStand", [](ActorPoseStepTest& f) { return f.Seat<SitChair_ActorSitToStand_InteractionBehavior>("Stand"); }, Clock::Real,
                 1.1},
        PoseCase{"AgentSwitch",
                 [](ActorPoseStepTest& f) { return Ptr<InteractionBehaviorBase>(f.NewStep<AgentNavmeshSwitcher_InteractionBehavior>("Agent").get()); },
                 Clock::Game, 0.1},
        PoseCase{"Eat",
                 [](ActorPoseStepTest& f) {
                   // Nothing is put in the holder for this case, so it times the wait itself:
                   // eating takes its time even with no item there.
                   auto s = f.NewStep<ActorEat_InteractionBehavior>("Eat");
                   s->itemsHolder = f.holder;
                   s->eatTime = 0.5f;
                   return Ptr<InteractionBehaviorBase>(s.get());
                 },
                 Clock::Game, 0.5}),
    [](const ::testing::TestParamInfo<PoseCase>& info) { return std::string(info.param.name); });

// ---- eating

TEST_F(ActorPoseStepTest, EatingReservesTheItemAndDespawnsItAfterTheEatingTime) {
  auto food = TestSupport::DropItem(*holder, soda);
  // Looked up while the item still lies in the holder; once it is eaten, the holder can no longer
  // lead from the item to its slot.
  auto* cell = holder->SlotOf(food.get());
  auto step = NewStep<ActorEat_InteractionBehavior>("Eat");
  step->itemsHolder = holder;
  step->mode = Core::Interactable::Enums::TransferMode::None;
  step->eatTime = 0.5f;
  Run(*step);
  // The slot is reserved as soon as eating starts, while the item stays in place until the eating
  // time is over: still there at 0.4 s of 0.5, gone at 0.6 s. The reservation must go with it, or
  // the empty slot would stay blocked.
  EXPECT_TRUE(cell->IsReserved());
  Advance(0.4);
  EXPECT_EQ(holder->ItemCount(), 1);
  Advance(0.2);
  EXPECT_EQ(completedAt.size(), 1u);
  EXPECT_TRUE(holder->IsEmpty());
  EXPECT_FALSE(cell->IsReserved());
  // Being out of the holder is not enough: the object must also have gone back to the pool.
  EXPECT_FALSE(Pool::IsSpawned(food->gameObject()));
}

TEST_F(ActorPoseStepTest, EatingFromTheCustomersHands) {
  auto food = TestSupport::DropItem(*hands, bun);
  auto step = NewStep<ActorEat_InteractionBehavior>("Eat");
  // The item is sought in the customer's hands, so no itemsHolder is set here.
  step->removeSource = Core::Interactable::Enums::RemoveItemSource::FromActor;
  step->mode = Core::Interactable::Enums::TransferMode::None;
  Run(*step);
  Advance(0.3);
  EXPECT_TRUE(hands->IsEmpty());
  EXPECT_EQ(completedAt.size(), 1u);
}

TEST_F(ActorPoseStepTest, NothingLandedToEatStillCompletesAfterTheEatingTime) {
  // The last argument leaves the item on its way: it already has a slot and adds to ItemCount, but
  // it has not landed and may not be eaten.
  auto flying = TestSupport::DropItem(*holder, soda, false);
  auto step = NewStep<ActorEat_InteractionBehavior>("Eat");
  step->itemsHolder = holder;
  step->eatTime = 0.3f;
  Run(*step);
  EXPECT_TRUE(log.Contains("finds no landed item"));
  EXPECT_FALSE(holder->SlotOf(flying.get())->IsReserved()) << "nothing absent is reserved";
  // 0.2 s is short of the 0.3 s eating time and 0.4 s is past it, so the step neither ends early
  // nor hangs for want of food.
  Advance(0.2);
  EXPECT_TRUE(completedAt.empty());
  Advance(0.2);
  EXPECT_EQ(completedAt.size(), 1u);
  EXPECT_EQ(holder->ItemCount(), 1) << "the item still on its way is left alone";
}

TEST_F(ActorPoseStepTest, WaitingToEatStartsOnlyWhenTheItemIsThere) {
  auto step = NewStep<ActorEatWithItemWait_InteractionBehavior>("Eat");
  step->itemsHolder = holder;
  step->mode = Core::Interactable::Enums::TransferMode::None;
  int starts = 0;
  step->OnStartInteraction.Add([&](InteractionBehaviorBase*) { ++starts; });
  Run(*step);
  // The step is active from the call on, but its start event is held back until an item has
  // landed. A listener on that event therefore hears of the eating, not of the waiting.
  EXPECT_TRUE(step->InteractionActive());
  EXPECT_EQ(starts, 0);
  Advance(0.5);
  EXPECT_EQ(starts, 0);
  TestSupport::DropItem(*holder, soda);
  // Time for the waiting step to notice the item. The eating time counts from the start that
  // follows, not from Run, which was 0.5 s earlier.
  Advance(0.25);
  EXPECT_EQ(starts, 1);
  Advance(0.2);
  EXPECT_EQ(completedAt.size(), 1u);
  EXPECT_TRUE(holder->IsEmpty());
}

// ---- attaching

TEST_F(ActorPoseStepTest, DetachingRestoresTheRememberedParentOnce) {
  auto socket = GameObject::Create("Socket");
  auto home = GameObject::Create("Home");
  // Gives the customer a parent before attaching, so that there is something to remember and go
  // back to.
  customer->transform()->SetParent(home->transform(), true);
  auto attach = NewStep<AttachActor_InteractionBehavior>("Attach");
  attach->socket = socket->transform();
  auto detach = NewStep<DetachActor_InteractionBehavior>("Detach");
  // The parent to return to is kept by the attach step, so the detach step needs a link to that
  // very step.
  detach->attachBehavior = attach;
  Run(*attach);
  EXPECT_EQ(customer->transform()->parent(), socket->transform());
  Run(*detach);
  EXPECT_EQ(customer->transform()->parent(), home->transform());
  // Moved to the socket by hand and not by the attach step, so no parent is stored. The first
  // detach used up the stored one, and the second must not send the customer Home again.
  customer->transform()->SetParent(socket->transform(), true);
  Run(*detach);
  EXPECT_EQ(customer->transform()->parent(), nullptr) << "nothing remembered: the top of the scene";
}

// ---- chairs and agents

TEST_F(ActorPoseStepTest, StandingUpSwitchesTheAgentOnOnlyAtTheEnd) {
  auto sit = Seat<SitChairActorStandToSit_InteractionBehavior>("Sit");
  Run(*sit);
  // Sitting down turns the agent off inside the start of the step, with no time passed.
  EXPECT_FALSE(AgentOn());
  auto stand = Seat<SitChair_ActorSitToStand_InteractionBehavior>("Stand");
  Run(*stand);
  // The stand-up takes 1.1 s: the agent is still off at 1.0 s and on by 1.2 s. Turned on sooner,
  // it could move the customer in the middle of the pose.
  Advance(1.0);
  EXPECT_FALSE(AgentOn());
  Advance(0.2);
  EXPECT_TRUE(AgentOn());
}

// ---- effects

TEST_F(ActorPoseStepTest, EffectChannelsReachTheCustomersListener) {
  auto fx = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
  auto listener = customer->gameObject()->AddComponent<Core::Characters::Actors::Helpers::ActorVFXListener>();
  listener->listeners.push_back({{2}, fx});
  auto on = NewStep<ActorVFXSource_InteractionBehavior>("On");
  // The mask 3 is the bits 1 and 2, so it shares the bit 2 with the listener; the two values need
  // not be equal. The cancelling step below uses just that bit.
  on->channelMask.Value = 3;
  Run(*on);
  EXPECT_TRUE(fx->isPlaying());
  auto off = NewStep<ActorVFXSourceCancel_InteractionBehavior>("Off");
  off->channelMask.Value = 2;
  Run(*off);
  // Looks at the emission, which is what the cancel has to end; particles already in the air are
  // not part of this check.
  EXPECT_FALSE(fx->isEmitting());
}

}  // namespace
