/*
 * Drives the battery, engine and tuning-part removal states through Setup, EnterState, completion
 * and car despawn, checking the car's part, the item in the holder and the published events. Make
 * builds a state with a fresh holder and spawner and attaches the recorders; Take plays the
 * character who empties the holder. With the part on the car, the battery and tuning tests
 * complete after a take, while the engine test needs none. Times are differences between Now() and
 * the recorded completions.
 */
#include <functional>

#include "PartStatesFixture.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarBatteryRemoveState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarEngineRemoveState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTuningPartRemoveState.h"
#include "test_support/GameTestDoubles.h"

using namespace PartStates;
using Core::CarService::CarTuningPartRemoveState;

namespace {

class RemovalTest : public PartStateTest {
 protected:
  // Make stores the address of one of these in the state, so they must outlive it. oldBumper and
  // plainBumper share the type BumperFrontOld, but only oldBumper's items carry a changeable mesh.
  ItemData oldBattery, oldEngine, oldBumper, plainBumper;
  // Both point at what the latest Make built, so after repeated calls Take() empties the newest
  // holder.
  Engine::Ptr<ItemHolder> holder;
  Engine::Ptr<ItemSpawner> spawner;
  Engine::Ptr<TestSupport::TestCharacter> taker;
  std::shared_ptr<MeshData> oldLook = [] {
    auto look = std::make_shared<MeshData>();
    look->mesh = std::make_shared<Engine::Mesh>();
    return look;
  }();

  void SetUp() override {
    PartStateTest::SetUp();
    Kind(oldBattery, ItemType::BatteryOld, "battery_old");
    Kind(oldEngine, ItemType::Engine, "engine_old");
    Kind(oldBumper, ItemType::BumperFrontOld, "bumper_old", true);
    Kind(plainBumper, ItemType::BumperFrontOld, "bumper_plain");
    taker = Engine::GameObject::Create("assistant")->AddComponent<TestSupport::TestCharacter>();
  }

  // Holder and spawner exist before `configure` runs, so the callback can move the holder or set
  // further fields while the object is still inactive. Activation comes after that, so the state
  // starts with its references in place. Listen is attached after the step, so anything published
  // during start-up is not recorded.
  template <class State>
  Engine::Ptr<State> Make(ItemData& item, const std::function<void(State&)>& configure = {}) {
    auto go = Engine::GameObject::Create(typeid(State).name());
    go->SetActive(false);
    holder = HolderWithArea("holder");
    spawner = TestSupport::BuildSpawner(holder);
    auto state = go->AddComponent<State>();
    state->itemsSpawner = spawner;
    state->itemData = &item;
    // Discarded at compile time for the engine state, which is built without a bar.
    if constexpr (!std::is_same_v<State, CarEngineRemoveState>) state->progressBar = MakeBar("bar");
    if (configure) configure(*state);
    go->SetActive(true);
    Step();
    Listen(*state);
    return state;
  }

  // A character takes the waiting item out of the holder.
  Engine::Ptr<Item> Take() {
    auto item = holder->GetFirstItem();
    if (!item) return nullptr;
    // The owner is set before the removal because the state reacts inside RemoveItem, and the
    // battery test expects this character from LastInteractedObject().
    item->SetLastItemOwner(taker.get());
    holder->RemoveItem(item.get());
    return item;
  }
};

TEST_F(RemovalTest, TheOldBatteryWaitsHiddenUntilTakenThenTheCarsBatteryHidesAndTheStateCompletes) {
  auto state = Make<CarBatteryRemoveState>(oldBattery, [&](CarBatteryRemoveState& s) { s.meshData = oldLook; });
  CarPart* part = Part(ItemType::Battery);
  // Captured before Setup swaps the mesh; read later it would be oldLook, and the restore check at
  // the end would prove nothing.
  const auto own = MeshOf(part);
  state->Setup(car);
  EXPECT_EQ(MeshOf(part), oldLook->mesh) << "the car drives in with the old battery";
  state->EnterState(car);
  EXPECT_EQ(holder->transform()->position(), Vector3(0, 0, 2.5f));
  // The slot lands exactly on the battery's spot, while the holder itself stands ahead of the car,
  // past the bumpers at z = 2.2.
  EXPECT_EQ(holder->slots.front()->transform()->position(), Vector3(0.4f, 0.9f, 1.2f));
  EXPECT_TRUE(AreaShown(*holder));
  EXPECT_EQ(state->AssistantPoint(), AreaOf(*holder)->transform());
  auto waiting = holder->GetFirstItem();
  ASSERT_TRUE(waiting);
  EXPECT_FALSE(waiting->gameObject()->activeSelf());
  EXPECT_TRUE(part->gameObject()->activeSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"need BatteryOld untargeted"}));
  events.clear();

  // Five seconds exceed the 2 s finishing delay measured below, so a timer started on entry
  // instead of on the take would show up here.
  Advance(5.0);
  EXPECT_TRUE(completedAt.empty()) << "nobody took it";
  auto taken = Take();
  // No step runs between the take and the next checks, so events and visibility must change during
  // the take itself. The delay counts from here: a take at 10.0 completes near 12.0.
  const double at = Now();
  EXPECT_EQ(events, (std::vector<std::string>{"done BatteryOld untargeted"}));
  EXPECT_FALSE(part->gameObject()->activeSelf());
  EXPECT_TRUE(taken->gameObject()->activeSelf());
  EXPECT_EQ(state->LastInteractedObject(), taker.get());
  EXPECT_EQ(holder->InputItemsFilter(), std::vector<ItemType>{ItemType::None});
  ASSERT_TRUE(RunUntil([&] { return !completedAt.empty(); }, 3.0));
  EXPECT_NEAR(completedAt.front() - at, 2.0, 0.02);

  car->InvokeOnDespawn(car);
  EXPECT_EQ(MeshOf(part), own) << "the pooled car gets its own battery look back";
  EXPECT_FALSE(state->currentCar);
}

TEST_F(RemovalTest, ARemovedTuningPartLooksExactlyLikeThePartItReplaces) {
  auto state = Make<CarTuningPartRemoveState>(oldBumper, [this](CarTuningPartRemoveState& s) {
    s.assistantPoint = Engine::GameObject::Create("point")->transform();
    // Starts away from the car: x must go from 5 to the bumper's 0.1, while y keeps the 0.3 given
    // here.
    holder->transform()->SetPosition(Vector3(5.0f, 0.3f, 3.0f));
  });
  EXPECT_EQ(state->progressBar->icon->sprite(), oldBumper.icon);
  EXPECT_EQ(spawner->ItemMarkerIcon(), oldBumper.icon);
  CarPart* part = Part(ItemType::BumperFrontOld);
  // The second pass reuses the state, holder and car without waiting for the first completion, and
  // must place the holder at the same point again.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    state->Setup(car);
    // The take in the previous pass hid the bumper, so it has to be shown again first.
    part->gameObject()->SetActive(true);
    state->EnterState(car);
    EXPECT_EQ(holder->transform()->position(), Vector3(0.1f, 0.3f, 4.0f)) << "the offset is applied once";
    EXPECT_EQ(holder->slots.front()->transform()->position(), Vector3(0.1f, 0.5f, 2.2f));
    auto taken = Take();
    ASSERT_TRUE(taken);
    Engine::Ptr<Core::InteractableItems::Items::Item_ChangableMeshBehavior> look;
    ASSERT_TRUE(taken->TryGetInteractableItemsBehavior(look));
    // The item's template has a mesh and material of its own, so equal pointers show that the look
    // came from the car's part. The material is checked twice because the behaviour and its
    // renderer each hold a reference.
    EXPECT_EQ(look->Mesh()->sharedMesh, MeshOf(part));
    EXPECT_EQ(look->Material(), part->meshHolder->MeshRenderer()->sharedMaterial());
    EXPECT_EQ(look->MeshRenderer()->sharedMaterial(), part->meshHolder->MeshRenderer()->sharedMaterial());
    EXPECT_TRUE(taken->gameObject()->activeSelf());
    EXPECT_FALSE(part->gameObject()->activeSelf());
    EXPECT_FALSE(state->currentCar);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"need BumperFrontOld untargeted", "done BumperFrontOld untargeted",
                                              "need BumperFrontOld untargeted", "done BumperFrontOld untargeted"}));
}

// With no behaviour to receive the look, the item stays inactive and a line is logged against it,
// yet the take still leads to completion.
TEST_F(RemovalTest, ATuningPartWithoutAChangeableMeshTravelsHiddenWithALine) {
  auto state = Make<CarTuningPartRemoveState>(plainBumper);
  state->Setup(car);
  state->EnterState(car);
  auto taken = Take();
  ASSERT_TRUE(taken);
  EXPECT_FALSE(taken->gameObject()->activeSelf());
  EXPECT_TRUE(Logged("<color=red>Item " + taken->gameObject()->name() + " hasn't IChangableMeshBehavior",
                     taken->gameObject()));
  ASSERT_TRUE(RunUntil([&] { return !completedAt.empty(); }, 3.0));
}

// Counted from entry, the path ends at 1.0, the pop at 1.5 and the state completes 0.8 later, at
// 2.3. The probes straddle the despawn: 1.0 + 0.45 = 1.45 is still popping, and another 0.1 gives
// 1.55, when the item is gone.
TEST_F(RemovalTest, TheEngineComesOutByItselfInOnePlusHalfPlusPointEightSeconds) {
  auto state = Make<CarEngineRemoveState>(oldEngine, [&](CarEngineRemoveState& s) { s.meshData = oldLook; });
  CarPart* part = Part(ItemType::Engine);
  const auto own = MeshOf(part);
  state->Setup(car);
  EXPECT_EQ(MeshOf(part), oldLook->mesh);
  const double entered = Now();
  state->EnterState(car);
  EXPECT_FALSE(part->gameObject()->activeSelf());
  EXPECT_EQ(holder->transform()->position(), Vector3(0, 0, 2.5f));
  EXPECT_EQ(holder->slots.front()->transform()->position(), Vector3(0.2f, 0.8f, 1.2f));
  auto item = holder->GetLastItem();
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->gameObject()->activeInHierarchy()) << "shown in the engine's place";
  Advance(1.0);
  EXPECT_NEAR(Engine::Distance(item->transform()->position(), holder->transform()->position()), 0.0f, 0.05f)
      << "at the holder after the path";
  Advance(0.45);
  EXPECT_TRUE(Engine::Pool::IsSpawned(item->gameObject())) << "popping";
  Advance(0.1);
  EXPECT_FALSE(Engine::Pool::IsSpawned(item->gameObject())) << "despawned at the exit";
  EXPECT_TRUE(holder->IsEmpty());
  ASSERT_TRUE(RunUntil([&] { return !completedAt.empty(); }, 3.0));
  EXPECT_NEAR(completedAt.front() - entered, 2.3, 0.05);
  EXPECT_FALSE(part->gameObject()->activeSelf()) << "no engine until a delivery or the despawn";
  // AreaShown moves the clock by 0.3 s, so asking earlier would shift the probes above.
  EXPECT_FALSE(AreaShown(*holder)) << "never shown";
  car->InvokeOnDespawn(car);
  EXPECT_EQ(MeshOf(part), own);
}

// Destruction comes halfway along the 1 s path. The position is read after the step that follows
// it, and the 3 s wait is longer than the whole 2.3 s sequence, so a surviving timer would move
// the item, despawn it or record a completion.
TEST_F(RemovalTest, ADestroyedEngineRemovalDropsItsPathPopAndCompletion) {
  auto state = Make<CarEngineRemoveState>(oldEngine);
  state->Setup(car);
  state->EnterState(car);
  auto item = holder->GetLastItem();
  Advance(0.5);
  Engine::Object::Destroy(state->gameObject());
  Step();
  const Vector3 at = item->transform()->position();
  Advance(3.0);
  EXPECT_TRUE(completedAt.empty());
  EXPECT_EQ(item->transform()->position(), at) << "the path stops with the state";
  EXPECT_TRUE(Engine::Pool::IsSpawned(item->gameObject()));
}

TEST_F(RemovalTest, ACarLackingThePartGetsTheLinePublishesNothingAndCompletes) {
  // `member` picks the state, `missing` the kind left off the car and `part` the word in the log
  // line. The second row runs the battery state on a car that has a battery but no engine, and
  // expects the engine to be reported.
  struct Case {
    const char* member;
    ItemType missing;
    std::string part;
    double delay;
    std::string despawnLine;  // what the despawn says, if anything
  };
  // Without its part the engine state skips the 1.5 s of path and pop, leaving 2.3 - 1.5 = 0.8.
  const std::vector<Case> cases = {{"battery", ItemType::Battery, "battery", 2.0, "battery"},
                                   {"battery", ItemType::Engine, "engine", 2.0, ""},
                                   {"engine", ItemType::Engine, "engine", 0.8, "engine"},
                                   {"tuning", ItemType::BumperFrontOld, "BumperFrontOld", 2.0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " without " + c.part);
    Car* bare = SpawnCar(c.missing, 4, std::string("Bare") + c.member);
    Engine::Ptr<CarServiceState> state;
    const std::string m = c.member;
    if (m == "battery") state = Make<CarBatteryRemoveState>(oldBattery).get();
    else if (m == "engine") state = Make<CarEngineRemoveState>(oldEngine).get();
    else state = Make<CarTuningPartRemoveState>(oldBumper).get();
    // Every state built in this loop appends to the same vectors, so the previous row's records
    // are dropped.
    completedAt.clear();
    events.clear();
    state->Setup(bare);
    // Drops whatever Setup wrote, so the line checked below must come from EnterState.
    log.Clear();
    const double entered = Now();
    state->EnterState(bare);
    EXPECT_TRUE(Logged(Missing(bare, c.part), bare->gameObject()));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(holder->IsEmpty());
    ASSERT_TRUE(RunUntil([&] { return !completedAt.empty(); }, 3.0));
    EXPECT_NEAR(completedAt.front() - entered, c.delay, 0.02);
    log.Clear();
    bare->InvokeOnDespawn(bare);
    // An empty `despawnLine` demands no Info entry at all, not just the absence of the
    // missing-part line.
    if (c.despawnLine.empty()) EXPECT_EQ(log.Count(Engine::LogLevel::Info), 0u);
    else EXPECT_TRUE(Logged(Missing(bare, c.despawnLine), bare->gameObject()));
  }
}

}  // namespace
