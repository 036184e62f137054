#include "game/Core/Characters/CharacterIKController.h"

#include "engine/tween/DOTween.h"

namespace Core::Characters {

using Engine::AvatarIKGoal;

void CharacterIKController::OnValidate() {
  if (!animator) animator = GetComponent<Engine::Animator>();
}

void CharacterIKController::Awake() {
  OnValidate();
  BuildMap();
}

void CharacterIKController::OnDestroy() {
  for (auto& [goal, settings] : ikSettings) settings.changeWeightTween.Kill();
}

void CharacterIKController::BuildMap() {
  if (built) return;
  built = true;
  for (const auto& settings : ikSettingsList) {
    IKSettings copy(settings.avatarIKGoal, settings.defaultIKTarget.get());
    if (settings.workIKTarget) copy.workIKTarget = settings.workIKTarget;
    copy.isWork = settings.isWork;
    copy.ikWeight = settings.ikWeight;
    ikSettings.emplace(settings.avatarIKGoal, copy);
  }
}

CharacterIKController::IKSettings* CharacterIKController::Find(AvatarIKGoal goal) {
  BuildMap();
  auto it = ikSettings.find(goal);
  if (it == ikSettings.end()) {
    Engine::Log::Error("IK goal " + std::to_string(static_cast<int>(goal)) + " is not set up on " + gameObject()->name(), this);
    return nullptr;
  }
  return &it->second;
}

void CharacterIKController::ChangeWorkIK(AvatarIKGoal goal, bool isWork) {
  if (IKSettings* s = Find(goal)) s->isWork = isWork;
}

void CharacterIKController::ChangeIKTarget(AvatarIKGoal goal, Engine::Transform* target) {
  if (IKSettings* s = Find(goal)) s->workIKTarget = target ? Engine::Ptr<Engine::Transform>(target) : s->defaultIKTarget;
}

void CharacterIKController::ChangeIKWeight(AvatarIKGoal goal, float targetWeight, float changeTime,
                                           std::function<void(float)> onUpdate, std::function<void()> onEnd) {
  IKSettings* s = Find(goal);
  if (!s) return;
  s->changeWeightTween.Kill();
  const float duration = changeTime <= 0.0f ? 0.01f : changeTime;
  Engine::Ptr<CharacterIKController> self(this);
  s->changeWeightTween =
      Engine::Tweening::DOTween::To([self, goal] { return self->ikSettings[goal].ikWeight; },
                                    [self, goal](float w) { self->ikSettings[goal].ikWeight = w; }, targetWeight, duration)
          .AddGuard(*this)
          .OnUpdate([self, goal, onUpdate] {
            if (self && onUpdate) onUpdate(self->ikSettings[goal].ikWeight);
          })
          .OnComplete([onEnd] {
            if (onEnd) onEnd();
          });
}

void CharacterIKController::EnableHandsCarryIK(float handsOffset) {
  for (AvatarIKGoal goal : {AvatarIKGoal::RightHand, AvatarIKGoal::LeftHand}) {
    IKSettings* s = Find(goal);
    if (!s) continue;
    if (s->defaultIKTarget) {
      Engine::Vector3 p = s->defaultIKTarget->localPosition();
      p.x = goal == AvatarIKGoal::RightHand ? handsOffset : -handsOffset;
      s->defaultIKTarget->SetLocalPosition(p);
    }
    ChangeIKTarget(goal, nullptr);
    ChangeIKWeight(goal, 1.0f, kHandsFadeTime);
    ChangeWorkIK(goal, true);
  }
}

void CharacterIKController::DisableHandsCarryIK() {
  Engine::Ptr<CharacterIKController> self(this);
  for (AvatarIKGoal goal : {AvatarIKGoal::RightHand, AvatarIKGoal::LeftHand}) {
    if (!Find(goal)) continue;
    ChangeIKTarget(goal, nullptr);
    ChangeIKWeight(goal, 0.0f, kHandsFadeTime, nullptr, [self, goal] {
      if (self) self->ChangeWorkIK(goal, false);
    });
  }
}

void CharacterIKController::EnableCartHandIK(Engine::Transform* leftHandEffector, Engine::Transform* rightHandEffector) {
  ChangeIKTarget(AvatarIKGoal::RightHand, rightHandEffector);
  ChangeIKTarget(AvatarIKGoal::LeftHand, leftHandEffector);
  for (AvatarIKGoal goal : {AvatarIKGoal::RightHand, AvatarIKGoal::LeftHand}) {
    ChangeIKWeight(goal, 1.0f, kHandsFadeTime);
    ChangeWorkIK(goal, true);
  }
}

void CharacterIKController::DisableCartHandIK() { DisableHandsCarryIK(); }

void CharacterIKController::OnAnimatorIK(int /*layerIndex*/) {
  if (!animator) return;
  for (auto& [goal, s] : ikSettings) {
    if (!s.isWork) continue;
    if (s.workIKTarget) {
      animator->SetIKPosition(goal, s.workIKTarget->position());
      animator->SetIKRotation(goal, s.workIKTarget->rotation());
    }
    animator->SetIKPositionWeight(goal, s.ikWeight);
    animator->SetIKRotationWeight(goal, s.ikWeight);
  }
}

}  // namespace Core::Characters
