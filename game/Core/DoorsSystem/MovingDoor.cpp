/*
 * Slides door parts with a coroutine that starts one part's tween, waits, and goes on to the next.
 * Open and Close differ only in the direction they pass to MoveParts, and both make sure the start
 * positions are taken first. There is a single walk, restarted by each call, while the tweens are
 * held per part and outlive it.
 */
#include "game/Core/DoorsSystem/MovingDoor.h"

#include "engine/tween/TransformTweens.h"

namespace Core::DoorsSystem {

void MovingDoor::RememberStart() {
  if (isStartRemembered) return;
  isStartRemembered = true;
  startPositions.clear();
  // A null part still gets an entry, so index i means the same part in each list.
  for (auto& part : targetTransform) startPositions.push_back(part ? part->localPosition() : Engine::Vector3(0.0f));
  partTweens.assign(targetTransform.size(), {});
}

void MovingDoor::Open(Character* /*character*/) {
  RememberStart();
  StopCoroutine(moveRoutine);
  moveRoutine = StartCoroutine(MoveParts(true));
}

void MovingDoor::Close() {
  RememberStart();
  StopCoroutine(moveRoutine);
  moveRoutine = StartCoroutine(MoveParts(false));
}

Engine::Routine MovingDoor::MoveParts(bool open) {
  const Engine::AnimationCurve& curve = open ? openMoveCurve : closeMoveCurve;
  for (size_t i = 0; i < targetTransform.size() && i < startPositions.size(); ++i) {
    if (auto& part = targetTransform[i]) {
      // Computed from the remembered start, not from where the part is now, so interrupted moves
      // do not add up to a drift.
      Engine::Vector3 target = open ? startPositions[i] + targetOffset : startPositions[i];
      // The part's earlier move would fight the new one.
      partTweens[i].Kill();
      partTweens[i] = Engine::Tweening::DOLocalMove(*part, target, moveTime);
      if (curve.length() > 0) partTweens[i].SetEase(curve);
    }
    // Null parts wait too. At the default 0.05 the third part starts about 0.1 seconds after the
    // first.
    co_await Engine::WaitForSeconds{delayBetweenParts};
  }
}

}  // namespace Core::DoorsSystem
