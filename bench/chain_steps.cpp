// Frame cost of places served by chains of steps, and of carried piles swaying.
//
// BM_ChainedPlaces: 20 chained places with 10 customers queued at each (200 in all). Each front
// customer's chain draws its kind, asks for it with a need step (the item is put into the place's
// holder between frames, as a carrier would), waits 0.5 s on its own, plays a nested chain of two
// timed passes of 0.1 s and is sent to the exit; a new customer joins the line for every one that
// leaves. Reports one 60 Hz frame, the chains completed per frame and the customers queued.
//
// BM_StackSway/N: N piles of ten cells under a stack animator, each carried round a circle, so
// every cell trails, springs back and leans every frame. Reports one 60 Hz frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractionBehavior/AutoWaitTime_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Chain_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NeedItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NextPlace_InteractionBehavior.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/InteractableItems/StackAnimator.h"
#include "ChainedLines.h"
#include "test_support/SceneBuilders.h"

namespace {

namespace Steps = Core::Interactable::InteractionBehavior;
using Core::Characters::Actors::Actor;
using Core::Interactable::ChainedInteractablePlace;
using Core::Interactable::DespawnPlace;
using Core::InteractableItems::StackAnimator;
using Core::Interactions::ActorSlot;
using Engine::Ptr;
using Engine::Vector3;

constexpr int kPlaces = 20;
constexpr int kSlotsPerPlace = 10;

using BenchLines::StepObject;

struct ChainedPlace {
  Ptr<ChainedInteractablePlace> place;
  Ptr<Core::InteractableItems::ItemHolder> holder;
  Ptr<Steps::NeedItem_InteractionBehavior> need;
};

struct ChainScene {
  ItemData kind;
  Core::Generation::String_WeightedGenerator passIds;
  Engine::Template customer = TestSupport::CustomerTemplate("bench_chain_customer", 20.0f);
  std::vector<ChainedPlace> places;
  BenchLines::FreedLines freed;
  int completed = 0;

  void Build() {
    TestSupport::DefineItemKind(kind, {.type = static_cast<ItemType>(150), .key = "bench_chain_item"});
    passIds.default_DataToGeneration->emplace_back(std::string("twice"), 1.0f);
    Ptr<DespawnPlace> exit = BenchLines::BuildExit(kPlaces * kSlotsPerPlace);
    for (int p = 0; p < kPlaces; ++p) {
      const std::string name = "Chained" + std::to_string(p);
      auto parts = TestSupport::BuildPlace<ChainedInteractablePlace>(
          {.name = name, .at = Vector3(p * 3.0f, 0, 0), .slots = kSlotsPerPlace, .active = false,
           .slotAt = [](int i) { return Vector3(0, 0, -0.8f * i); }, .areaAt = Vector3(0, 0, 1), .pileAt = Vector3(1, 0, 0)});
      Engine::Transform* root = parts.root->transform();
      ChainedPlace entry;
      entry.place = parts.place.As<ChainedInteractablePlace>();
      entry.holder = TestSupport::BuildItemHolder(name + " Items", 2, root, Vector3(0, 1, 0.5f));
      auto draw = StepObject<Steps::GenerateItem_InteractionBehavior>(root, "Draw");
      draw->isUsedItemGenerator = false;
      draw->itemData = Ptr<ItemData>(&kind);
      entry.need = StepObject<Steps::NeedItem_InteractionBehavior>(root, "Need");
      entry.need->generatedNeedItem = draw;
      entry.need->itemsHolder = entry.holder;
      auto wait = StepObject<Steps::AutoWaitTime_InteractionBehavior>(root, "Wait");
      wait->interactionTime = 0.5f;
      wait->useProgressBar = false;
      auto passes = StepObject<Steps::Chain_InteractionBehavior>(root, "Passes");
      auto pass = StepObject<Steps::AutoWaitTime_InteractionBehavior>(passes->transform(), "Pass");
      pass->interactionTime = 0.1f;
      pass->useProgressBar = false;
      passes->weightedGenerator = &passIds;
      Steps::Chain_InteractionBehavior::RefreshedInteractableChain twice;
      twice.ChainID = "twice";
      twice.Mode = Steps::Chain_InteractionBehavior::PlayMode::Loop;
      twice.Loops = 2;
      twice.Infinity = false;
      twice.InteractionBehavior = {pass};
      passes->possibleChains = {twice};
      auto leave = StepObject<Steps::NextPlace_InteractionBehavior>(root, "Leave");
      leave->nextPlaces = {exit};
      leave->OnCompleteInteraction.Add([this](Steps::InteractionBehaviorBase*) { ++completed; });
      entry.place->possibleInteractionChain = {{"serve", {draw, entry.need, wait, passes, leave}}};
      entry.place->despawnPlace = exit;
      parts.root->SetActive(true);
      places.push_back(entry);
    }
    freed.Watch(Places());
  }

  // Tops the line up to full, customers walking in from behind the place.
  void FillLine(ChainedPlace& entry) {
    Ptr<ActorSlot> slot;
    while (entry.place->ActorsHolder()->TryGetEmptySlot(slot)) {
      const Vector3 from = entry.place->transform()->position() + Vector3(0, 0, -10);
      auto actor = Engine::Pool::Spawn<Actor>(customer, from, Engine::Quat::identity);
      actor->Init();
      TestSupport::SendTo(*actor, slot.get());
    }
  }

  // Between frames: the lines that freed a slot are topped up, and every need that asks gets its
  // item (the last customer's item is cleared away first).
  void Feed() {
    freed.Drain([this](int i) { FillLine(places[static_cast<size_t>(i)]); });
    for (auto& entry : places) {
      if (!entry.need->needItem || entry.need->currentItem) continue;
      entry.holder->RemoveAll();
      TestSupport::DropItem(*entry.holder, kind);
    }
  }

  std::vector<Core::Interactable::InteractablePlace*> Places() const {
    std::vector<Core::Interactable::InteractablePlace*> out;
    for (const auto& entry : places) out.push_back(entry.place.get());
    return out;
  }
  int Queued() const { return BenchLines::Queued(Places(), kSlotsPerPlace); }
};

void BM_ChainedPlaces(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  Engine::WorldSettings settings;
  settings.frameStep = 1.0 / 60.0;
  settings.seed = 1;
  // Outlives the world: its objects point at the scene's kind and generator.
  std::unique_ptr<ChainScene> scene;
  Engine::World world(settings);
  scene = std::make_unique<ChainScene>();
  scene->Build();
  for (auto& entry : scene->places) scene->FillLine(entry);
  // Until the flow through the lines has settled.
  for (int frame = 0; frame < 600; ++frame) {
    world.Step();
    scene->Feed();
  }
  if (scene->completed == 0) state.SkipWithError("no chain completed");
  const int completedBefore = scene->completed;
  for (auto _ : state) {
    world.Step();
    scene->Feed();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["customers"] = scene->Queued();
  state.counters["chains_per_frame"] = frames > 0 ? (scene->completed - completedBefore) / frames : 0.0;
}
BENCHMARK(BM_ChainedPlaces)->Unit(benchmark::kMicrosecond);

void BM_StackSway(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  Engine::WorldSettings settings;
  settings.frameStep = 1.0 / 60.0;
  settings.seed = 1;
  Engine::World world(settings);
  const int piles = static_cast<int>(state.range(0));
  std::vector<Ptr<Engine::GameObject>> roots;
  std::vector<Ptr<StackAnimator>> animators;
  for (int p = 0; p < piles; ++p) {
    auto root = Engine::GameObject::Create("Pile" + std::to_string(p));
    root->SetActive(false);
    auto animator = root->AddComponent<StackAnimator>();
    for (int i = 0; i < 10; ++i) {
      auto cell = Engine::GameObject::Create("Cell");
      cell->transform()->SetParent(root->transform(), false);
      cell->transform()->SetLocalPosition(Vector3(0, 0.3f * i, 0));
      animator->stackChain.emplace_back(cell->transform());
    }
    animator->stackCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    animator->minMaxStackCurve = Engine::Vector2(0.0f, 0.8f);
    animator->lengthMulCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.3f);
    root->SetActive(true);
    roots.push_back(root);
    animators.push_back(animator);
  }
  double t = 0.0;
  auto carry = [&] {
    t += 1.0 / 60.0;
    for (int p = 0; p < piles; ++p) {
      const float a = static_cast<float>(t * 2.0 + p);
      roots[static_cast<size_t>(p)]->transform()->SetPosition(Vector3(p * 3.0f + 2.0f * std::sin(a), 0, 2.0f * std::cos(a)));
    }
  };
  for (int frame = 0; frame < 60; ++frame) {
    carry();
    world.Step();
  }
  for (auto _ : state) {
    carry();
    world.Step();
  }
  // The top of the first pile hangs off its rest while it is carried.
  const auto& top = animators.front()->stackChainPartsData.back();
  state.counters["top_offset_m"] = Engine::Magnitude(top.bone->localPosition() - top.startLocalPosition);
  state.SetItemsProcessed(state.iterations() * piles);
}
BENCHMARK(BM_StackSway)->Arg(1)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
