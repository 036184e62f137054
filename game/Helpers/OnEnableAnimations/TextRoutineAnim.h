#pragma once
// What the text animations share: a routine on the shared runner, started whenever the component
// is enabled and stopped when it is disabled (tweens already started finish). A member writes only
// its `Animate`; the ones that walk a `TMPAnimatorHolderAnim` write only their two character steps.
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "game/Helpers/OnEnableAnimations/TMPAnimatorHolderAnim.h"

class TextRoutineAnim : public Engine::Behaviour {
 public:
  Engine::RoutineHandle animationRoutine;

  void PlayAnimation();
  void StopAnimation();
  void Test();

 protected:
  void OnEnable() override { PlayAnimation(); }
  void OnDisable() override { StopAnimation(); }
  virtual Engine::Routine Animate() = 0;
};

class HeldTextRoutineAnim : public TextRoutineAnim {
 public:
  // The holder on the same object when empty.
  Engine::Ptr<::Core::TMPAnimatorHolderAnim> tmpAnimatorHolder;

  Engine::UI::TextAnimator* Animator();

 protected:
  // Every character set by `setStart`, then `startTween` one character after another.
  Engine::Routine AnimateChars(::Core::TMPAnimatorHolderAnim::CharStep setStart,
                               ::Core::TMPAnimatorHolderAnim::CharStep startTween, float delayBetweenChar);
};
