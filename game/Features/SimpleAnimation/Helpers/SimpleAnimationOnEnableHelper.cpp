#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationOnEnableHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"

namespace Features::SimpleAnimation::Helpers {

void SimpleAnimationOnEnableHelper::PlayAnimation(std::function<void()> onEnd) {
  gameObject()->SetActive(true);
  auto* group = GetComponent<Engine::UI::CanvasGroup>().get();
  if (!group) {
    if (onEnd) onEnd();
    return;
  }
  Engine::Tweening::DOTween::Kill(group);
  group->SetAlpha(0.0f);
  Engine::UI::DOFade(*group, 1.0f, fadeTime).OnComplete([onEnd = std::move(onEnd)] {
    if (onEnd) onEnd();
  });
}

void SimpleAnimationOnEnableHelper::Stop() {
  if (auto group = GetComponent<Engine::UI::CanvasGroup>()) Engine::Tweening::DOTween::Kill(group.get());
}

}  // namespace Features::SimpleAnimation::Helpers
