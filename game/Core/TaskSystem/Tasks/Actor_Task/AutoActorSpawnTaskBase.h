#pragma once
// What the customer-spawner step kinds share: the spawner they drive, filled at authoring time with
// the first one in the scene when left empty.
#include "engine/core/World.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class AutoActorSpawnTaskBase : public BasicTask {
 public:
  Engine::Ptr<::Core::Spawners::AutoActorSpawn> autoActorSpawn;

  void OnValidate() override {
    if (!autoActorSpawn) autoActorSpawn = Engine::FindObjectOfType<::Core::Spawners::AutoActorSpawn>(true);
  }
};

}  // namespace Core::TaskSystem::Tasks
