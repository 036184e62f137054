#pragma once
// Takes customers from the pool at its spawn points and dresses each with a skin preset drawn so
// that the same look rarely comes twice in a row.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/Characters/Actors/IActorSpawner.h"
#include "game/Core/Generation/SkinPreset_WeightedGenerator.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

class AllSkinsData;

namespace Core {
class ActorsPresetsData;
}
namespace Core::Characters::Actors {
class Actor;
}

namespace Core::Spawners {

class ActorSpawner : public Engine::Behaviour,
                     public IActorSpawner,
                     public ISpawner<::Core::Characters::Actors::Actor>,
                     public ::Infrastructure::IManualAwakeOwner {
 public:
  // Every active transform below spawnPointsParent, at any depth, without the parent itself.
  std::vector<Engine::Ptr<Engine::Transform>> spawnPoints;
  Engine::Ptr<Engine::Transform> spawnPointsParent;
  Engine::Ptr<::Core::ActorsPresetsData> actorsPresetsData;
  // The customer template the pool copies.
  Engine::Template actorTemplate;
  // Authored, or created at the manual awake over every preset with weight 100.
  Engine::Ptr<::Core::Generation::SkinPreset_WeightedGenerator> skinPreset_WeightedGenerator;
  Engine::Ptr<AllSkinsData> allSkinsData;

  Engine::Event<::Core::Characters::ICharacter*>& OnActorSpawned() override { return onActorSpawned; }

  // Must run before the first spawn.
  void ManualAwake() override;
  // At a spawn point chosen uniformly at random.
  Engine::Ptr<::Core::Characters::Actors::Actor> Spawn() override;
  Engine::Ptr<::Core::Characters::Actors::Actor> Spawn(Engine::Transform* spawnPoint);
  std::string ActorName() const;
  Engine::Transform* GetRandomSpawnPoint() const;
  // Authoring aid: every active transform below the parent.
  void CollectSpawnPoints();

  // A generator over every preset of the data, each of weight 100.
  static std::unique_ptr<::Core::Generation::SkinPreset_WeightedGenerator> CreateSkinGenerator(
      const std::string& name, const ::Core::ActorsPresetsData* presetsData);
  // Draws a preset; the drawn look then sits out the next draw while every other gains 10. Each
  // draw's rule folds into the draws' rule that acts last, so the weights come out as if one rule
  // were added per draw while the generator holds one.
  static SkinPreset* DrawSkinPreset(::Core::Generation::SkinPreset_WeightedGenerator& generator,
                                    const ::Core::ActorsPresetsData* presetsData);

 private:
  SkinPreset* DrawPreset();

  Engine::Event<::Core::Characters::ICharacter*> onActorSpawned;
  std::unique_ptr<::Core::Generation::SkinPreset_WeightedGenerator> createdGenerator;
};

}  // namespace Core::Spawners
