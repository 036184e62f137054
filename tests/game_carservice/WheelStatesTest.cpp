/*
 * Exercises the two halves of a tyre change: taking worn wheels off towards a trash can, and
 * fitting new ones. Both states pair the car's wheels by index with item spawners, whose holders
 * stand in for the wheels, and count the changes on a bar. A state completes one second after the
 * last served wheel. Carrier tasks are tracked apart from that, and an old tyre's task ends when
 * the trash can destroys it. Make builds either state, and the tests call Setup and then
 * EnterState on it.
 */
#include <functional>

#include "PartStatesFixture.h"
#include "game/Core/Interactions/NeedItemPlace.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTiresAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTiresRemoveState.h"
#include "game/Core/Locations/General/TrashCan.h"
#include "game/Core/TrafficSystem/Cars/CarMaterialChanger.h"
#include "test_support/GameTestDoubles.h"

using namespace PartStates;
using Core::CarService::CarTiresAddState;
using Core::CarService::CarTiresRemoveState;
using Core::CarService::CarTiresState;

namespace {

// Not zero, so a tyre that copies its wheel's roll can be told from one left at a plain angle.
constexpr float kWheelRoll = 30.0f;

class WheelTest : public PartStateTest {
 protected:
  ItemData oldTire, newTire, other;
  // The holders of the state built last, in the order of its spawners, so holders[i] belongs to
  // wheel i.
  std::vector<Engine::Ptr<ItemHolder>> holders;
  Engine::Ptr<Core::Interactable::TrashCan> trash;
  Engine::Ptr<TestSupport::TestCharacter> hero;
  // A mesh object of its own, compared by pointer: a wheel shows it only if a state put it there.
  std::shared_ptr<MeshData> worn = [] {
    auto look = std::make_shared<MeshData>();
    look->mesh = std::make_shared<Engine::Mesh>();
    return look;
  }();
  int starts = 0;

  void SetUp() override {
    PartStateTest::SetUp();
    Kind(oldTire, ItemType::TireOld, "tire_old", true);
    Kind(newTire, ItemType::TireNew, "tire_new", true);
    Kind(other, ItemType::BatteryOld, "other_item");
    auto trashGo = Engine::GameObject::Create("Trash");
    // Inactive until its holder and assistant point are set, so that it wakes complete.
    trashGo->SetActive(false);
    trash = trashGo->AddComponent<Core::Interactable::TrashCan>();
    trash->itemsHolder = TestSupport::BuildItemHolder("trashHolder", 1);
    trash->assistantPoint = trashGo->transform();
    trashGo->SetActive(true);
    hero = Engine::GameObject::Create("hero")->AddComponent<TestSupport::TestCharacter>();
    for (CarPart* wheel : Wheels()) wheel->transform()->SetEulerAngles(Vector3(0.0f, 0.0f, kWheelRoll));
  }

  // A wheel state with `spawners` spawners (each a holder with an area) and a counter bar.
  template <class State>
  Engine::Ptr<State> Make(ItemData& tyre, int spawners, const std::function<void(State&)>& configure = {}) {
    auto go = Engine::GameObject::Create(typeid(State).name());
    // The state sleeps while its spawners, bar and data are attached. The configure callback runs
    // last before waking, so it can use the filled holders and override what was set above it.
    go->SetActive(false);
    auto state = go->AddComponent<State>();
    // Starts afresh so that the indexes match the new state's spawners and not those of an earlier
    // one.
    holders.clear();
    for (int i = 0; i < spawners; ++i) {
      auto holder = HolderWithArea("wheel" + std::to_string(i));
      holders.push_back(holder);
      auto spawner = TestSupport::BuildSpawner(holder);
      spawner->interactableArea = AreaOf(*holder);
      state->itemsSpawners.push_back(spawner);
    }
    state->transparencyInteractableArea = CarLooksFixtures::Child(*go, "Around")->AddComponent<Core::Interactions::InteractableArea>();
    state->progressBar = MakeBar<Core::UI::ProgressBarCounter>("counter");
    state->itemData = &tyre;
    state->meshData = worn;
    // Decided at compile time, because this member is needed for the removal state only and the
    // template must also build for the fitting state.
    if constexpr (std::is_same_v<State, CarTiresRemoveState>) state->trashCan = trash;
    if (configure) configure(*state);
    go->SetActive(true);
    Step();
    // Listening begins after activation, so the recorded events come from Setup, EnterState and
    // the work, not from waking.
    Listen(*state);
    state->OnStateStart().Add([this](CarServiceState*, Car*) { ++starts; });
    return state;
  }

  std::string Counter(CarTiresState& state) const { return state.progressBar->counterText->text(); }
  // Plays the hero taking a tyre off; returns null when the holder is empty.
  Engine::Ptr<Item> TakeFrom(ItemHolder& holder) {
    auto item = holder.GetFirstItem();
    if (!item) return nullptr;
    // The owner is set before the removal, so a listener that runs during RemoveItem can already
    // read who took the tyre.
    item->SetLastItemOwner(hero.get());
    holder.RemoveItem(item.get());
    return item;
  }
  static float Roll(const Engine::Transform& t) { return t.eulerAngles().z; }
  static Engine::Transform* MeshTransformOf(Item& item) {
    Engine::Ptr<Core::InteractableItems::Items::Item_ChangableMeshBehavior> look;
    // Null when the item has no behaviour with a changeable mesh.
    return item.TryGetInteractableItemsBehavior(look) ? look->Mesh()->transform() : nullptr;
  }
};

// Setup gives the car worn wheels, and EnterState puts a hidden tyre in each holder. Taking a tyre
// swaps the two: the tyre appears and the wheel disappears.
TEST_F(WheelTest, FourWheelsGiveFourHiddenOldTyresFourTrashTasksAndCompleteOneSecondAfterTheFourth) {
  auto state = Make<CarTiresRemoveState>(oldTire, 4);
  state->Setup(car);
  for (CarPart* wheel : Wheels()) EXPECT_EQ(MeshOf(wheel), worn->mesh) << "the car arrives with worn wheels";
  state->EnterState(car);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(events, std::vector<std::string>(4, "need TireOld to trashHolder"));
  EXPECT_EQ(Counter(*state), "0/4");
  EXPECT_EQ(state->AssistantPoint(), trash->transform());
  ASSERT_EQ(state->itemHoldersMap.size(), 4u);
  const auto wheels = Wheels();
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto tyre = holders[i]->GetFirstItem();
    ASSERT_TRUE(tyre);
    // The tyre stays hidden while its wheel is still on the car, or both would be seen in one
    // place.
    EXPECT_FALSE(tyre->gameObject()->activeSelf());
    EXPECT_NEAR(Roll(*MeshTransformOf(*tyre)), kWheelRoll, 1e-3f) << "starts with its wheel's roll";
    EXPECT_EQ(holders[i]->InputItemsFilter(), std::vector<ItemType>{ItemType::TireOld});
    EXPECT_EQ(state->itemHoldersMap.at(holders[i].get()), wheels[i]);
  }
  // From here on the list shows only what follows the four needs.
  events.clear();

  std::vector<Engine::Ptr<Item>> taken;
  double last = 0.0;
  for (size_t i = 0; i < 4; ++i) {
    taken.push_back(TakeFrom(*holders[i]));
    // Overwritten in each round, so after the loop it holds the time of the fourth removal.
    last = Now();
    EXPECT_TRUE(taken.back()->gameObject()->activeSelf());
    EXPECT_FALSE(wheels[i]->gameObject()->activeSelf());
    // An emptied holder accepts nothing more, so an old tyre cannot be put back on the car.
    EXPECT_EQ(holders[i]->InputItemsFilter(), std::vector<ItemType>{ItemType::None});
    EXPECT_FALSE(AreaShown(*holders[i]));
    EXPECT_EQ(Counter(*state), std::to_string(i + 1) + "/4");
  }
  EXPECT_EQ(state->LastInteractedObject(), hero.get());
  ASSERT_TRUE(RunUntil([&] { return !completedAt.empty(); }, 3.0));
  EXPECT_NEAR(completedAt.front() - last, 1.0, 0.02) << "whether or not the tyres reached the bin";
  // The state has completed although no task is done yet: the service moves on without waiting for
  // the bin.
  EXPECT_TRUE(events.empty());

  // The tasks outlive the state: each ends as a trash can destroys one of its tyres.
  auto stranger = TestSupport::DropItem(*TestSupport::BuildItemHolder("elsewhere", 1), other);
  trash->OnItemDestroyed.Invoke(stranger.get());
  EXPECT_TRUE(events.empty()) << "another item completes nothing";
  // Each destroyed tyre closes just its own task, so four calls give four lines and leave the list
  // empty.
  for (const auto& tyre : taken) trash->OnItemDestroyed.Invoke(tyre.get());
  EXPECT_EQ(events, std::vector<std::string>(4, "done TireOld to trashHolder"));
  EXPECT_TRUE(state->itemsCarrierTasks.empty());

  // Despawning takes the worn look off, so the next use of the pooled car does not start with it.
  car->InvokeOnDespawn(car);
  for (CarPart* wheel : wheels) EXPECT_NE(MeshOf(wheel), worn->mesh) << "the template's own wheels again";
}

// Each wheel's area lies outward: +offset when its spawner is further along Z than the state.
TEST_F(WheelTest, EachWheelsAreaLiesOnItsSideOfTheCar) {
  struct Case {
    float stateZ;
    std::vector<float> areaZ;  // FL, FR, RL, RR
  };
  // The figures fit wheels at z = 1.4 and -1.4 with an offset of 1. With the state at 0, the front
  // areas lie at 1.4 + 1 = 2.4 and the rear ones at -1.4 - 1 = -2.4. With the state at 1.4, the
  // front spawners are level with it and not further along, so they take the minus side: 1.4 - 1 =
  // 0.4.
  for (const Case& c : {Case{0.0f, {2.4f, 2.4f, -2.4f, -2.4f}}, Case{1.4f, {0.4f, 0.4f, -2.4f, -2.4f}}}) {
    SCOPED_TRACE(c.stateZ);
    auto state = Make<CarTiresAddState>(newTire, 4);
    // Moved before Setup and EnterState, because the side of each area depends on where the state
    // stands.
    state->transform()->SetPosition(Vector3(0.0f, 0.0f, c.stateZ));
    state->Setup(car);
    state->EnterState(car);
    const auto wheels = Wheels();
    for (size_t i = 0; i < 4; ++i) {
      const Vector3 wheel = wheels[i]->transform()->position();
      // The spawner goes to height 0 below its wheel, while the holder's slot stays close to the
      // wheel itself.
      EXPECT_TRUE(Near(state->itemsSpawners[i]->transform()->position(), Vector3(wheel.x, 0.0f, wheel.z)));
      EXPECT_TRUE(Near(holders[i]->slots.front()->transform()->position(), wheel + Vector3(0.0f, -0.2f, -0.1f)));
      EXPECT_TRUE(AreaShown(*holders[i]));
      EXPECT_TRUE(Near(AreaOf(*holders[i])->transform()->position(), Vector3(wheel.x, 0.0f, c.areaZ[i]))) << i;
    }
  }
}

// Each wheel is fitted in two stages. Adding the tyre closes the holder and its area at once;
// landing shows the wheel with the new mesh and the tyre's roll, and sends the tyre back to the
// pool.
TEST_F(WheelTest, EachWheelTakesOneTyreKeepsItsRollAndTheFittingCompletesOneSecondAfterTheFourth) {
  std::vector<Engine::Ptr<Core::Interactions::NeedItemPlace>> places;
  // The places are made inside the callback because they need the finished holders and must be
  // known to the state before it wakes.
  auto state = Make<CarTiresAddState>(newTire, 4, [&](CarTiresAddState& s) {
    for (size_t i = 0; i < holders.size(); ++i) {
      auto go = Engine::GameObject::Create("place" + std::to_string(i));
      go->SetActive(false);
      auto place = go->AddComponent<Core::Interactions::NeedItemPlace>();
      place->itemHolder = holders[i];
      place->itemData = &newTire;
      go->SetActive(true);
      places.push_back(place);
    }
    s.needItemPlaces = places;
  });
  auto fitted = std::make_shared<MeshData>();
  fitted->mesh = std::make_shared<Engine::Mesh>();
  // Replaces the worn mesh that Make sets, ahead of Setup, so the wheels can be checked for the
  // new look.
  state->meshData = fitted;
  const auto wheels = Wheels();
  for (CarPart* wheel : wheels) wheel->gameObject()->SetActive(false);  // taken off before
  state->Setup(car);
  state->EnterState(car);
  EXPECT_EQ(starts, 0) << "the fitting never raises its start";
  EXPECT_EQ(events.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(events[i], "need TireNew to wheel" + std::to_string(i));
  EXPECT_EQ(Counter(*state), "0/4");
  events.clear();

  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto tyre = Engine::Pool::Spawn<Item>(newTire.itemTemplate, Vector3(0.0f), Engine::Quat::identity);
    tyre->SetItemData(&newTire);
    tyre->Init();
    tyre->SetLastItemOwner(hero.get());
    // Rolls of 10, 20, 30 and 40 degrees, so a wheel that took another tyre's angle would be
    // noticed.
    MeshTransformOf(*tyre)->SetEulerAngles(Vector3(0.0f, 0.0f, 10.0f * static_cast<float>(i + 1)));
    // Marks the slot's item as not available yet, as for a tyre still on its way, so that adding
    // and landing can be checked apart.
    if (auto* cell = holders[i]->GetFirstEmptySlot()) cell->SetIsItemAvailable(false);
    holders[i]->AddItem(tyre.get());
    EXPECT_FALSE(AreaShown(*holders[i]));
    EXPECT_EQ(holders[i]->InputItemsFilter(), std::vector<ItemType>{ItemType::None}) << "one tyre per wheel";
    TestSupport::LandItem(*holders[i], tyre.get());
    EXPECT_TRUE(wheels[i]->gameObject()->activeSelf());
    EXPECT_EQ(MeshOf(wheels[i]), fitted->mesh);
    EXPECT_NEAR(Roll(*wheels[i]->transform()), 10.0f * static_cast<float>(i + 1), 1e-3f);
    EXPECT_FALSE(Engine::Pool::IsSpawned(tyre->gameObject()));
    EXPECT_EQ(Counter(*state), std::to_string(i + 1) + "/4");
  }
  EXPECT_EQ(events.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(events[i], "done TireNew to wheel" + std::to_string(i));
  EXPECT_TRUE(state->itemsCarrierTasks.empty());
  for (const auto& holder : holders) EXPECT_TRUE(holder->IsEmpty()) << "cleared at the exit";
  const double last = Now();
  ASSERT_TRUE(RunUntil([&] { return !completedAt.empty(); }, 3.0));
  EXPECT_NEAR(completedAt.front() - last, 1.0, 0.02);
}

// More wheels than spawners: the wheels with a spawner are served, the counter and the completion
// count those, and the log names the car.
TEST_F(WheelTest, OnlyTheWheelsWithASpawnerAreServed) {
  // Fitting runs first, then removal. The log and the completion times belong to the fixture, so
  // each round clears them.
  for (int removal = 0; removal < 2; ++removal) {
    SCOPED_TRACE(removal ? "removal" : "fitting");
    completedAt.clear();
    log.Clear();
    Engine::Ptr<CarTiresState> state;
    if (removal) state = Make<CarTiresRemoveState>(oldTire, 2).get();
    else state = Make<CarTiresAddState>(newTire, 2).get();
    state->Setup(car);
    state->EnterState(car);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Car " + car->gameObject()->name() + " has 4 wheels"));
    // Two spawners for four wheels make two pairs. The bar's total is the number of pairs, so the
    // state can finish after two changes instead of waiting for four.
    EXPECT_EQ(state->itemHoldersMap.size(), 2u);
    EXPECT_EQ(Counter(*state), "0/2");
    for (auto& holder : holders) {
      if (removal) TakeFrom(*holder);
      else TestSupport::DropItem(*holder, newTire);
    }
    EXPECT_EQ(Counter(*state), "2/2");
    ASSERT_TRUE(RunUntil([&] { return !completedAt.empty(); }, 3.0));
  }
}

// With no wheel to serve, no change can ever start the closing second, so the state has to
// complete on its own or the service would wait here for good.
TEST_F(WheelTest, ACarWithoutWheelsGetsTheLineAndTheStatesComplete) {
  Car* bare = SpawnCar(ItemType::None, 0, "Wheelless");
  for (int removal = 0; removal < 2; ++removal) {
    SCOPED_TRACE(removal ? "removal" : "fitting");
    completedAt.clear();
    log.Clear();
    events.clear();
    Engine::Ptr<CarServiceState> state;
    if (removal) state = Make<CarTiresRemoveState>(oldTire, 4).get();
    else state = Make<CarTiresAddState>(newTire, 4).get();
    state->Setup(bare);
    state->EnterState(bare);
    EXPECT_TRUE(Logged(Missing(bare, "wheels"), bare->gameObject()));
    // No carrier may be asked for tyres that have no wheel to go with.
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(RunUntil([&] { return !completedAt.empty(); }, 3.0));
  }
}

TEST_F(WheelTest, TheBodyIsSeenThroughWhileACharacterStandsByTheCar) {
  auto state = Make<CarTiresRemoveState>(oldTire, 4);
  state->Setup(car);
  state->EnterState(car);
  auto* changer = car->MaterialChanger();
  // Noted before the body becomes transparent, because exactly this material has to come back.
  const auto own = changer->bodyMeshes[0]->sharedMaterial();
  state->transparencyInteractableArea->OnEnterArea.Invoke(hero.get());
  EXPECT_EQ(changer->bodyMeshes[0]->sharedMaterial(), changer->transparentMaterial);
  state->transparencyInteractableArea->OnExitArea.Invoke(hero.get());
  // Half a second is allowed for the change back, while the change to transparent must show at
  // once.
  Advance(0.5);
  EXPECT_EQ(changer->bodyMeshes[0]->sharedMaterial(), own);
}

}  // namespace
