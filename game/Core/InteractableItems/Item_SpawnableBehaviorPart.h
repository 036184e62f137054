#pragma once
// Pops an item in: from a start scale up to its own scale, with an optional effect.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/Core/InteractableItems/IInteractableItemBehavior.h"
#include "game/Core/InteractableItems/ISpawnableBehavior.h"

namespace Core::InteractableItems {

class Item_SpawnableBehaviorPart : public Engine::Behaviour,
                                   public IInteractableItemBehavior,
                                   public ISpawnableBehavior {
 public:
  Engine::Vector3 spawnStartScale{0.0f};
  float spawnScaleTime = 0.3f;
  // An empty curve eases out with a small overshoot.
  Engine::AnimationCurve spawnScaleCurve;
  // Spawned from the pool at the item's position when set.
  Engine::Template spawnVfx;

  Engine::Event<>& OnSpawned() override { return onSpawned_; }
  void Init() override;
  void PlaySpawnAnimation() override;
  Engine::Vector3 StartScale() const { return startScale_; }

  void Awake() override;

 private:
  Engine::Event<> onSpawned_;
  Engine::Vector3 startScale_{1.0f};
  Engine::Tweening::Tween scaleTween_;
};

}  // namespace Core::InteractableItems
