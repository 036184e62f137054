#include "game/Helpers/OnEnableAnimations/OnEnableTextMoveAnim.h"

#include "engine/ui/UITweens.h"

Engine::Routine OnEnableTextMoveAnim::Animate() {
  const Engine::Vector3 from = startOffset, to = targetOffset;
  const float duration = charDuration;
  const Engine::Tweening::Ease charEase = ease;
  return AnimateChars([from](Engine::UI::TextAnimator& animator, int i) { animator.SetCharOffset(i, from); },
                      [to, duration, charEase](Engine::UI::TextAnimator& animator, int i) {
                        Engine::UI::DOOffsetChar(animator, i, to, duration).SetEase(charEase);
                      },
                      delayBetweenChar);
}
