#include "game/Features/SimpleAnimation/Presets/FadePreset.h"

#include "engine/ui/UITweens.h"

namespace Features::SimpleAnimation::Presets {

Engine::Tweening::Tween FadePreset::CreateTween(Engine::UI::Graphic& target, std::function<void()> onAnimationEndCallback) {
  Engine::Tweening::Tween tween = Engine::UI::DOFade(target, targetAlpha, animationTime)
                                      .SetEase(animationCurve.ToEase())
                                      .SetDelay(delayTime)
                                      .OnComplete([callback = std::move(onAnimationEndCallback)] {
                                        if (callback) callback();
                                      });
  tween.Pause();
  return tween;
}

Engine::Tweening::Tween FadePreset::CreateTween(Engine::UI::CanvasGroup& target,
                                                std::function<void()> onAnimationEndCallback) {
  // The tween dies with the group, so its steps never reach a destroyed one.
  Engine::UI::CanvasGroup* group = &target;
  Engine::Tweening::Tween tween = Engine::UI::DOFade(target, targetAlpha, animationTime)
                                      .SetEase(animationCurve.ToEase())
                                      .SetDelay(delayTime)
                                      .OnStart([group] { group->SetBlocksRaycasts(true); })
                                      .OnComplete([group, callback = std::move(onAnimationEndCallback)] {
                                        group->SetInteractable(true);
                                        if (callback) callback();
                                      });
  tween.Pause();
  return tween;
}

}  // namespace Features::SimpleAnimation::Presets
