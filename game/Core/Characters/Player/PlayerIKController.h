#pragma once
// The hero's IK: hand and foot goals of every character, plus the body-inertia offset that softens
// the hero's turns while the player controls it, and the monowheel's foot goals.
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "game/Core/Characters/CharacterIKController.h"

namespace Core::Characters::Player {

class PlayerIKController : public ::Core::Characters::CharacterIKController {
 public:
  static constexpr float kInertiaFadeTime = 0.5f;
  static constexpr float kFeetFadeTime = 0.5f;

  Engine::Ptr<Engine::BodyInertiaIK> inertiaIK;
  float enabledInertiaWeight = 1.0f;
  float disabledInertiaWeight = 0.05f;
  Engine::Tweening::Tween changeInertiaTween;

  void Awake() override;
  void OnDestroy() override;
  // Fades the inertia back in over 0.5 s from its current weight.
  void EnableInertia();
  // Drops the inertia to its disabled weight at once.
  void DisableInertia();
  void SetInertiaIKWeight(float value);
  void EnableMonowheelFeetIK(Engine::Transform* leftFootEffector, Engine::Transform* rightFootEffector);
  void DisableMonowheelFeetIK();
};

}  // namespace Core::Characters::Player
