#include "game/Core/UI/Warnings/NoInternetWarning.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"

Engine::UI::RectTransform* NoInternetWarning::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void NoInternetWarning::Show(const Engine::Vector3& position) {
  Engine::Transform* target = content ? content.get() : transform();
  defaultScale = target->localScale();
  target->SetPosition(position);
  target->SetLocalScale(Engine::Vector3(0.0f));
  target->gameObject()->SetActive(true);
  Engine::Tweening::DOTween::Kill(target);
  Engine::Tweening::DOScale(*target, defaultScale, showTime).SetEase(showCurve).OnComplete([] {
    ::Core::UI::Providers::NoInternetWarningUIProvider::Hide();
  });
}

void NoInternetWarning::Hide(std::function<void()> onEnd) {
  Engine::Transform* target = content ? content.get() : transform();
  Engine::Ptr<Engine::Transform> guard(target);
  Engine::Tweening::DOScale(*target, Engine::Vector3(0.0f), hideTime)
      .SetEase(hideCurve)
      .SetDelay(displayTime)
      .OnComplete([guard, onEnd = std::move(onEnd)] {
        if (guard) guard->gameObject()->SetActive(false);
        if (onEnd) onEnd();
      });
}
