#pragma once
// The hospital's mixer: a recipe machine that, once it has taken its inputs, raises the mixture in
// its glass, shakes the body a few times and lowers the mixture again before the products appear.
#include <functional>

#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"

namespace Core::Locations::HS_Hospital {

class HS_Mixture_ProduceMachine : public Core::Interactable::Recept_ProduceMachine {
 public:
  Engine::Ptr<Engine::Transform> body;
  Engine::Ptr<Engine::Transform> fillMixture;
  // Added to the body's scale by each pulse.
  Engine::Vector3 shakeScale{0.0f};
  float perLoopShakeDuration = 0.0f;
  int shakeLoops = 4;
  Engine::AnimationCurve shakeEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // How far the mixture rises, along its local y.
  float moveDistance = 0.0f;
  float inMoveDuration = 0.0f;
  Engine::AnimationCurve inMoveEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float outMoveDuration = 0.0f;
  Engine::AnimationCurve outMoveEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  Engine::Tweening::Sequence animationSequence;

  // The products appear only once the mix has played.
  void SpawnOutput() override;
  void PlayAnimation(std::function<void()> onComplete);
};

}  // namespace Core::Locations::HS_Hospital
