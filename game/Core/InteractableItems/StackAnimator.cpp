/*
 * Makes a chain of bones trail behind its own movement and bend like a loose stack. Each update
 * compares a bone's world position with the one saved at the end of the last update, turns that
 * lag into a local target, and eases the bone towards it. Then it tilts the bones, rebuilds the
 * rest heights for the next update and saves the positions again.
 */
#include "game/Core/InteractableItems/StackAnimator.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Core::InteractableItems {

void StackAnimator::StackChainPartData::SaveLastPos() {
  if (bone) calculatedLastPosition = bone->position();
}

void StackAnimator::StackChainPartData::CalculateTargetLocalPos(float normalizedIndex,
                                                                const Engine::AnimationCurve& curve,
                                                                const Engine::Vector2& range) {
  if (!bone) return;
  // The curve picks a point within the range: with a range of 0.2 to 1 and a curve value of 0.5
  // the factor is 0.6, so a bone that moved 1 forward aims 0.6 back. A bone that has not moved
  // aims at its rest position.
  const float factor = range.x + (range.y - range.x) * Engine::Mathf::Clamp01(curve.Evaluate(normalizedIndex));
  const Engine::Vector3 lag = calculatedLastPosition - bone->position();
  const Engine::Vector3 point = bone->TransformPoint(startLocalPosition) + lag * factor;
  CalculatedTargetLocalPosition = bone->InverseTransformPoint(point);
}

void StackAnimator::Awake() {
  stackChainPartsData.clear();
  stackChainPartsData.reserve(stackChain.size());
  for (const auto& bone : stackChain) {
    StackChainPartData part;
    part.bone = bone;
    if (bone) {
      part.startLocalPosition = bone->localPosition();
      part.calculatedLastPosition = bone->position();
      part.CalculatedTargetLocalPosition = part.startLocalPosition;
    }
    // An empty bone still gets an entry, so indexes match stackChain.
    stackChainPartsData.push_back(part);
  }
}

void StackAnimator::Update() {
  if (updateType == 0) ManualUpdate();
}

void StackAnimator::LateUpdate() {
  if (updateType == 1) ManualUpdate();
}

void StackAnimator::FixedUpdate() {
  if (updateType == 2) ManualUpdate();
}

void StackAnimator::ChangeChainOrder(const std::vector<Engine::Ptr<Engine::Transform>>& chain) {
  stackChain = chain;
  // Only the bones change places; rest positions stay with their index, and the number of entries
  // stays as Awake made it.
  const size_t bones = std::min(chain.size(), stackChainPartsData.size());
  for (size_t i = 0; i < bones; ++i) stackChainPartsData[i].bone = chain[i];
}

void StackAnimator::ManualUpdate() {
  const size_t count = stackChainPartsData.size();
  if (count == 0) return;
  const float n = static_cast<float>(count);
  // All targets are computed before any bone moves, as moving a bone shifts those parented to it
  // and would distort their lag.
  for (size_t i = 0; i < count; ++i)
    stackChainPartsData[i].CalculateTargetLocalPos(static_cast<float>(i) / n, stackCurve, minMaxStackCurve);

  // Clamped so that a long frame cannot overshoot: at speed 10, a frame of 0.02 seconds covers 0.2
  // of the way, and one of 0.2 seconds covers all of it.
  const float step = Engine::Mathf::Clamp01(Engine::Time::deltaTime() * boneMoveSpeed);
  for (auto& part : stackChainPartsData) {
    if (!part.bone) continue;
    part.bone->SetLocalPosition(Engine::Lerp(part.bone->localPosition(), part.CalculatedTargetLocalPosition, step));
  }

  // Each bone's up axis points away from the bone below it; the bottom keeps its rotation.
  for (size_t i = 1; i < count; ++i) {
    Engine::Transform* bone = stackChainPartsData[i].bone.get();
    Engine::Transform* below = stackChainPartsData[i - 1].bone.get();
    if (!bone || !below) continue;
    // Cleared first, so the direction below is measured without the bone's previous tilt.
    bone->SetLocalRotation(Engine::Quat::identity);
    const Engine::Vector3 away = Engine::Normalized(-bone->InverseTransformPoint(below->position()));
    bone->SetLocalRotation(Engine::FromToRotation(Engine::Vec3::up, away));
  }

  for (size_t i = 1; i < count; ++i) {
    Engine::Vector3& rest = stackChainPartsData[i].startLocalPosition;
    // Heights add up from the bottom: with a bottom at 0 and a curve fixed at 0.5, the next bones
    // rest at 0.5, 1 and 1.5.
    rest.y = stackChainPartsData[i - 1].startLocalPosition.y + lengthMulCurve.Evaluate(static_cast<float>(i) / n);
  }

  // Saved last, so the next lag holds only movement that happens after this update.
  for (auto& part : stackChainPartsData) part.SaveLastPos();
}

}  // namespace Core::InteractableItems
