#pragma once
// A pooled customer. Places never move it directly: they hand it tasks through its task manager.
#include "engine/core/Core.h"

namespace Core::Characters::Actors {

class ActorMover;
class ActorTaskManager;

class Actor : public Engine::Behaviour {
 public:
  // Raised for every customer that is despawned, after its own OnDespawn.
  static inline Engine::Event<Actor*> OnDespawn_static;

  // Filled from the customer's own object when left empty.
  Engine::Ptr<ActorTaskManager> taskManager;
  Engine::Ptr<ActorMover> mover;

  Engine::Event<> OnInited;
  Engine::Event<Actor*> OnDespawn;

  // A spawner calls this once the customer is placed; the template keeps its look.
  void Init();
  // Called only by the task manager's despawn.
  void InvokeOnDespawn();

  ActorTaskManager* TaskManager() const { return taskManager.get(); }
  ActorMover* Mover() const { return mover.get(); }

  void Awake() override;
};

}  // namespace Core::Characters::Actors
