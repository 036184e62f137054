#include "game/Helpers/OnEnableAnimations/TextRoutineAnim.h"

#include "engine/core/GameObject.h"
#include "game/Infrastructure/CoroutineRunner.h"

using ::Core::Infrastructure::CoroutineRunner;

void TextRoutineAnim::PlayAnimation() { animationRoutine = CoroutineRunner::StartRoutine(Animate()); }

void TextRoutineAnim::StopAnimation() { CoroutineRunner::StopRoutine(animationRoutine); }

void TextRoutineAnim::Test() {
  StopAnimation();
  PlayAnimation();
}

Engine::UI::TextAnimator* HeldTextRoutineAnim::Animator() {
  if (!tmpAnimatorHolder) tmpAnimatorHolder = GetComponent<::Core::TMPAnimatorHolderAnim>();
  return tmpAnimatorHolder ? tmpAnimatorHolder->Animator() : nullptr;
}

Engine::Routine HeldTextRoutineAnim::AnimateChars(::Core::TMPAnimatorHolderAnim::CharStep setStart,
                                                  ::Core::TMPAnimatorHolderAnim::CharStep startTween,
                                                  float delayBetweenChar) {
  Animator();
  return ::Core::TMPAnimatorHolderAnim::AnimateInTurn(tmpAnimatorHolder, std::move(setStart), std::move(startTween),
                                                      delayBetweenChar);
}
