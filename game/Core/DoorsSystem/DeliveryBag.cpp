/*
 * Turns one target between its remembered rotation and an added one, killing the target's running
 * tweens before each change so that none keeps writing to it.
 */
#include "game/Core/DoorsSystem/DeliveryBag.h"

#include "engine/tween/TransformTweens.h"

namespace Core::DoorsSystem {

void DeliveryBag::RememberStart() {
  // Without a target nothing is marked as remembered, so a later call can still take the rotation.
  if (isStartRemembered || !target) return;
  isStartRemembered = true;
  startRotation = target->localRotation();
}

void DeliveryBag::Open() {
  RememberStart();
  if (!target) return;
  Engine::Tweening::DOKill(*target);
  target->SetLocalRotation(startRotation);
}

void DeliveryBag::Close() {
  RememberStart();
  if (!target) return;
  Engine::Tweening::DOKill(*target);
  Engine::Tweening::DOLocalRotate(*target, rotation, duration, Engine::Tweening::RotateMode::LocalAxisAdd);
}

}  // namespace Core::DoorsSystem
