/*
 * Runs the steps that route customers, switch areas and wait for room or visitors in a small
 * world: a desk with two slots, one next place with a single slot, and a despawn place as the
 * exit. Steps hang under the desk unless a test names another parent, and their completions raise
 * one shared counter. A table first checks when each kind completes; the later tests check what a
 * step changes. Some steps work in pairs: one finds and reserves a slot, and the leaving step
 * takes it over to send the customer there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "StepKit.h"
#include "engine/core/Core.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractionBehavior/ActorLeave_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ActorSlotReserve_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AreaHide_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AreaInteractionEnabled_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AreaShow_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ChangeNextPlaceFlag_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ChangeWorkActorHolderInputFilter_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GetNextPlace_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/MoveQueue_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NextPlace_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/RemoveActorFromActorHolder_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/SetLastInteractedCharacter_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/SetWorkProduceMachine_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/WaitForCharacterEnterInArea_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/WaitItemInteractorInArea_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/WaitToNextPlacesIsFree_InteractionBehavior.h"
#include "game/Core/Interactable/ProduceMachine.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using namespace Core::Interactable::InteractionBehavior;
using Core::Characters::Actors::Actor;
using Core::Interactable::ChainedInteractablePlace;
using Core::Interactable::DespawnPlace;
using Core::Interactable::InteractablePlace;
using Core::Interactions::ActorSlot;
using Core::Interactions::InteractableArea;
using StepKit::Carrier;
using TestSupport::PlaceParts;

namespace {

class RoutingStepTest : public TestSupport::WorldTest {
 protected:
  // Next has a single slot, so reserving it is enough to leave the desk with nowhere to send a
  // customer. The exit is linked as despawnPlace and not listed in nextPlaces, which lets a test
  // tell a slot chosen through another step from one found through the desk.
  void SetUp() override {
    WorldTest::SetUp();
    desk = TestSupport::BuildPlace<InteractablePlace>({.name = "Desk", .at = Vector3(0, 0, 0), .slots = 2});
    next = TestSupport::BuildPlace<InteractablePlace>({.name = "Next", .at = Vector3(5, 0, 0), .slots = 1, .areaAndPile = false});
    exit = TestSupport::BuildPlace<DespawnPlace>({.name = "Exit", .at = Vector3(10, 0, 0), .slots = 2, .areaAndPile = false});
    desk.place->nextPlaces = {next.place};
    desk.place->despawnPlace = exit.As<DespawnPlace>();
    TestSupport::WirePlace(desk);
  }

  // The parent decides which place a step works on, because OnValidate looks it up from where the
  // step hangs. OnValidate and Init are left to the test, since fields often have to be set before
  // them.
  template <class T>
  Ptr<T> NewStep(const std::string& name, Transform* parent = nullptr) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parent ? parent : desk.root->transform(), false);
    auto step = go->template AddComponent<T>();
    step->OnCompleteInteraction.Add([this](InteractionBehaviorBase*) { ++completions; });
    return step;
  }
  // Starts the customer half a unit in front of the slot and gives the walk two frames. The
  // arrival is not checked here; a test that needs proof of it has to assert it.
  Ptr<Actor> Arrive(ActorSlot* slot) {
    auto actor = TestSupport::NewCustomer("Customer" + std::to_string(++customers),
                                          slot->transform()->position() + Vector3(0, 0, -0.5f));
    TestSupport::SendTo(*actor, slot);
    Step(2);
    return actor;
  }
  // The area is a root object at first. A step that looks for an area below itself in OnValidate
  // finds this one after the test has parented it there.
  Ptr<InteractableArea> NewArea(const std::string& name) {
    auto area = GameObject::Create(name)->AddComponent<InteractableArea>();
    area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = Core::Characters::CharacterType::Player;
    return area;
  }
  Ptr<Carrier> NewCarrier() {
    auto carrier = GameObject::Create("Hero")->AddComponent<Carrier>();
    carrier->stack = TestSupport::BuildItemHolder("Hero Stack", 2, carrier->transform());
    return carrier;
  }

  // Compares the whole text of an entry, so a test can tell a message logged once from one
  // repeated every frame.
  int Logged(const std::string& text) const {
    return static_cast<int>(std::count_if(log.entries().begin(), log.entries().end(),
                                          [&](const LogEntry& e) { return e.text == text; }));
  }

  PlaceParts desk, next, exit;
  // Shared by the steps of a test: two steps that complete once each give 2.
  int completions = 0;
  int customers = 0;
};

// ---- Completion timings --------------------------------------------------------------------

enum class Completes { InsideStart, After0_01Game, After0_01Real, After0_1Game };

struct TimingCase {
  std::string kind;
  Completes when;
};

class RoutingTimingTest : public RoutingStepTest, public ::testing::WithParamInterface<TimingCase> {
 protected:
  // Several kinds get no target, such as the slot to reserve or the machine to switch, so they
  // must complete even without one. A name that matches no branch falls through to
  // SetLastInteractedCharacter, so a new table row needs its own branch here.
  Ptr<InteractionBehaviorBase> Make(const std::string& kind) {
    auto area = NewArea("Area");
    if (kind == "NextPlace") return NewStep<NextPlace_InteractionBehavior>(kind);
    if (kind == "ActorLeave") {
      auto s = NewStep<ActorLeave_InteractionBehavior>(kind);
      s->OnValidate();
      return s;
    }
    if (kind == "ActorSlotReserve") return NewStep<ActorSlotReserve_InteractionBehavior>(kind);
    if (kind == "RemoveActorFromActorHolder") return NewStep<RemoveActorFromActorHolder_InteractionBehavior>(kind);
    if (kind == "ChangeWorkActorHolderInputFilter") return NewStep<ChangeWorkActorHolderInputFilter_InteractionBehavior>(kind);
    if (kind == "SetWorkProduceMachine") return NewStep<SetWorkProduceMachine_InteractionBehavior>(kind);
    if (kind == "ChangeNextPlaceFlag") return NewStep<ChangeNextPlaceFlag_InteractionBehavior>(kind);
    if (kind == "MoveQueue") {
      auto s = NewStep<MoveQueue_InteractionBehavior>(kind);
      s->targetActorHolder = desk.holder;
      return s;
    }
    if (kind == "AreaInteractionEnabled") {
      auto s = NewStep<AreaInteractionEnabled_InteractionBehavior>(kind);
      s->interactableArea = area;
      return s;
    }
    if (kind == "AreaHide") {
      auto s = NewStep<AreaHide_InteractionBehavior>(kind);
      s->interactableArea = area;
      return s;
    }
    if (kind == "AreaShow") {
      auto s = NewStep<AreaShow_InteractionBehavior>(kind);
      s->interactableArea = area;
      return s;
    }
    auto s = NewStep<SetLastInteractedCharacter_InteractionBehavior>(kind);
    s->getCharacterArea = area;
    return s;
  }
};

// The step starts with game time frozen while 0.2 s go by, so a completion in that stretch comes
// from the start itself or from a real-time delay. Then game time runs for half the delay and for
// a whole one more. For 0.1 s that means nothing at 0.05 s and a completion by 0.15 s.
TEST_P(RoutingTimingTest, CompletesAtItsOwnTime) {
  const TimingCase c = GetParam();
  auto step = Make(c.kind);
  step->Init();
  const bool realTime = c.when == Completes::After0_01Real;
  // Game-time delays stand still at a time scale of 0; real-time ones go on.
  Time::SetTimeScale(0.0f);
  step->DoNeedInteraction();
  // The counter is read at several moments because by the end it is 1 for every kind and no longer
  // shows when it rose.
  const int atStart = completions;
  Advance(0.2);
  const int stillTime = completions;
  Time::SetTimeScale(1.0f);
  const float delay = c.when == Completes::After0_1Game ? 0.1f : 0.01f;
  Advance(delay * 0.5);
  // Half of 0.01 s is less than a frame: only the longer delay can be seen running.
  const int beforeDelay = c.when == Completes::After0_1Game ? completions : 0;
  Advance(delay);
  switch (c.when) {
    case Completes::InsideStart:
      EXPECT_EQ(1, atStart);
      break;
    case Completes::After0_01Real:
      EXPECT_EQ(0, atStart);
      EXPECT_EQ(1, stillTime);
      break;
    case Completes::After0_01Game:
    case Completes::After0_1Game:
      // A 1 here would mean that the delay ran on real time.
      EXPECT_EQ(0, stillTime);
      EXPECT_EQ(0, beforeDelay);
      break;
  }
  // Checked for every kind after the last wait, so a step that completes early and then again
  // after its delay fails too.
  EXPECT_EQ(1, completions) << c.kind << (realTime ? " (real time)" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RoutingTimingTest,
    ::testing::Values(TimingCase{"NextPlace", Completes::InsideStart}, TimingCase{"ActorLeave", Completes::InsideStart},
                      TimingCase{"ActorSlotReserve", Completes::InsideStart},
                      TimingCase{"RemoveActorFromActorHolder", Completes::InsideStart},
                      TimingCase{"ChangeWorkActorHolderInputFilter", Completes::InsideStart},
                      TimingCase{"SetWorkProduceMachine", Completes::InsideStart},
                      TimingCase{"ChangeNextPlaceFlag", Completes::After0_01Game},
                      TimingCase{"MoveQueue", Completes::After0_01Game},
                      TimingCase{"AreaInteractionEnabled", Completes::After0_01Game},
                      TimingCase{"AreaHide", Completes::After0_01Real}, TimingCase{"AreaShow", Completes::After0_01Real},
                      TimingCase{"SetLastInteractedCharacter", Completes::After0_1Game}),
    [](const auto& info) { return info.param.kind; });

// ---- Finding and reserving a next slot -----------------------------------------------------

TEST_F(RoutingStepTest, FindsAndReservesANextSlotReadOnce) {
  // The nextPlace field can be looked at repeatedly, while NextPlace() hands the slot over and
  // clears it, so the second call gives null. Two readers of one step would therefore not both get
  // the slot.
  auto get = NewStep<GetNextPlace_InteractionBehavior>("Get");
  get->Init();
  get->DoNeedInteraction();
  EXPECT_EQ(1, completions);
  ASSERT_TRUE(get->nextPlace);
  EXPECT_EQ(next.slots[0].get(), get->nextPlace.get());
  EXPECT_FALSE(next.slots[0]->IsEmpty());  // held for the customer sent there later
  EXPECT_EQ(next.slots[0].get(), get->NextPlace().get());
  EXPECT_EQ(nullptr, get->NextPlace().get());
}

// Reservation is on by default, as the test above relies on. Without it the slot still counts as
// empty, so another customer could take it first.
TEST_F(RoutingStepTest, WithoutReservationTheFoundSlotStaysFree) {
  auto get = NewStep<GetNextPlace_InteractionBehavior>("Get");
  get->isReserve = false;
  get->Init();
  get->DoNeedInteraction();
  EXPECT_TRUE(next.slots[0]->IsEmpty());
}

// The choosing step is not started here; the getter reads its list of places. The exit is not
// among the desk's own next places, so a slot there proves which source was used. The test
// compares the holder and not a slot, because the exit has two and either will do.
TEST_F(RoutingStepTest, TheSlotCanComeFromANextPlaceStep) {
  auto choose = NewStep<NextPlace_InteractionBehavior>("Choose");
  choose->nextPlaces = {exit.place};
  auto get = NewStep<GetNextPlace_InteractionBehavior>("Get");
  get->nextPlaceSource = GetNextPlace_InteractionBehavior::NextPlaceSource::NextPlace_InteractionBehavior;
  get->nextPlaceInteractionBehavior = choose;
  EXPECT_FALSE(get->IsNextPlaceSourceInteractablePlace());
  get->Init();
  get->DoNeedInteraction();
  ASSERT_TRUE(get->nextPlace);
  EXPECT_EQ(exit.holder.get(), get->nextPlace->transform()->parent()->gameObject()->GetComponent<Core::Interactions::ActorHolder>().get());
}

// Without a free slot the step used to stay incomplete for good; it now looks again every frame.
TEST_F(RoutingStepTest, WithoutAFreeSlotItLogsOnceAndCompletesWhenOneFrees) {
  // Taking the single next slot makes the search fail. The start logs once, about thirty further
  // frames add no entry, and one frame after Unreserve the step completes with the slot. The half
  // second at the end shows that it does not complete again.
  next.slots[0]->Reserve();
  auto get = NewStep<GetNextPlace_InteractionBehavior>("Get");
  get->Init();
  get->DoNeedInteraction();
  EXPECT_EQ(0, completions);
  EXPECT_EQ(1, Logged("Oops...Something went wrong! Next Place is NullReference"));
  Advance(0.5);
  EXPECT_EQ(0, completions);
  EXPECT_EQ(1, Logged("Oops...Something went wrong! Next Place is NullReference"));
  next.slots[0]->Unreserve();
  Step();
  EXPECT_EQ(1, completions);
  EXPECT_EQ(next.slots[0].get(), get->NextPlace().get());
  Advance(0.5);
  EXPECT_EQ(1, completions);
}

// CompleteImmediately accounts for the one completion and has to end the search as well. If the
// search went on, the slot freed afterwards would be reserved with no customer coming for it, and
// a second completion would be counted.
TEST_F(RoutingStepTest, TheLookingStopsWhenTheOwnerFinishesTheStepAnotherWay) {
  next.slots[0]->Reserve();
  auto get = NewStep<GetNextPlace_InteractionBehavior>("Get");
  get->Init();
  get->DoNeedInteraction();
  get->CompleteImmediately();
  next.slots[0]->Unreserve();
  Advance(0.2);
  EXPECT_EQ(1, completions);
  EXPECT_TRUE(next.slots[0]->IsEmpty());
}

// ---- Leaving -------------------------------------------------------------------------------

TEST_F(RoutingStepTest, LeavingToTheFoundSlotConsumesIt) {
  auto customer = Arrive(desk.slots[0].get());
  ASSERT_EQ(customer.get(), desk.place->CurrentActor());
  auto get = NewStep<GetNextPlace_InteractionBehavior>("Get");
  auto leave = NewStep<ActorLeave_InteractionBehavior>("Leave");
  leave->OnValidate();
  EXPECT_EQ(desk.place.get(), leave->workPlace.get());
  leave->useGetter = true;
  leave->getter = get;
  get->Init();
  leave->Init();
  // The getter must have its slot before the leaving step starts, since that step reads it inside
  // its own start. Both complete without waiting for the walk, so the count is 2 at once, while
  // the arrival is given up to 1 s.
  get->DoNeedInteraction();
  leave->DoNeedInteraction();
  EXPECT_EQ(2, completions);
  EXPECT_EQ(nullptr, get->NextPlace().get());
  EXPECT_TRUE(RunUntil([&] { return next.slots[0]->Actor() == customer.get(); }, 1.0));
}

TEST_F(RoutingStepTest, AListenerCanReplaceTheLeaveAction) {
  auto customer = Arrive(desk.slots[0].get());
  auto leave = NewStep<ActorLeave_InteractionBehavior>("Leave");
  leave->OnValidate();
  int stays = 0;
  // The replacement is set from inside the start event, so the step has to notify its listeners
  // before it runs its leave action. The customer still being on the desk slot afterwards shows
  // that the usual action did not run as well.
  leave->OnStartInteraction.Add([&](InteractionBehaviorBase*) { leave->SetLeaveAction([&] { ++stays; }); });
  leave->Init();
  leave->DoNeedInteraction();
  EXPECT_EQ(1, stays);
  Advance(0.5);
  EXPECT_EQ(customer.get(), desk.slots[0]->Actor());
}

// The flag step completes after 0.01 s but changes the place inside its start, so the leaving step
// can follow directly. As the desk keeps its customer, the leaving step must not call NextPlace():
// that would clear the found slot although nobody goes to it.
TEST_F(RoutingStepTest, APlaceThatKeepsItsCustomerLeavesTheFoundSlotUnread) {
  Arrive(desk.slots[0].get());
  auto get = NewStep<GetNextPlace_InteractionBehavior>("Get");
  auto flag = NewStep<ChangeNextPlaceFlag_InteractionBehavior>("Hold");
  flag->isSendToNextPlace = false;
  auto leave = NewStep<ActorLeave_InteractionBehavior>("Leave");
  leave->OnValidate();
  leave->useGetter = true;
  leave->getter = get;
  get->Init();
  flag->Init();
  leave->Init();
  get->DoNeedInteraction();
  flag->DoNeedInteraction();
  EXPECT_FALSE(desk.place->isSendToNextPlace);
  leave->DoNeedInteraction();
  EXPECT_EQ(next.slots[0].get(), get->NextPlace().get());
}

TEST_F(RoutingStepTest, ANextPlaceStepSendsTheCurrentCustomerOn) {
  auto customer = Arrive(desk.slots[0].get());
  auto choose = NewStep<NextPlace_InteractionBehavior>("Choose");
  choose->nextPlaces = {exit.place};
  choose->Init();
  choose->DoNeedInteraction();
  EXPECT_EQ(1, completions);
  // Two outcomes count as arrival: a taken slot at the exit, or a customer that no longer exists
  // because the despawn place has already removed it.
  EXPECT_TRUE(RunUntil([&] { return !customer || exit.holder->AvailableSlotsCount() < 2; }, 1.0));
}

// ---- Slots and queues ----------------------------------------------------------------------

TEST_F(RoutingStepTest, AReserveStepSetsAndClearsTheManualReservation) {
  // One step is started twice with the flag turned round, so isReserve has to be read at each
  // start and not once. The step works here without Init.
  auto reserve = NewStep<ActorSlotReserve_InteractionBehavior>("Reserve");
  reserve->targetSlot = next.slots[0];
  reserve->isReserve = true;
  reserve->DoNeedInteraction();
  EXPECT_TRUE(next.slots[0]->IsReservedManual());
  reserve->isReserve = false;
  reserve->DoNeedInteraction();
  EXPECT_FALSE(next.slots[0]->IsReservedManual());
}

// Taking the customer off its slot must not give it a new destination, so its position is compared
// exactly after half a second.
TEST_F(RoutingStepTest, RemovingFromTheQueueFreesTheSlotWhileTheCustomerStays) {
  auto customer = Arrive(desk.slots[0].get());
  const Vector3 where = customer->transform()->position();
  auto remove = NewStep<RemoveActorFromActorHolder_InteractionBehavior>("Remove");
  remove->Init();
  remove->DoNeedInteraction();
  EXPECT_EQ(nullptr, desk.slots[0]->Actor());
  Advance(0.5);
  EXPECT_EQ(where, customer->transform()->position());
}

// The customer stands in the second slot and the front one is empty, so there is a gap for the
// queue to close. The walk takes some frames, hence the wait of up to 1 s.
TEST_F(RoutingStepTest, MovingTheQueueSendsTheSecondCustomerToTheFront) {
  auto second = Arrive(desk.slots[1].get());
  auto move = NewStep<MoveQueue_InteractionBehavior>("Move");
  move->targetActorHolder = desk.holder;
  move->DoNeedInteraction();
  EXPECT_TRUE(RunUntil([&] { return desk.slots[0]->Actor() == second.get(); }, 1.0));
}

// ---- What the served character may carry ---------------------------------------------------

TEST_F(RoutingStepTest, TheGeneratorsKindReplacesTheServedCharactersFilterIgnoringTheList) {
  ItemData soda, bun;
  soda.type = ItemType::HotDog;
  bun.type = ItemType::Bread;
  Core::Generation::ItemData_WeightedGenerator generator;
  // A single entry makes the weighted draw certain, so the expected kind does not depend on
  // chance. The list given to the filter step holds a different kind, which shows which of the two
  // sources was used.
  generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&soda), 1.0f);
  auto generate = NewStep<GenerateItem_InteractionBehavior>("Draw");
  generate->itemType_WeightedGenerator = &generator;
  generate->Init();
  auto hero = NewCarrier();
  auto change = NewStep<ChangeWorkActorHolderInputFilter_InteractionBehavior>("Filter");
  change->changeItem = generate;
  change->changeItemListData = {&bun};
  change->SetContext(InteractionBehaviorContext(hero.get()));
  change->DoNeedInteraction();
  EXPECT_EQ(std::vector<ItemType>{ItemType::HotDog}, hero->stack->InputItemsFilter());
  // Now the list counts, in its own order, and it replaces the earlier filter: HotDog alone
  // becomes Bread, HotDog. Adding to the old filter would have left HotDog in front.
  change->isUseGenerateItemBehavior = false;
  change->changeItemListData = {&bun, &soda};
  change->DoNeedInteraction();
  EXPECT_EQ((std::vector<ItemType>{ItemType::Bread, ItemType::HotDog}), hero->stack->InputItemsFilter());
}

// The worker has to be in the area before the step starts. The credit takes effect inside the
// start, although completion follows 0.1 s later, so income can be added straight away: 100 times
// the worker's factor of 2.0 gives the 200 in the pile.
TEST_F(RoutingStepTest, TheFirstCharacterInTheAreaIsCreditedWithThePayment) {
  auto chair = TestSupport::BuildPlace<ChainedInteractablePlace>({.name = "Chair", .at = Vector3(0, 0, 20), .slots = 1});
  auto credit = NewStep<SetLastInteractedCharacter_InteractionBehavior>("Credit", chair.root->transform());
  credit->OnValidate();
  EXPECT_EQ(chair.place.get(), credit->workPlace.get());
  credit->getCharacterArea = NewArea("Counter Area");
  auto worker = GameObject::Create("Hero")->AddComponent<TestSupport::TestWorker>();
  worker->income = 2.0f;
  credit->getCharacterArea->Interact(worker.get());
  credit->DoNeedInteraction();
  chair.As<ChainedInteractablePlace>()->AddIncome(uint64_t{100});
  EXPECT_EQ(200u, chair.pile->TotalIncome());
}

// The machine is switched inside the start, with no Init and no frame in between.
TEST_F(RoutingStepTest, AMachineStepSwitchesItsMachine) {
  auto machine = GameObject::Create("Oven")->AddComponent<Core::Interactable::ProduceMachine>();
  auto on = NewStep<SetWorkProduceMachine_InteractionBehavior>("On");
  on->produceMachine = machine;
  on->isWork = true;
  on->DoNeedInteraction();
  EXPECT_TRUE(machine->IsWork());
}

// ---- Waiting -------------------------------------------------------------------------------

TEST_F(RoutingStepTest, WaitingForRoomCompletesInsideItsStartWhenThereIsRoom) {
  // Next has its slot free, so the step has nothing to wait for and must leave the bar hidden and
  // not red.
  auto wait = NewStep<WaitToNextPlacesIsFree_InteractionBehavior>("Room");
  wait->progressBar = TestSupport::BuildBar({.name = "Room Bar", .parent = wait->transform(), .redHidden = true});
  wait->Init();
  wait->DoNeedInteraction();
  EXPECT_EQ(1, completions);
  EXPECT_FALSE(wait->progressBar->IsShown());
  EXPECT_FALSE(wait->progressBar->IsRed());
}

TEST_F(RoutingStepTest, WaitingForRoomShowsTheRedBarAndMessageOnlyWhileWaiting) {
  next.slots[0]->Reserve();
  auto wait = NewStep<WaitToNextPlacesIsFree_InteractionBehavior>("Room");
  // The bar and the message are placed below the step but not assigned to it, so OnValidate has to
  // find both. The assertion after it guards the dereferences that follow.
  TestSupport::BuildBar({.name = "Room Bar", .parent = wait->transform(), .redHidden = true});
  auto messageGo = GameObject::Create("Room Message");
  messageGo->transform()->SetParent(wait->transform(), false);
  auto content = GameObject::Create("Content");
  content->transform()->SetParent(messageGo->transform(), false);
  messageGo->AddComponent<::MessageBar>()->content = content->AddComponent<Engine::UI::CanvasGroup>();
  wait->OnValidate();
  ASSERT_TRUE(wait->progressBar && wait->messageBar);
  wait->Init();
  wait->DoNeedInteraction();
  EXPECT_EQ(0, completions);
  EXPECT_TRUE(wait->progressBar->IsShown());
  EXPECT_TRUE(wait->progressBar->IsRed());
  EXPECT_TRUE(wait->messageBar->IsShown());
  Advance(1.0);
  EXPECT_EQ(0, completions);
  // The step looks for room every frame, so one frame after the slot frees it completes. The bar
  // and the message are checked again once DoCompleteInteraction has closed the step and half a
  // second has passed.
  next.slots[0]->Unreserve();
  Step();
  EXPECT_EQ(1, completions);
  wait->DoCompleteInteraction();
  Advance(0.5);
  EXPECT_FALSE(wait->progressBar->IsShown());
  EXPECT_FALSE(wait->messageBar->IsShown());
}

// The hero enters before the start and no later entry comes, so the step has to look at who is
// already inside. The delay is bracketed: nothing at 0.08 s, completed by 0.12 s.
TEST_F(RoutingStepTest, WaitingForSomeoneInAnAreaCompletes0_1sAfterStartWhenSomeoneIsInside) {
  auto wait = NewStep<WaitForCharacterEnterInArea_InteractionBehavior>("Someone");
  auto area = NewArea("Area");
  area->transform()->SetParent(wait->transform(), false);
  wait->OnValidate();
  EXPECT_EQ(area.get(), wait->interactableArea.get());
  auto hero = NewCarrier();
  area->Interact(hero.get());
  wait->DoNeedInteraction();
  Advance(0.08);
  EXPECT_EQ(0, completions);
  Advance(0.04);
  EXPECT_EQ(1, completions);
}

// Half a second is well beyond the 0.1 s delay of the test above, so an empty area is shown not to
// complete the step by itself. An entry completes it inside Interact, and once
// DoCompleteInteraction has closed it, coming in again must no longer count.
TEST_F(RoutingStepTest, WaitingForSomeoneInAnAreaCompletesOnTheFirstEntry) {
  auto wait = NewStep<WaitForCharacterEnterInArea_InteractionBehavior>("Someone");
  wait->interactableArea = NewArea("Area");
  wait->DoNeedInteraction();
  Advance(0.5);
  EXPECT_EQ(0, completions);
  auto hero = NewCarrier();
  wait->interactableArea->Interact(hero.get());
  EXPECT_EQ(1, completions);
  wait->DoCompleteInteraction();
  wait->interactableArea->StopInteract(hero.get());
  wait->interactableArea->Interact(hero.get());
  EXPECT_EQ(1, completions);
}

// Hands are looked at when the step starts and when someone enters. The hero is inside but
// empty-handed at the start, which gives 0; the item he gets while inside still gives 0; leaving
// and coming back with it gives 1. A second start with him inside and carrying gives 2 at once,
// without the 0.1 s delay of the plain waiting step.
TEST_F(RoutingStepTest, WaitingForACarrierCountsOnlyTheStartAndLaterEntries) {
  ItemData soda;
  TestSupport::DefineItemKind(soda, {.type = ItemType::HotDog, .key = "test_soda"});
  auto wait = NewStep<WaitItemInteractorInArea_InteractionBehavior>("Carrier");
  wait->expectedItem = &soda;
  wait->interactableArea = NewArea("Area");
  auto hero = NewCarrier();
  wait->interactableArea->Interact(hero.get());
  wait->DoNeedInteraction();
  EXPECT_EQ(0, completions);
  TestSupport::DropItem(*hero->stack, soda);  // picked up while inside: not noticed
  Advance(0.5);
  EXPECT_EQ(0, completions);
  wait->interactableArea->StopInteract(hero.get());
  wait->interactableArea->Interact(hero.get());
  EXPECT_EQ(1, completions);
  wait->DoCompleteInteraction();

  wait->DoNeedInteraction();  // carries it at the start
  EXPECT_EQ(2, completions);
}

// ---- Areas ---------------------------------------------------------------------------------

TEST_F(RoutingStepTest, TheAreaSwitchFollowsItsDelayAfterTheChainHasMovedOn) {
  // Two delays run from the same start. The step completes after 0.01 s so that the chain can go
  // on, while the switch waits for its own 2 s: the area is still on at 1.95 s and off by 2.05 s.
  // Later steps of a chain therefore cannot take the switch as done.
  auto area = NewArea("Area");
  auto step = NewStep<AreaInteractionEnabled_InteractionBehavior>("Switch");
  step->interactableArea = area;
  step->IsInteractionEnabled = false;
  step->delay = 2.0f;
  step->DoNeedInteraction();
  Advance(0.05);
  EXPECT_EQ(1, completions);
  EXPECT_TRUE(area->IsInteractionEnabled());
  Advance(1.9);
  EXPECT_TRUE(area->IsInteractionEnabled());
  Advance(0.1);
  EXPECT_FALSE(area->IsInteractionEnabled());
}

// Init alone applies the setting here: the step is not started and no time passes before the area
// is checked.
TEST_F(RoutingStepTest, TheAreaSwitchCanActAtSetUp) {
  auto area = NewArea("Area");
  auto step = NewStep<AreaInteractionEnabled_InteractionBehavior>("Switch");
  step->interactableArea = area;
  step->IsInteractionEnabled = false;
  step->isSetOnInit = true;
  step->Init();
  EXPECT_FALSE(area->IsInteractionEnabled());
}

// The interaction switch and the object are both off when the start returns, although completion
// itself takes 0.01 s of real time. The showing step is not started at all, and
// CompleteImmediately must still bring the object back.
TEST_F(RoutingStepTest, HidingAtOnceSwitchesTheAreaOff) {
  auto area = NewArea("Area");
  auto hide = NewStep<AreaHide_InteractionBehavior>("Hide");
  hide->interactableArea = area;
  hide->hideImmediately = true;
  hide->DoNeedInteraction();
  EXPECT_FALSE(area->IsInteractionEnabled());
  EXPECT_FALSE(area->gameObject()->activeSelf());
  auto show = NewStep<AreaShow_InteractionBehavior>("Show");
  show->interactableArea = area;
  show->CompleteImmediately();
  EXPECT_TRUE(area->gameObject()->activeSelf());
}

}  // namespace
