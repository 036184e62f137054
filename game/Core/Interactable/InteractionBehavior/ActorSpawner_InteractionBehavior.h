#pragma once
// Brings a new customer from the pool into a place's queue, dressed in a look that rarely comes
// twice in a row. Completes inside its start.
#include <memory>

#include "engine/core/Template.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/Generation/SkinPreset_WeightedGenerator.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

class AllSkinsData;

namespace Core::Interactable::InteractionBehavior {

class ActorSpawner_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Engine::Transform> spawnPoint;
  Engine::Ptr<Core::ActorsPresetsData> actorsPresetsData;
  Engine::Template actorTemplate;
  Engine::Ptr<Core::Interactable::InteractablePlace> startPlace;
  // Created on the first Init; later ones keep it with its rules.
  Engine::Ptr<Core::Generation::SkinPreset_WeightedGenerator> skinPreset_WeightedGenerator;
  Engine::Ptr<AllSkinsData> allSkinsData;

  void Init() override;
  void DoNeedInteraction() override;

 private:
  void Spawn();

  std::unique_ptr<Core::Generation::SkinPreset_WeightedGenerator> createdGenerator;
};

}  // namespace Core::Interactable::InteractionBehavior
