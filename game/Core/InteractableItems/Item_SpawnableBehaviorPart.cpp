#include "game/Core/InteractableItems/Item_SpawnableBehaviorPart.h"

#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Core::InteractableItems {

// The authored scale is taken once: a reused item may come back from the pool shrunk by whoever
// consumed it, and must still grow to its real size.
void Item_SpawnableBehaviorPart::Awake() { startScale_ = transform()->localScale(); }

void Item_SpawnableBehaviorPart::Init() { onSpawned_.Invoke(); }

void Item_SpawnableBehaviorPart::PlaySpawnAnimation() {
  scaleTween_.Kill(false);
  Engine::Transform* self = transform();
  self->SetLocalScale(spawnStartScale);
  Engine::Ptr<Item_SpawnableBehaviorPart> part(this);
  auto tween = Engine::Tweening::DOScale(*self, startScale_, spawnScaleTime);
  if (spawnScaleCurve.length() > 0) tween.SetEase(spawnScaleCurve);
  else tween.SetEase(Engine::Tweening::Ease::OutBack);
  scaleTween_ = tween.OnComplete([part] {
    if (part) part->transform()->SetLocalScale(part->startScale_);
  });
  if (spawnVfx) Engine::Pool::Spawn(spawnVfx, self->position(), Engine::Quat::identity);
}

}  // namespace Core::InteractableItems
