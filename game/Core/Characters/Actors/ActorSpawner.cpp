#include "game/Core/Characters/Actors/ActorSpawner.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/Generation/GenerationRuleCalculateType.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Spawners {

using ::Core::Characters::Actors::Actor;
using PresetGenerator = ::Core::Generation::SkinPreset_WeightedGenerator;

namespace {
void CollectBelow(Engine::Transform* parent, std::vector<Engine::Ptr<Engine::Transform>>& out) {
  for (int i = 0; i < parent->childCount(); ++i) {
    Engine::Transform* child = parent->GetChild(i);
    if (!child->gameObject()->activeInHierarchy()) continue;
    out.emplace_back(child);
    CollectBelow(child, out);
  }
}
}  // namespace

void ActorSpawner::CollectSpawnPoints() {
  spawnPoints.clear();
  if (spawnPointsParent) CollectBelow(spawnPointsParent.get(), spawnPoints);
}

void ActorSpawner::ManualAwake() {
  if (!skinPreset_WeightedGenerator) {
    createdGenerator = CreateSkinGenerator(gameObject()->name() + " skin presets", actorsPresetsData.get());
    skinPreset_WeightedGenerator = createdGenerator.get();
  }
  allSkinsData = ::Infrastructure::Services::Service::Get<AllSkinsData>();
}

Engine::Transform* ActorSpawner::GetRandomSpawnPoint() const {
  if (spawnPoints.empty()) return nullptr;
  return spawnPoints[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(spawnPoints.size())))].get();
}

Engine::Ptr<Actor> ActorSpawner::Spawn() { return Spawn(GetRandomSpawnPoint()); }

Engine::Ptr<Actor> ActorSpawner::Spawn(Engine::Transform* spawnPoint) {
  if (!spawnPoint || !actorTemplate) {
    Engine::Log::Error("ActorSpawner " + gameObject()->name() + " has no spawn point or customer template", this);
    return {};
  }
  const Engine::Vector3 position = spawnPoint->position();
  const Engine::Quaternion rotation = spawnPoint->rotation();
  Engine::Ptr<Actor> actor = Engine::Pool::Spawn<Actor>(actorTemplate, position, rotation, transform());
  if (!actor) return {};
  if (auto* mover = actor->Mover()) mover->SetToNavMesh(position, true);
  actor->transform()->SetRotation(rotation);
  SkinPreset* preset = DrawPreset();
  if (preset && allSkinsData) actor->Init(allSkinsData->GetSkinData(*preset), preset->characterType);
  else actor->Init();
  onActorSpawned.Invoke(actor.get());
  return actor;
}

SkinPreset* ActorSpawner::DrawPreset() {
  if (!skinPreset_WeightedGenerator) return nullptr;
  return DrawSkinPreset(*skinPreset_WeightedGenerator, actorsPresetsData.get());
}

std::unique_ptr<PresetGenerator> ActorSpawner::CreateSkinGenerator(const std::string& name,
                                                                   const ::Core::ActorsPresetsData* presetsData) {
  auto generator = std::make_unique<PresetGenerator>();
  generator->SetName(name);
  auto entries = std::make_shared<PresetGenerator::EntryList>();
  if (presetsData) {
    for (const auto& preset : presetsData->actorsPresets) entries->emplace_back(preset, 100.0f);
  }
  generator->SetDefaultData(entries);
  return generator;
}

namespace {

using GenerationRuleCalculateType = ::Core::Generation::GenerationRuleCalculateType;

// The skin draws' rule: at most one part per preset, a Set or a Constant, standing for every draw
// folded into it.
class SkinDrawsRule : public PresetGenerator::Rule {
 public:
  using PresetGenerator::Rule::Rule;
};

// Folds one draw into `parts`: exactly what a rule of Set 0 for the drawn preset and Constant 10
// for every other, applied after them, would do.
void FoldDraw(PresetGenerator::Rule::PartList& parts, const std::vector<Engine::Ptr<SkinPreset>>& presets,
              const Engine::Ptr<SkinPreset>& drawn) {
  for (const auto& preset : presets) {
    auto part = std::find_if(parts.begin(), parts.end(), [&](const auto& p) { return p.changeValue == preset; });
    if (preset == drawn) {
      if (part == parts.end()) parts.emplace_back(preset, 0.0f, GenerationRuleCalculateType::Set);
      else *part = PresetGenerator::Rule::Part(preset, 0.0f, GenerationRuleCalculateType::Set);
    } else if (part == parts.end()) {
      parts.emplace_back(preset, 10.0f, GenerationRuleCalculateType::Constant);
    } else {
      part->changeWeight += 10.0f;
    }
  }
}

}  // namespace

SkinPreset* ActorSpawner::DrawSkinPreset(PresetGenerator& generator, const ::Core::ActorsPresetsData* presetsData) {
  Engine::Ptr<SkinPreset> drawn = generator.GetGeneratedValue();
  if (!drawn) return nullptr;
  // The drawn look sits out the next draw; every other gains ground. One rule per draw would make
  // every later draw slower the longer a venue runs, so the draws share the rule acting last.
  if (presetsData) {
    auto last = std::dynamic_pointer_cast<SkinDrawsRule>(generator.LastRule());
    if (last && last->changeWeightValue) {
      FoldDraw(*last->changeWeightValue, presetsData->actorsPresets, drawn);
      generator.ReapplyRules();
    } else {
      PresetGenerator::Rule::PartList parts;
      FoldDraw(parts, presetsData->actorsPresets, drawn);
      generator.AddRule(std::make_shared<SkinDrawsRule>(std::move(parts)));
    }
  }
  return drawn.get();
}

std::string ActorSpawner::ActorName() const { return actorTemplate ? actorTemplate.key() : "None"; }

}  // namespace Core::Spawners
