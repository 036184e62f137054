#include "game/Core/UI/CharacterUI/MaxItemsWarning.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::UI {

using namespace Engine::Tweening;

void MaxItemsWarning::SetWarningText(const std::string& value) {
  text = value;
  if (warningText) warningText->SetText(value);
}

void MaxItemsWarning::ScaleIn() {
  shown = true;
  Engine::GameObject* bubble = Content();
  scaleTween.Kill();
  bubble->SetActive(true);
  bubble->transform()->SetLocalScale(Engine::Vector3(0.0f));
  scaleTween = DOScale(*bubble->transform(), 1.0f, kScaleTime);
}

void MaxItemsWarning::ShowMaxItemsWarning() {
  hideTimer.Kill();
  ScaleIn();
}

void MaxItemsWarning::ShowMaxItemsWarning(float seconds) {
  if (hideTimer.IsActive()) return;
  ScaleIn();
  Engine::Ptr<MaxItemsWarning> self(this);
  hideTimer = DOVirtual::DelayedCall(seconds, [self] {
    if (self) self->HideMaxItemsWarning();
  });
}

void MaxItemsWarning::HideMaxItemsWarning() {
  hideTimer.Kill();
  if (!shown) return;
  shown = false;
  Engine::Ptr<Engine::GameObject> bubble(Content());
  scaleTween.Kill();
  scaleTween = DOScale(*bubble->transform(), 0.0f, kScaleTime).OnComplete([bubble] {
    if (bubble) bubble->SetActive(false);
  });
}

bool MaxItemsWarning::IsShown() const { return shown; }

void MaxItemsWarning::OnDestroy() {
  hideTimer.Kill();
  scaleTween.Kill();
}

}  // namespace Core::UI
