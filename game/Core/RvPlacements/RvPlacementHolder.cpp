/*
 * Marks a spot as taken from Init until delayToEmpty seconds after its placement reports its
 * despawn; with 5, the spot frees 5 seconds after the shrink has ended.
 */
#include "game/Core/RvPlacements/RvPlacementHolder.h"

#include "engine/tween/DOTween.h"
#include "game/Core/RvPlacements/RvPlacement.h"

void RvPlacementHolder::Init(RvPlacement* placement) {
  if (!placement) return;
  currentPlacement = Engine::Ptr<RvPlacement>(placement);
  isEmpty = false;
  placement->OnDespawn.Add(this, &RvPlacementHolder::Placement_OnDespawn);
}

void RvPlacementHolder::Placement_OnDespawn(RvPlacement* placement) {
  // The placement is pooled: a subscription left on it would report its next life to this spot
  // too.
  if (placement) placement->OnDespawn.Remove(this, &RvPlacementHolder::Placement_OnDespawn);
  currentPlacement = {};
  // Tied to the holder: a location left during the delay drops the call with the holder.
  releaseCall = Engine::Tweening::DOVirtual::DelayedCall(delayToEmpty, [this] { isEmpty = true; }).SetLink(*this);
}

void RvPlacementHolder::OnDestroy() {
  releaseCall.Kill();
  if (currentPlacement) currentPlacement->OnDespawn.Remove(this, &RvPlacementHolder::Placement_OnDespawn);
}
