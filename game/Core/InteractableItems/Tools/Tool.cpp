#include "game/Core/InteractableItems/Tools/Tool.h"

namespace Core::InteractableItems::Tools {

void Tool::Init() {
  Item::Init();
  // Init runs on every reuse; the part is listened to once.
  Unsubscribe();
  if (TryGetInteractableItemsBehavior(despawnable_))
    despawnable_->OnDespawned().Add(this, &Tool::DespawnableBehavior_OnDespawned);
}

void Tool::OnDestroy() {
  Unsubscribe();
  Item::OnDestroy();
}

void Tool::Unsubscribe() {
  if (despawnable_) despawnable_->OnDespawned().Remove(this, &Tool::DespawnableBehavior_OnDespawned);
  despawnable_ = nullptr;
}

void Tool::DespawnableBehavior_OnDespawned(IDespawnableBehavior* /*part*/) { OnDespawned.Invoke(this); }

}  // namespace Core::InteractableItems::Tools
