#include "game/Helpers/OnEnableAnimations/OnEnableTextFadeAnim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core {

using ::Core::Infrastructure::CoroutineRunner;

Engine::UI::TextAnimator* OnEnableTextFadeAnim::Animator() {
  if (!tmpAnimatorHolder) tmpAnimatorHolder = GetComponent<TMPAnimatorHolderAnim>();
  return tmpAnimatorHolder ? tmpAnimatorHolder->Animator() : nullptr;
}

void OnEnableTextFadeAnim::PlayAnimation() { animationRoutine = CoroutineRunner::StartRoutine(Animate()); }

void OnEnableTextFadeAnim::StopAnimation() { CoroutineRunner::StopRoutine(animationRoutine); }

void OnEnableTextFadeAnim::Test() {
  StopAnimation();
  PlayAnimation();
}

Engine::Routine OnEnableTextFadeAnim::Animate() {
  Animator();
  const float from = startAlpha, to = targetAlpha, duration = charDuration;
  const Engine::Tweening::Ease charEase = ease;
  return TMPAnimatorHolderAnim::AnimateInTurn(
      tmpAnimatorHolder,
      [from](Engine::UI::TextAnimator& animator, int i) {
        Engine::Color color = animator.GetCharColor(i);
        color.a = from;
        animator.SetCharColor(i, color);
      },
      [to, duration, charEase](Engine::UI::TextAnimator& animator, int i) {
        Engine::UI::DOFadeChar(animator, i, to, duration).SetEase(charEase);
      },
      delayBetweenChar);
}

}  // namespace Core
