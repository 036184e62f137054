#pragma once
// One animation component of a group: it registers with the group's helper on its own object
// and leaves it when destroyed. Add it with AddAnimation (Core/AddAnimation.h), which puts the
// helper on the object first; one added without finds or adds the helper when it wakes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/Features/SimpleAnimation/Core/IAnimatable.h"

namespace Features::SimpleAnimation::Core {

template <class T_AnimationType, class T_HelperType>
class SimpleAnimationBase : public Engine::Behaviour, public IAnimatable {
 public:
  using AnimationType = T_AnimationType;
  using HelperType = T_HelperType;

  Engine::Ptr<T_HelperType> myHelper;

  void PlayAnimation(std::function<void()> onAnimationEndCallback) override = 0;
  void StopAnimation() override = 0;
  void OnDisabled() override = 0;

 protected:
  void Awake() override {
    myHelper = GetComponent<T_HelperType>();
    if (!myHelper) myHelper = gameObject()->template AddComponent<T_HelperType>();
    myHelper->RegisterOwnedAnimatable(Engine::Ptr<T_AnimationType>(static_cast<T_AnimationType*>(this)));
  }
  void OnDestroy() override {
    if (myHelper) myHelper->UnregisterOwnedAnimatable(static_cast<T_AnimationType*>(this));
  }
};

}  // namespace Features::SimpleAnimation::Core
