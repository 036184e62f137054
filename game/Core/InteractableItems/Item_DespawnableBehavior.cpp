#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"

namespace Core::InteractableItems::Items {

void Item_DespawnableBehavior::PlayDespawnVFX() {
  if (!destroyVfxTemplate) return;
  auto vfx = Engine::Pool::Spawn(destroyVfxTemplate, transform()->position(), Engine::Quat::identity);
  if (!vfx) return;
  if (auto particles = vfx->GetComponent<Engine::ParticleSystem>()) particles->Play();
}

void Item_DespawnableBehavior::Despawn() {
  // A pooled item must not keep tweening once another owner takes it out again.
  Engine::Tweening::DOKill(*transform());
  Engine::Pool::Despawn(gameObject());
  onDespawned_.Invoke(this);
}

}  // namespace Core::InteractableItems::Items
