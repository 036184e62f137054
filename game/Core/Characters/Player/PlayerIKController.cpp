/*
 * Blends the hero's body inertia and the monowheel foot goals on top of the shared character IK.
 * The inertia weight has one tween, which each change of state stops first, while the feet go
 * through the base class's target, weight and work switches.
 */
#include "game/Core/Characters/Player/PlayerIKController.h"

#include "engine/tween/DOTween.h"

namespace Core::Characters::Player {

using Engine::AvatarIKGoal;

void PlayerIKController::Awake() {
  CharacterIKController::Awake();
  if (!inertiaIK) inertiaIK = GetComponent<Engine::BodyInertiaIK>();
}

void PlayerIKController::OnDestroy() {
  // Stopped before the base class tears down, so no fade outlives the controller.
  changeInertiaTween.Kill();
  CharacterIKController::OnDestroy();
}

void PlayerIKController::EnableInertia() {
  changeInertiaTween.Kill();
  if (!inertiaIK) return;
  Engine::Ptr<Engine::BodyInertiaIK> inertia = inertiaIK;
  changeInertiaTween = Engine::Tweening::DOTween::To([inertia] { return inertia->weight(); },
                                                     [inertia](float w) { inertia->SetWeight(w); }, enabledInertiaWeight,
                                                     kInertiaFadeTime)
                           .AddGuard(*inertiaIK);
}

void PlayerIKController::DisableInertia() {
  // A fade still running would overwrite the low weight on its next step.
  changeInertiaTween.Kill();
  SetInertiaIKWeight(disabledInertiaWeight);
}

void PlayerIKController::SetInertiaIKWeight(float value) {
  if (inertiaIK) inertiaIK->SetWeight(value);
}

void PlayerIKController::EnableMonowheelFeetIK(Engine::Transform* leftFootEffector, Engine::Transform* rightFootEffector) {
  // Targets are set before the weights rise, so the feet blend towards the pedals' effectors from
  // the start.
  ChangeIKTarget(AvatarIKGoal::RightFoot, rightFootEffector);
  ChangeIKTarget(AvatarIKGoal::LeftFoot, leftFootEffector);
  ChangeIKWeight(AvatarIKGoal::RightFoot, 1.0f, kFeetFadeTime);
  ChangeIKWeight(AvatarIKGoal::LeftFoot, 1.0f, kFeetFadeTime);
  ChangeWorkIK(AvatarIKGoal::RightFoot, true);
  ChangeWorkIK(AvatarIKGoal::LeftFoot, true);
}

void PlayerIKController::DisableMonowheelFeetIK() {
  Engine::Ptr<PlayerIKController> self(this);
  for (AvatarIKGoal goal : {AvatarIKGoal::RightFoot, AvatarIKGoal::LeftFoot}) {
    ChangeIKTarget(goal, nullptr);
    // The goal keeps working until the fade ends; switched off at once, the foot would snap
    // instead of easing out.
    ChangeIKWeight(goal, 0.0f, kFeetFadeTime, nullptr, [self, goal] {
      if (self) self->ChangeWorkIK(goal, false);
    });
  }
}

}  // namespace Core::Characters::Player
