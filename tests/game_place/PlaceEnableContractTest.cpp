#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Graphic.h"
#include "game/Core/Businesses/OnStuffUpgradeBehavior.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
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

// A place that, like a counter or a restroom, listens to its customer slots only: its worker area
// is not among its subscriptions.
class SlotsOnlyPlace : public InteractablePlace {
 protected:
  void Subscribe() override {
    actorsHolder->OnFirstActorEnter.Add(this, &SlotsOnlyPlace::ActorsHolder_OnFirstActorEnter);
    actorsHolder->OnFirstActorLeft.Add(this, &SlotsOnlyPlace::ActorsHolder_OnFirstActorLeft);
  }
  void Unsubscribe() override {
    actorsHolder->OnFirstActorEnter.Remove(this, &SlotsOnlyPlace::ActorsHolder_OnFirstActorEnter);
    actorsHolder->OnFirstActorLeft.Remove(this, &SlotsOnlyPlace::ActorsHolder_OnFirstActorLeft);
  }
};

using Parts = TestSupport::PlaceParts;

// Places wired the way a content builder authors them: every reference set before the place wakes.
// The worker area is a physics trigger beside the slots, and the worker a body that physics reports.
class PlaceContractTest : public TestSupport::WorldTest {
 protected:
  template <class TPlace = InteractablePlace>
  Parts Place(const std::string& name, Vector3 at, int slotCount, bool withArea = true) {
    Parts parts = TestSupport::BuildPlace<TPlace>({.name = name, .at = at, .slots = slotCount, .areaAndPile = withArea,
                                                   .active = false, .areaAt = Vector3(3, 0, 0),
                                                   .areaSetup = [](GameObject& area) {
                                                     auto trigger = area.AddComponent<BoxCollider>();
                                                     trigger->SetSize(Vector3(2, 1, 2));
                                                     trigger->SetIsTrigger(true);
                                                   }});
    parts.root->SetActive(true);
    return parts;
  }

  void SetUp() override {
    WorldTest::SetUp();
    exit = Place<DespawnPlace>("Exit", Vector3(20, 0, 0), 3, false);
  }

  Ptr<Actor> Customer(ActorSlot* slot) {
    auto actor = TestSupport::NewCustomer("Customer" + std::to_string(++customers),
                                          slot->transform()->position() + Vector3(0, 0, -0.5f));
    TestSupport::SendTo(*actor, slot);
    return actor;
  }
  Ptr<Actor> Queue(Parts& parts) {
    Ptr<ActorSlot> slot;
    EXPECT_TRUE(parts.holder->TryGetEmptySlot(slot));
    auto actor = Customer(slot.get());
    Step(2);
    return actor;
  }
  // The player's body, put down at a point; physics reports it to the triggers it stands in.
  Ptr<TestSupport::TestWorker> Worker(Vector3 at) {
    auto go = GameObject::Create("Hero");
    go->transform()->SetPosition(at);
    go->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto worker = go->AddComponent<TestSupport::TestWorker>();
    go->AddComponent<Core::Interactions::Interactor>()->Init(worker.get());
    return worker;
  }
  static Vector3 AreaOf(const Parts& parts) { return parts.area->transform()->position(); }

  Parts exit;
  int customers = 0;
  // Counted by the area listeners of a test; members, since the world's teardown still raises.
  int enters = 0, exits = 0;
};

TEST_F(PlaceContractTest, AServiceCutOffByDisablingComesBackThroughTheReArmedArea) {
  auto desk = Place("Desk", Vector3(0, 0, 0), 2);
  desk.place->interactionTime = 1.0f;
  desk.place->nextPlaces = {exit.place};
  desk.place->SetEnabled(false);
  desk.place->SetEnabled(true);
  desk.area->OnEnterArea.Add([&](auto*) { ++enters; });
  desk.area->OnExitArea.Add([&](auto*) { ++exits; });
  Queue(desk);
  Worker(AreaOf(desk));
  Step(3);
  ASSERT_TRUE(desk.place->interactionProceed);
  Advance(0.3);
  desk.place->SetEnabled(false);
  Advance(2.0);
  const float kept = desk.place->interactionLeft;
  EXPECT_GT(kept, 0.3f);
  EXPECT_EQ(desk.pile->TotalIncome(), 0u);

  desk.place->SetEnabled(true);
  Step(3);
  EXPECT_EQ(exits, 1) << "the re-armed trigger let the worker go";
  EXPECT_EQ(enters, 2) << "and reported him again";
  EXPECT_TRUE(desk.place->interactionProceed);
  EXPECT_GE(desk.place->interactionLeft, kept) << "resumed, not restarted";
  EXPECT_TRUE(RunUntil([&] { return desk.pile->TotalIncome() == 100u; }, 1.0));
}

TEST_F(PlaceContractTest, APlaceWhoseSubscriptionsLeaveOutItsAreaStaysIdleAfterADisableAndEnable) {
  auto counter = Place<SlotsOnlyPlace>("Counter", Vector3(0, 0, 0), 2);
  counter.place->interactionTime = 0.5f;
  counter.place->nextPlaces = {exit.place};
  auto customer = Queue(counter);
  ASSERT_EQ(counter.place->CurrentActor(), customer.get());
  counter.area->OnExitArea.Add([&](auto*) { ++exits; });
  Worker(AreaOf(counter));
  Step(3);
  ASSERT_TRUE(counter.area->IsCharactersInside());
  EXPECT_FALSE(counter.place->interactionProceed);

  counter.place->SetEnabled(false);
  counter.place->SetEnabled(true);
  Advance(2.0);
  EXPECT_FALSE(counter.place->interactionProceed);
  EXPECT_EQ(counter.place->CurrentActor(), customer.get());
  EXPECT_EQ(counter.pile->TotalIncome(), 0u);
  EXPECT_EQ(exits, 0) << "its area was not touched";
}

// Filling references from the hierarchy is the authoring step's job: a place that wakes with a
// pile, slots and an area among its children but none set uses none of them.
TEST_F(PlaceContractTest, WakingLeavesUnsetReferencesUnsetAndTheAuthoringStepFillsThem) {
  auto root = GameObject::Create("Stand");
  auto child = [&](const char* name) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(root->transform(), false);
    return go;
  };
  auto holder = child("Slots")->AddComponent<ActorHolder>();
  auto area = child("Area")->AddComponent<InteractableArea>();
  auto pile = child("Money")->AddComponent<IncomeHolder>();
  auto place = root->AddComponent<InteractablePlace>();
  EXPECT_FALSE(place->actorsHolder);
  EXPECT_FALSE(place->interactableArea);
  EXPECT_FALSE(place->incomeProvider);
  place->AddIncome(100, Vector3(0.0f));
  EXPECT_EQ(pile->TotalIncome(), 0u) << "a place without a pile pays nothing";

  place->OnValidate();
  EXPECT_EQ(place->actorsHolder.get(), holder.get());
  EXPECT_EQ(place->interactableArea.get(), area.get());
  EXPECT_EQ(place->incomeProvider.get(), pile.get());
}

TEST_F(PlaceContractTest, AChainedPlaceTakesItsEquipmentFromAboveOnlyInTheAuthoringStep) {
  auto room = GameObject::Create("Room");
  auto stuff = room->AddComponent<Core::UpgradableStuff>();
  auto upgrade = room->AddComponent<Core::OnStuffUpgradeBehavior>();
  auto seat = GameObject::Create("Seat");
  seat->transform()->SetParent(room->transform(), false);
  auto place = seat->AddComponent<Core::Interactable::ChainedInteractablePlace>();
  EXPECT_FALSE(place->upgradableStuff);
  EXPECT_FALSE(place->onStuffUpgradeBehavior);
  place->OnValidate();
  EXPECT_EQ(place->upgradableStuff.get(), stuff.get());
  EXPECT_EQ(place->onStuffUpgradeBehavior.get(), upgrade.get());
}

class PlaceKeepsServedCustomerTest : public PlaceContractTest {
 protected:
  void SetUp() override {
    PlaceContractTest::SetUp();
    desk = Place("Desk", Vector3(0, 0, 0), 3);
    pump = Place("Pump", Vector3(10, 0, 0), 1);
    desk.place->interactionTime = 1.0f;
    desk.place->nextPlaces = {pump.place};
    desk.place->despawnPlace = Ptr<DespawnPlace>(static_cast<DespawnPlace*>(exit.place.get()));
    desk.place->progressBar = Bar();
    desk.place->SetEnabled(false);
    desk.place->SetEnabled(true);
  }
  Ptr<Core::UI::ProgressBar> Bar() {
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
    return bar;
  }
  Parts desk, pump;
};

// Two feeders race for the pump's one slot: the loser's served customer waits at its front rather
// than leaving through the exit, and walks on as soon as the pump has room, worker or not.
TEST_F(PlaceKeepsServedCustomerTest, ServedCustomerWaitsAtTheFrontUntilANextPlaceHasRoom) {
  auto served = Queue(desk);
  auto next = Queue(desk);
  auto hero = Worker(AreaOf(desk));
  Step(3);
  ASSERT_TRUE(desk.place->interactionProceed);
  auto rival = Customer(pump.slots[0].get());  // another feeder's customer takes the pump's slot
  EXPECT_TRUE(RunUntil([&] { return !desk.place->interactionProceed; }, 2.0));

  EXPECT_EQ(desk.place->CurrentActor(), served.get());
  EXPECT_EQ(served->TaskManager()->currentSlot.get(), desk.slots[0].get()) << "not sent to the exit";
  EXPECT_EQ(desk.pile->TotalIncome(), 0u);
  EXPECT_FLOAT_EQ(desk.place->interactionLeft, 0.0f);
  Advance(1.0);
  auto* bar = desk.place->progressBar.get();
  EXPECT_FALSE(bar->IsShown()) << "hidden while the customer waits";
  EXPECT_EQ(bar->transform()->localScale(), Vector3(1.0f)) << "no bounce";

  // The worker walks off; the customer still goes once the pump frees its slot.
  hero->transform()->SetPosition(Vector3(-30, 0, 0));
  Step(3);
  ASSERT_FALSE(desk.area->IsCharactersInside());
  Step(2);
  pump.place->LeaveActor(exit.slots[0].get());
  EXPECT_EQ(served->TaskManager()->currentSlot.get(), pump.slots[0].get());
  EXPECT_EQ(desk.pile->TotalIncome(), 100u);
  EXPECT_TRUE(RunUntil([&] { return desk.place->CurrentActor() == next.get(); }, 1.0)) << "the line moved up";
  EXPECT_FALSE(desk.place->interactionProceed) << "nobody serves the next one";
}

// A worker who comes back while the served customer waits sends it on as soon as there is room,
// without serving it a second time.
TEST_F(PlaceKeepsServedCustomerTest, AWorkerArrivingWhileTheServedCustomerWaitsSendsItWithoutAnotherService) {
  auto served = Queue(desk);
  auto hero = Worker(AreaOf(desk));
  Step(3);
  Customer(pump.slots[0].get());
  EXPECT_TRUE(RunUntil([&] { return !desk.place->interactionProceed; }, 2.0));
  hero->transform()->SetPosition(Vector3(-30, 0, 0));
  Step(3);
  // Room appears without an announcement (the pump, switched off meanwhile, does not hear its
  // front customer leave); the returning worker finds it.
  pump.place->SetEnabled(false);
  pump.slots[0]->LeaveSlot();
  pump.place->SetEnabled(true);
  hero->transform()->SetPosition(AreaOf(desk));
  Step(3);
  EXPECT_EQ(served->TaskManager()->currentSlot.get(), pump.slots[0].get());
  EXPECT_EQ(desk.pile->TotalIncome(), 100u);
  EXPECT_FALSE(desk.place->interactionProceed);
}

}  // namespace
