#include "game/Features/SimpleAnimation/OnEnableGroupFadeAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"

namespace Features::SimpleAnimation {

void OnEnableGroupFadeAnim::PlayAnimation(std::function<void()> callback) {
  fade_.Kill(false);
  Engine::Ptr<Engine::UI::CanvasGroup> group = canvasGroup ? canvasGroup : gameObject()->GetComponent<Engine::UI::CanvasGroup>();
  if (!group) {
    if (callback) callback();
    return;
  }
  fade_ = Engine::Tweening::DOTween::To([group] { return group ? group->alpha() : 0.0f; },
                                        [group](float a) {
                                          if (group) group->SetAlpha(a);
                                        },
                                        endAlpha, duration)
              .SetDelay(delay)
              .SetEase(ease.ToEase())
              .SetLink(*gameObject())
              .OnComplete([callback = std::move(callback)] {
                if (callback) callback();
              });
}

}  // namespace Features::SimpleAnimation
