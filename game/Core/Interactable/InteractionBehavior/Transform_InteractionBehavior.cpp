/*
 * Applies up to three nodes to the target, each either set directly or handed to a tween. The
 * start first works out how long the longest animated node takes, then applies the nodes, then
 * completes directly or schedules completion after that time. Completion is timed separately and
 * does not listen to the tweens.
 */
#include "game/Core/Interactable/InteractionBehavior/Transform_InteractionBehavior.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

using Space = Transform_InteractionBehavior::TransformSpace;

Features::SimpleAnimation::Helpers::ChangableCurve Transform_InteractionBehavior::TransformNode::GetEase() const {
  // The legacy ease needs both Animated and the Legacy style; a node that is not animated gets its
  // Curve whatever its style.
  if (!(Animated && EaseStyle == EaseStyleMode::Legacy)) return Curve;
  Features::SimpleAnimation::Helpers::ChangableCurve legacy;
  legacy.toggle = true;
  legacy.easyValue = Ease;
  return legacy;
}

void Transform_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  // The -1 stands for "nothing animated", which keeps an animated node with Time 0 on the
  // scheduled path. For example, position animated over 0.5 s, scale animated over 2 s and
  // rotation not animated with Time 3 give 2 s. The times count even when there is no target.
  float longest = -1.0f;
  if (isPosition && position.Animated) longest = std::max(longest, position.Time);
  if (isRotation && rotation.Animated) longest = std::max(longest, rotation.Time);
  if (isScale && scale.Animated) longest = std::max(longest, scale.Time);
  if (target) {
    if (isPosition) ApplyPosition(position);
    if (isRotation) ApplyRotation(rotation);
    if (isScale) ApplyScale(scale);
  }
  if (longest < 0.0f) {
    CompleteInteraction();
    return;
  }
  // The wait uses the game clock, not the real time of the short completion delays in other steps.
  StepDelays::CompleteAfter(this, longest, StepDelays::Clock::Game);
}

void Transform_InteractionBehavior::ApplyPosition(const TransformNode& node) {
  Engine::Transform& t = *target;
  const bool world = node.Space == Space::World;
  Engine::Vector3 end = node.Value;
  // UseSource without a Source falls back to Value. A relative node treats the source's position
  // as an offset: a target at x = 1 and a source at x = 4 end at 5, or at 4 when not relative.
  if (node.UseSource && node.Source) end = world ? node.Source->position() : node.Source->localPosition();
  if (node.Animated) {
    auto tween = world ? Engine::Tweening::DOMove(t, end, node.Time) : Engine::Tweening::DOLocalMove(t, end, node.Time);
    tween.SetRelative(node.Relative).SetEase(node.GetEase().ToEase());
    return;
  }
  if (world) t.SetPosition(node.Relative ? t.position() + end : end);
  else t.SetLocalPosition(node.Relative ? t.localPosition() + end : end);
}

void Transform_InteractionBehavior::ApplyRotation(const TransformNode& node) {
  Engine::Transform& t = *target;
  const bool world = node.Space == Space::World;
  if (node.Animated) {
    // The tweens take Euler angles, so the animated branch reads the source's angles, while the
    // direct branch below works with quaternions.
    Engine::Vector3 end = node.Value;
    if (node.UseSource && node.Source) end = world ? node.Source->eulerAngles() : node.Source->localEulerAngles();
    auto tween = world ? Engine::Tweening::DORotate(t, end, node.Time) : Engine::Tweening::DOLocalRotate(t, end, node.Time);
    tween.SetRelative(node.Relative).SetEase(node.GetEase().ToEase());
    return;
  }
  Engine::Quaternion end = Engine::Euler(node.Value);
  if (node.UseSource && node.Source) end = world ? node.Source->rotation() : node.Source->localRotation();
  // A relative turn is applied in the target's own frame.
  if (world) t.SetRotation(node.Relative ? t.rotation() * end : end);
  else t.SetLocalRotation(node.Relative ? t.localRotation() * end : end);
}

// Scale is local throughout: the node's Space is not read.
void Transform_InteractionBehavior::ApplyScale(const TransformNode& node) {
  Engine::Transform& t = *target;
  Engine::Vector3 end = node.Value;
  if (node.UseSource && node.Source) end = node.Source->localScale();
  if (node.Animated) {
    Engine::Tweening::DOScale(t, end, node.Time).SetRelative(node.Relative).SetEase(node.GetEase().ToEase());
    return;
  }
  // Relative scale adds and does not multiply: 1 with a Value of 0.5 ends at 1.5.
  t.SetLocalScale(node.Relative ? t.localScale() + end : end);
}

}  // namespace Core::Interactable::InteractionBehavior
