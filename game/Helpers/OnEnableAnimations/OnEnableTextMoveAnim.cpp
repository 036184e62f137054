#include "game/Helpers/OnEnableAnimations/OnEnableTextMoveAnim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"
#include "game/Infrastructure/CoroutineRunner.h"

using ::Core::Infrastructure::CoroutineRunner;

Engine::UI::TextAnimator* OnEnableTextMoveAnim::Animator() {
  if (!tmpAnimatorHolder) tmpAnimatorHolder = GetComponent<::Core::TMPAnimatorHolderAnim>();
  return tmpAnimatorHolder ? tmpAnimatorHolder->Animator() : nullptr;
}

void OnEnableTextMoveAnim::PlayAnimation() { animationRoutine = CoroutineRunner::StartRoutine(Animate()); }

void OnEnableTextMoveAnim::StopAnimation() { CoroutineRunner::StopRoutine(animationRoutine); }

void OnEnableTextMoveAnim::Test() {
  StopAnimation();
  PlayAnimation();
}

Engine::Routine OnEnableTextMoveAnim::Animate() {
  Animator();
  const Engine::Vector3 from = startOffset, to = targetOffset;
  const float duration = charDuration;
  const Engine::Tweening::Ease charEase = ease;
  return ::Core::TMPAnimatorHolderAnim::AnimateInTurn(
      tmpAnimatorHolder, [from](Engine::UI::TextAnimator& animator, int i) { animator.SetCharOffset(i, from); },
      [to, duration, charEase](Engine::UI::TextAnimator& animator, int i) {
        Engine::UI::DOOffsetChar(animator, i, to, duration).SetEase(charEase);
      },
      delayBetweenChar);
}
