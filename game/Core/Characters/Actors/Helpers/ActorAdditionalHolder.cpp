#include "game/Core/Characters/Actors/Helpers/ActorAdditionalHolder.h"

#include "game/Core/Characters/Actors/Actor.h"

namespace Core::Characters::Actors::Helpers {

::Core::InteractableItems::ItemHolder* ActorAdditionalHolder::GetHolder(AdditionalHolderKey key) const {
  for (const AdditionalHolder& entry : holders) {
    if (entry.Key == key) return entry.Value.get();
  }
  return nullptr;
}

void ActorAdditionalHolder::Awake() {
  if (!actor) actor = GetComponent<Actor>();
  if (actor) actor->OnDespawn.Add(this, &ActorAdditionalHolder::Actor_OnDespawn);
}

void ActorAdditionalHolder::OnDestroy() {
  if (actor) actor->OnDespawn.Remove(this, &ActorAdditionalHolder::Actor_OnDespawn);
}

void ActorAdditionalHolder::Actor_OnDespawn(Actor* /*despawned*/) {
  for (const AdditionalHolder& entry : holders) {
    if (entry.Value) entry.Value->RemoveAll();
  }
}

}  // namespace Core::Characters::Actors::Helpers
