/*
 * Subscribes to the spend area at start and restarts a scale tween on the target when that area
 * completes. The subscribed area is kept apart from the public field, so disabling unsubscribes
 * from the same one even if the field was reassigned.
 */
#include "game/Core/Businesses/BusinessBuildingEffects.h"

#include "engine/tween/TransformTweens.h"
#include "game/Core/Businesses/SpendArea.h"

namespace Core::Businesses {

void BusinessBuildingEffects::Start() {
  subscribedArea = spendingArea;
  if (subscribedArea) subscribedArea->OnComplete.Add(this, &BusinessBuildingEffects::SpendingArea_OnComplete);
}

void BusinessBuildingEffects::OnDisable() {
  shakeTween.Kill(false);
  if (subscribedArea) subscribedArea->OnComplete.Remove(this, &BusinessBuildingEffects::SpendingArea_OnComplete);
  subscribedArea = nullptr;
}

void BusinessBuildingEffects::SpendingArea_OnComplete(SpendArea* /*area*/) {
  if (!targetToShake) return;
  // Ends a pulse still running, so two tweens never drive the same scale.
  shakeTween.Kill(false);
  shakeTween = Engine::Tweening::DOScale(*targetToShake, shakeScale, shakeTime).SetEase(shakeCurve);
}

}  // namespace Core::Businesses
