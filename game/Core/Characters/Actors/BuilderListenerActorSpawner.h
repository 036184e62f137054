#pragma once
// Places one customer when a building is completed, or when the location starts with it built.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/Characters/Actors/IActorSpawner.h"

namespace Core {
class IBuildedCallbackOwner;
}

namespace Core::Spawners {

class BuilderListenerActorSpawner : public Engine::Behaviour, public IActorSpawner {
 public:
  Engine::Template actorTemplate;
  // The object carrying the building's callbacks.
  Engine::Ptr<Engine::GameObject> builderCallbackEditor;
  Engine::Ptr<Engine::Transform> spawnPointsParent;
  // The direct children of spawnPointsParent, active or not.
  std::vector<Engine::Ptr<Engine::Transform>> spawnPoints;
  ::Core::IBuildedCallbackOwner* builderCallbackOwner = nullptr;

  Engine::Event<::Core::Characters::ICharacter*>& OnActorSpawned() override { return onActorSpawned; }
  // Authoring aid.
  void CollectSpawnPoints();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Builder_OnBuilded(::Core::IBuildedCallbackOwner* owner);

  Engine::Event<::Core::Characters::ICharacter*> onActorSpawned;
  Engine::Ptr<Engine::Object> builderLife;
};

}  // namespace Core::Spawners
