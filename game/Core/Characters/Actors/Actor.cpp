#include "game/Core/Characters/Actors/Actor.h"

#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"

namespace Core::Characters::Actors {

void Actor::Awake() {
  if (!taskManager) taskManager = GetComponent<ActorTaskManager>();
  if (!mover) mover = GetComponent<ActorMover>();
  if (taskManager) taskManager->Init(this);
}

void Actor::Init() { OnInited.Invoke(); }

void Actor::InvokeOnDespawn() {
  OnDespawn.Invoke(this);
  OnDespawn_static.Invoke(this);
}

}  // namespace Core::Characters::Actors
