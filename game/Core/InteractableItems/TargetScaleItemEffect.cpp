/*
 * Starts a scale tween on an item when its provider announces the start of that item's animation,
 * listening from Awake until OnDestroy.
 */
#include "game/Core/InteractableItems/TargetScaleItemEffect.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Core {

void TargetScaleItemEffect::Awake() {
  // Kept apart from the public itemProvider, so OnDestroy removes the handler from the provider it
  // was added to even if itemProvider is reassigned in between.
  subscribedProvider_ = itemProvider;
  if (subscribedProvider_)
    subscribedProvider_->OnAnimationStart.Add(this, &TargetScaleItemEffect::ItemProvider_OnAnimationStart);
}

void TargetScaleItemEffect::OnDestroy() {
  if (subscribedProvider_)
    subscribedProvider_->OnAnimationStart.Remove(this, &TargetScaleItemEffect::ItemProvider_OnAnimationStart);
  subscribedProvider_.reset();
}

void TargetScaleItemEffect::ItemProvider_OnAnimationStart(InteractableItems::Items::Item* item) {
  if (!item) return;
  auto tween = Engine::Tweening::DOScale(*item->transform(), target, duration);
  if (ease != Engine::Tweening::Ease::Unset) tween.SetEase(ease);
}

}  // namespace Core
