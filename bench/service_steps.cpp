// Frame cost of places whose chains seat, feed, gate, bill and send out their customers.
//
// BM_ServicePlaces: 20 chained places with 10 customers queued at each (200 in all). Each front
// customer's chain seats it on a chair, asks for an item with a need step (the item is put into the
// place's counter between frames, as a carrier would), moves it through a provider to the
// customer's plate, waits for it to land and eats it, closes the place's gate and waits there
// until the place's door machine opens it again, pays onto the place's pile, stands the customer
// up and sends it to the exit. The door's looping chain opens the gate every half second; a new
// customer for every one that leaves comes from the place's spawner step. Reports one 60 Hz frame,
// the chains completed per frame, the customers queued and the money paid per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/Chained_ProduceMachine.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractionBehavior/ActorEatWithItemWait_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ActorSpawner_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AddIncome_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AutoWaitTime_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NeedItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NextPlace_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/SitChairActorStandToSit_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/SitChair_ActorSitToStand_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/TransferItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/TransistorActivator_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Transistor_InteractionBehavior.h"
#include "game/Core/Interactable/SitChair.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "ChainedLines.h"
#include "test_support/SceneBuilders.h"

namespace {

namespace Steps = Core::Interactable::InteractionBehavior;
using Core::Interactable::ChainedInteractablePlace;
using Core::Interactable::DespawnPlace;
using Engine::Ptr;
using Engine::Vector3;

constexpr int kPlaces = 20;
constexpr int kSlotsPerPlace = 10;
constexpr uint64_t kPrice = 10;

using BenchLines::StepObject;

struct ServicePlace {
  Ptr<ChainedInteractablePlace> place;
  Ptr<Core::InteractableItems::ItemHolder> counter;
  Ptr<Core::Income::IncomeHolder> pile;
  Ptr<Steps::NeedItem_InteractionBehavior> need;
  Ptr<Steps::ActorSpawner_InteractionBehavior> spawner;
};

struct ServiceScene {
  ItemData kind;
  Core::Generation::String_WeightedGenerator chainIds;
  Engine::Template customer = TestSupport::CustomerTemplate("bench_service_customer", 20.0f);
  std::vector<ServicePlace> places;
  BenchLines::FreedLines freed;
  int completed = 0;

  void Build() {
    TestSupport::DefineItemKind(kind, {.type = static_cast<ItemType>(150), .key = "bench_service_item"});
    chainIds.default_DataToGeneration->emplace_back(std::string("door"), 1.0f);
    Ptr<DespawnPlace> exit = BenchLines::BuildExit(kPlaces * kSlotsPerPlace);
    for (int p = 0; p < kPlaces; ++p) places.push_back(BuildPlace(p, exit));
    freed.Watch(Places());
  }

  ServicePlace BuildPlace(int p, const Ptr<DespawnPlace>& exit) {
    const std::string name = "Service" + std::to_string(p);
    auto parts = TestSupport::BuildPlace<ChainedInteractablePlace>(
        {.name = name, .at = Vector3(p * 3.0f, 0, 0), .slots = kSlotsPerPlace, .active = false,
         .slotAt = [](int i) { return Vector3(0, 0, -0.8f * i); }, .areaAt = Vector3(0, 0, 30), .pileAt = Vector3(1, 0, 0)});
    Engine::Transform* root = parts.root->transform();
    ServicePlace entry;
    entry.place = parts.place.As<ChainedInteractablePlace>();
    entry.pile = parts.pile;
    entry.counter = TestSupport::BuildItemHolder(name + " Counter", 2, root, Vector3(0, 1, 0.5f));
    auto plate = TestSupport::BuildItemHolder(name + " Plate", 2, root, Vector3(0.5f, 1, 0));
    auto provider = StepObject<Core::InteractableItems::ItemProvider>(root, name + " Hand");
    provider->SetIsWork(true);

    auto chair = parts.root->AddComponent<Core::Interactable::SitChair>();
    chair->sitPlacement = root;
    chair->standPlacement = root;
    auto sit = StepObject<Steps::SitChairActorStandToSit_InteractionBehavior>(root, "Sit");
    sit->OnValidate();
    sit->sitAnimationTime = 0.2f;
    auto draw = StepObject<Steps::GenerateItem_InteractionBehavior>(root, "Draw");
    draw->isUsedItemGenerator = false;
    draw->itemData = Ptr<ItemData>(&kind);
    entry.need = StepObject<Steps::NeedItem_InteractionBehavior>(root, "Need");
    entry.need->generatedNeedItem = draw;
    entry.need->itemsHolder = entry.counter;
    auto hand = StepObject<Steps::TransferItem_InteractionBehavior>(root, "Hand");
    hand->itemProvider = provider;
    hand->fromHolder = entry.counter;
    hand->toHolder = plate;
    auto eat = StepObject<Steps::ActorEatWithItemWait_InteractionBehavior>(root, "Eat");
    eat->itemsHolder = plate;
    eat->mode = Core::Interactable::Enums::TransferMode::None;
    eat->eatTime = 0.3f;
    auto gate = StepObject<Steps::Transistor_InteractionBehavior>(root, "Gate");
    auto close = StepObject<Steps::TransistorActivator_InteractionBehavior>(root, "Close");
    close->targetTransistor = gate;
    close->changeStateTo = false;
    auto pay = StepObject<Steps::AddIncome_InteractionBehavior>(root, "Pay");
    pay->OnValidate();
    pay->income = kPrice;
    auto stand = StepObject<Steps::SitChair_ActorSitToStand_InteractionBehavior>(root, "Stand");
    stand->OnValidate();
    stand->sitAnimationTime = 0.2f;
    auto leave = StepObject<Steps::NextPlace_InteractionBehavior>(root, "Leave");
    leave->nextPlaces = {exit};
    leave->OnCompleteInteraction.Add([this](Steps::InteractionBehaviorBase*) { ++completed; });
    entry.place->possibleInteractionChain = {{"serve", {sit, draw, entry.need, hand, eat, close, gate, pay, stand, leave}}};
    entry.place->despawnPlace = exit;

    // The door: its spawner step is run between frames for every freed slot; its chain opens
    // the gate every half second.
    auto doorGo = Engine::GameObject::Create(name + " Door");
    doorGo->SetActive(false);
    doorGo->transform()->SetPosition(Vector3(p * 3.0f, 0, -10));
    entry.spawner = StepObject<Steps::ActorSpawner_InteractionBehavior>(doorGo->transform(), "LetIn");
    entry.spawner->spawnPoint = doorGo->transform();
    entry.spawner->actorTemplate = customer;
    entry.spawner->startPlace = entry.place;
    auto pause = StepObject<Steps::AutoWaitTime_InteractionBehavior>(doorGo->transform(), "Pause");
    pause->interactionTime = 0.5f;
    pause->useProgressBar = false;
    auto open = StepObject<Steps::TransistorActivator_InteractionBehavior>(doorGo->transform(), "Open");
    open->targetTransistor = gate;
    open->changeStateTo = true;
    auto door = doorGo->AddComponent<Chained_ProduceMachine>();
    door->chain_WeightedGenerator = &chainIds;
    door->possibleChains = {{"door", {pause, open}}};

    parts.root->SetActive(true);
    doorGo->SetActive(true);
    entry.spawner->Init();
    return entry;
  }

  // Tops the line up to full through the spawner step.
  static void FillLine(ServicePlace& entry) {
    Core::Interactions::ActorHolder* line = entry.place->ActorsHolder();
    for (int guard = 0; guard < kSlotsPerPlace && line->AvailableSlotsCount() > 0; ++guard) {
      const int before = line->AvailableSlotsCount();
      entry.spawner->DoNeedInteraction();
      // The new customer reserves its slot as it sets out; a line that did not change is full.
      if (line->AvailableSlotsCount() == before) break;
    }
  }

  // Between frames: the lines that freed a slot are topped up, and every need that asks gets its
  // item.
  void Feed() {
    freed.Drain([this](int i) { FillLine(places[static_cast<size_t>(i)]); });
    for (auto& entry : places) {
      if (!entry.need->needItem || entry.need->currentItem) continue;
      if (entry.counter->IsEmpty()) TestSupport::DropItem(*entry.counter, kind);
    }
  }

  std::vector<Core::Interactable::InteractablePlace*> Places() const {
    std::vector<Core::Interactable::InteractablePlace*> out;
    for (const auto& entry : places) out.push_back(entry.place.get());
    return out;
  }
  int Queued() const { return BenchLines::Queued(Places(), kSlotsPerPlace); }
  uint64_t Paid() const {
    uint64_t total = 0;
    for (const auto& entry : places) total += entry.pile->TotalIncome();
    return total;
  }
};

void BM_ServicePlaces(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  Engine::WorldSettings settings;
  settings.frameStep = 1.0 / 60.0;
  settings.seed = 1;
  // The spawner steps take the skins from the services. Both, and the scene, outlive the world:
  // its objects point at the scene's kind and generator.
  Infrastructure::Services::ServiceLocator locator;
  AllSkinsData skins;
  std::unique_ptr<ServiceScene> scene;
  auto worldOwner = std::make_unique<Engine::World>(settings);
  Engine::World& world = *worldOwner;
  locator.Init();
  locator.Register(&skins);
  scene = std::make_unique<ServiceScene>();
  scene->Build();
  for (auto& entry : scene->places) ServiceScene::FillLine(entry);
  // Until the flow through the lines has settled.
  for (int frame = 0; frame < 900; ++frame) {
    world.Step();
    scene->Feed();
  }
  if (scene->completed == 0) state.SkipWithError("no chain completed");
  const int completedBefore = scene->completed;
  const uint64_t paidBefore = scene->Paid();
  for (auto _ : state) {
    world.Step();
    scene->Feed();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["customers"] = scene->Queued();
  state.counters["chains_per_frame"] = frames > 0 ? (scene->completed - completedBefore) / frames : 0.0;
  state.counters["paid_per_frame"] = frames > 0 ? static_cast<double>(scene->Paid() - paidBefore) / frames : 0.0;
  worldOwner.reset();
}
BENCHMARK(BM_ServicePlaces)->Unit(benchmark::kMicrosecond);

}  // namespace
