#pragma once
// A scene animal's two gestures; scene bindings (animation events, buttons) call them.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace Core::Animals {

class AnimalAnimatorController : public Engine::Behaviour {
 public:
  static inline const int JumpHash = Engine::Animator::StringToHash("Jump");
  static inline const int BounceHash = Engine::Animator::StringToHash("Bounce");

  // Authored; else found on the animal or among its children.
  Engine::Ptr<Engine::Animator> animator;

  void PlayBounceAnimation() {
    if (animator) animator->SetTrigger(BounceHash);
  }
  void PlayJumpAnimation() {
    if (animator) animator->SetTrigger(JumpHash);
  }

  void Awake() override {
    if (!animator) animator = GetComponentInChildren<Engine::Animator>(true);
  }
};

}  // namespace Core::Animals
