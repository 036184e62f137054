#include "game/Core/UI/MessageBar/MessageBar.h"

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::UI {

using namespace Engine::Tweening;

void MessageBar::Awake() {
  if (content) contentScale_ = content->transform()->localScale();
}

void MessageBar::Show() {
  scaleTween_.Kill();
  if (!content) return;
  auto* body = content->transform();
  body->SetLocalScale(Engine::Vector3(0.0f));
  content->SetActive(true);
  scaleTween_ = DOScale(*body, contentScale_, showTime).SetEase(showCurve).SetLink(*gameObject());
}

void MessageBar::Show(Core::Localization::LocalizationTextSetter& textSetter) {
  if (messageText) textSetter.SetupText(*messageText);
  Show();
}

void MessageBar::Hide() {
  scaleTween_.Kill();
  if (!content) return;
  Engine::Ptr<Engine::GameObject> body = content;
  scaleTween_ = DOScale(*body->transform(), Engine::Vector3(0.0f), hideTime)
                    .SetEase(hideCurve)
                    .SetLink(*gameObject())
                    .OnComplete([body] {
                      if (body) body->SetActive(false);
                    });
}

void MessageBar::HideImmediately() {
  scaleTween_.Kill();
  if (content) content->SetActive(false);
}

}  // namespace Core::UI
