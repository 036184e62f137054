#include "game/Features/SimpleAnimation/OnEnableGroupFadeAnim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"

namespace Features::SimpleAnimation {

void OnEnableGroupFadeAnim::PlayAnimation(std::function<void()> callback) {
  fade_.Kill(false);
  Engine::Ptr<Engine::UI::CanvasGroup> group = canvasGroup ? canvasGroup : gameObject()->GetComponent<Engine::UI::CanvasGroup>();
  if (!group) {
    if (callback) callback();
    return;
  }
  fade_ = Engine::UI::DOFade(*group, endAlpha, duration)
              .SetDelay(delay)
              .SetEase(ease.ToEase())
              .SetLink(*gameObject())
              .OnComplete([callback = std::move(callback)] {
                if (callback) callback();
              });
}

}  // namespace Features::SimpleAnimation
