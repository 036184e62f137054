/*
 * Tweens the rotation and scale of several parts together, towards a given pose on opening and the
 * remembered one on closing. OpenTo does the opening for whatever rotation it is handed, so a
 * derived door can choose its own. The start pose is taken once, before this door's first tween
 * can alter it.
 */
#include "game/Core/DoorsSystem/OneSideRotateDoor.h"

#include "engine/tween/TransformTweens.h"

namespace Core::DoorsSystem {

using namespace Engine::Tweening;

void OneSideRotateDoor::RememberStart() {
  if (isStartRemembered) return;
  isStartRemembered = true;
  startRotations.clear();
  startScales.clear();
  for (auto& part : targetTransform) {
    // Null parts get placeholder entries, so the indices of the three lists stay matched.
    startRotations.push_back(part ? part->localRotation() : Engine::Quat::identity);
    startScales.push_back(part ? part->localScale() : Engine::Vector3(1.0f));
  }
}

void OneSideRotateDoor::Open(Character* /*character*/) { OpenTo(targetRotation); }

void OneSideRotateDoor::OpenTo(const Engine::Vector3& rotation) {
  RememberStart();
  for (auto& part : targetTransform) {
    if (!part) continue;
    DOKill(*part);
    DOLocalRotate(*part, rotation, openTime, RotateMode::Fast).SetEase(openRotateCurve);
    DOScale(*part, targetScale, openTime).SetEase(openScaleCurve);
  }
}

void OneSideRotateDoor::Close() {
  RememberStart();
  // The second bound skips parts appended after the start pose was taken, as they have no pose to
  // return to.
  for (size_t i = 0; i < targetTransform.size() && i < startRotations.size(); ++i) {
    auto& part = targetTransform[i];
    if (!part) continue;
    DOKill(*part);
    DOLocalRotateQuaternion(*part, startRotations[i], closeTime).SetEase(closeRotateCurve);
    DOScale(*part, startScales[i], closeTime).SetEase(closeScaleCurve);
  }
}

}  // namespace Core::DoorsSystem
