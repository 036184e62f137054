#pragma once
// Hand and foot IK of a character's animated model: each authored goal follows its default target
// or a work target, with a weight that fades by tween. The IK pass touches only goals switched on.
#include <functional>
#include <map>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

namespace Core::Characters {

class CharacterIKController : public Engine::Behaviour, public Engine::IAnimatorIKReceiver {
 public:
  struct IKSettings {
    Engine::AvatarIKGoal avatarIKGoal = Engine::AvatarIKGoal::LeftFoot;
    Engine::Ptr<Engine::Transform> defaultIKTarget;
    bool isWork = false;
    float ikWeight = 0.0f;
    Engine::Ptr<Engine::Transform> workIKTarget;
    Engine::Tweening::Tween changeWeightTween;

    IKSettings() = default;
    IKSettings(Engine::AvatarIKGoal goal, Engine::Transform* target)
        : avatarIKGoal(goal), defaultIKTarget(target), workIKTarget(target) {}
  };

  static constexpr float kHandsFadeTime = 0.5f;

  // The animator on the same object.
  Engine::Ptr<Engine::Animator> animator;
  std::vector<IKSettings> ikSettingsList;
  // Built from the authored list when the component is created.
  std::map<Engine::AvatarIKGoal, IKSettings> ikSettings;

  void Awake() override;
  void OnDestroy() override;
  // Editor-time wiring of the animator; at run time Awake does the same.
  virtual void OnValidate();
  virtual void ChangeWorkIK(Engine::AvatarIKGoal goal, bool isWork);
  // None means the goal's default target.
  virtual void ChangeIKTarget(Engine::AvatarIKGoal goal, Engine::Transform* target);
  // A change time of 0 or less fades over 0.01 s; a running fade of the goal is killed first and
  // its end callback never runs.
  virtual void ChangeIKWeight(Engine::AvatarIKGoal goal, float targetWeight, float changeTime,
                              std::function<void(float)> onUpdate = nullptr, std::function<void()> onEnd = nullptr);
  virtual void EnableHandsCarryIK(float handsOffset);
  virtual void DisableHandsCarryIK();
  void EnableCartHandIK(Engine::Transform* leftHandEffector, Engine::Transform* rightHandEffector);
  void DisableCartHandIK();

  void OnAnimatorIK(int layerIndex) override;

  // None for a goal the authored list lacks.
  IKSettings* Find(Engine::AvatarIKGoal goal);

 private:
  void BuildMap();
  bool built = false;
};

}  // namespace Core::Characters
