/*
 * Drives dispatch points, where parcels are loaded into a truck that pays money and leaves when
 * full. Dispatch wires a complete point, Dock brings a truck to it, and the tests then drop
 * parcels into the truck's holder or let a worker carry them. Fill is counted when a parcel is
 * added, but money is paid when it lands, and much of what is checked follows from that gap. Other
 * tests cover sending trucks away by hand or by a task step, carry jobs, teleporting between
 * points, and destroying a point while a truck is due.
 */
#include "PostOfficeFixture.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Income/IncomeSlot.h"
#include "game/Core/Income/ResourceItem.h"
#include "game/Core/Locations/PO_PostOffice/OutputParcelStorage.h"
#include "game/Core/Locations/PO_PostOffice/PO_OutputTrackTeleporter.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Core/TaskSystem/Tasks/Vehicle_Task/LeaveCarTask.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace PostOfficeTest {
namespace {

using Core::Characters::Assistants::ItemsCarrierTask;
using Core::Income::IncomeHolder;
using Core::Locations::PO_PostOffice::OutputParcelStorage;
using Core::Locations::PO_PostOffice::PO_OutputTrackTeleporter;

// A dispatch point with its own road, loading point, pile and counter.
struct Point {
  Road road;
  Ptr<OutputParcelStorage> storage;
  Ptr<ItemProvider> provider;
  Ptr<IncomeHolder> pile;
  Ptr<Core::UI::ProgressBarCounter> counter;
  // These three counts are raised by the handlers that Dispatch attaches, so a test can wait for
  // an event or check that it happened just once.
  int arrivals = 0;
  int leaves = 0;
  int finished = 0;
};

class DispatchTest : public PostOfficeScene {
 protected:
  void SetUp() override {
    PostOfficeScene::SetUp();
    box = &Kind(ItemType::ParselBox, "Test/Box");
    fragile = &Kind(ItemType::FragileParselBox, "Test/Fragile");
    small = &Kind(ItemType::SmallParsel, "Test/Small");
    building = NewBuilding();
    bill = Template("Test/Bill", [](GameObject& go) {
      go.AddComponent<Core::Income::ResourceItem>()->type = Infrastructure::Currencies::CurrencyType::BlueMoney;
    });
  }

  // The slots are children of the pile and are registered in creation order.
  Ptr<IncomeHolder> Pile(const std::string& name, int slots) {
    auto go = GameObject::Create(name);
    auto pile = go->AddComponent<IncomeHolder>();
    pile->itemPrefab = bill;
    for (int i = 0; i < slots; ++i) {
      auto slot = GameObject::Create(name + " slot");
      slot->transform()->SetParent(go->transform(), false);
      pile->slots.push_back(slot->AddComponent<Core::Income::IncomeSlot>());
    }
    return pile;
  }

  // Ten-slot trucks for boxes and fragile boxes (2 fill and 7 money each, 1 and 5) by default; a
  // full truck pays 100.
  std::unique_ptr<Point> Dispatch(const std::string& name, Vector3 at, bool manual = false, int slots = 10,
                                  std::vector<ItemType> filter = {ItemType::ParselBox, ItemType::FragileParselBox,
                                                                  ItemType::SmallParsel}) {
    // Lives on the heap because the event handlers below keep its raw address, which has to stay
    // the same when the point is returned.
    auto point = std::make_unique<Point>();
    point->road = BuildRoad(name + " road", at);
    point->provider = NewProvider(name + " loading", ProviderType::Input);
    point->pile = Pile(name + " money", 40);
    point->counter = NewCounter(name + " counter");
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    // Kept inactive until all fields are set, since the storage should find its building, road and
    // truck prefabs when it wakes.
    go->SetActive(false);
    auto storage = go->AddComponent<OutputParcelStorage>();
    storage->buildedCallbackOwner_editor = Ptr<GameObject>(building->gameObject());
    storage->itemsProvider = point->provider;
    storage->incomeHolder = point->pile;
    storage->progressBarCounter = point->counter;
    storage->pathCreator = point->road.creator;
    storage->enterNode = point->road.enter;
    storage->exitNode = point->road.exit;
    // The slot count is part of the template name, so three-slot and ten-slot trucks get separate
    // templates.
    storage->trackPrefabs = {{.partID = "van",
                              .trackPrefab = TruckTemplate<OutputParcelTrack>("Test/Van" + std::to_string(slots), slots, filter),
                              .onFillTrackIncome = 100}};
    // Each entry is kind, money, fill. The small parcel is in the default filter but has no entry
    // here, which one test relies on.
    storage->carFillParcelSettings = {{ItemType::ParselBox, 7, 2}, {ItemType::FragileParselBox, 5, 1}};
    storage->manualSpawn = manual;
    go->SetActive(true);
    storage->OnTrackArrived.Add([p = point.get()] { ++p->arrivals; });
    storage->OnLeaveStarted.Add([p = point.get()] { ++p->leaves; });
    storage->OnLeaveFinished.Add([p = point.get()] { ++p->finished; });
    point->storage = storage;
    return point;
  }

  // Calls a truck without waiting for the building, then runs until one more arrival than before
  // is counted, so it also works at a point that has had trucks already.
  void Dock(Point& point) {
    const int before = point.arrivals;
    point.storage->TryToSpawnCar();
    ASSERT_TRUE(RunUntil([&] { return point.arrivals > before; }, 20.0));
  }

  // The worker's stack is made exactly as large as the load. The income value multiplies what the
  // point pays for the parcels this worker brings.
  Ptr<Worker> Carrying(ItemData& kind, int count, float income = 1.0f) {
    auto worker = NewWorker(count);
    worker->income = income;
    for (int i = 0; i < count; ++i) TestSupport::DropItem(*worker->stack, kind);
    return worker;
  }

  Ptr<PO_OutputTrackTeleporter> Teleporter(const Point& from, const Point& to) {
    auto teleporter = GameObject::Create("Teleporter")->AddComponent<PO_OutputTrackTeleporter>();
    teleporter->checkOutputParcelStorage = from.storage;
    teleporter->teleportToOutputParcelStorage = to.storage;
    return teleporter;
  }

  // Call it once the point has a truck; the holder is that truck's, so the reference should be
  // fetched again for the next one.
  static ItemHolderBase& Cargo(const Point& point) { return *point.storage->controllHolder; }

  ItemData* box = nullptr;
  ItemData* fragile = nullptr;
  ItemData* small = nullptr;
  Ptr<Building> building;
  Template bill;
};

TEST_F(DispatchTest, TheFirstTruckComesOneToThreeSecondsAfterTheBuildingIsUpAndBacksInIdle) {
  auto point = Dispatch("Dispatch", Vector3(0.0f));
  Step();
  EXPECT_FALSE(point->counter->IsShown());
  building->FoundBuilt();
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(point->storage->currentControllTrack); }, 4.0));
  // The limits of one and three seconds are each widened by one frame of 1/60 s, because the truck
  // can only be noticed on a frame.
  EXPECT_GE(Time::time(), 1.0 - 1.0 / 60.0);
  EXPECT_LE(Time::time(), 3.0 + 1.0 / 60.0);
  // The truck is already assigned while it drives in, but its holder takes no parcels until it has
  // arrived.
  EXPECT_FALSE(Cargo(*point).IsWork());
  EXPECT_FALSE(point->storage->isLeaving);

  std::vector<std::string> moveEnds;
  // Attached after the truck was created, so the list should hold just the end of the drive in,
  // reported with the prefab's partID.
  point->storage->OnTrackMoveEnd.Add([&](std::string id) { moveEnds.push_back(id); });
  ASSERT_TRUE(RunUntil([&] { return point->arrivals > 0; }, 20.0));
  EXPECT_EQ(moveEnds, std::vector<std::string>{"van"});
  EXPECT_TRUE(Cargo(*point).IsWork());
  EXPECT_TRUE(point->counter->IsShown());
  EXPECT_EQ(CounterText(*point->counter), "0/10");
}

TEST_F(DispatchTest, FiveBoxesFillATenSlotTruckWhichPaysEachBoxThatLandsBeforeItLeavesAndTheBonusOnceAfterTheDelay) {
  // With multiplier 2 both the box price and the bonus double: 7 becomes 14 and 100 becomes 200.
  const struct {
    float multiplier;
    uint64_t perBox;
    uint64_t bonus;
  } cases[] = {{1.0f, 7, 100}, {2.0f, 14, 200}};
  for (const auto& c : cases) {
    NewWorld();
    // A new world needs its own building, because Dispatch passes the building's object to the
    // storage.
    building = NewBuilding();
    auto point = Dispatch("Dispatch", Vector3(0.0f));
    // Read before any truck has come, as the reference for the counter's colour when the next
    // truck arrives.
    const Color startColour = point->counter->counterText->color();
    Dock(*point);
    ItemHolderBase& cargo = Cargo(*point);
    // One box more than fits: five boxes of fill 2 make 10, and the sixth must stay with the
    // worker.
    auto worker = Carrying(*box, 6, c.multiplier);
    std::vector<std::string> shown;
    std::vector<uint64_t> paidAtAdd, paidAtLanding;
    // Records the counter text and the money at the moment a box is added. The text already
    // includes that box, while the first entry for money is still 0.
    cargo.OnItemAdded.Add([&](ItemHolderBase*, Item*) {
      shown.push_back(CounterText(*point->counter));
      paidAtAdd.push_back(point->pile->TotalIncome());
    });
    cargo.OnItemAvailable.Add([&](ItemHolderBase*, Item*) { paidAtLanding.push_back(point->pile->TotalIncome()); });
    double leaveStart = 0.0;
    point->storage->OnLeaveStarted.Add([&] { leaveStart = Time::time(); });

    // A box leaves the worker every 0.3 s and flies 0.5 s: the fifth fills the truck while the
    // fourth is still in the air, and the fourth's landing sends the truck away.
    point->provider->interactableArea->Interact(worker.get());
    ASSERT_TRUE(RunUntil([&] { return point->leaves > 0; }, 10.0)) << c.multiplier;
    EXPECT_EQ(shown, (std::vector<std::string>{"2/10", "4/10", "6/10", "8/10", "10/10"})) << c.multiplier;
    EXPECT_EQ(paidAtAdd.front(), 0u) << "nothing is paid on pick-up";
    // Four entries, not five: the fourth landing is paid, 28 at multiplier 1, and starts the leave
    // while the fifth box is in the air.
    EXPECT_EQ(paidAtLanding, (std::vector<uint64_t>{c.perBox, 2 * c.perBox, 3 * c.perBox, 4 * c.perBox}));
    EXPECT_EQ(worker->stack->ItemCount(), 1) << "a full truck takes no sixth box";
    EXPECT_EQ(point->storage->carFillProggress, 10);

    ParcelTrack* truck = point->storage->currentControllTrack.get();
    const Vector3 docked = truck->transform()->position();
    // Stops just short of one second after the leave began, late enough for the fifth box to land
    // and early enough that the bonus is not yet due.
    RunUntil([&] { return Time::time() >= leaveStart + 0.95; }, 2.0);
    EXPECT_EQ(paidAtLanding.size(), 5u) << "the fifth box has landed";
    EXPECT_EQ(point->pile->TotalIncome(), 4 * c.perBox) << "unpaid, and the bonus waits for cartLeaveDelay";
    EXPECT_EQ(truck->transform()->position(), docked);
    // The bonus must then come within 0.2 s. At multiplier 1 the total goes from 28 to 128, with
    // nothing for the fifth box.
    ASSERT_TRUE(RunUntil([&] { return point->pile->TotalIncome() > 4 * c.perBox; }, 0.2));
    EXPECT_EQ(point->pile->TotalIncome(), 4 * c.perBox + c.bonus);
    // Four box payments of four bills and a bonus of twelve give 28. The number is the same for
    // both multipliers, so it does not depend on the amount paid.
    EXPECT_EQ(point->pile->Bills().size(), 4u * 4u + 12u) << "three times the pile's bills per payment";
    EXPECT_FALSE(point->storage->lastInteractedObject);
    Step(2);
    EXPECT_NE(truck->transform()->position(), docked) << "and drives off with it";
    Advance(3.0);
    EXPECT_EQ(point->pile->TotalIncome(), 4 * c.perBox + c.bonus) << "paid once";

    // The next empty truck starts its counter afresh, not in the full colour of the last one.
    const Color fullColour = point->counter->counterText->color();
    ASSERT_TRUE(RunUntil([&] { return point->arrivals > 1; }, 30.0));
    EXPECT_EQ(CounterText(*point->counter), "0/10");
    EXPECT_NE(point->counter->counterText->color(), fullColour);
    EXPECT_EQ(point->counter->counterText->color(), startColour);
  }
}

TEST_F(DispatchTest, TheTruckLeavesAtTheFirstLandingOnceFullAndABoxStillFlyingLandsUnpaid) {
  auto point = Dispatch("Dispatch", Vector3(0.0f));
  Dock(*point);
  ItemHolderBase& cargo = Cargo(*point);
  // Three landed boxes give fill 6 and money 21. The two below are added without landing, which
  // brings the fill to 10 but pays nothing yet.
  for (int i = 0; i < 3; ++i) TestSupport::DropItem(cargo, *box);
  auto fourth = TestSupport::DropItem(cargo, *box, false);
  auto fifth = TestSupport::DropItem(cargo, *box, false);
  EXPECT_EQ(point->storage->carFillProggress, 10);
  EXPECT_FALSE(cargo.IsWork()) << "full: no more parcels are accepted";
  // A full truck alone does not leave; it takes a landing to trigger it.
  EXPECT_EQ(point->leaves, 0);

  // The landing is paid first, 21 + 7 = 28, and then the truck is sent off.
  TestSupport::LandItem(cargo, fourth.get());
  EXPECT_EQ(point->leaves, 1);
  EXPECT_EQ(point->pile->TotalIncome(), 28u);
  // Landing after the leave has begun changes neither money nor fill, and must not start a second
  // leave.
  TestSupport::LandItem(cargo, fifth.get());
  EXPECT_EQ(point->pile->TotalIncome(), 28u);
  EXPECT_EQ(point->storage->carFillProggress, 10);
  EXPECT_EQ(point->leaves, 1);
}

TEST_F(DispatchTest, AParcelKindWithoutAPriceIsTakenButPaysAndFillsNothing) {
  auto point = Dispatch("Dispatch", Vector3(0.0f));
  Dock(*point);
  ItemHolderBase& cargo = Cargo(*point);
  TestSupport::DropItem(cargo, *small);
  TestSupport::DropItem(cargo, *fragile);
  // Both parcels are in the holder, yet only the fragile one counts, with fill 1 and money 5. The
  // fill is therefore not the number of items.
  EXPECT_EQ(cargo.ItemCount(), 2);
  EXPECT_EQ(point->storage->carFillProggress, 1);
  EXPECT_EQ(point->pile->TotalIncome(), 5u);
  EXPECT_EQ(CounterText(*point->counter), "1/10");
}

TEST_F(DispatchTest, SendingTheTruckAwayByHandWorksOnceAndTheNextTruckComesAfterThePause) {
  auto point = Dispatch("Dispatch", Vector3(0.0f));
  point->storage->LeaveCarManual();
  EXPECT_EQ(point->leaves, 0) << "no truck, nothing leaves";
  Dock(*point);
  // The second call comes while the first leave is still waiting out its delay and has to be
  // ignored.
  point->storage->LeaveCarManual();
  point->storage->LeaveCarManual();
  EXPECT_EQ(point->leaves, 1);
  EXPECT_TRUE(point->storage->isLeaving);
  // Long enough for the delay to pass and the bonus to be paid, so the third call meets a truck
  // that is already on its way. The truck is empty, but the bonus is still due.
  Advance(1.1);
  point->storage->LeaveCarManual();
  EXPECT_EQ(point->leaves, 1);
  EXPECT_EQ(point->pile->TotalIncome(), 100u) << "the bonus is paid once";

  ASSERT_TRUE(RunUntil([&] { return !point->storage->currentControllTrack; }, 20.0));
  // The pause is measured from the moment the departed truck is released, not from the start of
  // the leave.
  const double gone = Time::time();
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(point->storage->currentControllTrack); }, 4.0));
  EXPECT_NEAR(Time::time() - gone, 3.0, 1.5 / 60.0);
  EXPECT_EQ(point->finished, 1);
  EXPECT_FALSE(point->storage->isLeaving);
}

TEST_F(DispatchTest, ALeaveStepSendsTheWaitingTruckAwayWhenDoneOnceAndNotOnAResumedList) {
  auto point = Dispatch("Dispatch", Vector3(0.0f));
  Dock(*point);
  // Builds a list of two steps that both send away the same truck, and expects both to be complete
  // as soon as the list has started.
  auto List = [&](const std::string& id) {
    auto list = GameObject::Create(id)->AddComponent<Core::TaskSystem::TaskController>();
    list->uniqueID = id;
    for (const char* name : {"leave", "leave_again"}) {
      auto step = GameObject::Create(name)->AddComponent<Core::TaskSystem::Tasks::LeaveCarTask>();
      step->outputParcelStorage = point->storage;
      list->tasks.push_back({step, name});
    }
    list->ManualAwake();
    list->ManualStart();
    EXPECT_TRUE(list->IsAllTasksCompleted());
  };
  // Must be saved before the list with the same id is built, since the list picks up its progress
  // from there.
  Core::Infrastructure::Saves::SaveLoadSystem::Save("resumed_tasks", Core::TaskSystem::TaskController::SaveData{{"leave_again"}});
  // The resumed list runs first, while the truck is still waiting. If it ran second, a count of 0
  // new leaves could also mean that the truck was already leaving.
  List("resumed_tasks");
  EXPECT_EQ(point->leaves, 0);
  List("dispatch_tasks");
  EXPECT_EQ(point->leaves, 1) << "the second step finds the truck leaving";
  EXPECT_TRUE(point->storage->isLeaving);
}

TEST_F(DispatchTest, CarryJobsArePublishedPerEmptySlotAndKindAndEndWithTheLandingOrTheLeave) {
  // Manual spawning leaves the point empty until Dock is called. Any and None are in the filter to
  // show that they produce no jobs.
  auto point = Dispatch("Dispatch", Vector3(0.0f), true, 3, {ItemType::Any, ItemType::ParselBox, ItemType::FragileParselBox, ItemType::None});
  std::vector<ItemsCarrierTask> tasks;
  EXPECT_FALSE(point->storage->TryGetNeedItem(tasks)) << "no truck";
  std::vector<ItemsCarrierTask> needs, completes;
  // The handlers are attached before the truck docks because the jobs are published on its
  // arrival.
  point->storage->OnInteractionNeed_Item().Add([&](ItemsCarrierTask t) { needs.push_back(t); });
  point->storage->OnInteractionComplete_Item().Add([&](ItemsCarrierTask t) { completes.push_back(t); });
  Dock(*point);
  // Three empty slots times two real kinds make six jobs, listed slot by slot in the order of the
  // filter.
  ASSERT_EQ(needs.size(), 6u);
  EXPECT_EQ(needs[0], ItemsCarrierTask(point->storage.get(), point->storage->controllHolder, ItemType::ParselBox));
  EXPECT_EQ(needs[1], ItemsCarrierTask(point->storage.get(), point->storage->controllHolder, ItemType::FragileParselBox));
  EXPECT_TRUE(point->storage->TryGetNeedItem(tasks));
  EXPECT_EQ(tasks.size(), 6u);
  EXPECT_EQ(point->storage->tasksMap[0].size(), 2u) << "equal jobs are recorded once";

  TestSupport::DropItem(Cargo(*point), *fragile);
  // One parcel fills the slot for either kind, so the box job ends together with the fragile one
  // and four of six remain.
  EXPECT_EQ(completes.size(), 2u) << "the jobs of the slot it landed in";
  EXPECT_TRUE(point->storage->TryGetNeedItem(tasks));
  // The vector held six jobs before the call, so the query replaces its contents rather than
  // adding to them.
  EXPECT_EQ(tasks.size(), 4u);

  // A disabled storage offers no jobs even though four are open, and enabling it again lets the
  // leave close them.
  point->storage->SetEnabled(false);
  EXPECT_FALSE(point->storage->TryGetNeedItem(tasks));
  point->storage->SetEnabled(true);
  point->storage->LeaveCarManual();
  // The two jobs ended by the landing plus the four ended by the leave: each job is completed
  // once.
  EXPECT_EQ(completes.size(), 6u);
  for (const auto& slotJobs : point->storage->tasksMap) EXPECT_TRUE(slotJobs.empty());
}

TEST_F(DispatchTest, ATeleportedTruckKeepsItsFillAndParcelsAndEmptiesTheSourcesPile) {
  auto source = Dispatch("Source", Vector3(0.0f));
  // Manual, so that the target calls no truck of its own and its dock is free for the teleport.
  auto target = Dispatch("Target", Vector3(50, 0, 0), true);
  auto teleporter = Teleporter(*source, *target);
  Dock(*source);
  TestSupport::DropItem(Cargo(*source), *box);
  TestSupport::DropItem(Cargo(*source), *box);
  // Gives the money time to reach the pile, since the current amount is read here and not the
  // running total.
  Advance(3.0);
  ASSERT_EQ(source->pile->GetCurrentIncomeAmount(), 14u);
  Ptr<OutputParcelTrack> truck = source->storage->currentControllTrack;

  teleporter->TeleportTrack();
  EXPECT_FALSE(source->storage->currentControllTrack);
  EXPECT_EQ(source->pile->GetCurrentIncomeAmount(), 0u);
  EXPECT_FALSE(source->counter->IsShown());
  EXPECT_EQ(target->storage->currentControllTrack, truck);
  EXPECT_EQ(target->storage->carFillProggress, 4);
  EXPECT_EQ(CounterText(*target->counter), "4/10");
  EXPECT_EQ(truck->ItemHolder()->ItemCount(), 2);
  EXPECT_LT(Distance(truck->transform()->position(), Vector3(50, 0, 0)), 0.01f) << "at the target's dock";
  // The teleport counts as an arrival at the target, although the truck never drove in there.
  EXPECT_EQ(target->arrivals, 1);

  // Loading goes on at the target, which now pays.
  TestSupport::DropItem(Cargo(*target), *box);
  EXPECT_EQ(target->storage->carFillProggress, 6);
  // Only the new box is paid here, 7 and not 21, while the fill goes on from 4 to 6.
  EXPECT_EQ(target->pile->TotalIncome(), 7u);
}

TEST_F(DispatchTest, ATeleportToAPointThatHasATruckMovesNothing) {
  auto source = Dispatch("Source", Vector3(0.0f));
  auto target = Dispatch("Target", Vector3(50, 0, 0), true);
  auto teleporter = Teleporter(*source, *target);
  Dock(*source);
  Dock(*target);
  TestSupport::DropItem(Cargo(*source), *box);
  Advance(3.0);
  Ptr<OutputParcelTrack> sourceTruck = source->storage->currentControllTrack;
  Ptr<OutputParcelTrack> targetTruck = target->storage->currentControllTrack;

  teleporter->TeleportTrack();
  // A refused teleport must leave both sides as they were: truck, fill, money and the source's
  // readiness to load. Emptying the source's pile before checking the target would fail here.
  EXPECT_EQ(source->storage->currentControllTrack, sourceTruck);
  EXPECT_EQ(source->storage->carFillProggress, 2);
  EXPECT_EQ(source->pile->GetCurrentIncomeAmount(), 7u);
  EXPECT_TRUE(Cargo(*source).IsWork());
  EXPECT_EQ(target->storage->currentControllTrack, targetTruck);
  EXPECT_EQ(target->storage->carFillProggress, 0);
  EXPECT_TRUE(log.Contains("has a truck already"));

  // The source still loads and pays.
  TestSupport::DropItem(Cargo(*source), *box);
  EXPECT_EQ(source->storage->carFillProggress, 4);
  EXPECT_EQ(source->pile->TotalIncome(), 14u);
}

TEST_F(DispatchTest, AnUnloadedPointCallsNoTruckAndNoNextOne) {
  auto first = Dispatch("First", Vector3(0.0f));
  building->Finish();
  // The point is destroyed while its first truck is still due. Four seconds outlast the longest
  // first delay of three, so a call left running would show up as a truck.
  Object::Destroy(first->storage->gameObject());
  Advance(4.0);
  EXPECT_EQ(world->FindObjectsOfType<OutputParcelTrack>().size(), 0u);

  auto second = Dispatch("Second", Vector3(50, 0, 0));
  Dock(*second);
  second->storage->LeaveCarManual();
  // Waits until the old truck is gone, which is when the three-second pause before the next one
  // begins. Destroying the point now has to cancel that pause too.
  ASSERT_TRUE(RunUntil([&] { return !second->storage->currentControllTrack; }, 20.0));
  Object::Destroy(second->storage->gameObject());
  Advance(4.0);
  EXPECT_EQ(world->FindObjectsOfType<OutputParcelTrack>().size(), 0u);
}

}  // namespace
}  // namespace PostOfficeTest
