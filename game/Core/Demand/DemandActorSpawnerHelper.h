#pragma once
// Sits beside a place's automatic customer spawner and hands it to a demand spawner: the wrapped
// spawner stops its own schedule, and its built and spawned events are relayed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Core::Characters {
class ICharacter;
}
namespace Core::Characters::Actors {
class Actor;
}
namespace Core::Spawners {
class AutoActorSpawn;
}

namespace Core::Demand {

class DemandActorSpawnerHelper : public Engine::Behaviour {
 public:
  Engine::Event<bool> OnBuilded;
  Engine::Event<::Core::Characters::ICharacter*> OnActorSpawned;

  ::Core::Spawners::AutoActorSpawn* ControlledSpawner();
  bool IsBuilded();
  bool IsCanSpawn();
  // One customer from the wrapped spawner's actor spawner at a random spawn point; none when it
  // has no actor spawner.
  Engine::Ptr<::Core::Characters::Actors::Actor> Spawn();
  void Init();

 protected:
  void OnDestroy() override;

 private:
  Engine::Ptr<::Core::Spawners::AutoActorSpawn> controlled_;
  bool lookedUp_ = false;
  Engine::SubscriptionId built_ = 0, spawned_ = 0;
};

}  // namespace Core::Demand
