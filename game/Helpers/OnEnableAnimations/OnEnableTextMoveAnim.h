#pragma once
// Slides the characters of a text in from an offset one after another whenever it is enabled. The
// routine runs on the shared runner and is stopped when the component is disabled.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "game/Helpers/OnEnableAnimations/TMPAnimatorHolderAnim.h"

class OnEnableTextMoveAnim : public Engine::Behaviour {
 public:
  Engine::Vector3 startOffset{0.0f};
  Engine::Vector3 targetOffset{0.0f};
  float charDuration = 0.3f;
  float delayBetweenChar = 0.05f;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::InOutSine;
  // The holder on the same object when empty.
  Engine::Ptr<::Core::TMPAnimatorHolderAnim> tmpAnimatorHolder;
  Engine::RoutineHandle animationRoutine;

  Engine::UI::TextAnimator* Animator();
  void PlayAnimation();
  void StopAnimation();
  void Test();

 protected:
  void OnEnable() override { PlayAnimation(); }
  void OnDisable() override { StopAnimation(); }

 private:
  Engine::Routine Animate();
};
