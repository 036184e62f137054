#include "game/Helpers/OnEnableAnimations/OnEnableTextFadeAnim.h"

#include "engine/ui/UITweens.h"

namespace Core {

Engine::Routine OnEnableTextFadeAnim::Animate() {
  const float from = startAlpha, to = targetAlpha, duration = charDuration;
  const Engine::Tweening::Ease charEase = ease;
  return AnimateChars(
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
