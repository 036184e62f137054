/*
 * Records the rest pose of one body part in Init, tweens that part to the carried offsets in Take
 * and back to the recorded values in RevertTake. Both go through TweenPose, which owns the two
 * running tweens, and both raise their event as soon as the tweens have started.
 */
#include "game/Core/InteractableItems/TransferableCharacter_TakeableBehaviorPart.h"

#include "engine/tween/TransformTweens.h"
#include "game/Core/InteractableItems/RevertTakeLater.h"

namespace Core::InteractableItems::Items {

namespace {
// Brings an angle into [0, 360): -90 becomes 270 and 725 becomes 5. The last test is for tiny
// negatives such as -0.000001, where adding 360 rounds to exactly 360 and 0 is returned instead.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return d >= 360.0f ? 0.0f : d;
}

// Whether `candidate` is `root` or lies below it.
bool IsSelfOrBelow(const Engine::Transform* candidate, const Engine::Transform* root) {
  for (const Engine::Transform* t = candidate; t; t = t->parent()) {
    if (t == root) return true;
  }
  return false;
}
}  // namespace

void TransferableCharacter_TakeableBehaviorPart::Init() {
  // Init has to run while the part is at rest, because the values read here are the ones
  // RevertTake returns to.
  if (!takeMovePart) return;
  startLocalPosition = takeMovePart->localPosition();
  const Engine::Vector3 euler = Engine::EulerAngles(takeMovePart->localRotation());
  startLocalRotation = Engine::Vector3(Wrap360(euler.x), Wrap360(euler.y), Wrap360(euler.z));
  defaultParrent = takeMovePart->parent();
}

void TransferableCharacter_TakeableBehaviorPart::TweenPose(const Engine::Vector3& position,
                                                           const Engine::Vector3& rotation) {
  // A take and a revert can follow each other within kPoseTime, so the old tweens are stopped
  // before new ones drive the same part.
  moveTween.Kill();
  rotateTween.Kill();
  if (!takeMovePart) return;
  moveTween = Engine::Tweening::DOLocalMove(*takeMovePart, position, kPoseTime);
  rotateTween = Engine::Tweening::DOLocalRotate(*takeMovePart, rotation, kPoseTime, Engine::Tweening::RotateMode::Fast);
}

void TransferableCharacter_TakeableBehaviorPart::Take(Engine::Transform* parent) {
  if (parent) transform()->SetParent(parent, true);
  TweenPose(takeLocalPositionOffset, takeLocalRotationOffset);
  onTake_.Invoke();
}

void TransferableCharacter_TakeableBehaviorPart::RevertTake() {
  // A recorded parent that is this object or below it cannot hold it; it stays where it is.
  if (defaultParrent && !IsSelfOrBelow(defaultParrent.get(), transform())) {
    transform()->SetParent(defaultParrent.get(), true);
  }
  TweenPose(startLocalPosition, startLocalRotation);
  onRevertTake_.Invoke();
}

void TransferableCharacter_TakeableBehaviorPart::OnDisable() { RevertTakeLater(this); }

}  // namespace Core::InteractableItems::Items
