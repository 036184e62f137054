#include "game/Features/SimpleAnimation/Presets/FadePreset.h"

#include "engine/ui/UITweens.h"
#include "game/Features/SimpleAnimation/Presets/PresetTween.h"

namespace Features::SimpleAnimation::Presets {

Engine::Tweening::Tween FadePreset::CreateTween(Engine::UI::Graphic& target, std::function<void()> onAnimationEndCallback) {
  return PausedPresetTween(Engine::UI::DOFade(target, targetAlpha, animationTime), *this,
                           std::move(onAnimationEndCallback));
}

Engine::Tweening::Tween FadePreset::CreateTween(Engine::UI::CanvasGroup& target,
                                                std::function<void()> onAnimationEndCallback) {
  // The tween dies with the group, so its steps never reach a destroyed one.
  Engine::UI::CanvasGroup* group = &target;
  return PausedPresetTween(
      Engine::UI::DOFade(target, targetAlpha, animationTime).OnStart([group] { group->SetBlocksRaycasts(true); }),
      *this, [group, callback = std::move(onAnimationEndCallback)] {
        group->SetInteractable(true);
        if (callback) callback();
      });
}

}  // namespace Features::SimpleAnimation::Presets
