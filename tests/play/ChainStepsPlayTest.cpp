// The real game from a fresh phone, with a chained stand built on the street beside the hero: each
// customer's chain draws a kind (hot dog or bread) and asks for it on the stand's bar while a carry
// task is out; the player fetches it from the kind's shelf and hands it over at the counter, then
// stands in the stand's area while a timed wait runs (it pauses while the hero is out of it); a
// nested chain counts two passes, and a statement on the drawn kind sends hot-dog customers on to
// a second stand and bread customers straight out through the exit. Carrying three items, the
// hero's pile trails and leans as it walks and settles at the items' own heights when it stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "content/Customers.h"
#include "content/Items.h"
#include "engine/core/Pool.h"
#include "engine/physics/BoxCollider.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/ActorLeave_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AddInteractionsToCounter_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AutoWaitTime_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Chain_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GetNextPlace_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/If_MatchGeneratedItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionsCounter.h"
#include "game/Core/Interactable/InteractionBehavior/NeedItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NextPlace_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/WaitTimeInArea_InteractionBehavior.h"
#include "game/Core/InteractableItems/StackAnimator.h"
#include "test_support/SceneBuilders.h"
#include "test_support/ShopBuilders.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
namespace Steps = Core::Interactable::InteractionBehavior;
using Core::Characters::Actors::Actor;
using Core::Characters::Assistants::ItemsCarrierTask;
using Core::Characters::Player::Hero;
using Core::Interactable::ChainedInteractablePlace;
using Core::Interactable::DespawnPlace;
using Core::InteractableItems::ItemHolderBase;
using Core::InteractableItems::StackAnimator;
using Engine::Ptr;
using Engine::Vector3;
using Svc::Service;

// What each customer did from its spawn: the stands whose slots it entered and the exit slot taken
// for it, in order, and "off" when it was despawned. The pool hands the same customer out again, so every spawn starts a new
// visit.
struct Diary {
  struct Visit {
    Actor* actor = nullptr;
    std::vector<std::string> steps;
    // The kind its chain drew; none until asked.
    ItemType kind = ItemType::None;
  };
  std::vector<Visit> visits;
  std::map<Actor*, size_t> current;
  void Spawned(Actor* actor) {
    current[actor] = visits.size();
    visits.push_back({actor, {}, ItemType::None});
  }
  Visit* Of(Actor* actor) {
    auto it = current.find(actor);
    return it == current.end() ? nullptr : &visits[it->second];
  }
  void Write(Actor* actor, const std::string& step) {
    Visit* visit = Of(actor);
    if (visit && (visit->steps.empty() || visit->steps.back() != step)) visit->steps.push_back(step);
  }
  int Finished(ItemType kind) const {
    int done = 0;
    for (const auto& visit : visits) done += visit.kind == kind && !visit.steps.empty() && visit.steps.back() == "off";
    return done;
  }
};

class ChainStepsPlayTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Random::InitState(29);
  }

  template <class T>
  static Ptr<T> StepObject(Engine::Transform* parent, const std::string& name) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go->AddComponent<T>();
  }
  // A trigger box standing on the ground that admits the player.
  static void TriggerBox(Engine::GameObject& go) {
    auto box = go.AddComponent<Engine::BoxCollider>();
    box->SetSize(Vector3(2.0f, 2.0f, 1.5f));
    box->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    box->SetIsTrigger(true);
  }

  // Two shelves on the left of the street; the stand on the right with its queue running back
  // toward the hero's spawn, its counter and bar, and its waiting area beside the queue; the second
  // stand and the exit further up the street; customers come from its far end.
  void BuildChainedPlaces() {
    hotDog = &Content::HotDogItemData();
    bread = &Content::BreadItemData();
    hotDogShelf = TestSupport::BuildShelf("HotDogShelf", *hotDog, 3, Vector3(-3.5f, 0.0f, 3.0f), Vector3(1.5f, 0.0f, 0.0f));
    breadShelf = TestSupport::BuildShelf("BreadShelf", *bread, 3, Vector3(-3.5f, 0.0f, 8.5f), Vector3(1.5f, 0.0f, 0.0f));

    exitParts = TestSupport::BuildPlace<DespawnPlace>(
        {.name = "ChainExit", .at = Vector3(-1.0f, 0.0f, 22.0f), .slots = 3, .areaAndPile = false, .active = false,
         .slotAt = [](int i) { return Vector3(0.0f, 0.0f, 4.5f * static_cast<float>(i)); }});
    exit = exitParts.place.As<DespawnPlace>();

    // The second stand: it finds and reserves a slot of the exit, serves for a second on its own
    // and lets the customer leave to the slot found.
    next = TestSupport::BuildPlace<ChainedInteractablePlace>(
        {.name = "ChainNext", .at = Vector3(3.0f, 0.0f, 15.0f), .slots = 2, .active = false,
         .slotAt = [](int i) { return Vector3(0.0f, 0.0f, 4.5f * static_cast<float>(i)); }});
    auto* nextPlace = next.As<ChainedInteractablePlace>();
    nextPlace->nextPlaces = {exit};
    nextPlace->despawnPlace = exit;
    auto findExit = StepObject<Steps::GetNextPlace_InteractionBehavior>(next.root->transform(), "FindExit");
    auto serve = StepObject<Steps::AutoWaitTime_InteractionBehavior>(next.root->transform(), "Serve");
    serve->interactionTime = 1.0f;
    serve->useProgressBar = false;
    auto leave = StepObject<Steps::ActorLeave_InteractionBehavior>(next.root->transform(), "Leave");
    leave->workPlace = nextPlace;
    leave->useGetter = true;
    leave->getter = findExit;
    nextPlace->possibleInteractionChain = {{"next", {findExit, serve, leave}}};

    // The stand, started by its equipment as a location's places are.
    stuff = TestSupport::BuildStuff("ChainStand", 10);
    stand = TestSupport::BuildPlace<ChainedInteractablePlace>(
        {.name = "ChainStand", .at = Vector3(3.0f, 0.0f, 6.0f), .slots = 3, .active = false,
         .slotAt = [](int i) { return Vector3(0.0f, 0.0f, -4.5f * static_cast<float>(i)); },
         .areaAt = Vector3(-1.8f, 0.0f, -4.0f), .pileAt = Vector3(1.5f, 0.0f, 0.5f), .areaSetup = TriggerBox});
    auto* place = stand.As<ChainedInteractablePlace>();
    place->upgradableStuff = stuff;
    place->despawnPlace = exit;
    counterItems = TestSupport::BuildItemHolder("ChainStand Counter", 8, stand.root->transform(), Vector3(0.0f, 1.0f, 0.6f),
                                                [](int i) { return Vector3(0.3f * static_cast<float>(i) - 1.0f, 0.0f, 0.0f); });
    counterProvider = TestSupport::BuildItemProvider(*counterItems, Core::InteractableItems::ProviderType::Input,
                                                     Vector3(-1.8f, -1.0f, -0.1f), Vector3(2.0f, 2.0f, 1.5f));
    bar = TestSupport::BuildBar({.name = "ChainStand Bar", .parent = stand.root->transform()});
    bar->transform()->SetLocalPosition(Vector3(0.0f, 2.5f, 0.0f));

    kinds = std::make_unique<Core::Generation::ItemData_WeightedGenerator>();
    kinds->default_DataToGeneration->emplace_back(Ptr<ItemData>(hotDog), 10);
    kinds->default_DataToGeneration->emplace_back(Ptr<ItemData>(bread), 10);
    draw = StepObject<Steps::GenerateItem_InteractionBehavior>(stand.root->transform(), "DrawKind");
    draw->itemType_WeightedGenerator = kinds.get();
    need = StepObject<Steps::NeedItem_InteractionBehavior>(stand.root->transform(), "NeedKind");
    need->generatedNeedItem = draw;
    need->itemsHolder = counterItems;
    need->progressBar = bar;
    need->assistantPoint = counterProvider->transform();
    wait = StepObject<Steps::WaitTimeInArea_InteractionBehavior>(stand.root->transform(), "WaitInArea");
    wait->interactableArea = stand.area;
    wait->isHideInteractableArea = false;
    wait->useProgressBar = false;
    wait->interactionTime = 2.0f;
    counter = StepObject<Steps::InteractionsCounter>(stand.root->transform(), "PassCounter");
    counter->conditionCount = 1000;
    passes = StepObject<Steps::Chain_InteractionBehavior>(stand.root->transform(), "Passes");
    auto count = StepObject<Steps::AddInteractionsToCounter_InteractionBehavior>(passes->transform(), "CountPass");
    count->counter = counter;
    passIds = std::make_unique<Core::Generation::String_WeightedGenerator>();
    passIds->default_DataToGeneration->emplace_back(std::string("twice"), 1);
    passes->weightedGenerator = passIds.get();
    Steps::Chain_InteractionBehavior::RefreshedInteractableChain twice;
    twice.ChainID = "twice";
    twice.Mode = Steps::Chain_InteractionBehavior::PlayMode::Loop;
    twice.Loops = 2;
    twice.Infinity = false;
    twice.InteractionBehavior = {count};
    passes->possibleChains = {twice};
    passes->OnValidate();
    auto toNext = StepObject<Steps::NextPlace_InteractionBehavior>(stand.root->transform(), "ToNextStand");
    toNext->nextPlaces = {next.place};
    auto toExit = StepObject<Steps::NextPlace_InteractionBehavior>(stand.root->transform(), "ToExit");
    toExit->nextPlaces = {exit};
    route = StepObject<Steps::If_MatchGeneratedItem_InteractionBehavior>(stand.root->transform(), "RouteByKind");
    route->generatedItem = draw;
    route->expectedItemData = Ptr<ItemData>(hotDog);
    route->trueAction = Steps::InteractionBehaviorBase_ConditionAction(toNext.get());
    route->falseAction = Steps::InteractionBehaviorBase_ConditionAction(toExit.get());
    place->possibleInteractionChain = {{"serve", {draw, need, wait, passes, route}}};

    exitParts.root->SetActive(true);
    next.root->SetActive(true);
    stand.root->SetActive(true);
    auto customers = TestSupport::BuildCustomerSpawner({.name = "ChainCustomers",
                                                        .spawnAt = Vector3(0.0f, 0.0f, -22.0f),
                                                        .customer = Content::CustomerTemplate(),
                                                        .presets = &Content::ActorsPresets(),
                                                        .startPlaces = {stand.place},
                                                        .firstSpawnDelay = {1.0f, 2.0f},
                                                        .spawnDelay = {2.0f, 4.0f},
                                                        .nameBoard = stuff});
    spawner = customers.spawner;
    autoSpawn = customers.autoSpawn;
    stuff->Build();
  }

  Vector3 ShelfSpot(const TestSupport::ShelfParts& shelf) const { return shelf.provider->transform()->position(); }
  Vector3 CounterSpot() const { return counterProvider->transform()->position(); }
  Vector3 AreaSpot() const { return stand.area->transform()->position(); }
  const TestSupport::ShelfParts& ShelfOf(ItemType kind) const { return kind == hotDog->type ? hotDogShelf : breadShelf; }
  // The kind the bar shows, as the player reads its icon.
  ItemType ShownKind() const {
    if (!bar->IsShown() || !bar->icon) return ItemType::None;
    const auto& sprite = bar->icon->sprite();
    if (sprite && sprite == hotDog->icon) return hotDog->type;
    if (sprite && sprite == bread->icon) return bread->type;
    return ItemType::None;
  }

  // Walks to the shelf and stays until the hero holds `count` landed items of its kind in all.
  bool Fetch(ItemType kind, int count) {
    auto* stack = hero->ItemsHolder();
    if (!WalkTo(*hero, ShelfSpot(ShelfOf(kind)), 15.0)) return false;
    return RunUntil([&] { return stack->GetItemCount(kind) >= count; }, 10.0);
  }

  Ptr<Hero> hero;
  ItemData* hotDog = nullptr;
  ItemData* bread = nullptr;
  TestSupport::ShelfParts hotDogShelf, breadShelf;
  Ptr<Core::UpgradableStuff> stuff;
  TestSupport::PlaceParts stand, next, exitParts;
  Ptr<DespawnPlace> exit;
  Ptr<Core::InteractableItems::ItemHolder> counterItems;
  Ptr<Core::InteractableItems::ItemProvider> counterProvider;
  Ptr<Core::UI::ProgressBar> bar;
  std::unique_ptr<Core::Generation::ItemData_WeightedGenerator> kinds;
  std::unique_ptr<Core::Generation::String_WeightedGenerator> passIds;
  Ptr<Steps::GenerateItem_InteractionBehavior> draw;
  Ptr<Steps::NeedItem_InteractionBehavior> need;
  Ptr<Steps::WaitTimeInArea_InteractionBehavior> wait;
  Ptr<Steps::InteractionsCounter> counter;
  Ptr<Steps::Chain_InteractionBehavior> passes;
  Ptr<Steps::If_MatchGeneratedItem_InteractionBehavior> route;
  Ptr<Core::Spawners::ActorSpawner> spawner;
  Ptr<Core::Spawners::AutoActorSpawn> autoSpawn;
};

TEST_F(ChainStepsPlayTest, CustomersAreServedByChainsOfStepsAndTheCarriedPileSwaysAndSettles) {
  BootToCity();
  hero = Service::Get<Svc::GameFactory>()->Player();
  ASSERT_TRUE(RunUntil([&] { return hero->IsWork(); }, 3.0)) << "the hero gets control after its arrival";
  BuildChainedPlaces();
  auto* stack = hero->ItemsHolder();
  ASSERT_TRUE(stack);
  ASSERT_EQ(stack->slots.size(), 3u);
  auto sway = stack->gameObject()->GetComponent<StackAnimator>();
  ASSERT_TRUE(sway) << "the player's pile has its animator";
  ASSERT_EQ(sway->stackChainPartsData.size(), 3u);

  // Everything the customers do is written down as it happens.
  Diary diary;
  spawner->OnActorSpawned().Add([&](Core::Characters::ICharacter* character) {
    if (auto* actor = dynamic_cast<Actor*>(character)) diary.Spawned(actor);
  });
  for (const auto& slot : stand.slots) slot->OnActorEnter.Add([&](Actor* actor) { diary.Write(actor, "stand"); });
  for (const auto& slot : next.slots) slot->OnActorEnter.Add([&](Actor* actor) { diary.Write(actor, "next"); });
  // The exit despawns a customer in the very call that reports its arrival: its slot being taken
  // stands for the customer going out.
  for (const auto& slot : exitParts.slots)
    slot->OnActorReserve.Add([&](Core::Interactions::ActorSlot*, Actor* actor) { diary.Write(actor, "exit"); });
  auto onDespawn = Actor::OnDespawn_static.Add([&](Actor* actor) { diary.Write(actor, "off"); });
  std::vector<ItemsCarrierTask> published;
  stand.As<ChainedInteractablePlace>()->OnInteractionNeed_Item().Add([&](ItemsCarrierTask task) { published.push_back(task); });

  // ---- The pile: three hot dogs, carried down the street and set down.
  ASSERT_TRUE(RunUntil([&] { return hotDogShelf.holder->IsFull() && breadShelf.holder->IsFull(); }, 8.0));
  ASSERT_TRUE(Fetch(hotDog->type, 3));
  auto cell = [&](int i) { return stack->slots[static_cast<size_t>(i)]->transform(); };
  {
    Engine::InputInjector stick(*world);
    const Vector3 heading(0.0f, 0.0f, -1.0f);
    float trail = 0.0f, lean = 0.0f;
    Advance(1.0);
    ASSERT_TRUE(RunUntil(
        [&] {
          stick.SetJoystick(TestSupport::StickToward(heading));
          if (hero->transform()->position().z < 5.0f) {
            // How far the top cell hangs back behind the bottom one, and how far it tilts.
            Vector3 offset = cell(2)->position() - cell(0)->position();
            trail = std::max(trail, -Engine::Dot(offset, heading));
            lean = std::max(lean, Engine::Angle(cell(2)->up(), Engine::Vec3::up));
          }
          return hero->transform()->position().z < -8.0f;
        },
        6.0));
    stick.ReleaseJoystick();
    EXPECT_GT(trail, 0.01f) << "the top of the pile trails the walk";
    EXPECT_GT(lean, 0.5f) << "the upper cells lean away from the ones below";
  }
  Advance(4.0);
  const Vector3 bottom = cell(0)->position();
  EXPECT_NEAR(cell(1)->position().y - bottom.y, 0.2f, 0.005f) << "a hot dog's height above the bottom";
  EXPECT_NEAR(cell(2)->position().y - bottom.y, 0.4f, 0.005f) << "two hot dogs' heights";
  for (int i = 1; i < 3; ++i) {
    EXPECT_NEAR(cell(i)->position().x, bottom.x, 0.005f);
    EXPECT_NEAR(cell(i)->position().z, bottom.z, 0.005f);
    EXPECT_LT(Engine::Angle(cell(i)->up(), Engine::Vec3::up), 0.5f);
  }

  // ---- Customers: each is served by its chain; both kinds are seen and routed their own ways.
  int served = 0;
  bool pauseSeen = false;
  while ((diary.Finished(hotDog->type) < 1 || diary.Finished(bread->type) < 1) && served < 8) {
    SCOPED_TRACE("customer " + std::to_string(served + 1));
    ASSERT_TRUE(RunUntil([&] { return ShownKind() != ItemType::None; }, 60.0)) << "the bar asks for a kind";
    const ItemType kind = ShownKind();
    Actor* front = stand.place->CurrentActor();
    ASSERT_TRUE(front);
    if (auto* visit = diary.Of(front)) visit->kind = kind;
    ASSERT_EQ(draw->NeedItem()->Type(), kind) << "the bar shows the drawn kind's icon";
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back().needItem, kind) << "a carry task for the kind is out";
    EXPECT_EQ(published.back().targetHolder.get(), counterItems.get());

    // The hero carries one kind at a time: taking the other kind drops what it holds.
    if (stack->GetItemCount(kind) == 0) {
      ASSERT_TRUE(Fetch(kind, 1));
    }
    const size_t before = counterItems->itemsSlotsMap.Count();
    ASSERT_TRUE(WalkTo(*hero, CounterSpot(), 15.0));
    ASSERT_TRUE(RunUntil([&] { return need->IsComplete(); }, 5.0)) << "the hero hands the kind over";
    EXPECT_EQ(counterItems->itemsSlotsMap.Count(), before + 1);
    EXPECT_EQ(counterItems->GetLastItem()->Type(), kind);
    EXPECT_FALSE(wait->IsComplete());

    // The wait runs while the hero stands in the area, and pauses while it is out.
    ASSERT_TRUE(WalkTo(*hero, AreaSpot(), 15.0));
    if (!pauseSeen) {
      Advance(0.6);
      ASSERT_TRUE(wait->InteractionProceed());
      ASSERT_TRUE(WalkTo(*hero, CounterSpot(), 10.0));
      const float done = wait->interactionTimePassed;
      EXPECT_GT(done, 0.0f);
      Advance(1.5);
      EXPECT_FALSE(wait->InteractionProceed());
      EXPECT_FLOAT_EQ(wait->interactionTimePassed, done) << "the wait keeps its time while the hero is away";
      EXPECT_FALSE(wait->IsComplete());
      pauseSeen = true;
      ASSERT_TRUE(WalkTo(*hero, AreaSpot(), 10.0));
    }
    const int countBefore = counter->currentCount;
    ASSERT_TRUE(RunUntil([&] { return stand.place->CurrentActor() != front; }, 10.0)) << "the customer is sent on";
    EXPECT_EQ(counter->currentCount, countBefore + 2) << "the nested chain counted its two passes";
    ++served;
    // Step back to the counter, where the next customer's need is answered.
    ASSERT_TRUE(WalkTo(*hero, CounterSpot(), 10.0));
  }
  ASSERT_TRUE(RunUntil([&] { return diary.Finished(hotDog->type) >= 1 && diary.Finished(bread->type) >= 1; }, 30.0)) << [&] {
    // Each visit as [kind steps...].
    std::string out = "served " + std::to_string(served) + ":";
    for (const auto& visit : diary.visits) {
      out += " [" + std::to_string(static_cast<int>(visit.kind));
      for (const auto& step : visit.steps) out += " " + step;
      out += "]";
    }
    return out;
  }();
  Actor::OnDespawn_static.Remove(onDespawn);
  EXPECT_TRUE(pauseSeen);

  for (const auto& visit : diary.visits) {
    if (visit.steps.empty() || visit.steps.back() != "off" || visit.kind == ItemType::None) continue;
    const std::vector<std::string> expected = visit.kind == hotDog->type
                                                  ? std::vector<std::string>{"stand", "next", "exit", "off"}
                                                  : std::vector<std::string>{"stand", "exit", "off"};
    EXPECT_EQ(visit.steps, expected) << "a " << (visit.kind == hotDog->type ? "hot dog" : "bread") << " customer";
  }
}

}  // namespace
}  // namespace PlayTest
