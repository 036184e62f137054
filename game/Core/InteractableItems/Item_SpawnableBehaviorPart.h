#pragma once
// Pops an item in: from a start scale up to its own scale, with an optional effect.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/Core/InteractableItems/IInteractableItemBehavior.h"
#include "game/Core/InteractableItems/ISpawnableBehavior.h"
#include "game/Core/InteractableItems/TransformPreset.h"

namespace Core::InteractableItems::Items {

class Item_SpawnableBehaviorPart : public Engine::Behaviour,
                                   public IInteractableItemBehavior,
                                   public ISpawnableBehavior {
 public:
  Engine::Vector3 spawnStartScale{0.0f};
  float spawnScaleTime = 0.3f;
  // An empty curve eases out with a small overshoot.
  Engine::AnimationCurve spawnScaleCurve;
  // Played at once when set.
  Engine::Ptr<Engine::ParticleSystem> spawnVfx;
  // The item's own pose, without parent.
  TransformPreset startTransformPreset;

  Engine::Event<>& OnSpawned() override { return onSpawned_; }
  void Init() override;
  void PlaySpawnAnimation() override;
  Engine::Vector3 StartScale() const { return startTransformPreset.scale; }

  void Awake() override;

 private:
  Engine::Event<> onSpawned_;
  Engine::Tweening::Tween scaleTween_;
};

}  // namespace Core::InteractableItems::Items
