/*
 * Adds a looping scale shake to the tool step. StartInteraction builds the sequence, and both
 * stopping and completing end it through StopShake.
 */
#include "game/Core/Interactable/InteractionBehavior/StickTool_InteractionBehavior.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Interactable::InteractionBehavior {

void StickTool_InteractionBehavior::StartInteraction() {
  Tool_InteractionBehavior::StartInteraction();
  if (!shakeTarget) return;
  if (shakeSequence.IsActive()) shakeSequence.Kill();
  shakeSequence = Engine::Tweening::DOTween::Sequence();
  // The delay is part of the loop, so it repeats: delay 0.5, duration 0.2 and interval 1.0 give a
  // 1.7 s cycle. The strength is relative, so 0.1 takes a scale of 1 to 1.1.
  shakeSequence.PrependInterval(shakeDelay)
      .Append(Engine::Tweening::DOScale(*shakeTarget, shakeStrength, shakeDuration).SetRelative().SetEase(shakeCurve))
      .AppendInterval(shakeInterval)
      .SetLoops(-1, Engine::Tweening::LoopType::Restart);
  shakeSequence.Play();
}

void StickTool_InteractionBehavior::StopShake() {
  if (shakeSequence.IsActive()) shakeSequence.Kill();
  // Killing the sequence can leave the target mid-shake, so the scale is set back to 1 on each
  // axis, which is taken as its resting scale.
  if (shakeTarget) shakeTarget->SetLocalScale(Engine::Vector3(1.0f));
}

void StickTool_InteractionBehavior::StopInteraction() {
  Tool_InteractionBehavior::StopInteraction();
  StopShake();
}

void StickTool_InteractionBehavior::CompleteInteraction() {
  StopShake();
  Tool_InteractionBehavior::CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
