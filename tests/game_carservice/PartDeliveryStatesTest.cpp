/*
 * Checks the service steps in which a part is brought to a car and fitted: battery, engine, spark
 * plugs, spoiler and tuning part. Make builds a state with its holder and bar, Setup and
 * EnterState place the holder and ask for the item, Bring starts an item's transfer and Land ends
 * it. Some states react to the start of the transfer and others to its end, so the two are kept
 * apart. One parameterised test runs the common path for all of them, while the others cover what
 * differs, such as what stays on the car until it despawns.
 */
#include <functional>
#include <set>

#include "PartStatesFixture.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarBatteryAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarEngineAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarSparkPlugsAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarSpoilerAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTuningPartAddState.h"
#include "test_support/GameTestDoubles.h"

using namespace PartStates;
using Core::CarService::CarEngineAddState;
using Core::CarService::CarSparkPlugsAddState;
using Core::CarService::CarSpoilerAddState;
using Core::CarService::CarTuningPartAddState;

namespace {

// Where the tuning holder stands before any car comes. Its height of 0.3 returns in the expected
// (0.2, 0.3, 4.0), while x and z are replaced by values that depend on the car.
const Vector3 kAuthoredTuningHolder(5.0f, 0.3f, 3.0f);

class DeliveryTest : public PartStateTest {
 protected:
  // States keep the address of their item data, so these live in the fixture and not in the tests.
  ItemData battery, engine, plug, spoiler, bumper;
  // Belongs to the latest Make; Bring, Land and Filter all act on it, so finish with one state
  // before making the next.
  Engine::Ptr<ItemHolder> holder;
  // Set as the owner of each brought item, and so expected as LastInteractedObject.
  Engine::Ptr<TestSupport::TestCharacter> hero;

  void SetUp() override {
    PartStateTest::SetUp();
    Kind(battery, ItemType::BatteryNew, "battery_new");
    Kind(engine, ItemType::Engine, "engine_item");
    Kind(plug, ItemType::SparkPlug, "plug");
    Kind(spoiler, ItemType::Spoiler, "spoiler_item");
    Kind(bumper, ItemType::BumperFrontNew, "bumper_new");
    hero = Engine::GameObject::Create("hero")->AddComponent<TestSupport::TestCharacter>();
  }

  // A state on an inactive object with a holder (with an area) and a bar; `configure` sets the
  // rest before it wakes, and it has started when this returns.
  template <class State, class Bar = Core::UI::ProgressBar>
  Engine::Ptr<State> Make(ItemData& item, const std::function<void(State&)>& configure = {}) {
    auto go = Engine::GameObject::Create(typeid(State).name());
    go->SetActive(false);
    // Assigned before configure runs, because the tuning cases move this holder from inside their
    // lambda.
    holder = HolderWithArea("holder");
    auto state = go->AddComponent<State>();
    state->itemsHolder = holder;
    state->progressBar = MakeBar<Bar>("bar");
    state->itemData = &item;
    if (configure) configure(*state);
    go->SetActive(true);
    Step();
    // Hooked after the first step, so events and completions recorded by a test come from its own
    // calls and not from the start-up.
    Listen(*state);
    return state;
  }

  // An item the hero brings: added (its transfer begins), landed later.
  Engine::Ptr<Item> Bring(ItemData& data) {
    // Taken from the pool, not created, so that tests can check with IsSpawned whether a fitted
    // item went back.
    auto item = Engine::Pool::Spawn<Item>(data.itemTemplate, Vector3(0.0f), Engine::Quat::identity);
    item->SetItemData(&data);
    item->Init();
    // The owner has to be known before AddItem, since some states already react when the transfer
    // begins.
    item->SetLastItemOwner(hero.get());
    // The cell is marked as taken while the item is on its way; with no empty cell left there is
    // nothing to mark.
    if (auto* cell = holder->GetFirstEmptySlot()) cell->SetIsItemAvailable(false);
    holder->AddItem(item.get());
    return item;
  }
  // Ends the transfer that Bring began for the same item. A test may let time pass between the two
  // calls.
  void Land(const Engine::Ptr<Item>& item) { TestSupport::LandItem(*holder, item.get()); }
  std::vector<ItemType> Filter() const { return holder->InputItemsFilter(); }
};

// Each member's placement, tasks and events when the player brings its item, and its delay.
struct MemberCase {
  // Selects the branch in MakeMember and names the test in the output.
  const char* name;
  // World position of the holder after EnterState; slotAt is that of its first slot.
  Vector3 holderAt;
  Vector3 slotAt;
  // Events expected in each of three phases: on EnterState, when the item sets off and when it
  // lands.
  std::vector<std::string> onEnter, onAdd, onLand;
  // Read while the item is still on its way, before the landing.
  std::vector<ItemType> filterAfterAdd;
  // Seconds from the landing to the completion event.
  double delay;
};

class DeliveryMemberTest : public DeliveryTest, public ::testing::WithParamInterface<MemberCase> {
 protected:
  // Makes the state for a case and points `item` at the data it wants, so the test body can stay
  // the same for all members.
  Engine::Ptr<CarServiceState> MakeMember(const std::string& name, ItemData*& item) {
    if (name == "battery") {
      item = &battery;
      return Make<CarBatteryAddState>(battery).get();
    }
    if (name == "engine") {
      item = &engine;
      return Make<CarEngineAddState>(engine).get();
    }
    if (name == "plugs") {
      item = &plug;
      // The upper bound is excluded, so the range (1, 2) always draws 1 and a single delivery
      // finishes the state, as it does for the other members.
      return Make<CarSparkPlugsAddState, Core::UI::ProgressBarCounter>(
                 plug, [](CarSparkPlugsAddState& s) { s.randomInteractionsCount = Engine::Vector2Int(1, 2); })
          .get();
    }
    if (name == "spoiler") {
      item = &spoiler;
      return Make<CarSpoilerAddState>(spoiler).get();
    }
    // Reached by the "tuning" case, which no branch above names.
    item = &bumper;
    return Make<CarTuningPartAddState>(bumper, [this](CarTuningPartAddState&) {
             holder->transform()->SetPosition(kAuthoredTuningHolder);
           }).get();
  }
};

TEST_P(DeliveryMemberTest, PlacesItsHolderPublishesAndCompletesAfterItsDelay) {
  const MemberCase& c = GetParam();
  ItemData* item = nullptr;
  auto state = MakeMember(c.name, item);
  EXPECT_FALSE(AreaShown(*holder));
  state->Setup(car);
  state->EnterState(car);
  EXPECT_TRUE(holder->gameObject()->activeSelf());
  EXPECT_EQ(holder->transform()->position(), c.holderAt);
  EXPECT_EQ(holder->slots.front()->transform()->position(), c.slotAt);
  EXPECT_EQ(Filter(), std::vector<ItemType>{item->type});
  EXPECT_EQ(events, c.onEnter);
  // Cleared between phases, so each comparison sees the events of one phase only.
  events.clear();

  auto brought = Bring(*item);
  EXPECT_EQ(events, c.onAdd);
  EXPECT_EQ(Filter(), c.filterAfterAdd);
  events.clear();
  Land(brought);
  // No time is advanced between Bring and Land here, so the delay is the same whether a state
  // counts it from the start of the transfer or from the landing. The plugs test below separates
  // the two.
  const double landed = Now();
  EXPECT_EQ(events, c.onLand);
  EXPECT_EQ(state->LastInteractedObject(), hero.get());
  ASSERT_TRUE(RunUntil([&] { return !completedAt.empty(); }, 5.0));
  EXPECT_NEAR(completedAt.front() - landed, c.delay, 0.02);
}

// For a phase in which nothing is published.
const std::vector<std::string> kNone;

// Battery and tuning report their task done when the item sets off, engine and plugs when it
// lands, and the spoiler publishes nothing. With the holder's axes along the world's, taking the
// shift (0.2, 0, -0.3) off the engine's slot (0.2, 0.8, 1.2) gives (0, 0.8, 1.5); the plugs' slot
// is one unit above that point.
INSTANTIATE_TEST_SUITE_P(
    Members, DeliveryMemberTest,
    ::testing::Values(
        MemberCase{"battery", Vector3(0, 0, 2.5f), Vector3(0.4f, 0.9f, 1.2f), {"need BatteryNew to holder"},
                   {"done BatteryNew to holder"}, kNone, {ItemType::None}, 2.0},
        // The slot is moved by (0.2, 0, -0.3) in the holder's axes after it is put at the engine.
        MemberCase{"engine", Vector3(0, 0, 2.5f), Vector3(0.2f, 0.8f, 1.2f), {"need Engine to holder"}, kNone,
                   {"done Engine to holder"}, {ItemType::Engine}, 2.0},
        MemberCase{"plugs", Vector3(0, 0, 2.5f), Vector3(0.0f, 1.8f, 1.5f), {"need SparkPlug to holder"}, kNone,
                   {"done SparkPlug to holder"}, {ItemType::None}, 1.0},
        MemberCase{"spoiler", Vector3(0, 0, -1.0f), Vector3(0.0f, 1.3f, -2.0f), kNone, kNone, kNone, {ItemType::Spoiler},
                   2.0},
        MemberCase{"tuning", Vector3(0.2f, 0.3f, 4.0f), Vector3(0.2f, 0.5f, 2.2f), {"need BumperFrontNew to holder"},
                   {"done BumperFrontNew to holder"}, kNone, {ItemType::None}, 2.0}),
    [](const ::testing::TestParamInfo<MemberCase>& info) { return std::string(info.param.name); });

// The delivered battery does not stay on the car: its look goes onto the car's own battery part
// and the item returns to the pool on landing. The part's own mesh must come back at despawn.
TEST_F(DeliveryTest, TheFittedBatteryTakesTheDeliveredLookAndTheCarGetsItsOwnBackAtDespawn) {
  auto look = std::make_shared<MeshData>();
  look->mesh = std::make_shared<Engine::Mesh>();
  auto state = Make<CarBatteryAddState>(battery, [&](CarBatteryAddState& s) { s.meshData = look; });
  CarPart* part = Part(ItemType::Battery);
  // Kept from before the fitting, to compare with after the despawn.
  const auto own = MeshOf(part);
  // Hidden first, so that finding it active later shows the state switched it on.
  part->gameObject()->SetActive(false);
  state->Setup(car);
  state->EnterState(car);
  auto brought = Bring(battery);
  Land(brought);
  EXPECT_TRUE(part->gameObject()->activeSelf());
  EXPECT_EQ(MeshOf(part), look->mesh);
  EXPECT_TRUE(holder->IsEmpty());
  EXPECT_FALSE(Engine::Pool::IsSpawned(brought->gameObject())) << "back to its pool";
  // Raises the despawn event by hand; the car object itself stays and can be inspected.
  car->InvokeOnDespawn(car);
  EXPECT_EQ(MeshOf(part), own);
}

// Unlike the battery, the delivered engine item itself sits on the car and the car's own engine
// part stays hidden. Despawn swaps them back: the item goes to the pool and the part is shown.
TEST_F(DeliveryTest, TheFittedEngineRidesOnTheCarUntilItsDespawnThenTheEnginePartShowsAgain) {
  auto state = Make<CarEngineAddState>(engine);
  CarPart* part = Part(ItemType::Engine);
  part->gameObject()->SetActive(false);  // taken out by a removal before
  state->Setup(car);
  state->EnterState(car);
  auto brought = Bring(engine);
  Land(brought);
  EXPECT_EQ(brought->transform()->parent(), car->transform());
  // The item now hangs below the car, yet the holder still lists it; the despawn is what empties
  // the holder.
  EXPECT_EQ(holder->GetLastItem(), brought) << "the holder keeps its record";
  EXPECT_FALSE(AreaShown(*holder));
  EXPECT_FALSE(part->gameObject()->activeSelf());
  car->InvokeOnDespawn(car);
  EXPECT_TRUE(holder->IsEmpty());
  EXPECT_FALSE(Engine::Pool::IsSpawned(brought->gameObject()));
  EXPECT_TRUE(part->gameObject()->activeSelf());
  EXPECT_FALSE(state->currentCar);
  car->InvokeOnDespawn(car);  // nothing left to do
}

// A range of (1, 4) yields 1, 2 or 3, and (2, 3) yields 2 every time.
TEST_F(DeliveryTest, PlugCountsAreDrawnFromTheLowerBoundIncludedToTheUpperExcluded) {
  struct Case {
    Engine::Vector2Int range;
    std::set<int> seen;
  };
  for (const Case& c : {Case{{1, 4}, {1, 2, 3}}, Case{{2, 3}, {2}}}) {
    auto state = Make<CarSparkPlugsAddState, Core::UI::ProgressBarCounter>(
        plug, [&](CarSparkPlugsAddState& s) { s.randomInteractionsCount = c.range; });
    std::set<int> seen;
    // If the draws are even, 60 of them miss one of three values with a chance far below one in a
    // million, so the test can ask for the exact set.
    for (int i = 0; i < 60; ++i) {
      // Each Setup draws a new count; the car need not enter for that.
      state->Setup(car);
      seen.insert(state->maxInteractionCount);
    }
    EXPECT_EQ(seen, c.seen) << c.range.x << ".." << c.range.y;
  }
}

// Range (3, 4) fixes the count at three. The first two plugs are landed normally and the third is
// held in transfer to show that its departure, not its arrival, ends the step.
TEST_F(DeliveryTest, PlugsExitWhenTheLastStartsItsTransferAndCompleteOneSecondAfterThatAdd) {
  auto state = Make<CarSparkPlugsAddState, Core::UI::ProgressBarCounter>(
      plug, [](CarSparkPlugsAddState& s) { s.randomInteractionsCount = Engine::Vector2Int(3, 4); });
  auto bar = state->progressBar;
  state->Setup(car);
  state->EnterState(car);
  EXPECT_EQ(events, (std::vector<std::string>(3, "need SparkPlug to holder")));
  EXPECT_EQ(bar->counterText->text(), "0/3");
  events.clear();
  auto first = Bring(plug);
  Land(first);
  EXPECT_EQ(events, (std::vector<std::string>{"done SparkPlug to holder"}));
  EXPECT_EQ(bar->counterText->text(), "1/3");
  // A landed plug goes back to the pool, and the counter keeps the tally.
  EXPECT_FALSE(Engine::Pool::IsSpawned(first->gameObject()));
  Land(Bring(plug));
  auto last = Bring(plug);
  // Taken while the last plug is still on its way, as the one second is expected to run from here.
  const double added = Now();
  EXPECT_FALSE(holder->gameObject()->activeSelf()) << "exited when the last plug set off";
  EXPECT_EQ(Filter(), std::vector<ItemType>{ItemType::None});
  EXPECT_FALSE(state->currentCar);
  // The plug lands half a second after the exit. Completion still comes 1.0 s after the add, so
  // 0.5 s after this landing.
  Advance(0.5);
  Land(last);
  // The holder is already hidden and the car released at this point, so the landing handler must
  // work without a current car.
  EXPECT_EQ(state->itemsCarrierTasks.size(), 0u) << "the last arrival is handled after the exit";
  EXPECT_EQ(state->interactionCount, 3);
  ASSERT_TRUE(RunUntil([&] { return !completedAt.empty(); }, 3.0));
  EXPECT_NEAR(completedAt.front() - added, 1.0, 0.02);
}

// No need or done task is published for the spoiler, so no carrier is called, but an item that
// does arrive is fitted all the same.
TEST_F(DeliveryTest, TheSpoilerStateSendsNobodyAndTheCarArrivesWithoutItsTuningParts) {
  auto state = Make<CarSpoilerAddState>(spoiler);
  auto tuned = car->Assembly()->tuningPartsRoot->GetChild(0)->gameObject();
  // Switched on by hand, so that Setup has something to hide.
  tuned->SetActive(true);
  CarPart* part = Part(ItemType::Spoiler);
  // Hidden at first; the landing has to show it.
  part->gameObject()->SetActive(false);
  state->Setup(car);
  EXPECT_FALSE(tuned->activeSelf());
  state->EnterState(car);
  EXPECT_TRUE(events.empty());
  Land(Bring(spoiler));
  EXPECT_TRUE(part->gameObject()->activeSelf());
  EXPECT_FALSE(AreaShown(*holder));
  car->InvokeOnDespawn(car);
  EXPECT_FALSE(state->currentCar);
}

// The tuning holder's offset is applied from where it was authored, not added car after car.
TEST_F(DeliveryTest, TheTuningHolderStandsInTheSamePlaceForEveryCar) {
  // The holder is moved before the state wakes, so this is the place the state finds as the
  // authored one.
  auto state = Make<CarTuningPartAddState>(bumper, [this](CarTuningPartAddState&) {
    holder->transform()->SetPosition(kAuthoredTuningHolder);
  });
  // The bar shows the item's icon before any car has been set up.
  EXPECT_EQ(state->progressBar->icon->sprite(), bumper.icon);
  // Repeats Setup, entry and delivery with one state. An offset added to the previous result would
  // shift the holder from the second pass on.
  for (int i = 0; i < 3; ++i) {
    state->Setup(car);
    state->EnterState(car);
    EXPECT_EQ(holder->transform()->position(), Vector3(0.2f, 0.3f, 4.0f)) << "car " << i;
    Land(Bring(bumper));
  }
}

// A car without the part a member is placed at: the member's line, nothing published, and the
// state completes so the bay goes on.
TEST_F(DeliveryTest, ACarLackingThePartGetsTheLinePublishesNothingAndCompletes) {
  // `missing` is the kind left off the car and `part` is the word the logged line uses for it;
  // `delay` is counted from the entry, as nothing is ever delivered.
  struct Case {
    const char* member;
    ItemType missing;
    std::string part;
    double delay;
  };
  // The battery state appears twice because it needs two parts of the car, the battery and the
  // engine; lacking either one ends the same way.
  const std::vector<Case> cases = {{"battery", ItemType::Battery, "battery", 2.0},
                                   {"battery", ItemType::Engine, "engine", 2.0},
                                   {"engine", ItemType::Engine, "engine", 2.0},
                                   {"plugs", ItemType::Engine, "engine", 1.0},
                                   {"spoiler", ItemType::Spoiler, "spoiler", 2.0},
                                   {"tuning", ItemType::BumperFrontNew, "BumperFrontNew", 2.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " without " + c.part);
    Car* bare = SpawnCar(c.missing, 4, std::string("Bare") + c.member);
    Engine::Ptr<CarServiceState> state;
    const std::string m = c.member;
    if (m == "battery") state = Make<CarBatteryAddState>(battery).get();
    else if (m == "engine") state = Make<CarEngineAddState>(engine).get();
    else if (m == "plugs") state = Make<CarSparkPlugsAddState, Core::UI::ProgressBarCounter>(plug).get();
    else if (m == "spoiler") state = Make<CarSpoilerAddState>(spoiler).get();
    else state = Make<CarTuningPartAddState>(bumper).get();
    // Cleared after Make, so that the checks see this car's records and nothing from the case
    // before.
    completedAt.clear();
    events.clear();
    log.Clear();
    state->Setup(bare);
    const double entered = Now();
    state->EnterState(bare);
    EXPECT_TRUE(Logged(Missing(bare, c.part), bare->gameObject()));
    EXPECT_TRUE(events.empty());
    // The area stays hidden, so nobody can start a delivery that has no place to go.
    EXPECT_FALSE(AreaShown(*holder));
    ASSERT_TRUE(RunUntil([&] { return !completedAt.empty(); }, 3.0));
    EXPECT_NEAR(completedAt.front() - entered, c.delay, 0.02);
  }
}

TEST_F(DeliveryTest, ADestroyedStateDropsItsPendingCompletion) {
  auto state = Make<CarBatteryAddState>(battery);
  state->Setup(car);
  state->EnterState(car);
  // The landing starts the 2 s delay, and the state is destroyed while it runs.
  Land(Bring(battery));
  Engine::Object::Destroy(state->gameObject());
  // Longer than that delay, so a completion that outlived its state would be recorded.
  Advance(3.0);
  EXPECT_TRUE(completedAt.empty());
  car->InvokeOnDespawn(car);  // no longer heard
}

}  // namespace
