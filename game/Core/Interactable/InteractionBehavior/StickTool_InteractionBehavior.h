#pragma once
// A tool step that shakes its target in a loop while the worker works.
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractionBehavior/Tool_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class StickTool_InteractionBehavior : public Tool_InteractionBehavior {
 public:
  Engine::Ptr<Engine::Transform> shakeTarget;
  Engine::Vector3 shakeStrength{0.0f};
  float shakeDuration = 0.0f;
  Engine::AnimationCurve shakeCurve;
  float shakeDelay = 0.0f;
  float shakeInterval = 0.0f;
  Engine::Tweening::Sequence shakeSequence;

  void StartInteraction() override;
  void StopInteraction() override;
  void CompleteInteraction() override;

 private:
  void StopShake();
};

}  // namespace Core::Interactable::InteractionBehavior
