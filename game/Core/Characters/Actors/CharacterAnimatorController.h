#pragma once
// The one place that knows the animator's parameter names: gameplay code asks for a gesture by
// calling a play operation and never names a parameter itself.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Core::Characters::Actors {

class CharacterAnimatorController : public Engine::Behaviour {
 public:
  static inline const int StandToSitHash = Engine::Animator::StringToHash("StandToSit");
  static inline const int SitToStandHash = Engine::Animator::StringToHash("SitToStand");
  static inline const int StandToLaying = Engine::Animator::StringToHash("StandToLaying");
  static inline const int LayingToStand = Engine::Animator::StringToHash("LayingToStand");
  static inline const int LayingToSit = Engine::Animator::StringToHash("LayingToSit");
  static inline const int SitToLaying = Engine::Animator::StringToHash("SitToLaying");
  static inline const int TakeFromMidHash = Engine::Animator::StringToHash("TakeFromMid");

  // Authored, else the first one among the children.
  Engine::Ptr<Engine::Animator> animator;

  void PlayTakeFromMidAnimation() { Fire(TakeFromMidHash); }
  void PlayStandToSitAnimation() { Fire(StandToSitHash); }
  void PlaySitToStandAnimation() { Fire(SitToStandHash); }
  void PlayStandToLayingAnimation() { Fire(StandToLaying); }
  void PlayLayingToStandAnimation() { Fire(LayingToStand); }
  void PlayLayingToSitAnimation() { Fire(LayingToSit); }
  void PlaySitToLieAnimation() { Fire(SitToLaying); }

  void Awake() override {
    if (!animator) animator = GetComponentInChildren<Engine::Animator>();
  }

 private:
  void Fire(int id) {
    if (animator) animator->SetTrigger(id);
  }
};

}  // namespace Core::Characters::Actors
