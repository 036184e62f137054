#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Businesses/OnStuffUpgradeBehavior.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Stats/IIncomeMultiplierStatValue.h"
#include "game/Core/Characters/Stats/IInteractionSpeedStatValue.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/OnStuffUpgradePlaceConnector.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::Characters::CharacterType;
using Core::Characters::Actors::Actor;
using Core::Characters::Actors::ActorMover;
using Core::Characters::Actors::ActorTaskManager;
using Core::Income::IncomeHolder;
using Core::Interactable::DespawnPlace;
using Core::Interactable::InteractablePlace;
using Core::Interactions::ActorHolder;
using Core::Interactions::ActorSlot;
using Core::Interactions::InteractableArea;

namespace {

using Worker = TestSupport::TestWorker;

using TestSupport::PlaceParts;

class PlaceTest : public TestSupport::WorldTest {
 protected:
  // A place whose slot i stands i metres behind its front slot.
  template <class TPlace = InteractablePlace>
  PlaceParts Place(const std::string& name, Vector3 at, int slotCount, bool withArea = true) {
    return TestSupport::BuildPlace<TPlace>({.name = name, .at = at, .slots = slotCount, .areaAndPile = withArea});
  }

  void SetUp() override {
    WorldTest::SetUp();
    desk = Place("Cashier", Vector3(0, 0, 0), 3);
    desk.place->interactionTime = 1.0f;
    exit = Place<DespawnPlace>("Exit", Vector3(10, 0, 0), 2, false);
    desk.place->nextPlaces = {exit.place};
    Rewire(desk);
    auto go = GameObject::Create("Hero");
    worker = go->AddComponent<Worker>();
  }

  // Re-subscribes after the next-place lists changed.
  static void Rewire(PlaceParts& parts) {
    parts.place->SetEnabled(false);
    parts.place->SetEnabled(true);
  }
  void SetEnabled(PlaceParts& parts, bool value) { parts.place->SetEnabled(value); }

  Ptr<Actor> Customer(ActorSlot* slot) {
    auto actor = TestSupport::NewCustomer("Customer" + std::to_string(++customers),
                                          slot->transform()->position() + Vector3(0, 0, -0.5f));
    TestSupport::SendTo(*actor, slot);
    return actor;
  }
  Ptr<Actor> Queue(PlaceParts& parts) {
    Ptr<ActorSlot> slot;
    EXPECT_TRUE(parts.holder->TryGetEmptySlot(slot));
    auto actor = Customer(slot.get());
    Step(2);
    return actor;
  }
  void Enter() { desk.area->Interact(worker.get()); }
  void Exit() { desk.area->StopInteract(worker.get()); }
  bool Served() const { return desk.pile->TotalIncome() > 0; }

  PlaceParts desk;
  PlaceParts exit;
  Ptr<Worker> worker;
  int customers = 0;
};

TEST_F(PlaceTest, ServesInTicksWhileAWorkerStaysThenSendsTheCustomerOnAndPays) {
  auto first = Queue(desk);
  auto second = Queue(desk);
  std::vector<std::string> events;
  desk.place->OnActorEnter.Add([&](Actor* a) { events.push_back("enter " + a->gameObject()->name()); });
  desk.place->OnSlotAvailable.Add([&](InteractablePlace*) { events.push_back("room"); });
  EXPECT_EQ(desk.place->CurrentActor(), first.get());
  EXPECT_FALSE(desk.place->interactionProceed);

  Enter();
  EXPECT_TRUE(desk.place->interactionProceed);
  EXPECT_FLOAT_EQ(desk.place->interactionLeft, 0.1f);  // the first tick runs inside the start
  Advance(0.5);
  Exit();  // pauses and keeps the progress
  const float kept = desk.place->interactionLeft;
  EXPECT_GT(kept, 0.4f);
  Advance(2.0);
  EXPECT_FLOAT_EQ(desk.place->interactionLeft, kept);
  EXPECT_FALSE(Served());

  Enter();
  EXPECT_TRUE(RunUntil([&] { return Served(); }, 1.0));
  EXPECT_EQ(desk.pile->TotalIncome(), 100u);
  EXPECT_FLOAT_EQ(desk.pile->LastSpawnPoint().y, 1.0f);
  EXPECT_FLOAT_EQ(desk.place->interactionLeft, 0.0f);
  EXPECT_EQ(first->TaskManager()->currentSlot.get(), exit.slots[0].get());

  // The line moves up; the worker still there serves the next customer on arrival.
  EXPECT_TRUE(RunUntil([&] { return desk.place->CurrentActor() == second.get(); }, 1.0));
  EXPECT_TRUE(desk.place->interactionProceed);
  EXPECT_TRUE(RunUntil([&] { return desk.pile->TotalIncome() == 200u; }, 2.0));
  EXPECT_EQ((std::vector<std::string>{"room", "enter Customer2", "room"}), events);

  // Both reached the exit and were despawned there.
  EXPECT_TRUE(RunUntil([&] { return exit.holder->AvailableSlotsCount() == 2; }, 1.0));
  EXPECT_FALSE(first);  // not from a pool, so destroyed
}

TEST_F(PlaceTest, ServiceLengthFollowsTheDrivingWorkersSpeed) {
  desk.place->interactionTime = 2.0f;
  worker->speed = 2.0f;
  Queue(desk);
  Enter();
  EXPECT_FALSE(RunUntil([&] { return Served(); }, 0.85));
  EXPECT_TRUE(RunUntil([&] { return Served(); }, 0.4));
}

TEST_F(PlaceTest, ServiceGoesOnAtSpeedOneWhenTheDrivingWorkerLeavesAnother) {
  desk.place->interactionTime = 10.0f;
  worker->speed = 4.0f;
  auto helperGo = GameObject::Create("Helper");
  auto helper = helperGo->AddComponent<Worker>();
  Queue(desk);
  Enter();
  desk.area->Interact(helper.get());
  EXPECT_FLOAT_EQ(desk.place->interactionLeft, 0.4f);
  Exit();
  EXPECT_TRUE(desk.place->interactionProceed);
  EXPECT_EQ(desk.place->CurrentInteractionCharacter(), nullptr);
  const float before = desk.place->interactionLeft;
  Advance(0.1);
  EXPECT_FLOAT_EQ(desk.place->interactionLeft, before + 0.1f);
}

TEST_F(PlaceTest, ZeroServiceTimeCompletesWithinTheStart) {
  desk.place->interactionTime = 0.0f;
  Queue(desk);
  Enter();
  EXPECT_EQ(desk.pile->TotalIncome(), 100u);
  EXPECT_FALSE(desk.place->interactionProceed);
}

struct IncomeCase {
  float multiplier;
  uint64_t paid;
};
class PlaceIncomeTest : public PlaceTest, public ::testing::WithParamInterface<IncomeCase> {};

TEST_P(PlaceIncomeTest, PaysTheIncomeValueTimesTheWorkersMultiplier) {
  worker->income = GetParam().multiplier;
  desk.place->interactionTime = 0.0f;
  Queue(desk);
  Enter();
  EXPECT_EQ(desk.pile->TotalIncome(), GetParam().paid);
}
INSTANTIATE_TEST_SUITE_P(Multipliers, PlaceIncomeTest,
                         ::testing::Values(IncomeCase{1.0f, 100}, IncomeCase{1.5f, 150}, IncomeCase{0.333f, 33},
                                           IncomeCase{0.0f, 0}, IncomeCase{-2.0f, 0}));

TEST_F(PlaceTest, CustomerLeavingWithoutAWorkerPaysAtMultiplierOne) {
  worker->income = 3.0f;
  Queue(desk);
  desk.place->LeaveActor();
  EXPECT_EQ(desk.pile->TotalIncome(), 100u);
  // The pile splits the payment into its own number of bills.
  EXPECT_EQ((std::vector<uint64_t>{25, 25, 25, 25}), desk.pile->Bills());
}

TEST_F(PlaceTest, FullNextPlaceBlocksUntilItAnnouncesRoom) {
  auto next = Place("Pump", Vector3(5, 0, 0), 1);
  desk.place->nextPlaces = {next.place};
  Rewire(desk);
  auto blocker = Queue(next);
  Queue(desk);
  Enter();
  EXPECT_FALSE(desk.place->interactionProceed);
  next.place->LeaveActor();  // the pump's customer goes nowhere: no next place, no exit
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Something went wrong.. Actor can't leave. All next places are not available in Pump."));
  next.place->LeaveActor(exit.slots[0].get());  // frees the pump's slot and announces room
  EXPECT_TRUE(desk.place->interactionProceed);
}

TEST_F(PlaceTest, CustomerKeepsTheFrontWhenTheNextSlotIsGoneAtCompletion) {
  auto next = Place("Pump", Vector3(5, 0, 0), 1);
  desk.place->nextPlaces = {next.place};
  desk.place->despawnPlace.reset();
  Rewire(desk);
  auto served = Queue(desk);
  Enter();
  auto other = Customer(next.slots[0].get());  // takes the only slot ahead during the service
  EXPECT_TRUE(RunUntil([&] { return !desk.place->interactionProceed; }, 2.0));
  EXPECT_EQ(desk.place->CurrentActor(), served.get());
  EXPECT_FALSE(Served());
  // Once room is announced the finished service completes at once.
  Step(2);
  next.place->LeaveActor(exit.slots[0].get());
  EXPECT_EQ(served->TaskManager()->currentSlot.get(), next.slots[0].get());
  EXPECT_EQ(desk.pile->TotalIncome(), 100u);
}

TEST_F(PlaceTest, CompletionDoesNotFallBackToTheDespawnPlace) {
  auto next = Place("Pump", Vector3(5, 0, 0), 1);
  desk.place->nextPlaces = {next.place};
  desk.place->despawnPlace = Ptr<DespawnPlace>(static_cast<DespawnPlace*>(exit.place.get()));
  Rewire(desk);
  auto served = Queue(desk);
  Enter();
  Customer(next.slots[0].get());
  EXPECT_TRUE(RunUntil([&] { return !desk.place->interactionProceed; }, 2.0));
  Advance(1.0);
  EXPECT_EQ(served->TaskManager()->currentSlot.get(), desk.slots[0].get()) << "waits for room ahead";
  EXPECT_FALSE(Served());
}

TEST_F(PlaceTest, DisabledMidServiceServesAgainOnceEnabled) {
  Queue(desk);
  Enter();
  Advance(0.3);
  SetEnabled(desk, false);
  EXPECT_FALSE(desk.place->interactionProceed);
  Advance(2.0);
  EXPECT_FALSE(Served());
  // Enabling re-arms the area, which lets the worker go; the trigger reports a worker standing
  // in it again (this double has no body, so it comes back by hand).
  SetEnabled(desk, true);
  EXPECT_FALSE(desk.area->IsCharactersInside());
  Enter();
  EXPECT_TRUE(desk.place->interactionProceed);
  EXPECT_TRUE(RunUntil([&] { return Served(); }, 1.0));
}

TEST_F(PlaceTest, NotSendingOnOnlyResetsTheProgress) {
  desk.place->ChangeSendToNextPlaceFlag(false);
  auto stays = Queue(desk);
  Enter();
  EXPECT_TRUE(RunUntil([&] { return !desk.place->interactionProceed; }, 2.0));
  EXPECT_FLOAT_EQ(desk.place->interactionLeft, 0.0f);
  EXPECT_EQ(desk.place->CurrentActor(), stays.get());
  EXPECT_FALSE(Served());
}

TEST_F(PlaceTest, LeavingToNoSlotLogsAndKeepsTheCustomer) {
  auto stays = Queue(desk);
  desk.place->LeaveActor(nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Actor can't leave. Next place is NullReference"));
  EXPECT_EQ(desk.place->CurrentActor(), stays.get());
}

TEST_F(PlaceTest, PriorityGroupsAreTriedByWeightHighestFirst) {
  Core::Generation::String_WeightedGenerator generator;
  generator.SetDefaultData(std::make_shared<Core::Generation::String_WeightedGenerator::EntryList>(
      Core::Generation::String_WeightedGenerator::EntryList{{"a", 5}, {"b", 5}, {"c", 10}}));
  auto a = Place("A", Vector3(3, 0, 0), 1);
  auto b = Place("B", Vector3(4, 0, 0), 1);
  auto c = Place("C", Vector3(5, 0, 0), 1);
  desk.place->nextPlaceSelector = InteractablePlace::NextPlaceSelector::Priority;
  desk.place->priorityGenerator = Ptr<Core::Generation::String_WeightedGenerator>(&generator);
  desk.place->priorityNextPlaces = {{"b", {b.place}, {}}, {"a", {a.place}, {}}, {"c", {c.place}, {}}};
  desk.place->interactionTime = 0.0f;
  Rewire(desk);
  Enter();
  std::vector<ActorSlot*> chosen;
  for (int i = 0; i < 3; ++i) {
    auto customer = Queue(desk);
    chosen.push_back(customer->TaskManager()->currentSlot.get());
  }
  EXPECT_EQ((std::vector<ActorSlot*>{c.slots[0].get(), a.slots[0].get(), b.slots[0].get()}), chosen);
}

TEST_F(PlaceTest, DespawnPlaceRemovesArrivalsAndLogsAMissingOne) {
  auto leaving = Customer(exit.slots[1].get());
  Step(2);
  EXPECT_FALSE(leaving);  // not from a pool, so destroyed
  EXPECT_EQ(exit.holder->AvailableSlotsCount(), 2);
  exit.holder->OnActorEnter.Invoke(nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Something went wrong.. Actor null in DespawnPlace Exit."));
}

TEST_F(PlaceTest, AServiceWaitingForRoomAtTheExitStartsOnceAnArrivalThereIsRemoved) {
  std::vector<Ptr<Actor>> walkers;
  for (int i = 0; i < 2; ++i) {
    walkers.push_back(TestSupport::NewCustomer("Walker" + std::to_string(i), Vector3(10, 0, -10.0f - 4.0f * i), 2.0f));
    TestSupport::SendTo(*walkers.back(), exit.slots[i].get());
  }
  int rooms = 0;
  exit.place->OnSlotAvailable.Add([&](InteractablePlace*) { ++rooms; });
  auto served = Queue(desk);
  Enter();
  Advance(2.0);
  ASSERT_TRUE(walkers[0]) << "still on its way";
  EXPECT_FALSE(desk.place->interactionProceed) << "no room at the exit: the worker waits";
  EXPECT_FALSE(Served());

  ASSERT_TRUE(RunUntil([&] { return !walkers[0]; }, 10.0));
  EXPECT_EQ(rooms, 1);
  EXPECT_TRUE(desk.place->interactionProceed);
  EXPECT_TRUE(RunUntil([&] { return Served(); }, 1.5));
  EXPECT_TRUE(RunUntil([&] { return !served; }, 1.0)) << "it walks on through the exit";
  EXPECT_TRUE(walkers[1]) << "the other one is still on its way";
}

TEST_F(PlaceTest, ConnectorHandsArrivingCustomersToUpgradeAnimations) {
  auto first = desk.place->gameObject()->AddComponent<Core::OnStuffUpgradeBehavior>();
  auto second = desk.place->gameObject()->AddComponent<Core::OnStuffUpgradeBehavior>();
  auto connector = desk.place->gameObject()->AddComponent<Core::OnStuffUpgradePlaceConnector>();
  connector->onStuffUpgradeBehaviors = {first, second};
  auto customer = Queue(desk);
  EXPECT_EQ(first->animatedTarget.get(), customer->transform());
  EXPECT_EQ(second->animatedTarget.get(), customer->transform());
}

TEST_F(PlaceTest, CustomerDespawnedFromTheFrontStillPaysAndAnnouncesRoom) {
  auto gone = Queue(desk);
  int rooms = 0;
  desk.place->OnSlotAvailable.Add([&](InteractablePlace* p) { rooms += p == desk.place.get(); });
  gone->TaskManager()->SetDespawnTask();
  EXPECT_EQ(desk.pile->TotalIncome(), 100u);
  EXPECT_EQ(rooms, 1);
  EXPECT_EQ(desk.place->CurrentActor(), nullptr);
}

// The worker who comes back drives the resumed service with its own speed.
TEST_F(PlaceTest, ResumedServiceTakesTheReturningWorkersSpeed) {
  desk.place->interactionTime = 2.0f;
  Queue(desk);
  Enter();
  Advance(0.95);
  Exit();
  EXPECT_NEAR(desk.place->interactionLeft, 1.0f, 1e-4f);
  auto fast = GameObject::Create("Fast")->AddComponent<Worker>();
  fast->speed = 4.0f;
  desk.area->Interact(fast.get());
  EXPECT_EQ(desk.place->CurrentInteractionCharacter(), fast.get());
  EXPECT_NEAR(desk.place->interactionLeft, 1.4f, 1e-4f);
  EXPECT_TRUE(RunUntil([&] { return Served(); }, 0.3));
}

TEST_F(PlaceTest, LeaveActorFallsBackToTheDespawnPlaceWhenNextPlacesAreFull) {
  auto next = Place("Pump", Vector3(5, 0, 0), 1);
  desk.place->nextPlaces = {next.place};
  desk.place->despawnPlace = Ptr<DespawnPlace>(static_cast<DespawnPlace*>(exit.place.get()));
  Rewire(desk);
  Customer(next.slots[0].get());
  auto leaving = Queue(desk);
  desk.place->LeaveActor();
  EXPECT_EQ(leaving->TaskManager()->currentSlot.get(), exit.slots[0].get());
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// A place offers its slots only while its holder is active, but announces room whenever the holder
// has a free slot.
TEST_F(PlaceTest, OfferNeedsAnActiveHolderAnnouncementDoesNot) {
  int rooms = 0;
  desk.place->OnSlotAvailable.Add([&](InteractablePlace*) { ++rooms; });
  Ptr<ActorSlot> slot;
  EXPECT_TRUE(desk.place->TryGetAvailableSlot(slot));
  EXPECT_EQ(slot.get(), desk.slots[0].get());
  desk.holder->gameObject()->SetActive(false);
  EXPECT_FALSE(desk.place->TryGetAvailableSlot(slot));
  EXPECT_FALSE(slot);
  desk.place->InvokeOnSlotAvailableForEditorEvents();
  EXPECT_EQ(rooms, 1);
  desk.holder->gameObject()->SetActive(true);
  for (auto& s : desk.slots) s->Reserve();
  desk.place->InvokeOnSlotAvailable();
  EXPECT_EQ(rooms, 1);
}

// The bar shows when a customer reaches the front, fills with the progress and hides with reset
// once the customer is sent on.
TEST_F(PlaceTest, ProgressBarFollowsTheService) {
  auto root = GameObject::Create("Bar");
  root->SetActive(false);
  auto bar = root->AddComponent<Core::UI::ProgressBar>();
  auto contentGo = GameObject::Create("Bar content");
  contentGo->transform()->SetParent(root->transform(), false);
  contentGo->SetActive(false);
  bar->content = contentGo->AddComponent<Engine::UI::CanvasGroup>();
  auto fillGo = GameObject::Create("Bar fill");
  fillGo->transform()->SetParent(root->transform(), false);
  bar->fillBar = fillGo->AddComponent<Engine::UI::Image>();
  root->SetActive(true);
  desk.place->progressBar = bar;
  desk.place->interactionTime = 1.0f;
  Queue(desk);
  EXPECT_TRUE(bar->IsShown());
  Enter();
  Advance(0.55);
  // Each tick fills towards progress / time over one tick: here from 0.5 towards 0.6.
  EXPECT_GE(bar->FillAmount(), 0.5f);
  EXPECT_LE(bar->FillAmount(), 0.6f + 1e-5f);
  EXPECT_TRUE(RunUntil([&] { return Served(); }, 1.0));
  Advance(1.0);
  EXPECT_FALSE(bar->IsShown());
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);
}

// Exposes the routing queries that derived places use.
class RoutingPlace : public InteractablePlace {
 public:
  using InteractablePlace::GetAvailableSlotInNextPlace;
  using InteractablePlace::IsHasAvailableSlotInNextPlace;
};

// Legacy mode tries the next places in a fresh random order each time, so every place with room
// gets customers, not only the first listed.
TEST_F(PlaceTest, LegacyRoutingShufflesTheNextPlacesEachTime) {
  auto router = Place<RoutingPlace>("Router", Vector3(-5, 0, 0), 1, false);
  auto a = Place("A", Vector3(3, 0, 0), 1);
  auto b = Place("B", Vector3(4, 0, 0), 1);
  router.place->nextPlaces = {a.place, b.place};
  auto* routing = static_cast<RoutingPlace*>(router.place.get());
  int toA = 0, toB = 0;
  for (int i = 0; i < 40; ++i) {
    Ptr<ActorSlot> slot;
    ASSERT_TRUE(routing->GetAvailableSlotInNextPlace(slot));
    toA += slot.get() == a.slots[0].get();
    toB += slot.get() == b.slots[0].get();
  }
  EXPECT_EQ(toA + toB, 40);
  EXPECT_GT(toA, 5);
  EXPECT_GT(toB, 5);
}

// Choosing a slot is a question: queries interleaved with a generator's rolls (availability checks,
// slot searches over shuffled next places) leave the rolls exactly as they are without them, and the
// choices themselves replay from the seed.
TEST_F(PlaceTest, SlotQueriesNeverShiftTheGeneratorsRolls) {
  auto router = Place<RoutingPlace>("Router", Vector3(-5, 0, 0), 1, false);
  auto a = Place("A", Vector3(3, 0, 0), 1);
  auto b = Place("B", Vector3(4, 0, 0), 1);
  auto c = Place("C", Vector3(5, 0, 0), 1);
  router.place->nextPlaces = {a.place, b.place, c.place};
  desk.place->nextPlaces = {a.place, b.place, c.place};
  Rewire(desk);
  Queue(desk);
  auto* routing = static_cast<RoutingPlace*>(router.place.get());
  Core::Generation::String_WeightedGenerator generator;
  generator.SetDefaultData(std::make_shared<Core::Generation::String_WeightedGenerator::EntryList>(
      Core::Generation::String_WeightedGenerator::EntryList{{"x", 10}, {"y", 30}, {"z", 60}}));

  auto rolls = [&](bool withQueries, std::vector<ActorSlot*>* choices) {
    Random::InitState(77);
    std::vector<std::string> out;
    for (int i = 0; i < 30; ++i) {
      if (withQueries) {
        EXPECT_TRUE(desk.place->IsInteractionAvailable());
        Ptr<ActorSlot> slot;
        EXPECT_TRUE(routing->GetAvailableSlotInNextPlace(slot));
        if (choices) choices->push_back(slot.get());
      }
      out.push_back(generator.GetGeneratedValue());
      out.push_back(std::to_string(Random::Range(0, 1000)));
    }
    return out;
  };
  std::vector<ActorSlot*> first, second;
  const auto plain = rolls(false, nullptr);
  EXPECT_EQ(rolls(true, &first), plain);
  EXPECT_EQ(rolls(true, &second), plain);
  EXPECT_EQ(first, second) << "the choices replay from the seed";
  for (auto* place : {&a, &b, &c}) {
    EXPECT_NE(std::find(first.begin(), first.end(), place->slots[0].get()), first.end())
        << place->place->gameObject()->name() << " is still chosen";
  }
}

// A group whose id the generator does not know is never routed to, yet still counts as room.
TEST_F(PlaceTest, PriorityRoutingSkipsGroupsUnknownToTheGenerator) {
  Core::Generation::String_WeightedGenerator generator;
  generator.SetDefaultData(std::make_shared<Core::Generation::String_WeightedGenerator::EntryList>(
      Core::Generation::String_WeightedGenerator::EntryList{{"known", 0}}));
  auto router = Place<RoutingPlace>("Router", Vector3(-5, 0, 0), 1, false);
  auto known = Place("Known", Vector3(3, 0, 0), 1);
  auto stray = Place("Stray", Vector3(4, 0, 0), 1);
  router.place->nextPlaceSelector = InteractablePlace::NextPlaceSelector::Priority;
  router.place->priorityGenerator = Ptr<Core::Generation::String_WeightedGenerator>(&generator);
  router.place->priorityNextPlaces = {{"stray", {stray.place}, {}}, {"known", {known.place}, {}}};
  auto* routing = static_cast<RoutingPlace*>(router.place.get());
  Ptr<ActorSlot> slot;
  EXPECT_TRUE(routing->GetAvailableSlotInNextPlace(slot));  // weight 0 is still tried
  EXPECT_EQ(slot.get(), known.slots[0].get());
  known.slots[0]->Reserve();
  EXPECT_FALSE(routing->GetAvailableSlotInNextPlace(slot));
  EXPECT_FALSE(slot);
  EXPECT_TRUE(routing->IsHasAvailableSlotInNextPlace());
}

}  // namespace
