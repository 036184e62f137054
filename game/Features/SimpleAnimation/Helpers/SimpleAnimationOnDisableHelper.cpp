#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationOnDisableHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"

namespace Features::SimpleAnimation::Helpers {

void SimpleAnimationOnDisableHelper::PlayAnimation(std::function<void()> onEnd) {
  Engine::Ptr<Engine::GameObject> object(gameObject());
  auto finish = [object, onEnd = std::move(onEnd)] {
    if (object) object->SetActive(false);
    if (onEnd) onEnd();
  };
  auto* group = GetComponent<Engine::UI::CanvasGroup>().get();
  if (!group) {
    finish();
    return;
  }
  Engine::Tweening::DOTween::Kill(group);
  Engine::UI::DOFade(*group, 0.0f, fadeTime).OnComplete(std::move(finish));
}

void SimpleAnimationOnDisableHelper::Stop() {
  if (auto group = GetComponent<Engine::UI::CanvasGroup>()) Engine::Tweening::DOTween::Kill(group.get());
}

}  // namespace Features::SimpleAnimation::Helpers
