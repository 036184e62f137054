#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Core::InteractableItems {

void Item_DespawnableBehavior::PlayDespawnVFX() {
  if (!despawnVFX) return;
  Engine::Pool::Spawn(despawnVFX, transform()->position(), Engine::Quat::identity);
}

void Item_DespawnableBehavior::Despawn() {
  // A pooled item must not keep tweening once another owner takes it out again.
  Engine::Tweening::DOKill(*transform());
  Engine::Pool::Despawn(gameObject());
  OnDespawned.Invoke(this);
}

}  // namespace Core::InteractableItems
