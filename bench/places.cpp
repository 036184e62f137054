// Frame cost of a busy business: 20 places with 10 customers queued at each (200 in all), a worker
// standing at every counter. "Queued" keeps every line full and every service ticking; "Serving"
// lets services complete, so customers leave through the exit and new ones join the lines.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace {

using Core::Characters::Actors::Actor;
using Core::Interactable::DespawnPlace;
using Core::Interactable::InteractablePlace;
using Core::Interactions::ActorHolder;
using Core::Interactions::ActorSlot;
using Core::Interactions::InteractableArea;
using Engine::Vector3;

constexpr int kPlaces = 20;
constexpr int kSlotsPerPlace = 10;

class Worker : public Engine::Behaviour, public Core::Characters::IInteractableObject {
 public:
  Core::Characters::CharacterType Type() const override { return Core::Characters::CharacterType::Player; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
};

struct Business {
  std::vector<Engine::Ptr<InteractablePlace>> places;
  Engine::Ptr<DespawnPlace> exit;
  Engine::Template customer = Engine::Template("bench_customer", [](Engine::GameObject& root) {
    root.AddComponent<Core::Characters::Actors::ActorMover>()->moveSpeed = 20.0f;
    root.AddComponent<Core::Characters::Actors::ActorTaskManager>();
    root.AddComponent<Actor>();
  });

  static Engine::Ptr<Engine::GameObject> Child(const std::string& name, Engine::Transform* parent, Vector3 at) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    return go;
  }

  void Build(float interactionTime) {
    auto exitGo = Engine::GameObject::Create("Exit");
    exitGo->SetActive(false);
    exitGo->transform()->SetPosition(Vector3(0, 0, 20));
    auto exitLine = Child("ExitSlots", exitGo->transform(), Vector3(0.0f));
    // An exit never announces room, so it has a slot for every customer that could be on its way.
    for (int i = 0; i < kPlaces * kSlotsPerPlace; ++i) {
      Child("ExitSlot", exitLine->transform(), Vector3((i % kPlaces) * 1.0f, 0, (i / kPlaces) * 0.5f))->AddComponent<ActorSlot>();
    }
    auto exitHolder = exitLine->AddComponent<ActorHolder>();
    exit = exitGo->AddComponent<DespawnPlace>();
    exit->actorsHolder = exitHolder;
    exitGo->SetActive(true);

    for (int p = 0; p < kPlaces; ++p) {
      auto root = Engine::GameObject::Create("Place" + std::to_string(p));
      root->SetActive(false);
      root->transform()->SetPosition(Vector3(p * 3.0f, 0, 0));
      auto line = Child("Line", root->transform(), Vector3(0.0f));
      for (int i = 0; i < kSlotsPerPlace; ++i) Child("Slot", line->transform(), Vector3(0, 0, -0.8f * i))->AddComponent<ActorSlot>();
      auto holder = line->AddComponent<ActorHolder>();
      auto area = Child("Area", root->transform(), Vector3(0, 0, 1))->AddComponent<InteractableArea>();
      area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
      area->interactableCharacters = Core::Characters::CharacterType::Player;
      auto pile = Child("Pile", root->transform(), Vector3(1, 0, 0))->AddComponent<Core::Income::IncomeHolder>();
      auto place = root->AddComponent<InteractablePlace>();
      place->actorsHolder = holder;
      place->interactableArea = area;
      place->incomeProvider = pile;
      place->interactionTime = interactionTime;
      place->nextPlaces = {exit};
      place->despawnPlace = exit;
      root->SetActive(true);
      area->Interact(Engine::GameObject::Create("Worker")->AddComponent<Worker>().get());
      places.push_back(place);
    }
  }

  // Tops every line up to full, customers walking in from behind the place.
  void FillLines() {
    for (auto& place : places) {
      Engine::Ptr<ActorSlot> slot;
      while (place->ActorsHolder()->TryGetEmptySlot(slot)) {
        Vector3 from = place->transform()->position() + Vector3(0, 0, -10);
        auto actor = Engine::Pool::Spawn<Actor>(customer, from, Engine::Quat::identity);
        actor->Init();
        actor->TaskManager()->SetDestinationTask(slot.get(), false, nullptr);
      }
    }
  }

  int Queued() const {
    int count = 0;
    for (const auto& place : places) count += kSlotsPerPlace - place->ActorsHolder()->AvailableSlotsCount();
    return count;
  }
};

void RunFrames(benchmark::State& state, float interactionTime, bool refill) {
  Engine::Log::SetConsoleEnabled(false);
  Engine::WorldSettings settings;
  settings.frameStep = 1.0 / 60.0;
  settings.seed = 1;
  Engine::World world(settings);
  Business business;
  business.Build(interactionTime);
  business.FillLines();
  // Until every first customer stands in its slot (and, serving, the flow through the lines has settled).
  for (int frame = 0; frame < 300; ++frame) {
    world.Step();
    if (refill) business.FillLines();
  }
  if (business.Queued() != kPlaces * kSlotsPerPlace) state.SkipWithError("the lines did not fill");
  for (auto _ : state) {
    world.Step();
    if (refill) business.FillLines();
  }
  uint64_t paid = 0;
  for (const auto& place : business.places) {
    if (place->incomeProvider) paid += place->incomeProvider->TotalIncome();
  }
  state.counters["customers"] = business.Queued();
  state.counters["paid"] = static_cast<double>(paid);
  state.SetItemsProcessed(state.iterations() * kPlaces * kSlotsPerPlace);
}

// Every line full, every service ticking and never done.
void BM_PlacesQueuedFrame(benchmark::State& state) { RunFrames(state, 1.0e9f, false); }
BENCHMARK(BM_PlacesQueuedFrame)->Unit(benchmark::kMicrosecond);

// Services of 0.5 s; each paying customer walks to the exit and a new one joins the line.
void BM_PlacesServingFrame(benchmark::State& state) { RunFrames(state, 0.5f, true); }
BENCHMARK(BM_PlacesServingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
